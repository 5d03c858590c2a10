/*
 * Blends position, scale and alpha towards the pose named after the animator's current state.
 * onCreate snaps to the first pose; after that onLateUpdate watches for a state change and moves
 * from from_ to to_ along the state's own normalised time, with apply writing each step and
 * recording it in now_.
 */
#include "ui/status_pose.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace rs {
namespace {

constexpr float kHiddenAlpha = 0.01f;

}  // namespace

void StatusPose::remapReferences(const eng::CloneMap& map) { map.remap(driver); }

const UiPose* StatusPose::poseFor(const std::string& state) const {
    for (const auto& [name, pose] : poses)
        if (name == state) return &pose;
    return nullptr;
}

void StatusPose::onCreate() {
    if (const auto* rt = sceneObject().getComponent<eng::ui::RectTransform>()) home_ = rt->anchoredPosition();
    homed_ = true;
    const eng::Animator* a = driver.get();
    if (!a || a->layerCount() == 0) return;
    state_ = a->currentState(0);
    if (const UiPose* p = poseFor(state_)) from_ = to_ = *p;
    apply(to_);
}

void StatusPose::apply(const UiPose& p) {
    now_ = p;
    eng::SceneObject& o = sceneObject();
    if (auto* rt = o.getComponent<eng::ui::RectTransform>()) rt->setAnchoredPosition(home_ + p.offset);
    o.transform().setLocalScale({p.scale, p.scale, 1});
    eng::ui::CanvasGroup* g = o.getComponent<eng::ui::CanvasGroup>();
    if (!g) g = &o.addComponent<eng::ui::CanvasGroup>();
    g->setAlpha(p.alpha);
    // At alpha 0.01 or less the element also stops taking input.
    const bool visible = p.alpha > kHiddenAlpha;
    g->blocksRaycasts = visible;
    g->interactable = visible;
}

void StatusPose::onLateUpdate() {
    const eng::Animator* a = driver.get();
    if (!a || a->layerCount() == 0) return;
    const std::string& state = a->currentState(0);
    if (state != state_) {
        state_ = state;
        // Starts from the pose on screen, so a change in mid-move does not jump. A state with no
        // pose keeps the old target.
        from_ = now_;
        if (const UiPose* p = poseFor(state)) to_ = *p;
    }
    if (now_ == to_) return;
    const float t = std::clamp(a->normalizedTime(0), 0.0f, 1.0f);
    // Halfway through the state, k is already 0.875 (1 - 0.5 cubed).
    const float k = eng::evaluateEase(eng::Ease::OutCubic, t);
    UiPose p;
    p.offset = from_.offset + (to_.offset - from_.offset) * k;
    p.alpha = from_.alpha + (to_.alpha - from_.alpha) * k;
    p.scale = from_.scale + (to_.scale - from_.scale) * k;
    // The exact target at the end makes now_ equal to_, which stops the work on later frames.
    apply(t >= 1 ? to_ : p);
}

}  // namespace rs
