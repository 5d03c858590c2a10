#pragma once
// What the physics step keeps per registered collider. A proxy lives at a
// fixed slot for as long as its collider is registered; the broadphase works
// on compact sweep entries that point back at the slot.
#include <cstdint>

#include "engine/physics/shape2d.h"
#include "engine/scene/object.h"

namespace eng {

class Body2D;
class Collider2D;
class SceneObject;

struct ColliderProxy {
    Collider2D* collider = nullptr;  // null once unregistered; the slot is reused after the next step
    SceneObject* object = nullptr;
    Shape2D shape;                   // world shape at the last step
    uint32_t contactCount = 0;       // contacts it has in the current set

    // Owner data, looked up at most once per step and only for colliders in contacts.
    uint64_t ownerStamp = 0;
    Body2D* body = nullptr;
    Ref<SceneObject> bodyObject;  // the body's object when it is not `object`
    bool listens = false;         // some component on object or bodyObject has trigger hooks
};

// Small and contiguous so the sweep's inner loop stays in cache.
struct SweepEntry {
    float sweepMin = 0, sweepMax = 0;  // bounds along the sweep axis
    float crossMin = 0, crossMax = 0;  // and across it
    uint32_t layerBit = 0;             // 1 << layer
    uint32_t collidesWith = 0;         // layer matrix row of that layer
    uint32_t proxy = 0;                // slot in the proxy array
};

struct ProxyPair {
    uint32_t a, b;  // proxy slots
};

}  // namespace eng
