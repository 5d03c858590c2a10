#pragma once
// The toolkit button, extended: it shrinks while pressed and, when
// repeatable, clicks again and again while held (first after
// startRepeatTime + repeatTime, then every repeatTime), counted on real time
// so a hold behaves the same in slow motion or with the game stopped.
//
// A press is counted even when the button is not interactable: the countdown
// runs and no click fires, so a buy button that becomes affordable mid-hold
// starts repeating at once.
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_event.h"

namespace rs {

using ButtonDownEvent = eng::ui::UiEvent<>;

class CustomButton : public eng::ComponentT<CustomButton, eng::ui::Button> {
public:
    static constexpr float kPressedScale = 0.85f;
    static constexpr float kDefaultStartRepeatTime = 0.5f;
    static constexpr float kDefaultRepeatTime = 0.1f;
    // A countdown this close to 0 has run out: six 60 Hz frames add up to a
    // hair under 0.1 s in float, and a hold must still repeat ten times a second.
    static constexpr float kCountdownSlack = 1e-5f;

    bool scaleOnPressed = false;
    float tempScale_x = 1, tempScale_y = 1, tempScale_z = 1;  // the resting scale, taken when created
    bool isDown = false;
    // onDown and onUp are the toolkit button's: raised on every press and release.
    bool isRepeatable = false;
    float startRepeatTime = kDefaultStartRepeatTime;
    float repeatTime = kDefaultRepeatTime;
    float startRepeatTimeInternal = kDefaultStartRepeatTime;
    float repeatTimeInternal = kDefaultRepeatTime;

    void ScaleDown();
    void ScaleUp();
    void Disable();
    void Enable();
    // Stops repeating (and the pressed look) without touching interactability.
    void CutRepeatClick();
    // Clicks fired by holding, since creation.
    int repeatedClicks() const { return repeatedClicks_; }

    void onPointerDown(eng::ui::PointerEventData& e) override;
    void onPointerUp(eng::ui::PointerEventData& e) override;
    void onCreate() override;
    void onUpdate() override;
    void onDisable() override;

protected:
    bool showsPressed() const override { return isDown; }

private:
    int pressedBy_ = -1;  // the finger whose release ends the press
    int repeatedClicks_ = 0;
};

}  // namespace rs
