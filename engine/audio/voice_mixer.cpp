/*
 * Keeps a fixed table of voices, changes it through apply and sums it into interleaved stereo in
 * render. A voice id maps to a slot that later voices reuse, so commands other than Play act only
 * if the slot still holds that id. There is no locking here: apply and render must not run at the
 * same time.
 */
#include "engine/audio/voice_mixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

VoiceMixer::VoiceMixer(int outputRate) : outputRate_(outputRate > 0 ? outputRate : 48000) { groupGain_.fill(1); }

VoiceMixer::Voice* VoiceMixer::slot(VoiceId v) {
    int s = voiceSlot(v);
    return s >= 0 && s < kMaxVoices ? &voices_[static_cast<size_t>(s)] : nullptr;
}

bool VoiceMixer::active(VoiceId voice) const {
    int s = voiceSlot(voice);
    return s >= 0 && s < kMaxVoices && voices_[static_cast<size_t>(s)].id == voice && voices_[static_cast<size_t>(s)].clip;
}

int VoiceMixer::activeCount() const {
    int n = 0;
    for (const Voice& v : voices_) n += v.clip != nullptr;
    return n;
}

void VoiceMixer::apply(const MixCommand& c) {
    if (c.kind == MixCommand::Kind::SetGroupGain) {
        if (c.group >= 0 && c.group < AudioMixer::kMaxGroups) groupGain_[static_cast<size_t>(c.group)] = c.value;
        return;
    }
    Voice* v = slot(c.voice);
    if (!v) return;
    switch (c.kind) {
        // Play takes the slot over whatever it held, and clearing it first leaves no state of the
        // former voice behind.
        case MixCommand::Kind::Play:
            *v = Voice{};
            v->id = c.voice;
            v->clip = c.clip;
            // Seconds become a position in clip frames, counted at the clip's own rate rather than
            // the output's.
            v->position = double(c.value) * (c.clip ? c.clip->sampleRate() : 0);
            v->volume = c.volume;
            v->pitch = c.pitch;
            v->group = std::clamp(c.group, 0, AudioMixer::kMaxGroups - 1);
            v->loop = c.loop;
            break;
        case MixCommand::Kind::Stop:
            if (v->id == c.voice) *v = Voice{};
            break;
        case MixCommand::Kind::SetVoice:
            if (v->id == c.voice) {
                v->volume = c.volume;
                v->pitch = c.pitch;
            }
            break;
        case MixCommand::Kind::Seek:
            if (v->id == c.voice && v->clip) v->position = double(c.value) * v->clip->sampleRate();
            break;
        case MixCommand::Kind::SetGroupGain: break;
    }
}

void VoiceMixer::render(float* stereo, int frames) {
    std::fill(stereo, stereo + 2 * frames, 0.0f);
    if (frames <= 0) return;
    const float invFrames = 1.0f / float(frames);
    for (Voice& v : voices_) {
        if (!v.clip) continue;
        const float* samples = v.clip->samples().data();
        const int64_t count = static_cast<int64_t>(v.clip->frameCount());
        if (count == 0) {
            v = Voice{};
            continue;
        }
        // Clip frames per output frame: a 44100 Hz clip at pitch 1 on a 48000 Hz output advances
        // 0.91875. Negative pitch counts as 0 and holds the position.
        const double step = double(v.clip->sampleRate()) / outputRate_ * std::max(0.0f, v.pitch);
        const float target = v.volume * groupGain_[static_cast<size_t>(v.group)];
        // A new voice starts at its target gain; later changes are spread over one buffer, which
        // avoids clicks.
        if (v.fresh) v.gain = target;
        const float gainStep = (target - v.gain) * invFrames;
        float gain = v.gain;
        double pos = v.position;
        for (int i = 0; i < frames; ++i) {
            if (pos >= double(count)) {
                if (!v.loop) break;
                // A seek or a large step can overshoot by more than one clip length, so a single
                // subtraction would not do.
                pos = std::fmod(pos, double(count));
            }
            int64_t i0 = static_cast<int64_t>(pos);
            int64_t i1 = i0 + 1;
            // The neighbour of the last frame is the first one in a loop, which keeps the seam
            // smooth; otherwise the last frame is repeated.
            if (i1 >= count) i1 = v.loop ? 0 : i0;
            float frac = float(pos - double(i0));
            float s = samples[i0] + (samples[i1] - samples[i0]) * frac;
            gain += gainStep;
            stereo[2 * i] += s * gain;
            stereo[2 * i + 1] += s * gain;
            pos += step;
        }
        // Storing the target itself keeps rounding in the ramp from carrying over.
        v.gain = target;
        v.fresh = false;
        v.position = pos;
        if (!v.loop && pos >= double(count)) v = Voice{};
    }
    // Clamping waits for the full sum, since voices can partly cancel each other.
    for (int i = 0; i < 2 * frames; ++i) stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
}

}  // namespace eng
