/*
 * Scrolls by moving the content's anchored position and derives the normalised position from the
 * two rects whenever it is asked, so there is no stored scroll offset to keep in step. Drags and
 * setNormalizedPosition both end in moveContent, which works in canvas units; only drags need its
 * clamp. One pointer owns a drag from begin to end, and the events of others are ignored
 * meanwhile.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_node.h"

namespace eng::ui {

namespace {
// Normalised position along one axis; `shortValue` when the content fits.
float axisPosition(float viewMin, float viewSize, float contentMin, float contentSize, float shortValue) {
    // Room is the distance the content can travel. A view at 0..100 over content at -200..100 has
    // room 200 and (0 + 200) / 200 = 1, the top.
    const float room = contentSize - viewSize;
    // Also keeps the division away from a zero or negative room.
    if (room <= 1e-4f) return shortValue;
    return std::clamp((viewMin - contentMin) / room, 0.0f, 1.0f);
}

// How far the content must move to leave no gap (or to sit at the start when it fits).
float axisClamp(float viewMin, float viewMax, float contentMin, float contentMax, bool fitsAtMax) {
    // Content that fits is aligned to one edge: the top for y (fitsAtMax), the left for x.
    // Otherwise only a gap is closed: a view of 0..100 with content at -250..50 returns +50.
    if (contentMax - contentMin <= viewMax - viewMin) return fitsAtMax ? viewMax - contentMax : viewMin - contentMin;
    if (contentMin > viewMin) return viewMin - contentMin;
    if (contentMax < viewMax) return viewMax - contentMax;
    return 0;
}
}  // namespace

ScrollView::Bounds ScrollView::bounds() const {
    Bounds b;
    const RectTransform* c = content.get();
    const RectTransform* v = viewport ? viewport.get() : sceneObject().getComponent<RectTransform>();
    if (!c || !v) return b;
    b.view = v->canvasRect();
    b.content = c->canvasRect();
    b.valid = true;
    return b;
}

Vec2 ScrollView::normalizedPosition() const {
    const Bounds b = bounds();
    // The same answer as for content that fits: left and top.
    if (!b.valid) return {0, 1};
    return {axisPosition(b.view.x, b.view.width, b.content.x, b.content.width, 0),
            axisPosition(b.view.y, b.view.height, b.content.y, b.content.height, 1)};
}

void ScrollView::setNormalizedPosition(Vec2 n) {
    const Bounds b = bounds();
    if (!b.valid) return;
    const Vec2 before = normalizedPosition();
    Vec2 d{0, 0};
    // The delta is the content's wanted minimum edge less its present one. An axis that does not
    // scroll, or whose content fits, keeps a delta of 0.
    if (horizontal && b.content.width > b.view.width)
        d.x = (b.view.x - std::clamp(n.x, 0.0f, 1.0f) * (b.content.width - b.view.width)) - b.content.x;
    if (vertical && b.content.height > b.view.height)
        d.y = (b.view.y - std::clamp(n.y, 0.0f, 1.0f) * (b.content.height - b.view.height)) - b.content.y;
    // No clamp is needed, as n was clamped to 0..1 above and so leaves no gap on the axes that
    // move.
    moveContent(d, false);
    if (normalizedPosition() != before) onValueChanged(normalizedPosition());
}

void ScrollView::moveContent(Vec2 canvasDelta, bool clampAfter) {
    RectTransform* c = content.get();
    if (!c) return;
    const SceneObject* parent = c->sceneObject().parentObject();
    // anchoredPosition is in the parent's local units, so a canvas distance is divided by the
    // parent's accumulated scale; the content's own scale plays no part. An axis with zero scale
    // is left alone.
    const Vec2 scale = parent ? resolveNode(*parent, world().input().screenSize()).space.scale : Vec2{1, 1};
    auto apply = [&](Vec2 d) {
        Vec2 p = c->anchoredPosition();
        if (horizontal && scale.x != 0) p.x += d.x / scale.x;
        if (vertical && scale.y != 0) p.y += d.y / scale.y;
        c->setAnchoredPosition(p);
    };
    apply(canvasDelta);
    if (!clampAfter) return;
    // Must be read after the first apply, because the clamp has to see the content where the delta
    // left it.
    const Bounds b = bounds();
    if (!b.valid) return;
    apply({axisClamp(b.view.x, b.view.xMax(), b.content.x, b.content.xMax(), false),
           axisClamp(b.view.y, b.view.yMax(), b.content.y, b.content.yMax(), true)});
}

void ScrollView::onBeginDrag(PointerEventData& e) {
    // A second pointer cannot take over a running drag, which would also reset the start that the
    // click tolerance is measured from.
    if (isDragging()) return;
    dragPointer_ = e.pointerId;
    dragStart_ = normalizedPosition();
}

void ScrollView::onDrag(PointerEventData& e) {
    if (e.pointerId != dragPointer_) return;
    const Vec2 before = normalizedPosition();
    // Pixels per canvas unit; the lower bound keeps the divisions below finite.
    const float sf = std::max(1e-6f, resolveNode(sceneObject(), world().input().screenSize()).scaleFactor);
    moveContent({e.delta.x / sf, -e.delta.y / sf});  // screen y runs down, canvas y up
    const Vec2 now = normalizedPosition();
    if (now != before) onValueChanged(now);
    // Measured from the position at the drag's start, so the tolerance grows with the content:
    // 0.04 with 500 units of room is 20 units. The flag is not set again here if the content is
    // dragged back.
    if ((horizontal && std::fabs(now.x - dragStart_.x) > clickTolerance) ||
        (vertical && std::fabs(now.y - dragStart_.y) > clickTolerance))
        e.eligibleForClick = false;
}

void ScrollView::onEndDrag(PointerEventData& e) {
    if (e.pointerId == dragPointer_) dragPointer_ = -1;
}

}  // namespace eng::ui
