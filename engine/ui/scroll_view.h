#pragma once
// Drags a content rect inside a viewport (clamped: the content never leaves
// a gap; content smaller than the viewport sits at its top left). The
// normalised position is 0..1 per axis: horizontal 0 = left, vertical 1 = top.
// A press that scrolled the content by more than clickTolerance (normalised)
// is no click: a drag across a list of buttons presses none of them.
#include "engine/scene/object.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_event.h"

namespace eng::ui {

class RectTransform;

class ScrollView : public ComponentT<ScrollView>, public PointerHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: this object's rect
    bool horizontal = false;
    bool vertical = true;
    float clickTolerance = 0.04f;
    UiEvent<Vec2> onValueChanged;

    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 n);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float v) { setNormalizedPosition({normalizedPosition().x, v}); }
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float h) { setNormalizedPosition({h, normalizedPosition().y}); }
    bool isDragging() const { return dragPointer_ >= 0; }

    uint32_t handledPointerEvents() const override { return kDragEvents; }
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;
    void onDisable() override { dragPointer_ = -1; }

private:
    struct Bounds {
        Rect view, content;
        bool valid = false;
    };
    Bounds bounds() const;
    // Moves the content by `canvasDelta` (canvas units) on the scrolling axes, then clamps.
    void moveContent(Vec2 canvasDelta, bool clampAfter = true);
    int dragPointer_ = -1;
    Vec2 dragStart_;
};

}  // namespace eng::ui
