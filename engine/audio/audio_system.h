#pragma once
// The audio of one world: voices, the mixer and a device. The game-visible
// playback state (is a voice playing, its time) lives here on the main loop
// and advances with unscaled frame time, so it does not depend on the device
// and headless runs are deterministic; the device renders or records it.
//
// The host (app or test) creates one per world; components find it with
// AudioSystem::of(world). It ticks itself at late update through a small
// persistent object it creates.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/object.h"

namespace eng {

class World;
class AudioTick;

struct VoiceParams {
    float volume = 1;
    float pitch = 1;     // playback speed, clamped to [0, 4]
    bool loop = false;
    int group = AudioMixer::kMaster;
    float offset = 0;    // seconds into the clip
};

class AudioSystem {
public:
    AudioSystem(World& world, std::unique_ptr<AudioDevice> device);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The system of `world`, or null when its host made none.
    static AudioSystem* of(const World& world);

    AudioMixer& mixer() { return mixer_; }
    const AudioMixer& mixer() const { return mixer_; }
    AudioDevice& device() { return *device_; }
    bool muted() const { return !device_->outputsSound(); }
    // Group index for a source's group name: unknown or empty names go to Master.
    int groupIndex(std::string_view name) const;

    // Voices. When all are busy the oldest non-looping one is cut; 0 for no clip.
    VoiceId play(ClipPtr clip, const VoiceParams& params);
    VoiceId playOneShot(ClipPtr clip, float volume = 1, float pitch = 1, int group = AudioMixer::kMaster) {
        return play(std::move(clip), {volume, pitch, false, group, 0});
    }
    void stop(VoiceId voice);
    void stopAll();
    bool isPlaying(VoiceId voice) const { return find(voice) != nullptr; }
    float time(VoiceId voice) const;  // seconds into the clip; 0 when not playing
    void setTime(VoiceId voice, float seconds);
    void setVolume(VoiceId voice, float volume);
    void setPitch(VoiceId voice, float pitch);
    int playingCount() const;

    // Advances every voice started before this frame by the frame's unscaled
    // time; ended voices are released. Called by the tick at late update.
    void update();

private:
    friend class AudioTick;
    struct Voice {
        VoiceId id = 0;
        ClipPtr clip;
        double position = 0;  // seconds into the clip
        float volume = 1, pitch = 1;
        bool loop = false;
        int group = 0;
        int64_t startFrame = 0;
        uint64_t order = 0;   // start order, for voice stealing
    };
    Voice* find(VoiceId voice);
    const Voice* find(VoiceId voice) const;
    void end(Voice& v);
    void syncGains();
    double now() const;
    void detach();  // the world is going away first

    World* world_;
    std::unique_ptr<AudioDevice> device_;
    AudioMixer mixer_;
    std::array<Voice, kMaxVoices> voices_{};
    std::array<uint32_t, kMaxVoices> generation_{};
    uint64_t nextOrder_ = 1;
    uint32_t gainRevision_ = 0;
    Ref<Object> tick_;
};

}  // namespace eng
