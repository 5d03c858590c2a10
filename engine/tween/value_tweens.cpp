/*
 * Wraps a getter and setter pair as an Accessor and hands it to TweenManager::createValue with a
 * channel count, the end value and the duration. The end value is spread over a four-float array
 * in component order, and the count matches the accessor's type: a Vec2 ending at (3, 5) goes in
 * as count 2 with {3, 5, 0, 0}.
 */
#include "engine/tween/value_tweens.h"

#include "engine/tween/tween_manager.h"

namespace eng::tween {

using detail::Accessor;

Tween floatTo(TweenManager& m, ObjectId target, std::function<float()> get, std::function<void(float)> set,
              float end, float duration) {
    return m.createValue(target, Accessor<float>{std::move(get), std::move(set)}, 1, {end, 0, 0, 0}, duration);
}

Tween vec2To(TweenManager& m, ObjectId target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
             float duration) {
    return m.createValue(target, Accessor<Vec2>{std::move(get), std::move(set)}, 2, {end.x, end.y, 0, 0}, duration);
}

Tween vec3To(TweenManager& m, ObjectId target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
             float duration) {
    return m.createValue(target, Accessor<Vec3>{std::move(get), std::move(set)}, 3, {end.x, end.y, end.z, 0},
                         duration);
}

Tween colorTo(TweenManager& m, ObjectId target, std::function<Color()> get, std::function<void(Color)> set,
              Color end, float duration) {
    // Color fills all four channels, so alpha is tweened along with the rest.
    return m.createValue(target, Accessor<Color>{std::move(get), std::move(set)}, 4, {end.r, end.g, end.b, end.a},
                         duration);
}

}  // namespace eng::tween
