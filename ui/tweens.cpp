/*
 * Builds scale-only tween sequences on an object's transform through its world's tween manager and
 * hands them back. None of them stops tweens already running on the object, so overlapping recipes
 * drive the same scale.
 */
#include "ui/tweens.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"

namespace rs {

// X and Y are separate sequences so that their phases can overlap. With strength, time and start
// scales all 1, X reaches 1.2 at 0.05 s and is back at 0.65 s; Y waits 0.05 s, peaks at 0.1 s and
// settles at 0.7 s.
std::pair<eng::Sequence, eng::Sequence> Tweens::Squeeze(eng::SceneObject& object, float strengthScale,
                                                        float timeScale, float startScaleX, float startScaleY) {
    eng::TweenManager& tm = object.world().tweens();
    eng::Transform& t = object.transform();
    const float s = kSqueezeScale * strengthScale;
    const float d = kSqueezeIn * timeScale;
    eng::Sequence x = eng::tween::sequence(tm).target(object.id());
    x.append(eng::tween::scaleX(t, startScaleX * (1 + s), d).ease(eng::Ease::InOutQuad))
        .append(eng::tween::scaleX(t, startScaleX, kSqueezeBack * timeScale).ease(eng::Ease::OutElastic));
    eng::Sequence y = eng::tween::sequence(tm).target(object.id());
    y.appendInterval(d)
        .append(eng::tween::scaleY(t, startScaleY * (1 + s), d).ease(eng::Ease::InOutQuad))
        .append(eng::tween::scaleY(t, startScaleY, kSqueezeBack * timeScale).ease(eng::Ease::OutElastic));
    return {x, y};
}

eng::Sequence Tweens::JellyHit(eng::SceneObject& object) {
    eng::Transform& t = object.transform();
    // Z is read while the sequence is built, so the wobble keeps the depth scale the object had
    // then.
    auto step = [&](float x, float y) {
        return eng::tween::scaleTo(t, eng::Vec3{x, y, t.localScale().z}, kJellyStep).ease(eng::Ease::OutCubic);
    };
    return eng::tween::sequence(object.world().tweens())
        .target(object.id())
        .append(step(0.6f, 1.5f))
        .append(step(1.4f, 0.7f))
        .append(step(1, 1));
}

// The rest scale is (1, 1, 1), not the scale the object had when the throb began.
eng::Sequence Tweens::ThrobForever(eng::SceneObject& object, float targetX, float targetY) {
    eng::Transform& t = object.transform();
    return eng::tween::sequence(object.world().tweens())
        .target(object.id())
        .append(eng::tween::scaleTo(t, eng::Vec3{targetX, targetY, 1}, kThrobHalf).ease(eng::Ease::InOutSine))
        .append(eng::tween::scaleTo(t, eng::Vec3{1, 1, 1}, kThrobHalf).ease(eng::Ease::InOutSine))
        .loops(-1);
}

}  // namespace rs
