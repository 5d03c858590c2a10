#pragma once
// The registry of pools by element type: one unnamed default pool and any
// number of named pools per type, created on first request with no
// blueprint, creation function or callbacks (their first user fills those in).
//
// Pools belong to a world: they live on a hidden object of that world, so a
// pool never outlives the objects and templates its callbacks point at (tests
// and restarts make many worlds in one process). Within a world nothing
// removes a pool.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/scene/component.h"
#include "util/simple_pool.h"

namespace eng {
class World;
}

namespace rs {

class PoolRegistry : public eng::ComponentT<PoolRegistry> {
public:
    struct Entry {
        virtual ~Entry() = default;
        // (pool name, live objects it made, objects waiting in it); "" for the default pool.
        virtual void visit(const std::function<void(const std::string&, int, int)>& fn) const = 0;
    };
    template <class T>
    struct PoolsOfType : Entry {
        std::unique_ptr<SimplePool<T>> defaultPool;
        std::unique_ptr<std::map<std::string, SimplePool<T>, std::less<>>> namedPools;
        void visit(const std::function<void(const std::string&, int, int)>& fn) const override {
            if (defaultPool) fn("", defaultPool->liveCount(), defaultPool->freeCount());
            if (namedPools)
                for (auto& [name, p] : *namedPools) fn(name, p.liveCount(), p.freeCount());
        }
    };

    PoolRegistry() = default;
    PoolRegistry(const PoolRegistry& o) : ComponentT(o) {}  // a copy starts empty

    // The registry of `world`, made on first use.
    static PoolRegistry& of(eng::World& world);
    static PoolRegistry* find(const eng::World& world);

    template <class T>
    PoolsOfType<T>& pools() {
        auto& slot = types_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<PoolsOfType<T>>();
        return static_cast<PoolsOfType<T>&>(*slot);
    }
    template <class T>
    const PoolsOfType<T>* findPools() const {
        auto it = types_.find(std::type_index(typeid(T)));
        return it == types_.end() ? nullptr : static_cast<const PoolsOfType<T>*>(it->second.get());
    }
    const std::map<std::type_index, std::unique_ptr<Entry>>& types() const { return types_; }

private:
    std::map<std::type_index, std::unique_ptr<Entry>> types_;
};

class SimplePoolHelper {
public:
    // The default pool for an empty name, else the named pool (made empty on first request).
    template <class T>
    static SimplePool<T>& GetPool(eng::World& world, std::string_view poolName) {
        auto& p = PoolRegistry::of(world).pools<T>();
        if (poolName.empty()) {
            if (!p.defaultPool) p.defaultPool = std::make_unique<SimplePool<T>>();
            return *p.defaultPool;
        }
        if (!p.namedPools) p.namedPools = std::make_unique<std::map<std::string, SimplePool<T>, std::less<>>>();
        auto it = p.namedPools->find(poolName);
        if (it == p.namedPools->end()) it = p.namedPools->emplace(std::string(poolName), SimplePool<T>()).first;
        return it->second;
    }

    // Only named pools count; the default pool never does.
    template <class T>
    static bool HasPool(const eng::World& world, std::string_view poolName) {
        const PoolRegistry* r = PoolRegistry::find(world);
        const auto* p = r ? r->findPools<T>() : nullptr;
        return p && p->namedPools && p->namedPools->find(poolName) != p->namedPools->end();
    }

    template <class T>
    static T* Pop(eng::World& world, std::string_view poolName) {
        return GetPool<T>(world, poolName).Pop();
    }
    template <class T>
    static void Push(T* obj, std::string_view poolName) {
        if (obj) GetPool<T>(obj->world(), poolName).Push(obj);
    }
    // The same as Push.
    template <class T>
    static void Pool(T* obj, std::string_view poolName) {
        Push(obj, poolName);
    }
};

}  // namespace rs
