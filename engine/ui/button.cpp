/*
 * Turns pointer callbacks into held state and button events, one holding pointer at a time.
 */
#include "engine/ui/button.h"

namespace eng::ui {

void Button::onPointerDown(PointerEventData& e) {
    if (isHeld() || !isInteractable() || (primaryOnly && !e.primary)) return;
    heldBy_ = e.pointerId;
    applyTransition();
    onDown();
}

void Button::onPointerUp(PointerEventData& e) {
    if (heldBy_ != e.pointerId) return;
    // Cleared first, so the transition and onUp listeners already see isHeld() as false.
    heldBy_ = -1;
    applyTransition();
    onUp();
}

void Button::onPointerClick(PointerEventData& e) {
    if (!isInteractable() || (primaryOnly && !e.primary)) return;
    onClick();
}

}  // namespace eng::ui
