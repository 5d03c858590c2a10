/*
 * Fades a canvas group in or out, switching its object on before a fade in and off after a fade
 * out. Each path kills the tweens already on that object, so the latest call wins.
 */
#include "ui/start_menu.h"

#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "ui/fades.h"

namespace rs {

void StartMenu::remapReferences(const eng::CloneMap& map) {
    map.remap(canvasGroup);
    map.remap(vikingContainer);
}

void StartMenu::show(bool viking) {
    eng::ui::CanvasGroup* g = canvasGroup.get();
    if (!g) return;
    // A hide still fading would otherwise switch the panel off again when it completes; the new
    // fade takes over from the alpha reached.
    world().tweens().killTweensOf(g->sceneObject().id());
    if (eng::SceneObject* v = vikingContainer.get()) v->setActive(viking);
    g->sceneObject().setActive(true);
    fadeTo(*g, 1, kFadeSeconds).ease(eng::Ease::OutCubic);
}

void StartMenu::ShowMenu() { show(true); }
void StartMenu::ShowMenuNoViking() { show(false); }

void StartMenu::ShowMenuInstant() {
    eng::ui::CanvasGroup* g = canvasGroup.get();
    if (!g) return;
    world().tweens().killTweensOf(g->sceneObject().id());
    if (eng::SceneObject* v = vikingContainer.get()) v->setActive(true);
    g->sceneObject().setActive(true);
    g->setAlpha(1);
}

void StartMenu::HideMenu() {
    eng::ui::CanvasGroup* g = canvasGroup.get();
    if (!g) return;
    // The figures go at once; only the panel fades.
    if (eng::SceneObject* v = vikingContainer.get()) v->setActive(false);
    world().tweens().killTweensOf(g->sceneObject().id());
    eng::Ref<eng::ui::CanvasGroup> ref(g);
    fadeTo(*g, 0, kFadeSeconds).ease(eng::Ease::OutCubic).onComplete([ref] {
        if (eng::ui::CanvasGroup* c = ref.get()) c->sceneObject().setActive(false);
    });
}

}  // namespace rs
