#pragma once
// Headless device: renders nothing, records every voice it was given (clip,
// volume, pitch, group, when it started and when it would end) so tests and
// bots can assert what was heard.
#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"

namespace eng {

struct PlayRecord {
    VoiceId voice = 0;
    std::string clip;
    float volume = 1;           // the voice's own volume at the start
    float effectiveVolume = 1;  // times the group gain at the start
    float pitch = 1;
    bool loop = false;
    int group = 0;
    double startTime = 0;       // unscaled seconds
    double endTime = std::numeric_limits<double>::infinity();  // when it would end; infinite while looping
    bool stopped = false;       // ended by a stop (or replaced), not by running out
};

class NullAudioDevice final : public AudioDevice {
public:
    explicit NullAudioDevice(size_t historyLimit = 1024) : ring_(historyLimit > 0 ? historyLimit : 1) { groupGain_.fill(1); }

    bool outputsSound() const override { return false; }
    void play(VoiceId voice, const VoiceStart& start, double now) override;
    void stop(VoiceId voice, double now) override;
    void setVoice(VoiceId voice, float volume, float pitch, double now) override;
    void seek(VoiceId voice, float seconds, double now) override;
    void setGroupGain(int group, float linear) override;

    // The most recent plays, oldest first (index 0); past the limit the oldest are
    // overwritten, so long headless runs neither grow nor allocate.
    size_t recordCount() const { return count_; }
    const PlayRecord& record(size_t i) const { return ring_[(head_ + i) % ring_.size()]; }
    void clearHistory() { count_ = head_ = 0; }
    const PlayRecord* last() const { return count_ ? &record(count_ - 1) : nullptr; }
    const PlayRecord* lastOf(std::string_view clip) const;
    int countOf(std::string_view clip) const;
    // Voices that had not ended by `now`.
    std::vector<const PlayRecord*> playingAt(double now) const;
    float groupGain(int group) const { return groupGain_[static_cast<size_t>(group)]; }

private:
    PlayRecord* find(VoiceId voice);
    PlayRecord& at(size_t i) { return ring_[(head_ + i) % ring_.size()]; }
    std::vector<PlayRecord> ring_;
    size_t head_ = 0;   // oldest record
    size_t count_ = 0;
    std::array<float, AudioMixer::kMaxGroups> groupGain_{};
    struct Timeline {
        double position = 0;  // seconds into the clip at `at`
        double at = 0;
        double length = 0;
    };
    std::array<Timeline, kMaxVoices> timeline_{};
    void refreshEnd(PlayRecord& r, double now);
};

}  // namespace eng
