#pragma once
// Stand-in for the repeating button of the UI widgets: the toolkit's button
// with the held flag a panel can cut. It neither scales when pressed nor
// repeats its click while held.
#include "engine/ui/button.h"

namespace rs::standin {

class CustomButton : public eng::ComponentT<CustomButton, eng::ui::Button> {
public:
    bool isDown = false;
    bool isRepeatable = false;

    void onPointerDown(eng::ui::PointerEventData& e) override {
        Button::onPointerDown(e);
        isDown = isHeld();
    }
    void onPointerUp(eng::ui::PointerEventData& e) override {
        Button::onPointerUp(e);
        if (!isHeld()) isDown = false;
    }
    void Disable() {
        isDown = false;
        interactable = false;
    }
    void Enable() { interactable = true; }
    void CutRepeatClick() { isDown = false; }
};

}  // namespace rs::standin

namespace rs {
using CustomButton = standin::CustomButton;
}
