/*
 * Renders sound descriptions into mono float samples. renderSfx and renderMusic size a zeroed
 * buffer, add every layer or note to it through renderLayer, and let finish set the level of the
 * whole mix. renderLayer resolves pitch, sweep and length into a LayerRender, then picks the run
 * instance for the wave and filter, which keeps those choices out of the sample loop. Phase,
 * filter memory and random generator are locals of run, so each note starts afresh and the order
 * of notes matters only for float rounding.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "engine/services/random.h"

namespace eng {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr int kControlStride = 16;  // samples between refreshes of pitch and filter

// Band-limits the jumps of saw and square waves (fewer aliasing whistles at high pitch).
float polyBlep(float t, float dt) {
    // Corrects the one step on each side of a jump at phase 0: from 0 down to -1 just before it is
    // mirrored as 0 up to 1, and from -1 back to 0 after it. With dt = 0 and t in [0, 1) neither
    // branch runs, so nothing divides by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// Level at `t` seconds for a gate that closes at `gate`. The release starts from the level reached
// by then, not from sustain: attack 0.1 with gate 0.05 falls from 0.5, so short notes end without
// a jump.
float envelopeLevel(const Envelope& e, float t, float gate) {
    auto open = [&](float u) {
        if (u < e.attack) return e.attack > 0 ? u / e.attack : 1.0f;
        u -= e.attack;
        if (u < e.decay) return 1.0f + (e.sustain - 1.0f) * (u / e.decay);
        return e.sustain;
    };
    if (t < gate) return open(t);
    // Also keeps the division below away from zero.
    if (e.release <= 0) return 0.0f;
    float r = (t - gate) / e.release;
    return r >= 1 ? 0.0f : open(gate) * (1.0f - r);
}

// Exponential moves by equal ratios: 400 to 100 is at 200 halfway, where linear is at 250. A zero
// at either end has no ratio, so it falls back to linear.
float sweepValue(float from, float to, float t, Sweep kind) {
    if (to < 0) return from;
    // Past the sweep time the value stays at `to`.
    t = std::clamp(t, 0.0f, 1.0f);
    if (kind == Sweep::Linear || from <= 0 || to <= 0) return from + (to - from) * t;
    return from * std::pow(to / from, t);
}

// Topology-preserving state-variable filter: stable at any cutoff.
struct Svf {
    // ic1 and ic2 are the filter's memory from sample to sample. set leaves them alone, so the
    // cutoff can move during a sound without a restart.
    float a1 = 0, a2 = 0, a3 = 0, k = 2, ic1 = 0, ic2 = 0;
    void set(float cutoff, float resonance, int sampleRate) {
        // tan has its pole at half the sample rate; 0.45 of it, 19845 Hz at 44100, stays below.
        float fc = std::clamp(cutoff, 10.0f, 0.45f * float(sampleRate));
        float g = std::tan(std::numbers::pi_v<float> * fc / float(sampleRate));
        // Damping: 2 at resonance 0, down to 0.1 at 0.95. The clamp keeps it from reaching 0,
        // where the filter would ring on undamped.
        k = 2.0f - 2.0f * std::clamp(resonance, 0.0f, 0.95f);
        a1 = 1.0f / (1.0f + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    // One step computes all three outputs: v1 is the band, v2 the low part, and the high part is
    // what remains of the input. The memory is updated before the choice, whatever the type.
    float process(float x, FilterType type) {
        float v3 = x - ic2;
        float v1 = a1 * ic1 + a2 * v3;
        float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        switch (type) {
            case FilterType::LowPass: return v2;
            case FilterType::HighPass: return x - k * v1 - v2;
            case FilterType::BandPass: return v1;
            case FilterType::None: break;
        }
        return x;
    }
};

}  // namespace

// A negative release counts as none, as in envelopeLevel.
float layerLength(const SynthLayer& layer, float gate) { return gate + std::max(0.0f, layer.env.release); }

namespace {

// One oscillator sample at `phase` in [0, 1) moving `dt` per sample.
template <Wave W>
inline float oscillate(float phase, float dt, float duty, float noiseValue) {
    if constexpr (W == Wave::Sine) return std::sin(kTwoPi * phase);
    if constexpr (W == Wave::Square) {
        // Phase measured from the falling edge: with duty 0.25 and phase 0.25 it is 0. The rising
        // edge adds its correction, the falling one subtracts it.
        float falling = phase + 1.0f - duty;
        if (falling >= 1.0f) falling -= 1.0f;
        return (phase < duty ? 1.0f : -1.0f) + polyBlep(phase, dt) - polyBlep(falling, dt);
    }
    // The saw drops from 1 to -1 at the wrap, hence the minus. The triangle has no jump and needs
    // no correction.
    if constexpr (W == Wave::Saw) return 2.0f * phase - 1.0f - polyBlep(phase, dt);
    if constexpr (W == Wave::Triangle) return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
    if constexpr (W == Wave::Noise) return noiseValue;
    return 0.0f;
}

// Settled values for one note. It refers to the layer without copying it, so it must not outlive
// the renderLayer call. A negative f1 means no sweep.
struct LayerRender {
    const SynthLayer& layer;
    float gate, f0, f1, sweepTime, invRate, gain;
    int sampleRate;
    int64_t count;

    // Pitch, vibrato, filter cutoff and envelope move slowly: they are computed once per
    // block of kControlStride samples (the envelope interpolated across it), the waveform per sample.
    template <Wave W, bool Filtered>
    void run(std::vector<float>& out, int64_t start, bool wrap) const {
        const int64_t size = static_cast<int64_t>(out.size());
        const float duty = std::clamp(layer.duty, 0.05f, 0.95f);
        // Pitched waves stop at half the sample rate. Noise may draw a new value at every sample.
        // Either way phase stays below 2 after a step, so one subtraction brings it back under 1.
        const float maxStep = W == Wave::Noise ? 1.0f : 0.5f;
        // Seeded per note, so each hit of a noise instrument uses the same random sequence.
        Random rng(layer.seed);
        float noiseValue = rng.value() * 2.0f - 1.0f;
        float phase = 0;
        Svf svf;
        for (int64_t block = 0; block < count; block += kControlStride) {
            const float t = float(block) * invRate;
            // sweepTime is zero only when the whole length is, and then count is 0 and this loop
            // does not run.
            float f = sweepValue(f0, f1, t / sweepTime, layer.sweep);
            if (layer.vibratoDepth > 0) f *= 1.0f + layer.vibratoDepth * std::sin(kTwoPi * layer.vibratoRate * t);
            // The lower bound catches a vibrato depth above 1, which can turn f negative.
            const float dt = std::clamp(f * invRate, 0.0f, maxStep);
            if constexpr (Filtered)
                svf.set(sweepValue(layer.filter.cutoff, layer.filter.cutoffEnd, t / sweepTime, Sweep::Exponential),
                        layer.filter.resonance, sampleRate);
            const int64_t n = std::min<int64_t>(kControlStride, count - block);
            float env = envelopeLevel(layer.env, t, gate) * gain;
            // Taken at the block's true end, so the last, shorter block also lands on its level.
            const float envEnd = envelopeLevel(layer.env, float(block + n) * invRate, gate) * gain;
            const float envStep = (envEnd - env) / float(n);
            int64_t at = start + block;
            // `start` must not be negative, as only the upper end is checked. Without wrap all
            // later samples lie past the end too, so rendering can stop.
            if (at >= size) {
                if (!wrap) return;
                at %= size;
            }
            for (int64_t i = 0; i < n; ++i, ++at) {
                // A note longer than the loop comes round again and adds onto its own beginning.
                if (at >= size) {
                    if (!wrap) return;
                    at = 0;
                }
                float s = oscillate<W>(phase, dt, duty, noiseValue);
                phase += dt;
                if (phase >= 1.0f) {
                    phase -= 1.0f;
                    // The value holds until the phase wraps: 11025 Hz at a rate of 44100 steps by
                    // 0.25, so it changes every 4 samples.
                    if constexpr (W == Wave::Noise) noiseValue = rng.value() * 2.0f - 1.0f;
                }
                if constexpr (Filtered) s = svf.process(s, layer.filter.type);
                out[static_cast<size_t>(at)] += s * env;
                env += envStep;
            }
        }
    }

    template <Wave W>
    void dispatchFilter(std::vector<float>& out, int64_t start, bool wrap) const {
        if (layer.filter.type == FilterType::None) run<W, false>(out, start, wrap);
        else run<W, true>(out, start, wrap);
    }
};

}  // namespace

void renderLayer(const SynthLayer& layer, float gate, float freq, float velocity, int sampleRate,
                 std::vector<float>& out, int64_t start, bool wrap) {
    // An empty buffer would make the wrap a modulo by zero.
    if (out.empty() || sampleRate <= 0) return;
    // A layer sweeping 150 to 50 Hz, played at 300, sweeps 300 to 100.
    const float f0 = freq > 0 ? freq : layer.freq;
    // A note keeps the layer's sweep ratio: a kick drum drops the same interval at every pitch.
    const float f1 = layer.freqEnd < 0 ? -1.0f
                     : freq > 0 && layer.freq > 0 ? freq * layer.freqEnd / layer.freq
                                                  : layer.freqEnd;
    const float length = layerLength(layer, gate);
    LayerRender r{layer,
                  gate,
                  f0,
                  f1,
                  layer.sweepTime > 0 ? layer.sweepTime : length,
                  1.0f / float(sampleRate),
                  layer.gain * velocity,
                  sampleRate,
                  static_cast<int64_t>(std::ceil(length * float(sampleRate)))};
    // Turns the run-time wave into a template argument, once per note.
    switch (layer.wave) {
        case Wave::Sine: r.dispatchFilter<Wave::Sine>(out, start, wrap); break;
        case Wave::Square: r.dispatchFilter<Wave::Square>(out, start, wrap); break;
        case Wave::Saw: r.dispatchFilter<Wave::Saw>(out, start, wrap); break;
        case Wave::Triangle: r.dispatchFilter<Wave::Triangle>(out, start, wrap); break;
        case Wave::Noise: r.dispatchFilter<Wave::Noise>(out, start, wrap); break;
    }
}

namespace {
// Applies the clip gain, then scales down (never up) so the peak stays below full scale:
// loud layers stack without clipping.
void finish(std::vector<float>& out, float gain) {
    // A peak of 1.96 after gain halves the gain and ends at 0.98; a peak of 0.5 is left as it is.
    constexpr float kCeiling = 0.98f;
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::fabs(s * gain));
    if (peak > kCeiling) gain *= kCeiling / peak;
    for (float& s : out) s *= gain;
}
}  // namespace

// The first pass finds the latest layer end, the second renders. Both must use the same gate, or
// tails would be cut. The default envelope gives 0.055 s of gate plus 0.05 s of release, about
// 4631 samples at 44100.
std::vector<float> renderSfx(const SfxDesc& desc) {
    float length = 0;
    for (const SynthLayer& l : desc.layers) {
        float gate = l.env.attack + l.env.decay + l.env.hold;
        length = std::max(length, l.delay + layerLength(l, gate));
    }
    std::vector<float> out(static_cast<size_t>(std::ceil(length * float(desc.sampleRate))), 0.0f);
    for (const SynthLayer& l : desc.layers) {
        float gate = l.env.attack + l.env.decay + l.env.hold;
        // Frequency 0 selects the layer's own pitch.
        renderLayer(l, gate, 0, 1, desc.sampleRate, out, static_cast<int64_t>(l.delay * float(desc.sampleRate)), false);
    }
    finish(out, desc.gain);
    return out;
}

// A loop is exactly `beats` long, so it repeats in time: 16 beats at 120 bpm are 8 s, or 256000
// samples at 32000. A piece that does not loop grows until its last release fits.
std::vector<float> renderMusic(const MusicDesc& desc) {
    const float secondsPerBeat = 60.0f / std::max(1.0f, desc.bpm);
    const float rate = float(desc.sampleRate);
    float length = desc.beats * secondsPerBeat;
    if (!desc.loop)
        for (const MusicTrack& t : desc.tracks)
            for (const Note& n : t.notes)
                length = std::max(length, (n.beat + n.beats) * secondsPerBeat + t.instrument.env.release);
    std::vector<float> out(static_cast<size_t>(std::llround(length * rate)), 0.0f);
    // Each start is computed from its beat, not added up, so rounding does not drift over the
    // piece.
    for (const MusicTrack& t : desc.tracks)
        for (const Note& n : t.notes)
            renderLayer(t.instrument, n.beats * secondsPerBeat, n.freq, n.velocity * t.gain, desc.sampleRate, out,
                        std::llround(n.beat * secondsPerBeat * rate), desc.loop);
    // One gain for the finished mix keeps the balance between tracks.
    finish(out, desc.gain);
    return out;
}

float noteFrequency(const std::string& name) {
    // Octaves begin at C, so A4 and B4 lie above C4.
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2) return 0;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return 0;
    int semitone = kSemitone[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#') { ++semitone; ++i; }
    else if (name[i] == 'b') { --semitone; ++i; }
    // An accidental without an octave, such as "C#", is unreadable.
    if (i >= name.size()) return 0;
    int octave = 0;
    for (; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
        octave = octave * 10 + (name[i] - '0');
        if (octave > 10) return 0;  // past hearing, and a long digit run would overflow
    }
    // A4 gives 12 * 5 + 9 = 69 and so 440 Hz; C4 gives 60, about 261.6 Hz. "Cb4" has semitone -1
    // and gives 59, the same as B3.
    int midi = 12 * (octave + 1) + semitone;
    return 440.0f * std::pow(2.0f, float(midi - 69) / 12.0f);
}

}  // namespace eng
