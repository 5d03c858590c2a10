#pragma once
// A small synthesiser for the game's procedural sounds and music: one
// oscillator per layer (sine, square, saw, triangle, noise) with an ADSR
// envelope, a pitch sweep, vibrato and a state-variable filter; music is a
// set of note tracks played by such layers. Everything is plain data and the
// output depends only on it (noise is seeded), so clips are the same on every
// machine.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

enum class Wave : uint8_t { Sine, Square, Saw, Triangle, Noise };
enum class FilterType : uint8_t { None, LowPass, HighPass, BandPass };
enum class Sweep : uint8_t { Exponential, Linear };

struct Envelope {
    float attack = 0.005f;  // seconds, 0 -> 1
    float decay = 0.05f;    // seconds, 1 -> sustain
    float sustain = 0.5f;   // level held while the gate is open
    float hold = 0.0f;      // seconds at sustain (sound effects; notes hold for their length)
    float release = 0.05f;  // seconds, -> 0 after the gate closes
};

struct Filter {
    FilterType type = FilterType::None;
    float cutoff = 2000;     // Hz at the start
    float cutoffEnd = -1;    // Hz at the end of the sweep; < 0: no sweep
    float resonance = 0.0f;  // 0 .. 0.95
};

struct SynthLayer {
    Wave wave = Wave::Square;
    float duty = 0.5f;        // square wave only
    float freq = 440;         // Hz; for noise, how often a new random value is drawn
    float freqEnd = -1;       // Hz at the end of the sweep; < 0: no sweep
    Sweep sweep = Sweep::Exponential;
    float sweepTime = -1;     // seconds; < 0: the layer's whole length
    float vibratoRate = 0;    // Hz
    float vibratoDepth = 0;   // fraction of the frequency
    Envelope env;
    Filter filter;
    float gain = 1;
    float delay = 0;          // seconds from the clip start (sound effects)
    uint64_t seed = 1;        // noise
};

struct SfxDesc {
    int sampleRate = 44100;
    float gain = 1;
    std::vector<SynthLayer> layers;
};

struct Note {
    float beat = 0;            // start, in beats from the loop start
    float beats = 1;           // length (gate open)
    float freq = 0;            // Hz; 0 = the instrument's own frequency (drums)
    float velocity = 1;
};

struct MusicTrack {
    SynthLayer instrument;
    float gain = 1;
    std::vector<Note> notes;
};

struct MusicDesc {
    int sampleRate = 32000;
    float bpm = 120;
    float beats = 16;          // loop length
    float gain = 1;
    bool loop = true;          // tails past the end wrap to the start, so the loop is seamless
    std::vector<MusicTrack> tracks;
};

// Seconds a layer sounds for, with `gate` seconds of open gate (attack, decay, hold and
// sustain) before its release.
float layerLength(const SynthLayer& layer, float gate);

// Adds `layer` into `out` (mono) starting at sample `start`, gate open for
// `gate` seconds, at `freq` Hz (the layer's own when <= 0) and gain `velocity`.
// Samples past the end wrap to the start when `wrap`, else they are dropped.
void renderLayer(const SynthLayer& layer, float gate, float freq, float velocity, int sampleRate,
                 std::vector<float>& out, int64_t start, bool wrap);

std::vector<float> renderSfx(const SfxDesc& desc);
std::vector<float> renderMusic(const MusicDesc& desc);

// Equal temperament, A4 = 440 Hz. "C4", "F#3", "Bb5"; 0 when unreadable.
float noteFrequency(const std::string& name);

}  // namespace eng
