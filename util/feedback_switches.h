#pragma once
// Keeps the feedback in step with the player's stored switches: sound on or
// off is the mixer's "Master" volume (0 dB or silent), vibration on or off is
// the vibration service's switch. Applied when the scene starts and again
// whenever a switch changes, so the options only flip the stored values.
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/services/json.h"

namespace rs {

class GameData;

class FeedbackSwitches : public eng::ComponentT<FeedbackSwitches> {
public:
    static constexpr float kOnDb = 0;

    GameData* data = nullptr;

    void ApplySound(bool on);
    void ApplyVibration(bool on);

    void onStart() override;
    void onDestroy() override;

private:
    eng::Signal<bool>::Id soundId_ = 0, vibrationId_ = 0;
};

// The report's `run.feedback`: what the player hears and feels now.
eng::Json feedbackReport(const eng::World& world);

}  // namespace rs
