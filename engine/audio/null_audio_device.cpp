/*
 * Keeps a ring of play records and works out when each voice would end. It has no clock of its
 * own: time comes in only through the `now` of the calls. play() writes a record and the slot's
 * timeline, and setVoice() and seek() rebase that timeline and compute the end again. Records
 * outlive their voices, which lets lastOf(), countOf() and playingAt() answer from history.
 */
#include "engine/audio/null_audio_device.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Searches from the newest record back. Null once the record was overwritten or the history
// cleared, in which case the callers do nothing.
PlayRecord* NullAudioDevice::find(VoiceId voice) {
    for (size_t i = count_; i-- > 0;)
        if (at(i).voice == voice) return &at(i);
    return nullptr;
}

void NullAudioDevice::refreshEnd(PlayRecord& r, double now) {
    const Timeline& t = timeline_[static_cast<size_t>(voiceSlot(r.voice))];
    // A voice at pitch 0 stands still and does not reach its end; the division below needs a pitch
    // above 0.
    if (r.loop || r.pitch <= 0) {
        r.endTime = std::numeric_limits<double>::infinity();
        return;
    }
    // With 2 s of clip left at pitch 2, the end is 1 s from now.
    r.endTime = now + std::max(0.0, t.length - t.position) / r.pitch;
}

void NullAudioDevice::play(VoiceId voice, const VoiceStart& start, double now) {
    int slot = voiceSlot(voice);
    if (slot < 0 || slot >= kMaxVoices || !start.clip) return;
    // Reuse the oldest slot once the ring is full (its strings keep their storage).
    if (count_ == ring_.size()) head_ = (head_ + 1) % ring_.size();
    else ++count_;
    // Index count_ - 1 is the newest record. In a full ring of 4 whose head_ has just moved from 0
    // to 1, (1 + 4 - 1) % 4 = 0 is the place of the former oldest.
    PlayRecord& r = ring_[(head_ + count_ - 1) % ring_.size()];
    r.voice = voice;
    r.clip = start.clip->name();
    r.volume = start.volume;
    r.effectiveVolume = start.volume * groupGain_[static_cast<size_t>(start.group)];
    r.pitch = start.pitch;
    r.loop = start.loop;
    r.group = start.group;
    r.startTime = now;
    r.stopped = false;
    timeline_[static_cast<size_t>(slot)] = {start.offset, now, start.clip->length()};
    refreshEnd(r, now);
}

void NullAudioDevice::stop(VoiceId voice, double now) {
    PlayRecord* r = find(voice);
    // The audio system sends a stop for voices that ran out too; a record whose end has passed
    // stays as it is.
    if (!r || r->endTime <= now) return;  // already ran out
    r->endTime = now;
    r->stopped = true;
}

void NullAudioDevice::setVoice(VoiceId voice, float volume, float pitch, double now) {
    PlayRecord* r = find(voice);
    if (!r || r->endTime <= now) return;
    Timeline& t = timeline_[static_cast<size_t>(voiceSlot(voice))];
    // The time since the last change ran at the old pitch, so it is added before r->pitch is
    // overwritten: 2 s at pitch 0.5 move the position by 1 s.
    t.position += (now - t.at) * r->pitch;
    t.at = now;
    r->volume = volume;
    r->effectiveVolume = volume * groupGain_[static_cast<size_t>(r->group)];
    r->pitch = pitch;
    refreshEnd(*r, now);
}

void NullAudioDevice::seek(VoiceId voice, float seconds, double now) {
    PlayRecord* r = find(voice);
    if (!r || r->endTime <= now) return;
    Timeline& t = timeline_[static_cast<size_t>(voiceSlot(voice))];
    t.position = seconds;
    t.at = now;
    refreshEnd(*r, now);
}

void NullAudioDevice::setGroupGain(int group, float linear) {
    if (group >= 0 && group < AudioMixer::kMaxGroups) groupGain_[static_cast<size_t>(group)] = linear;
}

const PlayRecord* NullAudioDevice::lastOf(std::string_view clip) const {
    for (size_t i = count_; i-- > 0;)
        if (record(i).clip == clip) return &record(i);
    return nullptr;
}

int NullAudioDevice::countOf(std::string_view clip) const {
    int n = 0;
    for (size_t i = 0; i < count_; ++i) n += record(i).clip == clip;
    return n;
}

// The pointers lead into the ring, so once it is full a later play() may overwrite the records
// behind them.
std::vector<const PlayRecord*> NullAudioDevice::playingAt(double now) const {
    std::vector<const PlayRecord*> out;
    for (size_t i = 0; i < count_; ++i)
        if (record(i).endTime > now) out.push_back(&record(i));
    return out;
}

}  // namespace eng
