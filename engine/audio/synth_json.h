#pragma once
// Reads synthesiser descriptions from JSON (the files in data/audio/).
//
// A sound effect: {"sampleRate": 44100, "gain": 1, "layers": [LAYER, ...]}
// A music loop:   {"sampleRate": 32000, "bpm": 120, "beats": 16, "gain": 1, "loop": true,
//                  "instruments": {"lead": LAYER, ...},
//                  "tracks": [{"instrument": "lead", "gain": 0.5, "notes": "C4:1 E4 G4:2 - x"}]}
// LAYER: {"wave": "sine|square|saw|triangle|noise", "duty", "freq", "freqEnd", "sweep": "exp|linear",
//         "sweepTime", "vibrato": {"rate", "depth"}, "gain", "delay", "seed",
//         "envelope": {"attack", "decay", "sustain", "hold", "release"},
//         "filter": {"type": "lowpass|highpass|bandpass", "cutoff", "cutoffEnd", "resonance"}}
// Notes: whitespace-separated PITCH[:BEATS][@VELOCITY]; PITCH is a note name ("F#4"), a chord
// ("C4+E4+G4"), "-" (rest) or "x" (the instrument's own frequency, for drums); BEATS defaults
// to 1; "|" is ignored. A track shorter than the loop repeats until the loop is full.
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth.h"
#include "engine/services/json.h"

namespace eng {

std::optional<SynthLayer> parseSynthLayer(const Json& j, std::string* error);
std::optional<SfxDesc> parseSfx(const Json& j, std::string* error);
std::optional<MusicDesc> parseMusic(const Json& j, std::string* error);
bool isMusicDescription(const Json& j);

// Either kind, rendered into a clip.
std::optional<AudioClip> synthesizeClip(std::string name, const Json& desc, std::string* error);

}  // namespace eng
