/*
 * Renders clips from JSON descriptions and measures the samples, since the sound itself cannot be
 * compared by ear. Loudness over a range shows where there is sound or silence, and counting sign
 * changes stands in for pitch. The tests cover single sounds built from layers, music loops built
 * from tracks of notes, refused descriptions, and lastly the clip files in the data directory.
 */
#include "engine/audio/synth_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/audio/clip_library.h"

namespace eng {
namespace {

// Root mean square over [from, to), with to cut back to the sample count so that the default means
// the whole clip. An empty range gives 0 instead of dividing by zero.
float rms(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return to > from ? float(std::sqrt(sum / double(to - from))) : 0.0f;
}

// A tone crosses zero twice per period, so the count grows with its frequency. Unlike rms() this
// does not cut back the range: to must not exceed the sample count.
int zeroCrossings(const std::vector<float>& s, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
}

// A refused description fails the test but still returns an empty clip, so the caller carries on
// with zero frames.
AudioClip synth(const char* text) {
    std::string error;
    auto clip = synthesizeClip("test", Json::parse(text), &error);
    EXPECT_TRUE(clip.has_value()) << error;
    return clip ? *clip : AudioClip();
}

// Both layers end at the same moment: the second starts 0.1 s late and lasts 0.05 + 0.05 s. At
// 8000 Hz, 0.2 s makes 1600 frames.
TEST(AudioSynth, SoundLengthFollowsTheEnvelopeAndIsAudible) {
    AudioClip c = synth(R"({"sampleRate": 8000, "layers": [
        {"wave": "square", "freq": 440, "envelope": {"attack": 0.01, "decay": 0.1, "sustain": 0.5, "hold": 0.04, "release": 0.05}},
        {"wave": "noise", "freq": 4000, "delay": 0.1, "envelope": {"attack": 0.0, "decay": 0.05, "sustain": 0, "release": 0.05}}]})");
    EXPECT_EQ(c.sampleRate(), 8000);
    EXPECT_EQ(c.frameCount(), 1600u);  // 0.01 + 0.1 + 0.04 + 0.05 = 0.2 s
    EXPECT_NEAR(c.length(), 0.2f, 1e-6f);
    EXPECT_GT(rms(c.samples()), 0.2f);
    for (float s : c.samples()) ASSERT_LE(std::fabs(s), 1.0f);
    EXPECT_LT(std::fabs(c.samples().back()), 0.02f);  // released to silence
}

TEST(AudioSynth, PitchSweepAndFilterShapeTheSound) {
    AudioClip down = synth(R"({"sampleRate": 16000, "layers": [{"wave": "sine", "freq": 2000, "freqEnd": 200,
        "envelope": {"attack": 0, "decay": 0, "sustain": 1, "hold": 1, "release": 0}}]})");
    const size_t tenth = down.frameCount() / 10;
    // The sweep falls from 2000 to 200 Hz, so the first tenth has far more crossings than the
    // last; a factor of 4 leaves room for how the pitch moves in between.
    EXPECT_GT(zeroCrossings(down.samples(), 0, tenth), 4 * zeroCrossings(down.samples(), 9 * tenth, 10 * tenth));

    // The %s takes either the filter or nothing, so the two clips differ in that alone.
    const char* noise = R"({"sampleRate": 16000, "layers": [{"wave": "noise", "freq": 16000, %s
        "envelope": {"attack": 0, "decay": 0, "sustain": 1, "hold": 0.5, "release": 0}}]})";
    char filtered[512];
    std::snprintf(filtered, sizeof filtered, noise, R"("filter": {"type": "lowpass", "cutoff": 300},)");
    char plain[512];
    std::snprintf(plain, sizeof plain, noise, "");
    auto roughness = [](const AudioClip& c) {  // energy of sample-to-sample change: the highs
        double sum = 0;
        for (size_t i = 1; i < c.frameCount(); ++i) sum += std::fabs(c.samples()[i] - c.samples()[i - 1]);
        return sum;
    };
    EXPECT_LT(roughness(synth(filtered)), 0.1 * roughness(synth(plain)));
}

// At 120 bpm a beat is 0.5 s, or 4000 frames. The three-beat rest fills frames 0 to 12000 and the
// note the last 4000; its 0.4 s release is 3200 frames, which wrap round to the start so that the
// loop joins up.
TEST(AudioSynth, MusicLoopHasItsLengthInBeatsAndWrapsTails) {
    AudioClip c = synth(R"({"sampleRate": 8000, "bpm": 120, "beats": 4,
        "instruments": {"tone": {"wave": "triangle", "envelope": {"attack": 0.01, "decay": 0.1, "sustain": 0.8, "release": 0.4}}},
        "tracks": [{"instrument": "tone", "notes": "-:3 A4:1"}]})");
    ASSERT_EQ(c.frameCount(), 16000u);  // 4 beats at 120 bpm = 2 s
    EXPECT_GT(rms(c.samples(), 0, 800), 0.05f);       // the last note's 0.4 s release wrapped to the start
    EXPECT_EQ(rms(c.samples(), 3200, 12000), 0.0f);   // then the rest
    EXPECT_GT(rms(c.samples(), 12000, 16000), 0.3f);
}

TEST(AudioSynth, SameDescriptionSameSamples) {
    const char* text = R"({"sampleRate": 8000, "layers": [{"wave": "noise", "freq": 3000, "seed": 7}]})";
    EXPECT_EQ(synth(text).samples(), synth(text).samples());
}

// Each reason is a piece of the expected message, either the offending name or the limit that was
// passed. The oversized numbers have to be refused rather than rendered: notes of 0.00001 beats
// filling 64 beats would come to 6.4 million.
TEST(AudioSynth, BadDescriptionsAreRefusedWithAReason) {
    struct Case { const char* json; const char* reason; };
    for (Case c : {Case{R"({"layers": []})", "layers"},
                   Case{R"({"layers": [{"wave": "kazoo"}]})", "kazoo"},
                   Case{R"({"layers": [{"envelope": {"attack": -1}}]})", "negative"},
                   Case{R"({"layers": [{"envelope": {"release": 1e9}}]})", "within 30 s"},
                   Case{R"({"layers": [{"delay": -0.5}]})", "delay"},
                   Case{R"({"layers": [{"freq": 1e12}]})", "96000 Hz"},
                   Case{R"({"bpm": 120, "beats": 1e9, "instruments": {"a": {}}, "tracks": [{"instrument": "a", "notes": "C4"}]})",
                        "beats"},
                   Case{R"({"beats": 64, "instruments": {"a": {}}, "tracks": [{"instrument": "a", "notes": "C4:0.00001"}]})",
                        "100000 notes"},
                   Case{R"({"layers": [{"filter": {"type": "comb"}}]})", "comb"},
                   Case{R"({"tracks": [{"instrument": "none", "notes": "C4"}]})", "none"},
                   Case{R"({"instruments": {"a": {}}, "tracks": [{"instrument": "a", "notes": "H9:1"}]})", "H9"},
                   Case{R"({"instruments": {"a": {}}, "tracks": [{"instrument": "a", "notes": "C99999999999"}]})",
                        "C99999999999"},
                   Case{R"({"instruments": {"a": {}}, "tracks": [{"instrument": "a", "notes": ""}]})", "no notes"}}) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_FALSE(synthesizeClip("bad", Json::parse(c.json), &error).has_value());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Equal temperament from A4 = 440 Hz: C4 is nine semitones lower, 440 * 2^(-9/12) = 261.63. An
// unknown letter or a missing octave gives 0.
TEST(AudioSynth, NoteNames) {
    EXPECT_FLOAT_EQ(noteFrequency("A4"), 440);
    EXPECT_NEAR(noteFrequency("C4"), 261.63f, 0.01f);
    EXPECT_NEAR(noteFrequency("F#3"), 185.0f, 0.01f);
    EXPECT_FLOAT_EQ(noteFrequency("Bb4"), noteFrequency("A#4"));
    EXPECT_EQ(noteFrequency("X4"), 0);
    EXPECT_EQ(noteFrequency("C"), 0);
}

TEST(AudioSynth, TheGamesClipsAllSynthesise) {
    // Three steps up from this source file lead from tests/engine to the directory that holds
    // data.
    auto dir = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data" / "audio";
    ClipLibrary lib;
    ASSERT_TRUE(lib.loadDirectory(dir.string()));
    for (const char* name : {"shot", "hit", "explosion", "coin", "powerup", "hero_death", "boss_roar", "button_click",
                             "popup_open", "popup_close", "upgrade", "level_complete"}) {
        SCOPED_TRACE(name);
        ClipPtr c = lib.get(name);
        ASSERT_NE(c, nullptr);
        EXPECT_GT(c->length(), 0.02f);
        EXPECT_LT(c->length(), 4.0f);
        EXPECT_GT(rms(c->samples()), 0.01f);
    }
    for (const char* name : {"music_menu", "music_game", "music_boss"}) {
        SCOPED_TRACE(name);
        ClipPtr c = lib.get(name);
        ASSERT_NE(c, nullptr);
        EXPECT_GT(c->length(), 8.0f);
        EXPECT_GT(rms(c->samples()), 0.03f);
    }
}

}  // namespace
}  // namespace eng
