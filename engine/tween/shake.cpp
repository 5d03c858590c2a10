/*
 * Builds the random zigzag of offsets behind a shake and starts shakes through the manager of the
 * transform's world. Snapping is not applied to the path here but travels with the settings.
 */
#include "engine/tween/shake.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/random.h"
#include "engine/tween/tween_manager.h"

namespace eng {

void shakePath(Random& random, float duration, const ShakeSettings& s, std::vector<Vec2>& out) {
    // Vibrato 10 over 0.5 s gives 5 waypoints; very short shakes still get 2.
    int n = std::max(2, static_cast<int>(std::lround(float(s.vibrato) * duration)));
    float spread = mathf::clamp(s.randomness, 0.0f, 180.0f);
    out.clear();
    out.reserve(static_cast<size_t>(n));
    float angle = random.range(0.0f, 360.0f);
    for (int i = 0; i < n; ++i) {
        // From 30 degrees with a spread of 90, the next angle lies between 120 and 300.
        if (i > 0) angle = mathf::repeat(angle + 180.0f + random.range(-spread, spread), 360.0f);
        // With 5 points and strength 1 the lengths are 1, 0.8, 0.6, 0.4 and 0.2; the last is not
        // zero.
        float length = s.fadeOut ? s.strength * float(n - i) / float(n) : s.strength;
        out.push_back(mathf::direction(angle) * length);
    }
}

namespace tween {

Tween shakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut) {
    ShakeSettings s{strength, vibrato, randomness, snapping, fadeOut};
    return transform.sceneObject().world().tweens().createShake(transform, duration, s);
}

}  // namespace tween
}  // namespace eng
