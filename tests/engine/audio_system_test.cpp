/*
 * Plays clips through sources and one-shots on a simulated world and checks both the live state
 * and what the null device recorded. A source finds the audio system through its world, the system
 * gives it a voice, and the device keeps a play record that later volume, pitch and stop changes
 * update. Time moves when a test advances frames, so clip ends can be predicted to the frame.
 * Other cases cover voice stealing, copied sources, allocation and teardown order.
 */
#include "engine/audio/audio_system.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_device.h"
#include "engine/testing/allocation_counter.h"
#include "engine/testing/test_world.h"

namespace eng {
namespace {

// 1000 Hz clips make lengths exact: 500 samples are 0.5 s.
ClipPtr makeClip(const char* name, int samples, float value = 0.5f) {
    return std::make_shared<const AudioClip>(name, 1000, std::vector<float>(static_cast<size_t>(samples), value));
}

struct AudioPlayback : ::testing::Test {
    testing::TestWorld tw;
    // Borrowed from the audio system, which owns the device once the constructor has moved it in.
    NullAudioDevice* device = nullptr;
    std::unique_ptr<AudioSystem> audio;
    AudioPlayback() {
        auto d = std::make_unique<NullAudioDevice>();
        device = d.get();
        audio = std::make_unique<AudioSystem>(tw.world(), std::move(d));
    }
    // Each call makes a new object, so sources from one test never share a voice or settings.
    AudioSource& source(ClipPtr clip, const char* group = "Sfx") {
        AudioSource& s = tw.world().create("source").addComponent<AudioSource>();
        s.clip = std::move(clip);
        s.group = group;
        return s;
    }
};

TEST_F(AudioPlayback, SourcesFindTheWorldsSystem) {
    EXPECT_EQ(AudioSystem::of(tw.world()), audio.get());
    // A second world with no audio system, to show that the lookup is per world and not global.
    testing::TestWorld other;
    EXPECT_EQ(AudioSystem::of(other.world()), nullptr);
    AudioSource& s = other.world().create("lonely").addComponent<AudioSource>();
    s.clip = makeClip("x", 10);
    s.play();  // no system: nothing happens, nothing breaks
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioPlayback, NullDeviceRecordsClipPitchVolumeAndEnd) {
    audio->mixer().setFloat("Sfx", -6.0206f);
    tw.frames(3);
    AudioSource& s = source(makeClip("shot", 500));
    s.setVolume(0.8f);
    s.setPitch(1.25f);
    s.play();
    const PlayRecord* r = device->lastOf("shot");
    ASSERT_NE(r, nullptr);
    EXPECT_FLOAT_EQ(r->pitch, 1.25f);
    EXPECT_FLOAT_EQ(r->volume, 0.8f);
    // The record keeps the source's own volume apart from the mixed one: 0.8 times the group's 0.5
    // gives 0.4.
    EXPECT_NEAR(r->effectiveVolume, 0.4f, 1e-4f);
    EXPECT_EQ(r->group, audio->mixer().groupIndex("Sfx"));
    EXPECT_DOUBLE_EQ(r->startTime, tw.world().time().unscaledTime);
    // Pitch scales playing speed, so the 0.5 s clip lasts 0.5 / 1.25 = 0.4 s.
    EXPECT_NEAR(r->endTime - r->startTime, 0.5 / 1.25, 1e-9);
    EXPECT_EQ(device->countOf("shot"), 1);
    EXPECT_EQ(device->countOf("hit"), 0);
}

TEST_F(AudioPlayback, PitchSetsHowLongAVoicePlays) {
    // At pitch 1 the clip takes 30 frames, at 2 it takes 15 and at 0.5 it takes 60. The voice ends
    // on that frame, so the last one on which it still plays is one less.
    struct Case { float pitch; int lastPlayingFrame; };
    // 0.5 s clip at 60 frames a second.
    for (Case c : {Case{1, 29}, Case{2, 14}, Case{0.5f, 59}}) {
        SCOPED_TRACE(c.pitch);
        AudioSource& s = source(makeClip("tone", 500));
        s.setPitch(c.pitch);
        s.play();
        tw.frames(c.lastPlayingFrame);
        EXPECT_TRUE(s.isPlaying());
        // The source's time is a position in the clip, not elapsed time: 14 frames at pitch 2 are
        // 0.233 s of playing but 0.467 s into the clip.
        EXPECT_NEAR(s.time(), c.lastPlayingFrame * testing::TestWorld::kFrame * c.pitch, 1e-4);
        tw.frame();
        EXPECT_FALSE(s.isPlaying());
        EXPECT_EQ(audio->playingCount(), 0);
    }
}

TEST_F(AudioPlayback, PlaybackRunsOnUnscaledTime) {
    tw.world().setTimeScale(0);
    AudioSource& s = source(makeClip("tone", 500));
    s.play();
    tw.frames(30);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioPlayback, LoopsUntilStoppedAndDisablingStops) {
    AudioSource& s = source(makeClip("loop", 100));
    s.loop = true;
    s.play();
    tw.advance(1.0f);
    EXPECT_TRUE(s.isPlaying());
    // A loop has no end, so its record holds infinity until a stop replaces it with the current
    // unscaled time, as checked below.
    EXPECT_TRUE(std::isinf(device->lastOf("loop")->endTime));
    s.setEnabled(false);
    EXPECT_FALSE(s.isPlaying());
    const PlayRecord* r = device->lastOf("loop");
    EXPECT_TRUE(r->stopped);
    EXPECT_DOUBLE_EQ(r->endTime, tw.world().time().unscaledTime);
}

TEST_F(AudioPlayback, VolumeAndPitchChangesReachAPlayingVoice) {
    AudioSource& s = source(makeClip("tone", 1000));
    s.play();
    tw.frames(30);  // half way
    s.setPitch(2);
    s.setVolume(0.25f);
    const PlayRecord* r = device->lastOf("tone");
    EXPECT_FLOAT_EQ(r->volume, 0.25f);
    // Half the 1 s clip remains, and at pitch 2 that takes 0.25 s, or 15 frames. The end time in
    // the existing record moves; no new play is needed.
    EXPECT_NEAR(r->endTime - tw.world().time().unscaledTime, 0.25, 1e-4);
    tw.frames(15);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioPlayback, ManyOneShotsStealTheOldestButKeepLoops) {
    AudioSource& music = source(makeClip("music", 5000), "Music");
    music.loop = true;
    music.play();
    VoiceId first = audio->playOneShot(makeClip("first", 5000));
    // The music and the first one-shot hold two voices, so these fillers bring the total to
    // exactly kMaxVoices and the next play has to take one over.
    for (int i = 0; i < kMaxVoices - 2; ++i) audio->playOneShot(makeClip("filler", 5000));
    EXPECT_EQ(audio->playingCount(), kMaxVoices);
    EXPECT_TRUE(audio->isPlaying(first));
    VoiceId extra = audio->playOneShot(makeClip("extra", 5000));
    EXPECT_TRUE(audio->isPlaying(extra));
    // The music started earlier still, but it loops and is passed over, so the oldest one-shot
    // loses its voice.
    EXPECT_FALSE(audio->isPlaying(first));
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(device->lastOf("first")->stopped);
}

TEST_F(AudioPlayback, CopiesOfASourceDoNotShareItsVoice) {
    AudioSource& s = source(makeClip("tone", 1000));
    s.play();
    SceneObject& copy = tw.world().instantiate(s.sceneObject());
    AudioSource* c = copy.getComponent<AudioSource>();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->isPlaying());
    // If the copy had taken over the voice id along with the other fields, this call would silence
    // the original.
    c->stop();
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioPlayback, TimeSetWhileStoppedIsWhereTheNextPlayStarts) {
    AudioSource& s = source(makeClip("tone", 1000));
    // Starting at 0.75 s leaves 0.25 s of the 1 s clip, which is the 15 frames run below.
    s.setTime(0.75f);
    s.play();
    EXPECT_FLOAT_EQ(s.time(), 0.75f);
    tw.frames(15);
    EXPECT_FALSE(s.isPlaying());
}

TEST(AudioNullDevice, KeepsTheMostRecentPlays) {
    // Room for three records, so the fourth play drops the oldest, and countOf no longer sees it.
    NullAudioDevice d(3);
    ClipPtr clips[] = {makeClip("a", 10), makeClip("b", 10), makeClip("c", 10), makeClip("d", 10)};
    // Play i starts at i seconds under its own voice id, and each clip lasts 0.01 s, so no two
    // overlap.
    for (int i = 0; i < 4; ++i) d.play(VoiceId((1u << 8) | uint32_t(i + 1)), {clips[i]}, i);
    ASSERT_EQ(d.recordCount(), 3u);
    EXPECT_EQ(d.record(0).clip, "b");
    EXPECT_EQ(d.last()->clip, "d");
    EXPECT_EQ(d.countOf("a"), 0);
    ASSERT_EQ(d.playingAt(3.005).size(), 1u);  // d plays until 3.01; c ran out at 2.01
    EXPECT_EQ(d.playingAt(3.005)[0]->clip, "d");
}

TEST_F(AudioPlayback, SteadyStatePlaybackAllocatesNothing) {
    if (!eng::testing::allocationCountingAvailable()) GTEST_SKIP() << "no allocation counting in this build";
    AudioSource& shots = source(makeClip("shot", 50));
    AudioSource& music = source(makeClip("music", 3000), "Music");
    music.loop = true;
    music.play();
    // One frame's load: a restart of the source at a changing pitch, from 0.9 to 1.09, plus a
    // one-shot. Both reuse the clip built above, since making one here would itself allocate.
    auto frame = [&](int i) {
        shots.setPitch(0.9f + 0.01f * float(i % 20));
        shots.play();
        audio->playOneShot(shots.clip, 0.5f);
        tw.frame();
    };
    for (int i = 0; i < 1100; ++i) frame(i);  // fills the record ring once
    // Opened after the warm-up so that buffers which grow on first use are not counted. The
    // warm-up asks for 2200 plays besides the music.
    eng::testing::AllocationScope scope;
    for (int i = 0; i < 120; ++i) frame(i);
    EXPECT_EQ(scope.count(), 0u);
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(AudioPlayback, WorldTeardownBeforeTheSystemIsSafe) {
    auto world = std::make_unique<testing::TestWorld>();
    auto sys = std::make_unique<AudioSystem>(world->world(), std::make_unique<NullAudioDevice>());
    AudioSource& s = world->world().create("s").addComponent<AudioSource>();
    s.clip = makeClip("tone", 1000);
    s.play();
    // The source goes away with its world, so s must not be used after this. The system outlives
    // both, must report no voice left playing, and is then destroyed with its world already gone,
    // the reverse of the fixture's order.
    world.reset();
    EXPECT_EQ(sys->playingCount(), 0);
    sys.reset();
}

}  // namespace
}  // namespace eng
