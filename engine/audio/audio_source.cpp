/*
 * Forwards a component's settings to one voice of the world's AudioSystem and remembers that voice
 * by its handle. The handle may outlive the voice, so questions about playback go back to the
 * system instead of being answered from voice_ alone. With no system in the world, settings are
 * still stored and play() does nothing.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

namespace eng {

// voice_ is left at 0, so stopping or fading the copy cannot touch the original's voice.
AudioSource::AudioSource(const AudioSource& o)
    : ComponentT(o), clip(o.clip), loop(o.loop), playOnEnable(o.playOnEnable), group(o.group), volume_(o.volume_),
      pitch_(o.pitch_), startTime_(o.startTime_) {}

AudioSystem* AudioSource::system() const { return AudioSystem::of(world()); }

void AudioSource::setVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (AudioSystem* s = voice_ ? system() : nullptr) s->setVolume(voice_, volume_);
}

void AudioSource::setPitch(float p) {
    pitch_ = std::clamp(p, 0.0f, 4.0f);
    if (AudioSystem* s = voice_ ? system() : nullptr) s->setPitch(voice_, pitch_);
}

void AudioSource::play() {
    AudioSystem* s = system();
    if (!s) return;
    if (voice_) s->stop(voice_);
    voice_ = s->play(clip, {volume_, pitch_, loop, s->groupIndex(group), startTime_});
    // The offset serves one play() only; the next starts at 0 unless setTime() sets it again.
    startTime_ = 0;
}

void AudioSource::stop() {
    if (AudioSystem* s = voice_ ? system() : nullptr) s->stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    AudioSystem* s = voice_ ? system() : nullptr;
    return s && s->isPlaying(voice_);
}

float AudioSource::time() const {
    AudioSystem* s = voice_ ? system() : nullptr;
    return s && s->isPlaying(voice_) ? s->time(voice_) : startTime_;
}

void AudioSource::setTime(float seconds) {
    AudioSystem* s = voice_ ? system() : nullptr;
    // A voice that ran out leaves voice_ nonzero, so the handle alone does not tell whether there
    // is anything to seek.
    if (s && s->isPlaying(voice_)) s->setTime(voice_, seconds);
    else startTime_ = std::max(0.0f, seconds);
}

void AudioSource::playOneShot(ClipPtr oneShot, float volumeScale) {
    if (AudioSystem* s = system()) s->playOneShot(std::move(oneShot), volume_ * volumeScale, pitch_, s->groupIndex(group));
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace eng
