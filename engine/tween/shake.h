#pragma once
// Shaking a transform: a short random path of offsets added to its local position.
#include <vector>

#include "engine/math/vec.h"
#include "engine/tween/tween.h"

namespace eng {

class Random;
class Transform;

struct ShakeSettings {
    float strength = 1;
    int vibrato = 10;       // direction changes per second
    float randomness = 90;  // degrees a new direction may stray from the reverse of the last (0..180)
    bool snapping = false;  // whole-unit offsets
    bool fadeOut = true;    // strength falls linearly towards 0 over the path
};

// The path's waypoints (the rest point before and after them is implied):
// max(2, vibrato × duration) offsets in the xy plane. The first points a random
// way at full strength; each next one points back the other way, turned by at
// most ±randomness degrees, its length falling linearly when fading out.
void shakePath(Random& random, float duration, const ShakeSettings& settings, std::vector<Vec2>& out);

namespace tween {

// Visits the waypoints at an even pace (linear unless ease() says otherwise)
// and returns to rest. The offset is added to the local position, not written
// over it: other movement composes with it, and the object ends exactly where
// the other writers put it. Draws from the world's visual random stream.
Tween shakePosition(Transform& transform, float duration, float strength, int vibrato = 10,
                    float randomness = 90, bool snapping = false, bool fadeOut = true);

}  // namespace tween
}  // namespace eng
