/*
 * Picks one sprite per update, from a held pose or else from the looping cycle, and hands it to
 * the renderer only when it changes. The animator's clips steer this through the two events bound
 * in onCreate; without an animator above it, the cycle simply runs.
 */
#include "enemies/sprite_frames.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"

namespace rs {

void SpriteFrames::onCreate() {
    if (!renderer) renderer = sceneObject().getComponent<eng::SpriteRenderer>();
    eng::Animator* animator = sceneObject().getComponentInParent<eng::Animator>(true);
    if (!animator) return;
    eng::Ref<SpriteFrames> self(this);
    animator->bindEvent("Pose", [self](const eng::AnimationEvent& e) {
        if (SpriteFrames* f = self.get()) f->SetPose(e.intArg);
    });
    animator->bindEvent("Vanish", [self](const eng::AnimationEvent& e) {
        if (SpriteFrames* f = self.get()) f->Vanish(e.floatArg);
    });
}

void SpriteFrames::Restart() {
    pose = -1;
    clock_ = 0;
    // Forgetting the shown sprite makes the next update set one again, even if it is the same.
    shown_ = nullptr;
}

// An index outside the list becomes -1, so a bad event argument falls back to the cycle.
void SpriteFrames::SetPose(int index) { pose = index >= 0 && index < static_cast<int>(poses.size()) ? index : -1; }

void SpriteFrames::Vanish(float seconds) {
    eng::Transform& t = transform();
    world().tweens().killTweensOf(sceneObject().id());  // a squash would undo it
    if (seconds <= 0) {
        t.setLocalScale({0, 0, 0});
        return;
    }
    eng::tween::scaleTo(t, 0.0f, seconds).ease(eng::Ease::InBack);
}

void SpriteFrames::onUpdate() {
    eng::SpriteRenderer* sr = renderer.get();
    if (!sr) return;
    const eng::Sprite* want = nullptr;
    if (pose >= 0 && pose < static_cast<int>(poses.size())) {
        want = poses[static_cast<size_t>(pose)];
    } else if (!cycle.empty()) {
        // The clock stands still during a pose, so the cycle resumes where it stopped.
        clock_ += world().time().deltaTime;
        // At 6 fps with 4 frames, a clock of 0.75 gives 4.5, floored to 4, which wraps to frame 0.
        const int i = static_cast<int>(std::floor(clock_ * fps)) % static_cast<int>(cycle.size());
        want = cycle[static_cast<size_t>(i)];
    }
    if (want && want != shown_) {
        shown_ = want;
        sr->setSprite(want);
    }
}

void SpriteFrames::remapReferences(const eng::CloneMap& map) { map.remap(renderer); }

}  // namespace rs
