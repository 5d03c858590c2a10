#pragma once
// A value between min and max, set by code or by pressing and dragging along
// the slider's rect. onValueChanged fires only when the value really changes.
// An optional fill image shows the normalised value as its fill amount.
#include "engine/scene/object.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace eng::ui {

class Image;

class Slider : public ComponentT<Slider, Selectable>, public PointerHandler {
public:
    enum class Direction : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    bool wholeNumbers = false;
    Ref<Image> fill;
    UiEvent<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float min, float max);  // keeps the value inside (and notifies if that moved it)

    float value() const { return value_; }
    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }
    float normalizedValue() const;
    void setNormalizedValue(float n);

    uint32_t handledPointerEvents() const override { return kPointerDown | kBeginDrag | kDrag | kEndDrag; }
    void onPointerDown(PointerEventData& e) override { follow(e); }
    void onBeginDrag(PointerEventData& e) override { follow(e); }
    void onDrag(PointerEventData& e) override { follow(e); }
    void onEnable() override;

private:
    void set(float v, bool notify);
    void follow(const PointerEventData& e);
    void updateFill();
    float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace eng::ui
