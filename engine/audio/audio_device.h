#pragma once
// Where the audio system sends its voices. The system keeps the playback
// state the game sees (on the main loop, from unscaled frame time); a device
// only renders it (SDL) or records it (null device for headless runs).
// Every call comes from the main loop.
#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace eng {

// Voice handles: slot index + 1 in the low 8 bits, a generation above.
using VoiceId = uint32_t;
inline constexpr int kMaxVoices = 64;
inline constexpr int voiceSlot(VoiceId v) { return static_cast<int>(v & 0xFFu) - 1; }

struct VoiceStart {
    ClipPtr clip;
    float volume = 1;   // the voice's own volume; group gains come separately
    float pitch = 1;    // playback speed
    bool loop = false;
    int group = 0;      // mixer group index
    float offset = 0;   // seconds into the clip
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // False for a device that renders nothing (headless, or no sound card).
    virtual bool outputsSound() const = 0;

    // `now` is the unscaled time of the frame, for devices that keep a timeline.
    virtual void play(VoiceId voice, const VoiceStart& start, double now) = 0;
    virtual void stop(VoiceId voice, double now) = 0;
    virtual void setVoice(VoiceId voice, float volume, float pitch, double now) = 0;
    virtual void seek(VoiceId voice, float seconds, double now) = 0;
    virtual void setGroupGain(int group, float linear) = 0;
    // Once per frame, after the frame's calls.
    virtual void endFrame(double /*now*/) {}
};

}  // namespace eng
