/*
 * Replays a rise and fade when the object is enabled, then switches the object off, which readies
 * it for the next enable. onCreate must have stored the resting position first, as each replay
 * starts from it.
 */
#include "ui/rise_and_fade.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace rs {

void RiseAndFade::onCreate() {
    if (const auto* rt = sceneObject().getComponent<eng::ui::RectTransform>()) home_ = rt->anchoredPosition();
}

void RiseAndFade::onEnable() {
    eng::SceneObject& o = sceneObject();
    auto* rt = o.getComponent<eng::ui::RectTransform>();
    eng::ui::CanvasGroup* g = o.getComponent<eng::ui::CanvasGroup>();
    if (!g) g = &o.addComponent<eng::ui::CanvasGroup>();
    if (!rt) return;
    // An interrupted run is dropped and its position and alpha are reset, so a replay starts
    // whole.
    world().tweens().killTweensOf(o.id());
    rt->setAnchoredPosition(home_);
    g->setAlpha(1);
    eng::Ref<eng::ui::RectTransform> r(rt);
    eng::Ref<eng::ui::CanvasGroup> group(g);
    // With a rise of 220, an eased t of 0.5 puts the object 110 up at alpha 0.75.
    eng::tween::floatTo(
        world().tweens(), o.id(), [] { return 0.0f; },
        [r, group, home = home_, rise = rise](float t) {
            if (eng::ui::RectTransform* x = r.get()) x->setAnchoredPosition({home.x, home.y + rise * t});
            if (eng::ui::CanvasGroup* c = group.get()) c->setAlpha(1 - t * t);
        },
        1, seconds)
        .ease(eng::Ease::OutCubic)
        .unscaled()
        .onComplete([r] {
            if (eng::ui::RectTransform* x = r.get()) x->sceneObject().setActive(false);
        });
}

}  // namespace rs
