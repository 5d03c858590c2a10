#pragma once
// Layout data of a UI object: anchors and pivot as fractions of the parent's
// rect, a position of the pivot relative to the anchors and a size on top of
// the anchors' span. Canvas units have their origin at the canvas's bottom
// left, y up. The object's Transform supplies the scale (about the pivot);
// its position and rotation are not used by UI objects.
#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace eng::ui {

class Canvas;

// A node's layout: its rect in its own local units and how they map to canvas
// units (canvas = offset + scale * local, per axis).
struct UiSpace {
    Rect rect;
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
    Rect canvasRect() const;
    Vec2 toCanvas(Vec2 local) const { return {offset.x + scale.x * local.x, offset.y + scale.y * local.y}; }
    Vec2 toLocal(Vec2 canvas) const;
};

// The child's rect inside `parent` (same units).
Rect layoutRect(const Rect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta);

class RectTransform : public ComponentT<RectTransform> {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; }
    void setAnchorMin(Vec2 a) { anchorMin_ = a; }
    void setAnchorMax(Vec2 a) { anchorMax_ = a; }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 p) { pivot_ = p; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vec2 p) { anchoredPosition_ = p; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 s) { sizeDelta_ = s; }
    // The object's transform scale (x, y): what scale tweens animate.
    Vec2 scale() const;
    void setScale(Vec2 s);

    // Fill the parent: anchors 0..1, no offset, no extra size.
    void stretch();
    // Anchor and pivot at one point of the parent (0..1 each axis), with a fixed size.
    void place(Vec2 anchor, Vec2 size, Vec2 position = {0, 0});

    // Where the object is now, in canvas units (scale included). Computed on
    // demand from the canvas down, so always current.
    Rect canvasRect() const;
    UiSpace space() const;
    Canvas* canvas() const;  // the root canvas above (or on) this object; null outside any
    // Pointer position (screen pixels) in this rect's local units; relative position 0..1 inside it.
    Vec2 screenToLocal(Vec2 screen) const;
    Vec2 screenToNormalized(Vec2 screen) const;

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0, 0};
    Vec2 sizeDelta_{100, 100};
};

}  // namespace eng::ui
