/*
 * Treats the content of a horizontal scroll view as pages, counted by how many view widths it
 * spans. onUpdate polls the drag state: it notes the position when a drag starts and, once it
 * ends, picks a page and hands it to GoToPage, which clamps it and writes the normalised position.
 */
#include "ui/buttoned_scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace rs {

void ButtonedScrollRect::onCreate() {
    if (!MainScroll) MainScroll = sceneObject().getComponent<eng::ui::ScrollView>();
}

void ButtonedScrollRect::remapReferences(const eng::CloneMap& map) { map.remap(MainScroll); }

int ButtonedScrollRect::pageCount() const {
    const eng::ui::ScrollView* view = MainScroll.get();
    const eng::ui::RectTransform* c = view ? view->content.get() : nullptr;
    const eng::ui::RectTransform* v =
        view ? (view->viewport ? view->viewport.get() : view->sceneObject().getComponent<eng::ui::RectTransform>()) : nullptr;
    if (!c || !v) return 1;
    const float viewWidth = v->canvasRect().width;
    if (viewWidth <= 0) return 1;
    // Rounds to whole pages: content 2950 wide in a view 1000 wide gives 3, and very narrow
    // content still gives 1.
    return std::max(1, static_cast<int>(std::lround(c->canvasRect().width / viewWidth)));
}

int ButtonedScrollRect::currentPage() const {
    const eng::ui::ScrollView* view = MainScroll.get();
    const int pages = pageCount();
    if (!view || pages <= 1) return 0;
    // With 4 pages the stops are 0, 1/3, 2/3 and 1, so a position of 0.4 gives 1.2 and rounds to
    // page 1.
    return static_cast<int>(std::lround(view->horizontalNormalizedPosition() * float(pages - 1)));
}

void ButtonedScrollRect::GoToPage(int page) {
    eng::ui::ScrollView* view = MainScroll.get();
    const int pages = pageCount();
    if (!view) return;
    page = std::clamp(page, 0, pages - 1);
    view->setHorizontalNormalizedPosition(pages > 1 ? float(page) / float(pages - 1) : 0.0f);
}

void ButtonedScrollRect::onUpdate() {
    eng::ui::ScrollView* view = MainScroll.get();
    if (!view) return;
    const bool dragging = view->isDragging();
    if (dragging && !wasDragging_) originalDragPosition = view->horizontalNormalizedPosition();
    if (!dragging && wasDragging_) {
        const int pages = pageCount();
        if (pages > 1) {
            const float step = 1.0f / float(pages - 1);
            const int from = static_cast<int>(std::lround(originalDragPosition / step));
            const float moved = (view->horizontalNormalizedPosition() - originalDragPosition) / step;
            // With 4 pages, a drag of 0.05 from page 1 is 0.15 pages, above 0.1, so page 2 is
            // next.
            GoToPage(moved > kMinDragPages ? from + 1 : moved < -kMinDragPages ? from - 1 : from);
        }
    }
    wasDragging_ = dragging;
}

}  // namespace rs
