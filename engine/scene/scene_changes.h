#pragma once
// Counts the changes that can make a trigger call queued earlier go
// elsewhere or nowhere: colliders, bodies and trigger listeners enabled or
// disabled, attached, destroyed, switched on or off with their object or
// reparented; objects marked for destruction; colliders unregistered. Changes
// to other components cannot, and are not counted. While the count holds
// still, whatever the trigger dispatch checked before still holds. Freed
// objects are counted apart (ObjectRegistry::removals).
#include <cstdint>

namespace eng {

struct SceneChanges {
    static inline uint64_t count = 0;
    static void note() { ++count; }
};

}  // namespace eng
