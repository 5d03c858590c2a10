/*
 * Turns anchors, pivot, position and size into rects, and converts points between screen pixels,
 * canvas units and a rect's local units. layoutRect is the plain arithmetic for one parent and
 * child; resolveNode applies it level by level, and the queries here call resolveNode afresh each
 * time. Nothing is cached, so the setters need no invalidation, but each query costs a walk
 * through the ancestors.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_node.h"

namespace eng::ui {

Rect UiSpace::canvasRect() const {
    Vec2 a = toCanvas({rect.x, rect.y}), b = toCanvas({rect.xMax(), rect.yMax()});
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);  // a negative scale mirrors
    return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}

// Inverse of toCanvas. An axis with zero scale has no inverse, so it yields 0 instead of dividing
// by zero.
Vec2 UiSpace::toLocal(Vec2 c) const {
    return {scale.x != 0 ? (c.x - offset.x) / scale.x : 0.0f, scale.y != 0 ? (c.y - offset.y) / scale.y : 0.0f};
}

// With equal anchors sizeDelta is the size itself: parent 200 x 100, anchors and pivot 0.5,
// position (10, 0), size 100 x 100 gives the pivot at (110, 50) and the rect {60, 0, 100, 100}.
// With anchors 0..1 it is a difference from the parent: -20 in x gives width 180 starting at x =
// 10.
Rect layoutRect(const Rect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta) {
    const Vec2 lo{parent.x + parent.width * anchorMin.x, parent.y + parent.height * anchorMin.y};
    const Vec2 hi{parent.x + parent.width * anchorMax.x, parent.y + parent.height * anchorMax.y};
    const Vec2 size{hi.x - lo.x + sizeDelta.x, hi.y - lo.y + sizeDelta.y};
    // The pivot sits at the same fraction between the anchors, moved by the anchored position.
    const Vec2 at{lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition.x, lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition.y};
    return {at.x - size.x * pivot.x, at.y - size.y * pivot.y, size.x, size.y};
}

Vec2 RectTransform::scale() const {
    Vec3 s = transform().localScale();
    return {s.x, s.y};
}

void RectTransform::setScale(Vec2 s) {
    Vec3 old = transform().localScale();
    transform().setLocalScale({s.x, s.y, old.z});
}

void RectTransform::stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    anchoredPosition_ = {0, 0};
    sizeDelta_ = {0, 0};
}

// Sharing one point between anchor and pivot aligns like with like: anchor (1, 1) puts the rect's
// top right corner on the parent's, and `position` then shifts it from there.
void RectTransform::place(Vec2 anchor, Vec2 size, Vec2 position) {
    anchorMin_ = anchorMax_ = pivot_ = anchor;
    sizeDelta_ = size;
    anchoredPosition_ = position;
}

UiSpace RectTransform::space() const { return resolveNode(sceneObject(), world().input().screenSize()).space; }

Rect RectTransform::canvasRect() const { return resolveNode(sceneObject(), world().input().screenSize()).rect; }

Canvas* RectTransform::canvas() const {
    Canvas* c = sceneObject().getComponentInParent<Canvas>(true);
    return c ? &c->rootCanvas() : nullptr;
}

Vec2 RectTransform::screenToLocal(Vec2 screen) const {
    const Vec2 size = world().input().screenSize();
    const UiNode n = resolveNode(sceneObject(), size);
    return n.space.toLocal(n.toCanvas(screen, size.y));
}

// Not clamped: a pointer outside the rect gives values below 0 or above 1, and callers such as
// Slider clamp for themselves. A rect without extent on an axis gives 0 there.
Vec2 RectTransform::screenToNormalized(Vec2 screen) const {
    const Vec2 size = world().input().screenSize();
    const UiNode n = resolveNode(sceneObject(), size);
    const Vec2 local = n.space.toLocal(n.toCanvas(screen, size.y));
    const Rect& r = n.space.rect;
    return {r.width != 0 ? (local.x - r.x) / r.width : 0.0f, r.height != 0 ? (local.y - r.y) / r.height : 0.0f};
}

}  // namespace eng::ui
