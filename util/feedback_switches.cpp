/*
 * Copies the player's stored sound and vibration switches to the mixer and the vibration service,
 * once at start and then through change handlers that stay registered until the component is
 * destroyed.
 */
#include "util/feedback_switches.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"
#include "progression/game_data.h"
#include "util/vibration_manager.h"

namespace rs {

void FeedbackSwitches::ApplySound(bool on) {
    if (eng::AudioSystem* audio = eng::AudioSystem::of(world()))
        audio->mixer().setFloat("Master", on ? kOnDb : eng::AudioMixer::kSilentDb);
}

// The flag is static, so it is shared by all worlds in the process.
void FeedbackSwitches::ApplyVibration(bool on) { VibrationManager::isVibrationEnable = on; }

void FeedbackSwitches::onStart() {
    if (!data) return;
    // Applied by hand first, because the handlers below run only on later changes.
    ApplySound(data->sfxState());
    ApplyVibration(data->vibrationState());
    // The player data lives on after this scene: the handlers reach back through a handle.
    eng::Ref<FeedbackSwitches> self(this);
    soundId_ = data->onSfxStateChanged.add([self](bool on) {
        if (FeedbackSwitches* s = self.get()) s->ApplySound(on);
    });
    vibrationId_ = data->onVibrationStateChanged.add([self](bool on) {
        if (FeedbackSwitches* s = self.get()) s->ApplyVibration(on);
    });
}

// Uses the ids saved in onStart, so the longer-lived player data does not collect dead handlers.
void FeedbackSwitches::onDestroy() {
    if (!data) return;
    data->onSfxStateChanged.remove(soundId_);
    data->onVibrationStateChanged.remove(vibrationId_);
}

eng::Json feedbackReport(const eng::World& world) {
    const eng::AudioSystem* audio = eng::AudioSystem::of(world);
    // With no audio system or no "Master" value this falls back to 0 dB, which reports sound as
    // on.
    const float master = audio ? audio->mixer().getFloat("Master").value_or(FeedbackSwitches::kOnDb) : FeedbackSwitches::kOnDb;
    return {{"sound", master > eng::AudioMixer::kSilentDb}, {"masterDb", master},
            {"vibration", VibrationManager::isVibrationEnable}};
}

}  // namespace rs
