/*
 * Plays the tip's scale bounce as one tween sequence on its own transform, in unscaled time.
 */
#include "ui/tip_no_energy.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"

namespace rs {
void Tip_noEnergy::Bounce() {
    eng::SceneObject& o = sceneObject();
    eng::TweenManager& tm = world().tweens();
    // A bounce still running would fight the new one over the scale; the restart ends at 1
    // wherever it began.
    tm.killTweensOf(o.id());
    eng::Transform& t = o.transform();
    eng::tween::sequence(tm)
        .target(o.id())
        .unscaled()
        .append(eng::tween::scaleTo(t, kBounceScale, kBounceUpSeconds))
        .append(eng::tween::scaleTo(t, 1.0f, kBounceDownSeconds).ease(eng::Ease::InCubic));
}

}  // namespace rs
