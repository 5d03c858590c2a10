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
    Collider2D* registered = nullptr;  // the collider that took the slot, kept after it leaves
    Ref<Collider2D> ref;               // the same, as a handle that sees it freed
    SceneObject* object = nullptr;
    uint64_t sequence = 0;             // the collider's creation sequence
    uint32_t contactCount = 0;         // contacts it has in the current set
};

// What the pair tests and the merge read, packed apart from the proxies.
struct ProxyShape {
    Shape2D shape;       // world shape at the last step
    uintptr_t group = 0; // its body, else its object: equal groups never pair
    uint32_t rank = 0;   // place in creation order among this step's colliders
    uint32_t hooks = 0;  // trigger hooks on its object and its body's, as the step began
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
