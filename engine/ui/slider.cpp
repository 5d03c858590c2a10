/*
 * Keeps a value and its fill image in step. Code and pointer input both go through set, which
 * clamps, rounds, refreshes the fill and notifies; pointer positions arrive there through follow
 * and setNormalizedValue.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {

// Reversed arguments are swapped. A value of 0.8 under a new range of 2..5 becomes 2 and notifies.
void Slider::setRange(float min, float max) {
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    set(value_, true);
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::setNormalizedValue(float n) { setValue(min_ + std::clamp(n, 0.0f, 1.0f) * (max_ - min_)); }

void Slider::set(float v, bool notify) {
    // NaN would pass through the clamp and compare unequal to any value, so each call would
    // notify.
    if (std::isnan(v)) return;
    v = std::clamp(v, min_, max_);
    if (wholeNumbers) v = std::round(v);
    // The fill can still be stale: value 1 going from range 0..1 to 0..10 stays 1, but its fill
    // drops from 1 to 0.1.
    if (v == value_) {
        updateFill();
        return;
    }
    value_ = v;
    updateFill();
    if (notify) onValueChanged(value_);
}

void Slider::updateFill() {
    if (Image* f = fill.get()) f->setFillAmount(normalizedValue());
}

void Slider::onEnable() {
    Selectable::onEnable();
    updateFill();
}

// The fraction may lie outside 0..1 when a drag leaves the rect; setNormalizedValue clamps it, so
// the slider stops at its end.
void Slider::follow(const PointerEventData& e) {
    if (!isInteractable()) return;
    const RectTransform* rt = sceneObject().getComponent<RectTransform>();
    if (!rt) return;
    const Vec2 n = rt->screenToNormalized(e.screen);
    float t = 0;
    switch (direction) {
        case Direction::LeftToRight: t = n.x; break;
        case Direction::RightToLeft: t = 1 - n.x; break;
        case Direction::BottomToTop: t = n.y; break;
        case Direction::TopToBottom: t = 1 - n.y; break;
    }
    setNormalizedValue(t);
}

}  // namespace eng::ui
