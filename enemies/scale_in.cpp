/*
 * Shrinks the object at start, then tweens it back up.
 */
#include "enemies/scale_in.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"

namespace rs {

void ScaleIn::onStart() {
    eng::Transform& t = transform();
    // Read before shrinking, because it is the tween's target.
    const eng::Vec3 full = t.localScale();
    t.setLocalScale(full * kStartScale);
    eng::tween::scaleTo(t, full, seconds).ease(eng::Ease::OutSine);
}

}  // namespace rs
