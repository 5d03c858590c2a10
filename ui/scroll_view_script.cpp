/*
 * Turns an entry's place on the canvas into the 0 to 1 position a scroll view takes. ScrollTo
 * works each axis out on its own and then sets both together; content, view and entry are measured
 * in the same canvas space.
 */
#include "ui/scroll_view_script.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/scroll_view.h"

namespace rs {

void ScrollViewScript::onCreate() {
    if (!rect) rect = sceneObject().getComponent<eng::ui::RectTransform>();
}

void ScrollViewScript::remapReferences(const eng::CloneMap& map) {
    map.remap(content);
    map.remap(rect);
}

void ScrollViewScript::ScrollTo(const eng::ui::RectTransform& entry) {
    eng::ui::ScrollView* view = sceneObject().getComponent<eng::ui::ScrollView>();
    eng::ui::RectTransform* c = content.get();
    eng::ui::RectTransform* r = rect.get();
    if (!view || !c || !r) return;
    const eng::Rect v = r->canvasRect(), all = c->canvasRect(), e = entry.canvasRect();
    // Starting from the current position leaves an axis alone when the content fits the view on
    // it.
    eng::Vec2 n = view->normalizedPosition();
    // Normalised position p puts the content's left edge at v.x - p (all.w - v.w).
    if (all.width > v.width) {
        // Content 1000 wide in a view of 400, entry centre 700 from the left: 700 - 200 = 500, and
        // 500 / 600 is about 0.83.
        const float left = (e.x + e.width / 2) - all.x - v.width / 2;
        n.x = std::clamp(left / (all.width - v.width), 0.0f, 1.0f);
    }
    if (all.height > v.height) {
        // Vertical 1 is the top: the content's bottom sits at v.y - p (all.h - v.h).
        const float below = (e.y + e.height / 2) - all.y - v.height / 2;
        n.y = std::clamp(below / (all.height - v.height), 0.0f, 1.0f);
    }
    view->setNormalizedPosition(n);
}

void ScrollViewScript::ScrollToTop() {
    if (eng::ui::ScrollView* view = sceneObject().getComponent<eng::ui::ScrollView>())
        view->setNormalizedPosition({0, 1});
}

}  // namespace rs
