/*
 * Glides the transform to kStartX, then starts an endless loop from the completion callback. That
 * callback keeps raw pointers to this and the transform, so both must stay put until Stop.
 */
#include "enemies/bosses/boss_sway.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"

namespace rs {

void BossSway::Start(eng::Transform& t) {
    Stop();
    eng::Transform* tr = &t;
    glideIn = eng::tween::moveX(t, kStartX, kStartSeconds).ease(eng::Ease::InOutSine).onComplete([this, tr] {
        eng::TweenManager& tm = tr->sceneObject().world().tweens();
        loop = eng::tween::sequence(tm).target(tr->sceneObject().id());
        // Yoyo retraces the path: -1, 1.5, -1.5, then back through 1.5 to -1.
        loop.append(eng::tween::moveX(*tr, kRightX, kGlideSeconds).ease(eng::Ease::InOutSine))
            .append(eng::tween::moveX(*tr, kLeftX, kGlideSeconds).ease(eng::Ease::InOutSine))
            .loops(-1, eng::LoopType::Yoyo);
    });
}

void BossSway::Stop() {
    glideIn.kill();
    loop.kill();
}

}  // namespace rs
