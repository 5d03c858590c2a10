#pragma once
// What an object pool asks of the objects it hands out: to be told when it
// is taken and given back, and to ask to be given back.
#include "engine/scene/component.h"

namespace sw {

class ObjectPool;

class PooledObject : public eng::Component {
public:
    PooledObject() = default;
    // A copy belongs to no pool until one admits it.
    PooledObject(const PooledObject& o) : eng::Component(o) {}

    virtual void OnAdmit(float objectIndex, float objectsCount) = 0;
    virtual void OnDismiss() = 0;
    // Asks the pool that handed the object out to take it back; an object
    // no pool holds deactivates itself.
    void AskToDismiss();
    bool pooled() const { return m_pool != nullptr; }

private:
    friend class ObjectPool;
    ObjectPool* m_pool = nullptr;
};

}  // namespace sw
