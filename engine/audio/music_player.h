#pragma once
// Music through the AudioSource on the same object (added if missing, group
// "Music", looping). Changing the piece fades the current one out, swaps the
// clip and fades back in. Fades run on unscaled time, so music goes on while
// the game is stopped at time scale 0.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace eng {

class AudioSource;

class MusicPlayer : public ComponentT<MusicPlayer> {
public:
    float fadeOutSeconds = 0.5f;
    float fadeInSeconds = 0.5f;
    float volume = 1;  // the level a fade-in reaches; followed while playing

    // Nothing happens when `clip` is already playing; a fade-out of it is taken back.
    void play(ClipPtr clip);
    void stop();  // fades out, then stops
    const ClipPtr& current() const { return current_; }  // what plays or is about to
    bool fading() const { return phase_ == Phase::FadingIn || phase_ == Phase::FadingOut; }

    void onCreate() override;
    void onUpdate() override;

private:
    enum class Phase { Idle, FadingOut, FadingIn, Playing };
    AudioSource& source();
    void startCurrent();
    Phase phase_ = Phase::Idle;
    ClipPtr current_;
};

}  // namespace eng
