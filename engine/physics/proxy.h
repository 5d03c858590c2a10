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

// What the box tests and the merge read, packed apart from the proxies.
struct ProxyShape {
    Shape2D shape;       // world shape at the last step
    uint32_t hooks = 0;  // trigger hooks on its object and its body's, as the step began
};

// What the sweep needs of a collider, small and contiguous. Circles carry
// their exact test too; boxes (radius < 0) are tested once the sweep is done.
struct SweepEntry {
    float sweepMin = 0, sweepMax = 0;  // bounds along the sweep axis
    float crossMin = 0, crossMax = 0;  // and across it
    float centerX = 0, centerY = 0, radius = -1;
    uint32_t layerBit = 0;             // 1 << layer
    uint32_t collidesWith = 0;         // layer matrix row of that layer
    uint32_t group = 0;                // equal groups never pair (one object, or one body)
    uint32_t rank = 0;                 // place in creation order among this step's colliders
    uint32_t proxy = 0;                // slot in the proxy array
};

// A pair the sweep found, the earlier-created collider first.
struct RankedPair {
    static constexpr uint32_t kTestLater = 1u << 31;  // set on b: a box is involved, the exact test is still due

    uint32_t first, second;  // ranks, first < second
    uint32_t a, b;           // their slots
};

}  // namespace eng
