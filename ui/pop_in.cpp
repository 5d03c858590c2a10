/*
 * On each enable, cancels the object's running tweens, resets its scale to `from` and springs it
 * to full size on unscaled time.
 */
#include "ui/pop_in.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"

namespace rs {

void PopIn::onEnable() {
    eng::SceneObject& o = sceneObject();
    world().tweens().killTweensOf(o.id());
    o.transform().setLocalScale({from, from, 1});
    eng::tween::scaleTo(o.transform(), 1.0f, seconds).ease(eng::Ease::OutBack).unscaled().target(o.id());
}

}  // namespace rs
