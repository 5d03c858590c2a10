/*
 * One finger owns a press: onPointerDown records its id, onPointerUp ignores other fingers, and
 * isDown between the two drives the countdowns in onUpdate. ScaleUp returns to the scale read at
 * creation, so a scale set later is lost on a release.
 */
#include "ui/custom_button.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace rs {

void CustomButton::onCreate() {
    startRepeatTimeInternal = startRepeatTime;
    repeatTimeInternal = repeatTime;
    const eng::Vec3 s = sceneObject().transform().localScale();
    tempScale_x = s.x;
    tempScale_y = s.y;
    tempScale_z = s.z;
}

void CustomButton::ScaleDown() {
    sceneObject().transform().setLocalScale(
        {tempScale_x * kPressedScale, tempScale_y * kPressedScale, tempScale_z * kPressedScale});
}

void CustomButton::ScaleUp() { sceneObject().transform().setLocalScale({tempScale_x, tempScale_y, tempScale_z}); }

// Every finger presses, as every touch does on a phone; one press at a time.
void CustomButton::onPointerDown(eng::ui::PointerEventData& e) {
    if (pressedBy_ >= 0) return;
    pressedBy_ = e.pointerId;
    onDown();
    isDown = true;
    if (scaleOnPressed && isInteractable()) ScaleDown();
    applyTransition();
}

void CustomButton::onPointerUp(eng::ui::PointerEventData& e) {
    if (e.pointerId != pressedBy_) return;
    pressedBy_ = -1;
    onUp();
    isDown = false;
    if (scaleOnPressed && isInteractable()) ScaleUp();
    applyTransition();
}

void CustomButton::onUpdate() {
    if (!isDown || !isRepeatable) {
        startRepeatTimeInternal = startRepeatTime;
        return;
    }
    const float dt = world().time().unscaledDeltaTime;
    startRepeatTimeInternal -= dt;
    // This countdown is not rearmed during a hold, so once run out it lets each later frame
    // through to the repeat countdown.
    if (startRepeatTimeInternal > kCountdownSlack) return;
    repeatTimeInternal -= dt;
    if (repeatTimeInternal > kCountdownSlack) return;
    repeatTimeInternal = repeatTime;
    // The countdown was already rearmed above, so a button that is not interactable keeps its
    // rhythm without clicking.
    if (!isInteractable()) return;
    ++repeatedClicks_;
    onClick();
}

void CustomButton::Disable() {
    isDown = false;
    // Scaled up here because onPointerUp does so only while the button is interactable, which the
    // next line ends.
    if (scaleOnPressed) ScaleUp();
    interactable = false;
    applyTransition();
}

void CustomButton::Enable() {
    interactable = true;
    applyTransition();
}

void CustomButton::CutRepeatClick() {
    isDown = false;
    if (scaleOnPressed) ScaleUp();
}

// Deactivated while held: no release will come.
void CustomButton::onDisable() {
    Button::onDisable();
    if (pressedBy_ >= 0 || isDown) CutRepeatClick();
    // Without this reset onPointerDown would refuse every press after the button is shown again.
    pressedBy_ = -1;
}

}  // namespace rs
