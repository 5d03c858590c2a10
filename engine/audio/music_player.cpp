/*
 * Runs a small state machine over one AudioSource. play() and stop() record the wanted piece and
 * choose a phase, and onUpdate() moves the source's volume one step per frame. When a fade-out is
 * over, startCurrent() takes whatever current_ holds by then, so the last of several requests wins
 * and a null piece leads to Idle.
 */
#include "engine/audio/music_player.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace eng {

void MusicPlayer::onCreate() {
    if (!sceneObject().getComponent<AudioSource>()) {
        AudioSource& s = sceneObject().addComponent<AudioSource>();
        s.group = "Music";
        s.loop = true;
    }
}

// Looked up on each call instead of kept as a pointer, so a source that was removed is replaced
// with a new one.
AudioSource& MusicPlayer::source() {
    AudioSource* s = sceneObject().getComponent<AudioSource>();
    if (!s) {
        s = &sceneObject().addComponent<AudioSource>();
        s->group = "Music";
        s->loop = true;
    }
    return *s;
}

void MusicPlayer::play(ClipPtr clip) {
    AudioSource& s = source();
    const bool sounding = s.isPlaying();
    if (sounding && clip == s.clip) {  // this piece already: keep it, and take back a fade-out
        current_ = std::move(clip);
        // The fade-in goes on from the level the fade-out had reached, so the volume does not
        // jump.
        if (phase_ == Phase::FadingOut) phase_ = Phase::FadingIn;
        return;
    }
    current_ = std::move(clip);
    if (sounding) phase_ = Phase::FadingOut;  // the new piece starts once the old one is silent
    else startCurrent();
}

void MusicPlayer::stop() {
    current_ = nullptr;
    phase_ = source().isPlaying() ? Phase::FadingOut : Phase::Idle;
}

void MusicPlayer::startCurrent() {
    AudioSource& s = source();
    s.stop();
    if (!current_) {
        phase_ = Phase::Idle;
        return;
    }
    s.clip = current_;
    s.setVolume(fadeInSeconds > 0 ? 0.0f : volume);
    s.play();
    phase_ = fadeInSeconds > 0 ? Phase::FadingIn : Phase::Playing;
}

void MusicPlayer::onUpdate() {
    const float dt = world().time().unscaledDeltaTime;
    AudioSource& s = source();
    switch (phase_) {
        case Phase::FadingOut: {
            // Scaling by volume makes the fade take the same time at each level: volume 0.8, dt
            // 0.1 s and 0.5 s of fade give steps of 0.16, about five frames. Without a fade time
            // the step is 1, which reaches silence in one frame.
            float step = fadeOutSeconds > 0 ? volume * dt / fadeOutSeconds : 1.0f;
            s.setVolume(std::max(0.0f, s.volume() - step));
            // A source that stopped by some other way ends the fade as well, so the next piece
            // does not wait for it.
            if (s.volume() <= 0.0f || !s.isPlaying()) startCurrent();
            break;
        }
        case Phase::FadingIn: {
            float step = fadeInSeconds > 0 ? volume * dt / fadeInSeconds : 1.0f;
            s.setVolume(std::min(volume, s.volume() + step));
            if (s.volume() >= volume) phase_ = Phase::Playing;
            break;
        }
        case Phase::Playing:
            if (s.volume() != volume) s.setVolume(volume);  // e.g. an options slider moved it
            break;
        case Phase::Idle: break;
    }
}

}  // namespace eng
