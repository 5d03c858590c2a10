#pragma once
// A pressable element. onDown fires when a pointer presses it (while
// interactable), onUp when that pointer is released (wherever it is, so
// every down gets its up), onClick when the release is over the button too.
// isHeld() is true in between: press-and-hold and repeat buttons read it.
#include "engine/ui/pointer_handler.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace eng::ui {

class Button : public ComponentT<Button, Selectable>, public PointerHandler {
public:
    UiEvent<> onClick;
    UiEvent<> onDown;
    UiEvent<> onUp;
    bool primaryOnly = false;  // ignore second fingers

    bool isHeld() const { return heldBy_ >= 0; }
    int heldBy() const { return heldBy_; }  // pointer id, -1 when not held

    uint32_t handledPointerEvents() const override { return kPointerDown | kPointerUp | kPointerClick; }
    void onPointerDown(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;
    void onPointerClick(PointerEventData& e) override;
    void onDisable() override { heldBy_ = -1; }  // deactivated while held: no up will come

protected:
    bool showsPressed() const override { return isHeld(); }

private:
    int heldBy_ = -1;
};

}  // namespace eng::ui
