#pragma once
// Tweens of a transform's position, scale and z angle. Their target is the
// transform's scene object: killTweensOf(object.id()) stops them, and once
// the object is destroyed they stop silently.
#include "engine/math/vec.h"
#include "engine/tween/tween.h"

namespace eng {

class Transform;

namespace tween {

// World position.
Tween moveTo(Transform& t, Vec3 to, float duration);
Tween moveX(Transform& t, float x, float duration);
Tween moveY(Transform& t, float y, float duration);
// Position relative to the parent.
Tween localMoveTo(Transform& t, Vec3 to, float duration);
Tween localMoveX(Transform& t, float x, float duration);
Tween localMoveY(Transform& t, float y, float duration);
// Local scale; the float form scales all three axes alike.
Tween scaleTo(Transform& t, Vec3 to, float duration);
Tween scaleTo(Transform& t, float to, float duration);
Tween scaleX(Transform& t, float x, float duration);
Tween scaleY(Transform& t, float y, float duration);
// Local z angle in degrees. An absolute angle is reached the short way round
// (so 0 → 360 does not move); with setRelative() it turns by exactly `degrees`.
Tween rotateZ(Transform& t, float degrees, float duration);

}  // namespace tween
}  // namespace eng
