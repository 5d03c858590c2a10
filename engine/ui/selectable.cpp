/*
 * Decides whether a widget can be used and tints its graphic to match. The tint is reapplied on
 * enable and at each late update, so a change in a group further up shows without any
 * notification.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace eng::ui {

bool Selectable::isInteractable() const {
    if (!interactable) return false;
    for (const SceneObject* o = &sceneObject(); o; o = o->parentObject()) {
        const CanvasGroup* g = o->getComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        if (!g->interactable) return false;
        // Checked after the group's own flag: such a group can still veto, it only shields from
        // those above it.
        if (g->ignoreParentGroups) break;
    }
    return true;
}

void Selectable::applyTransition() {
    Graphic* g = targetGraphic.get();
    if (!g) g = sceneObject().getComponent<Graphic>();
    if (!g) return;
    // Disabled wins over pressed.
    g->setTint(!isInteractable() ? colors.disabled : showsPressed() ? colors.pressed : colors.normal);
}

}  // namespace eng::ui
