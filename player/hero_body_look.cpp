/*
 * Poses a hero body from its animator's state in the late update: sprite frames cycle on a local
 * clock, while the state and its normalized time set tilt and squash. The pose is computed afresh
 * from the rest scale, so nothing accumulates.
 */
#include "player/hero_body_look.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace rs {

void HeroBodyLook::remapReferences(const eng::CloneMap& map) {
    map.remap(animator);
    map.remap(body);
}

void HeroBodyLook::onCreate() { restScale_ = transform().localScale(); }

void HeroBodyLook::onLateUpdate() {
    time_ += world().time().deltaTime;
    eng::SpriteRenderer* sr = body.get();
    if (sr && !frames.empty()) {
        // At 4 fps, 1.3 s gives floor(5.2) = 5, which with 3 frames is index 2.
        const auto i = static_cast<size_t>(std::floor(time_ * fps)) % frames.size();
        if (frames[i] && sr->sprite() != frames[i]) sr->setSprite(frames[i]);
    }
    const eng::Animator* a = animator.get();
    if (!a) return;
    float angle = 0, squash = 0;
    if (a->isInState(0, "Shoot")) {
        // Strongest at the start: halfway through, squash is 0.03, so x scales by 1.03 and y by
        // 0.97.
        squash = kShootSquash * (1 - eng::mathf::clamp01(a->normalizedTime(0)));
    } else if (a->isInState(0, "Die")) {
        angle = kLyingAngle * eng::mathf::clamp01(a->normalizedTime(0));
    } else if (a->isInState(0, "Dead")) {
        angle = kLyingAngle;
    } else if (a->isInState(0, "Revive")) {
        angle = kLyingAngle * (1 - eng::mathf::clamp01(a->normalizedTime(0)));
    }
    // In other states both values are zero, which restores the upright rest pose.
    transform().setLocalZAngle(angle);
    transform().setLocalScale({restScale_.x * (1 + squash), restScale_.y * (1 - squash), restScale_.z});
}

}  // namespace rs
