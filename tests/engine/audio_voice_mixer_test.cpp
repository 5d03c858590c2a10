/*
 * Feeds commands straight into a VoiceMixer and checks the interleaved stereo samples it renders,
 * with no world or frame loop involved. Applying a command changes the mixer's state and the next
 * render turns that state into sound, so the tests apply first and render after. Clips hold one
 * constant non-zero value, so a sample shows its gain directly and silence marks where a voice
 * ended.
 */
#include "engine/audio/voice_mixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace eng {
namespace {

// The generation sits above the low eight bits, which hold the slot plus one.
constexpr VoiceId kVoice = (1u << 8) | 1u;  // slot 0, generation 1

// The command carries the clip's address, so each test declares its clip before the mixer and the
// clip outlives it.
MixCommand playCommand(const AudioClip& clip, float volume = 1, float pitch = 1, bool loop = false, int group = 0) {
    MixCommand c;
    c.kind = MixCommand::Kind::Play;
    c.voice = kVoice;
    c.clip = &clip;
    c.volume = volume;
    c.pitch = pitch;
    c.loop = loop;
    c.group = group;
    return c;
}

// Index of the first silent left-channel frame, or `frames`.
int soundingFrames(const std::vector<float>& stereo) {
    for (size_t i = 0; i < stereo.size() / 2; ++i)
        if (stereo[2 * i] == 0.0f) return static_cast<int>(i);
    return static_cast<int>(stereo.size() / 2);
}

TEST(AudioVoiceMixer, VoiceVolumeTimesGroupGainOnBothChannels) {
    AudioClip clip("c", 100, std::vector<float>(100, 0.5f));
    VoiceMixer m(100);
    MixCommand g;
    g.kind = MixCommand::Kind::SetGroupGain;
    g.group = 1;
    g.value = 0.5f;
    m.apply(g);
    m.apply(playCommand(clip, 0.5f, 1, false, 1));
    std::vector<float> out(2 * 10);
    m.render(out.data(), 10);
    for (float s : out) EXPECT_FLOAT_EQ(s, 0.125f);
}

TEST(AudioVoiceMixer, PitchAndSampleRateSetTheSpeed) {
    struct Case { int clipRate; float pitch; int expectedFrames; };
    // Frames are 100 samples × output rate / clip rate / pitch: a clip at rate 50 advances half a
    // sample per frame and lasts 200.
    for (Case c : {Case{100, 1, 100}, Case{100, 2, 50}, Case{100, 0.5f, 200}, Case{50, 1, 200}}) {
        SCOPED_TRACE(c.expectedFrames);
        AudioClip clip("c", c.clipRate, std::vector<float>(100, 0.5f));
        VoiceMixer m(100);
        m.apply(playCommand(clip, 1, c.pitch));
        std::vector<float> out(2 * 300);
        m.render(out.data(), 300);
        EXPECT_EQ(soundingFrames(out), c.expectedFrames);
        EXPECT_FALSE(m.active(kVoice));
    }
}

TEST(AudioVoiceMixer, LoopsWrapAndStopSilences) {
    AudioClip clip("c", 100, std::vector<float>(30, 0.5f));
    VoiceMixer m(100);
    m.apply(playCommand(clip, 1, 1, true));
    std::vector<float> out(2 * 100);
    // Without looping the voice would fall silent at frame 30; here it wraps at 30, 60 and 90.
    m.render(out.data(), 100);
    EXPECT_EQ(soundingFrames(out), 100);
    EXPECT_TRUE(m.active(kVoice));

    MixCommand stale;
    stale.kind = MixCommand::Kind::Stop;
    stale.voice = (2u << 8) | 1u;  // same slot, another generation: not this voice
    m.apply(stale);
    EXPECT_TRUE(m.active(kVoice));
    stale.voice = kVoice;
    m.apply(stale);
    // The buffer still holds the earlier loop, so reading silence from frame 0 also needs render
    // to overwrite old samples.
    m.render(out.data(), 100);
    EXPECT_EQ(soundingFrames(out), 0);
    EXPECT_EQ(m.activeCount(), 0);
}

TEST(AudioVoiceMixer, VolumeChangesRampOverOneBuffer) {
    AudioClip clip("c", 100, std::vector<float>(1000, 1.0f));
    VoiceMixer m(100);
    m.apply(playCommand(clip, 1));
    std::vector<float> out(2 * 100);
    m.render(out.data(), 100);
    MixCommand v;
    v.kind = MixCommand::Kind::SetVoice;
    v.voice = kVoice;
    v.volume = 0;
    v.pitch = 1;
    m.apply(v);
    m.render(out.data(), 100);
    EXPECT_GT(out[0], 0.9f);              // no click at the change
    // The ramp from 1 to 0 spans the 100 frames, so frame 50 is about half way.
    EXPECT_NEAR(out[2 * 50], 0.5f, 0.02f);
    EXPECT_NEAR(out[2 * 99], 0.0f, 1e-5f);
}

}  // namespace
}  // namespace eng
