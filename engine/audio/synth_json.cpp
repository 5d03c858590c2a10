/*
 * Turns JSON descriptions into bounded plain structs and renders them into clips. synthesizeClip
 * is the way through: it tells music from sound effects, calls the matching parser, and passes the
 * result to the renderer. Parsers check times, counts and rates first, because the renderer
 * derives buffer sizes and loop counts from them. A failure travels up as an empty optional with
 * its reason in `error`, and synthesizeClip puts the clip's name in front.
 */
#include "engine/audio/synth_json.h"

#include <cmath>
#include <sstream>

namespace eng {

namespace {

// Holds for each time on its own: delay, attack, decay, hold and release of 30 s each make a layer
// of 150 s.
constexpr float kMaxSeconds = 30;
constexpr float kMaxFrequency = 96000;
// Bounds the length of a piece and of a single note.
constexpr float kMaxMusicBeats = 4096;
constexpr float kMaxBpm = 1000;
// Per track, counted after the pattern has been repeated.
constexpr size_t kMaxNotes = 100000;
// Also the limit for the tracks of a piece.
constexpr size_t kMaxLayers = 64;

// Records why and yields an empty optional of any type.
std::nullopt_t fail(std::string* error, std::string text) {
    // Callers may pass null when they don't need the reason.
    if (error) *error = std::move(text);
    return std::nullopt;
}

// Names match exactly, in lower case. An unknown one gives an empty result, so the caller can
// quote it in its message.
std::optional<Wave> waveFromName(const std::string& n) {
    if (n == "sine") return Wave::Sine;
    if (n == "square") return Wave::Square;
    if (n == "saw") return Wave::Saw;
    if (n == "triangle") return Wave::Triangle;
    if (n == "noise") return Wave::Noise;
    return std::nullopt;
}

std::optional<FilterType> filterFromName(const std::string& n) {
    if (n == "none") return FilterType::None;
    if (n == "lowpass") return FilterType::LowPass;
    if (n == "highpass") return FilterType::HighPass;
    if (n == "bandpass") return FilterType::BandPass;
    return std::nullopt;
}

// One token of a note string; false when unreadable.
bool parseToken(const std::string& token, float& beats, float& velocity, std::vector<float>& freqs, bool& rest) {
    std::string pitch = token;
    beats = 1;
    velocity = 1;
    if (auto at = pitch.find('@'); at != std::string::npos) {
        // stof throws when there is no number or it is out of range; both make the token
        // unreadable.
        try { velocity = std::stof(pitch.substr(at + 1)); } catch (...) { return false; }
        pitch.resize(at);
    }
    if (auto colon = pitch.find(':'); colon != std::string::npos) {
        try { beats = std::stof(pitch.substr(colon + 1)); } catch (...) { return false; }
        pitch.resize(colon);
    }
    // stof also accepts "nan" and "inf". The negated range rejects NaN, which fails every
    // comparison.
    if (!(beats > 0 && beats <= kMaxMusicBeats) || !std::isfinite(velocity)) return false;
    freqs.clear();
    // A rest leaves freqs empty but has its beats set, so the caller can still move on in time.
    rest = pitch == "-";
    if (rest) return true;
    if (pitch == "x") {
        // 0 makes renderLayer use the instrument's own frequency.
        freqs.push_back(0);
        return true;
    }
    size_t begin = 0;
    // `<=` lets an empty last part be seen: in "C4+" it reaches noteFrequency as an empty name,
    // gives 0 and fails the token.
    while (begin <= pitch.size()) {
        size_t plus = pitch.find('+', begin);
        std::string one = pitch.substr(begin, plus == std::string::npos ? std::string::npos : plus - begin);
        float f = noteFrequency(one);
        if (f <= 0) return false;
        freqs.push_back(f);
        if (plus == std::string::npos) break;
        begin = plus + 1;
    }
    return !freqs.empty();
}

}  // namespace

// Settings start from the SynthLayer defaults, so a description names just what differs. Duty is
// not checked here because the renderer clamps it.
std::optional<SynthLayer> parseSynthLayer(const Json& j, std::string* error) {
    if (!j.is_object()) return fail(error, "a layer must be an object");
    SynthLayer l;
    std::string wave = jsonGet(j, "wave", "square");
    auto w = waveFromName(wave);
    if (!w) return fail(error, "unknown wave \"" + wave + "\"");
    l.wave = *w;
    l.duty = jsonGet(j, "duty", l.duty);
    l.freq = jsonGet(j, "freq", l.freq);
    l.freqEnd = jsonGet(j, "freqEnd", l.freqEnd);
    std::string sweep = jsonGet(j, "sweep", "exp");
    if (sweep != "exp" && sweep != "linear") return fail(error, "unknown sweep \"" + sweep + "\"");
    l.sweep = sweep == "exp" ? Sweep::Exponential : Sweep::Linear;
    l.sweepTime = jsonGet(j, "sweepTime", l.sweepTime);
    l.gain = jsonGet(j, "gain", l.gain);
    l.delay = jsonGet(j, "delay", l.delay);
    l.seed = jsonGet<uint64_t>(j, "seed", l.seed);
    // An empty object stands in for an absent one, so the reads below need no case of their own.
    const Json vib = jsonGet<Json>(j, "vibrato", Json::object());
    l.vibratoRate = jsonGet(vib, "rate", 0.0f);
    l.vibratoDepth = jsonGet(vib, "depth", 0.0f);
    const Json env = jsonGet<Json>(j, "envelope", Json::object());
    l.env.attack = jsonGet(env, "attack", l.env.attack);
    l.env.decay = jsonGet(env, "decay", l.env.decay);
    l.env.sustain = jsonGet(env, "sustain", l.env.sustain);
    l.env.hold = jsonGet(env, "hold", l.env.hold);
    l.env.release = jsonGet(env, "release", l.env.release);
    // A negative delay would write before the clip's buffer, times of 1e9 s
    // would ask for terabytes: every time is bounded.
    for (float t : {l.env.attack, l.env.decay, l.env.hold, l.env.release})
        if (!(t >= 0 && t <= kMaxSeconds)) return fail(error, "envelope times must not be negative and lie within 30 s");
    // Written as a negated range so that NaN is refused as well.
    if (!(l.delay >= 0 && l.delay <= kMaxSeconds)) return fail(error, "a delay must not be negative and lies within 30 s");
    // No lower bound: a negative sweep time means the layer's whole length.
    if (!(l.sweepTime <= kMaxSeconds)) return fail(error, "a sweep time is at most 30 s");
    // Bounded above only, since a negative freqEnd means no sweep.
    for (float f : {l.freq, l.freqEnd, l.vibratoRate})
        if (!(f <= kMaxFrequency)) return fail(error, "frequencies are at most 96000 Hz");
    // Sustain is a level that multiplies the samples just as gain does, so it shares the limit.
    if (!(l.gain >= 0 && l.gain <= 64 && l.env.sustain >= 0 && l.env.sustain <= 64))
        return fail(error, "gains lie in 0..64");
    // Without this key the type stays None and the filter is skipped. With it, low-pass is the
    // default, so {"cutoff": 800} is enough. Cutoff and resonance are clamped when the filter is
    // set up.
    if (j.contains("filter")) {
        const Json& f = j["filter"];
        std::string type = jsonGet(f, "type", "lowpass");
        auto t = filterFromName(type);
        if (!t) return fail(error, "unknown filter \"" + type + "\"");
        l.filter.type = *t;
        l.filter.cutoff = jsonGet(f, "cutoff", l.filter.cutoff);
        l.filter.cutoffEnd = jsonGet(f, "cutoffEnd", l.filter.cutoffEnd);
        l.filter.resonance = jsonGet(f, "resonance", l.filter.resonance);
    }
    return l;
}

std::optional<SfxDesc> parseSfx(const Json& j, std::string* error) {
    SfxDesc d;
    d.sampleRate = jsonGet(j, "sampleRate", d.sampleRate);
    d.gain = jsonGet(j, "gain", d.gain);
    const Json layers = jsonGet<Json>(j, "layers", Json());
    // A missing key yields a null value, which is not an array and fails here too.
    if (!layers.is_array() || layers.empty() || layers.size() > kMaxLayers)
        return fail(error, "a sound needs a \"layers\" array of 1..64 layers");
    for (const Json& lj : layers) {
        auto l = parseSynthLayer(lj, error);
        // parseSynthLayer has already written the reason.
        if (!l) return std::nullopt;
        d.layers.push_back(*l);
    }
    // With the limit on times this bounds the buffer: 150 s at 96000 Hz are 14.4 million samples.
    if (d.sampleRate < 8000 || d.sampleRate > 96000) return fail(error, "sampleRate out of range");
    return d;
}

// The "tracks" key alone decides; any other object is read as a sound effect.
bool isMusicDescription(const Json& j) { return j.is_object() && j.contains("tracks"); }

std::optional<MusicDesc> parseMusic(const Json& j, std::string* error) {
    MusicDesc d;
    d.sampleRate = jsonGet(j, "sampleRate", d.sampleRate);
    d.bpm = jsonGet(j, "bpm", d.bpm);
    d.beats = jsonGet(j, "beats", d.beats);
    d.gain = jsonGet(j, "gain", d.gain);
    d.loop = jsonGet(j, "loop", d.loop);
    if (d.sampleRate < 8000 || d.sampleRate > 96000) return fail(error, "sampleRate out of range");
    // The renderer divides by bpm, and beats sets the length of the buffer.
    if (!(d.bpm > 0 && d.bpm <= kMaxBpm && d.beats > 0 && d.beats <= kMaxMusicBeats))
        return fail(error, "bpm lies in 0..1000 and beats in 0..4096, both above 0");
    const Json instruments = jsonGet<Json>(j, "instruments", Json::object());
    const Json tracks = jsonGet<Json>(j, "tracks", Json());
    if (!tracks.is_array() || tracks.empty() || tracks.size() > kMaxLayers)
        return fail(error, "music needs a \"tracks\" array of 1..64 tracks");
    for (const Json& tj : tracks) {
        MusicTrack t;
        std::string inst = jsonGet(tj, "instrument", "");
        if (!instruments.contains(inst)) return fail(error, "unknown instrument \"" + inst + "\"");
        // Parsed when a track names it, so each track has its own copy, and an instrument that no
        // track names is not checked.
        auto layer = parseSynthLayer(instruments[inst], error);
        if (!layer) return std::nullopt;
        t.instrument = *layer;
        t.gain = jsonGet(tj, "gain", 1.0f);

        // One pass of the track, with starts counted in beats from the pattern's own beginning.
        std::vector<Note> pattern;
        float cursor = 0;
        std::istringstream in(jsonGet(tj, "notes", ""));
        std::string token;
        std::vector<float> freqs;
        while (in >> token) {
            if (token == "|") continue;
            float beats, velocity;
            bool rest;
            if (!parseToken(token, beats, velocity, freqs, rest))
                return fail(error, "unreadable note \"" + token + "\" in track " + inst);
            // The notes of a chord share one start, and the cursor moves once per token: "C4+E4:2
            // G4" puts C4 and E4 at 0, G4 at 2, and ends at 3.
            if (!rest)
                for (float f : freqs) pattern.push_back({cursor, beats, f, velocity});
            cursor += beats;
        }
        // A cursor of 0 would divide by zero in the next check and keep the repeat loop from
        // advancing. A track of rests passes; counting its empty pattern as one note there bounds
        // the number of repeats too.
        if (cursor <= 0) return fail(error, "track " + inst + " has no notes");
        // A pattern repeats to fill the piece; tiny notes must not make millions of them.
        if (!(d.beats / cursor * float(std::max<size_t>(1, pattern.size())) <= float(kMaxNotes)))
            return fail(error, "track " + inst + " fills the piece with at most 100000 notes");
        // A 6-beat pattern in a 16-beat piece starts at 0, 6 and 12, and the last pass drops notes
        // from its beat 4 on. A kept note retains its full length past the end, where the renderer
        // wraps it or lengthens the piece.
        for (float offset = 0; offset < d.beats; offset += cursor)
            for (const Note& n : pattern)
                if (n.beat + offset < d.beats) t.notes.push_back({n.beat + offset, n.beats, n.freq, n.velocity});
        d.tracks.push_back(std::move(t));
    }
    return d;
}

// The clip gets the sample rate its samples were rendered at; another one would change pitch and
// speed.
std::optional<AudioClip> synthesizeClip(std::string name, const Json& desc, std::string* error) {
    if (!desc.is_object()) return fail(error, name + ": a description must be an object");
    // Collects the parser's reason even when `error` is null, ready for the name to be put before
    // it.
    std::string why;
    if (isMusicDescription(desc)) {
        auto m = parseMusic(desc, &why);
        if (!m) return fail(error, name + ": " + why);
        return AudioClip(std::move(name), m->sampleRate, renderMusic(*m));
    }
    auto s = parseSfx(desc, &why);
    if (!s) return fail(error, name + ": " + why);
    return AudioClip(std::move(name), s->sampleRate, renderSfx(*s));
}

}  // namespace eng
