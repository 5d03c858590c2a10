#pragma once
// A last-in-first-out pool of components (or scene objects). Objects come
// back out in the reverse order they went in; when the stack is empty a new
// one is made by the creation function, else as a copy of the blueprint.
// Entries whose object was destroyed elsewhere are skipped. There is no upper
// bound: the pool holds whatever it is given.
//
// The pool does not track objects in use, only those it made (for the report
// of live pooled objects).
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace rs {

template <class T>
class SimplePool {
public:
    using CreateFn = std::function<T*(T* blueprint)>;
    using Callback = std::function<void(T*)>;

    SimplePool() = default;
    SimplePool(CreateFn create, Callback onPush, Callback onPop)
        : CreateFunction(std::move(create)), OnPush(std::move(onPush)), OnPop(std::move(onPop)) {}
    SimplePool(T* blueprint, CreateFn create, Callback onPush, Callback onPop)
        : Blueprint(blueprint), CreateFunction(std::move(create)), OnPush(std::move(onPush)), OnPop(std::move(onPop)) {}

    eng::Ref<T> Blueprint;    // copied when the pool must make one and has no creation function
    CreateFn CreateFunction;  // may be empty
    Callback OnPush;          // an object enters the pool (typically: deactivate it)
    Callback OnPop;           // an object leaves it (typically: activate it, clear per-use state)

    bool Populate(int count) { return Populate(Blueprint.get(), count); }

    // Fills the pool with `count` new objects. False when the first could not
    // be made; later failures are skipped.
    bool Populate(T* blueprint, int count) {
        if (count <= 0) return true;
        T* first = NewObject(blueprint);
        if (!first) return false;
        Push(first);
        for (int i = 1; i < count; ++i) Push(NewObject(blueprint));
        return true;
    }

    // The most recently pushed object still alive, else a new one. OnPop runs
    // with the result even when it is null.
    T* Pop() {
        T* found = nullptr;
        while (!found && !pool.empty()) {
            found = pool.back().get();
            pool.pop_back();
        }
        if (!found) found = NewObject(Blueprint.get());
        if (OnPop) OnPop(found);
        return found;
    }

    std::vector<T*> Pop(int count) {
        std::vector<T*> out;
        for (int i = 0; i < count; ++i) out.push_back(Pop());
        return out;
    }

    // An object pushed twice is stored twice: callers push once per use.
    void Push(T* obj) {
        if (!obj) return;
        if (OnPush) OnPush(obj);
        pool.emplace_back(obj);
    }
    void Push(const std::vector<T*>& objects) {
        for (T* o : objects) Push(o);
    }

    void Clear(bool destroyObjects) {
        if (destroyObjects)
            for (auto& r : pool)
                if (T* o = r.get()) world(*o).destroy(sceneObjectOf(*o));
        pool.clear();
    }

    T* NewObject(T* blueprint) {
        T* made = nullptr;
        if (CreateFunction) {
            made = CreateFunction(blueprint);
        } else if (blueprint) {
            eng::SceneObject& copy = world(*blueprint).instantiate(sceneObjectOf(*blueprint));
            if constexpr (std::is_same_v<T, eng::SceneObject>)
                made = &copy;
            else
                made = copy.template getComponent<T>();
        }
        if (made) Adopt(made);
        return made;
    }

    // Counts an object made elsewhere (placed as it was made) as this pool's own.
    void Adopt(T* made) {
        std::erase_if(made_, [](const eng::Ref<T>& r) { return !r.get(); });
        made_.emplace_back(made);
        // Room on the stack for everything made, so pushing back never allocates.
        pool.reserve(made_.size());
    }

    // Objects waiting in the pool (destroyed ones not counted).
    int freeCount() const {
        int n = 0;
        for (auto& r : pool)
            if (r.get()) ++n;
        return n;
    }
    // Objects this pool made that still exist, in the pool or in use.
    int liveCount() const {
        int n = 0;
        for (auto& r : made_)
            if (r.get()) ++n;
        return n;
    }

    std::vector<eng::Ref<T>> pool;  // the stack; the top is the back

private:
    static eng::SceneObject& sceneObjectOf(T& o) {
        if constexpr (std::is_same_v<T, eng::SceneObject>)
            return o;
        else
            return o.sceneObject();
    }
    static eng::World& world(T& o) { return sceneObjectOf(o).world(); }

    std::vector<eng::Ref<T>> made_;
};

}  // namespace rs
