#pragma once
// Plays one clip at a time through the world's AudioSystem. Volume and pitch
// apply at once to a playing voice (so tweens can fade them); clip, loop and
// group take effect at the next play(). Disabling or destroying the source
// stops it.
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace eng {

class AudioSystem;

class AudioSource : public ComponentT<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& o);  // a copy does not share the original's voice

    ClipPtr clip;
    bool loop = false;
    bool playOnEnable = false;
    std::string group = "Master";  // mixer group name; unknown names play through Master

    float volume() const { return volume_; }
    void setVolume(float v);  // [0, 1]
    float pitch() const { return pitch_; }
    void setPitch(float p);   // playback speed, [0, 4]

    void play();  // restarts when already playing
    void stop();
    bool isPlaying() const;
    // Seconds into the clip while playing; set while stopped, the next play starts there.
    float time() const;
    void setTime(float seconds);
    // Fire and forget on another voice, with this source's pitch and group.
    void playOneShot(ClipPtr oneShot, float volumeScale = 1);

    void onEnable() override;
    void onDisable() override;

private:
    AudioSystem* system() const;
    float volume_ = 1;
    float pitch_ = 1;
    float startTime_ = 0;
    VoiceId voice_ = 0;
};

}  // namespace eng
