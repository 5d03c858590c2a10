/*
 * Walks the buttons of a world and keeps those that are active, enabled and centred on screen,
 * converting each centre to screen coordinates through the canvas the button belongs to.
 */
#include "stageworld/ui/shown_buttons.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace sw {

std::optional<eng::Vec2> screenCentre(const eng::Component& element) {
    auto* rt = element.sceneObject().getComponent<eng::ui::RectTransform>();
    eng::ui::Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!canvas) return std::nullopt;
    return canvas->canvasToScreen(rt->canvasRect().center());
}

std::vector<ShownButton> shownButtons(eng::World& world) {
    std::vector<eng::ui::Button*> buttons;
    world.findAll(buttons);
    const eng::Vec2 screen = world.input().screenSize();
    std::vector<ShownButton> out;
    for (eng::ui::Button* b : buttons) {
        if (!b->isActiveAndEnabled()) continue;
        const std::optional<eng::Vec2> at = screenCentre(*b);
        // The far edges are excluded: on a screen 1080 wide, x 1079.5 counts and 1080 does not. A
        // button without a canvas is dropped.
        if (!at || at->x < 0 || at->y < 0 || at->x >= screen.x || at->y >= screen.y) continue;
        out.push_back({b->sceneObject().name(), *at, b->isInteractable()});
    }
    return out;
}

}  // namespace sw
