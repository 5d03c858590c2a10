#pragma once
// Tweens of any value reached through a getter and a setter.
//
//   eng::tween::floatTo(world.tweens(), id(), [this] { return alpha; }, [this](float a) { alpha = a; }, 0, 0.3f);
//
// The getter is called once, when the tween starts (after its delay, or when
// its sequence reaches it). Pass the object the setter writes into as target:
// once it is destroyed the tween stops silently. ObjectId{} for none.
#include <functional>

#include "engine/math/vec.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace eng {

class TweenManager;

namespace tween {

Tween floatTo(TweenManager& manager, ObjectId target, std::function<float()> get, std::function<void(float)> set,
              float end, float duration);
Tween vec2To(TweenManager& manager, ObjectId target, std::function<Vec2()> get, std::function<void(Vec2)> set,
             Vec2 end, float duration);
Tween vec3To(TweenManager& manager, ObjectId target, std::function<Vec3()> get, std::function<void(Vec3)> set,
             Vec3 end, float duration);
Tween colorTo(TweenManager& manager, ObjectId target, std::function<Color()> get, std::function<void(Color)> set,
              Color end, float duration);

}  // namespace tween
}  // namespace eng
