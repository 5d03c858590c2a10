#pragma once
// The mixing core that runs on the audio thread: fixed voice slots, linear
// resampling (clip rate and pitch to the output rate), per-group gains and
// short gain ramps against clicks. No locks, no allocation; commands arrive
// through MixCommand in order. Separate from SDL so it is testable directly.
#include <array>
#include <cstdint>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"

namespace eng {

struct MixCommand {
    enum class Kind : uint8_t { Play, Stop, SetVoice, Seek, SetGroupGain } kind = Kind::Stop;
    VoiceId voice = 0;
    const AudioClip* clip = nullptr;  // kept alive by the main loop until the audio thread let go of it
    float volume = 1;
    float pitch = 1;
    float value = 0;  // seek seconds, or the group's linear gain
    int group = 0;
    bool loop = false;
};

class VoiceMixer {
public:
    explicit VoiceMixer(int outputRate);

    void apply(const MixCommand& c);
    // Overwrites `frames` interleaved stereo frames.
    void render(float* stereo, int frames);

    int outputRate() const { return outputRate_; }
    bool active(VoiceId voice) const;
    int activeCount() const;

private:
    struct Voice {
        VoiceId id = 0;
        const AudioClip* clip = nullptr;
        double position = 0;  // in clip frames
        float volume = 1, pitch = 1;
        float gain = 0;        // last applied gain, ramped towards the target each buffer
        int group = 0;
        bool loop = false;
        bool fresh = true;     // starts at its target gain (no fade-in on the first buffer)
    };
    Voice* slot(VoiceId v);
    int outputRate_;
    std::array<Voice, kMaxVoices> voices_{};
    std::array<float, AudioMixer::kMaxGroups> groupGain_{};
};

}  // namespace eng
