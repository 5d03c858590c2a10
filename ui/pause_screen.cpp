/*
 * Fades the pause overlay in and out. Showing activates the objects before fading them, while
 * hiding fades first and deactivates on completion. Both go through one helper, which drops the
 * target's running tweens so that quick switches do not collide.
 */
#include "ui/pause_screen.h"

#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "progression/shown.h"
#include "ui/fades.h"

namespace rs {
namespace {

template <class T>
void fadeAndMaybeHide(T& target, float to, float seconds, bool hideAfter) {
    eng::SceneObject& o = target.sceneObject();
    // Without this, a hide still in progress could finish after a new show and switch the object
    // off.
    o.world().tweens().killTweensOf(o.id());
    eng::Tween t = fadeTo(target, to, seconds);
    if (!hideAfter) return;
    eng::Ref<eng::SceneObject> ref(&o);
    t.onComplete([ref] {
        if (eng::SceneObject* obj = ref.get()) obj->setActive(false);
    });
}

}  // namespace

void PauseScreen::ShowScreen() {
    shown_ = true;
    setOwnerShown(bg, true);
    setOwnerShown(text_dragPlay, true);
    setOwnerShown(handBarMotion, true);
    if (eng::ui::Image* b = bg.get()) fadeAndMaybeHide(*b, kBackgroundAlpha, kFadeSeconds, false);
    if (eng::ui::CanvasGroup* h = handBarMotion.get()) fadeAndMaybeHide(*h, 1, kFadeSeconds, false);
}

void PauseScreen::HideScreen() {
    shown_ = false;
    // The text goes at once; the background and the hand stay active until their fades end. Those
    // already inactive are skipped.
    setOwnerShown(text_dragPlay, false);
    if (eng::ui::Image* b = bg.get(); b && b->sceneObject().activeSelf()) fadeAndMaybeHide(*b, 0, kFadeSeconds, true);
    if (eng::ui::CanvasGroup* h = handBarMotion.get(); h && h->sceneObject().activeSelf())
        fadeAndMaybeHide(*h, 0, kFadeSeconds, true);
}

void PauseScreen::remapReferences(const eng::CloneMap& map) {
    map.remap(text_dragPlay);
    map.remap(bg);
    map.remap(handBarMotion);
}

}  // namespace rs
