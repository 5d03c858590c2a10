#pragma once
// A bounded free list: Obtain takes a free object or makes one, Free gives it
// back (kept only while fewer than `max` are free) and resets it. `peak` is
// the most free objects ever held. Subclasses say how to make an object.
//
// Empty references are refused with an error in the log rather than an
// exception: nothing here is worth stopping the game for.
#include <climits>
#include <vector>

#include "engine/services/log.h"
#include "util/poolable.h"

namespace rs {

template <class T>
class Pool {
public:
    static constexpr const char* kNullObject = "object cannot be null.";
    static constexpr const char* kNullObjects = "objects cannot be null.";

    explicit Pool(int maxFree = INT_MAX) : max(maxFree) {}
    virtual ~Pool() = default;

    int max = INT_MAX;
    int peak = 0;
    std::vector<T*> freeObjects;  // the stack; the top is the back

    T* Obtain() {
        if (freeObjects.empty()) return NewObject();
        T* o = freeObjects.back();
        freeObjects.pop_back();
        return o;
    }

    void Free(T* obj) {
        if (!obj) {
            eng::Log::error(kNullObject);
            return;
        }
        if (static_cast<int>(freeObjects.size()) < max) {
            freeObjects.push_back(obj);
            if (static_cast<int>(freeObjects.size()) > peak) peak = static_cast<int>(freeObjects.size());
        }
        Reset(obj);
    }

    void FreeAll(const std::vector<T*>* objects) {
        if (!objects) {
            eng::Log::error(kNullObjects);
            return;
        }
        for (T* o : *objects) {
            if (!o) continue;
            if (static_cast<int>(freeObjects.size()) < max) freeObjects.push_back(o);
            Reset(o);
        }
        if (static_cast<int>(freeObjects.size()) > peak) peak = static_cast<int>(freeObjects.size());
    }
    void FreeAll(const std::vector<T*>& objects) { FreeAll(&objects); }

    void Reset(T* obj) {
        if (auto* p = dynamic_cast<Poolable*>(obj)) p->Reset();
    }
    void Clear() { freeObjects.clear(); }
    int GetFree() const { return static_cast<int>(freeObjects.size()); }

protected:
    virtual T* NewObject() = 0;
};

}  // namespace rs
