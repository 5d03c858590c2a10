/*
 * Thin factories for transform tweens: each picks a property, an end value and a channel count,
 * and make() hands them to the tween manager of the world that owns the transform's object.
 */
#include "engine/tween/transform_tweens.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"

namespace eng::tween {

using detail::TransformProp;

namespace {
// The end value always travels as four floats, and channels tells how many of them count. The
// transform must belong to an object in a world, since the manager is found through it.
Tween make(Transform& t, TransformProp prop, Vec3 end, int channels, float duration) {
    return t.sceneObject().world().tweens().createTransform(t, prop, channels, {end.x, end.y, end.z, 0}, duration);
}
}  // namespace

Tween moveTo(Transform& t, Vec3 to, float d) { return make(t, TransformProp::Position, to, 3, d); }
// Single-axis tweens put their value in the first component whatever the axis; the property alone
// says which axis moves.
Tween moveX(Transform& t, float x, float d) { return make(t, TransformProp::PositionX, {x, 0}, 1, d); }
Tween moveY(Transform& t, float y, float d) { return make(t, TransformProp::PositionY, {y, 0}, 1, d); }
Tween localMoveTo(Transform& t, Vec3 to, float d) { return make(t, TransformProp::LocalPosition, to, 3, d); }
Tween localMoveX(Transform& t, float x, float d) { return make(t, TransformProp::LocalPositionX, {x, 0}, 1, d); }
Tween localMoveY(Transform& t, float y, float d) { return make(t, TransformProp::LocalPositionY, {y, 0}, 1, d); }
Tween scaleTo(Transform& t, Vec3 to, float d) { return make(t, TransformProp::Scale, to, 3, d); }
Tween scaleTo(Transform& t, float to, float d) { return make(t, TransformProp::Scale, {to, to, to}, 3, d); }
Tween scaleX(Transform& t, float x, float d) { return make(t, TransformProp::ScaleX, {x, 0}, 1, d); }
Tween scaleY(Transform& t, float y, float d) { return make(t, TransformProp::ScaleY, {y, 0}, 1, d); }
// The angle is passed on as given, so 370 stays 370 here.
Tween rotateZ(Transform& t, float deg, float d) { return make(t, TransformProp::LocalZAngle, {deg, 0}, 1, d); }

}  // namespace eng::tween
