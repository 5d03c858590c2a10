#pragma once
// Source-to-copy mapping used while a tree is cloned, so components can point
// their references at the copy's own children instead of the original's.
#include <unordered_map>

#include "engine/scene/object.h"

namespace eng {

class CloneMap {
public:
    void add(const Object& from, Object& to) { map_[from.id().packed()] = &to; }
    // The copy of `obj` if it was inside the cloned tree, else `obj` itself.
    Object* map(Object* obj) const {
        if (!obj) return nullptr;
        auto it = map_.find(obj->id().packed());
        return it == map_.end() ? obj : it->second;
    }
    template <class T>
    T* map(T* obj) const {
        return static_cast<T*>(map(static_cast<Object*>(obj)));
    }
    template <class T>
    Ref<T> map(const Ref<T>& r) const {
        T* p = r.get();
        return Ref<T>(p ? map(p) : nullptr);
    }
    template <class T>
    void remap(Ref<T>& r) const { r = map(r); }
    template <class T>
    void remap(T*& p) const { p = map(p); }

private:
    std::unordered_map<uint64_t, Object*> map_;
};

}  // namespace eng
