#pragma once
// The desktop device: an SDL audio stream whose callback mixes the voices on
// SDL's audio thread. Commands go over a lock-free ring; clips stay alive on
// the main loop until the audio thread has acknowledged letting go of them.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/spsc_queue.h"
#include "engine/audio/voice_mixer.h"

namespace eng {

struct AudioDeviceConfig {
    int sampleRate = 48000;   // a request; SDL may pick another rate
    int bufferFrames = 1024;
};

class SdlAudioDevice final : public AudioDevice {
public:
    // Null (with the reason in `error`) when SDL cannot open an output.
    static std::unique_ptr<SdlAudioDevice> open(const AudioDeviceConfig& config, std::string* error = nullptr);
    ~SdlAudioDevice() override;

    bool outputsSound() const override { return true; }
    void play(VoiceId voice, const VoiceStart& start, double now) override;
    void stop(VoiceId voice, double now) override;
    void setVoice(VoiceId voice, float volume, float pitch, double now) override;
    void seek(VoiceId voice, float seconds, double now) override;
    void setGroupGain(int group, float linear) override;
    void endFrame(double now) override;

    int outputRate() const { return mixer_.outputRate(); }

private:
    SdlAudioDevice();
    static void callback(void* self, uint8_t* stream, int bytes);
    void send(const MixCommand& c);
    void release(int slot);  // the clip of `slot` may go once the last sent command was applied
    void collect();

    uint32_t device_ = 0;
    VoiceMixer mixer_;  // audio thread only
    SpscQueue<MixCommand, 1024> queue_;
    std::vector<MixCommand> overflow_;  // main loop: commands waiting for room in the ring
    uint64_t sent_ = 0;                 // main loop: commands handed over, overflow included
    std::atomic<uint64_t> applied_{0};  // audio thread: commands applied so far
    struct Held {
        uint64_t until;  // free once applied_ reaches it
        ClipPtr clip;
    };
    std::array<ClipPtr, kMaxVoices> playing_{};
    std::array<VoiceId, kMaxVoices> playingId_{};
    std::vector<Held> held_;
};

// SDL output when it opens, else a muted NullAudioDevice (and a warning): a
// machine without a sound card runs silently instead of failing.
std::unique_ptr<AudioDevice> openAudioDevice(const AudioDeviceConfig& config = {});

}  // namespace eng
