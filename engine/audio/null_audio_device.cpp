#include "engine/audio/null_audio_device.h"

#include <algorithm>
#include <cmath>

namespace eng {

PlayRecord* NullAudioDevice::find(VoiceId voice) {
    for (auto it = history_.rbegin(); it != history_.rend(); ++it)
        if (it->voice == voice) return &*it;
    return nullptr;
}

void NullAudioDevice::refreshEnd(PlayRecord& r, double now) {
    const Timeline& t = timeline_[static_cast<size_t>(voiceSlot(r.voice))];
    if (r.loop || r.pitch <= 0) {
        r.endTime = std::numeric_limits<double>::infinity();
        return;
    }
    r.endTime = now + std::max(0.0, t.length - t.position) / r.pitch;
}

void NullAudioDevice::play(VoiceId voice, const VoiceStart& start, double now) {
    int slot = voiceSlot(voice);
    if (slot < 0 || slot >= kMaxVoices || !start.clip) return;
    PlayRecord r;
    r.voice = voice;
    r.clip = start.clip->name();
    r.volume = start.volume;
    r.effectiveVolume = start.volume * groupGain_[static_cast<size_t>(start.group)];
    r.pitch = start.pitch;
    r.loop = start.loop;
    r.group = start.group;
    r.startTime = now;
    timeline_[static_cast<size_t>(slot)] = {start.offset, now, start.clip->length()};
    refreshEnd(r, now);
    history_.push_back(std::move(r));
    while (history_.size() > historyLimit_) history_.pop_front();
}

void NullAudioDevice::stop(VoiceId voice, double now) {
    PlayRecord* r = find(voice);
    if (!r || r->endTime <= now) return;  // already ran out
    r->endTime = now;
    r->stopped = true;
}

void NullAudioDevice::setVoice(VoiceId voice, float volume, float pitch, double now) {
    PlayRecord* r = find(voice);
    if (!r || r->endTime <= now) return;
    Timeline& t = timeline_[static_cast<size_t>(voiceSlot(voice))];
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
    for (auto it = history_.rbegin(); it != history_.rend(); ++it)
        if (it->clip == clip) return &*it;
    return nullptr;
}

int NullAudioDevice::countOf(std::string_view clip) const {
    int n = 0;
    for (const PlayRecord& r : history_) n += r.clip == clip;
    return n;
}

std::vector<const PlayRecord*> NullAudioDevice::playingAt(double now) const {
    std::vector<const PlayRecord*> out;
    for (const PlayRecord& r : history_)
        if (r.endTime > now) out.push_back(&r);
    return out;
}

}  // namespace eng
