#pragma once
// Counts the changes that can make a callback queued earlier go elsewhere or
// nowhere: components enabled or disabled, attached or removed, objects
// activated, deactivated, reparented or marked for destruction, colliders
// unregistered. While the count holds still, whatever was checked before it
// still holds, so hot loops can skip checking it again.
#include <cstdint>

namespace eng {

struct SceneChanges {
    static inline uint64_t count = 0;
    static void note() { ++count; }
};

}  // namespace eng
