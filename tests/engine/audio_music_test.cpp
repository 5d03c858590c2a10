/*
 * Checks how a music player fades between pieces, by reading the source's volume and the play
 * records that a null audio device keeps. The fixture puts a player and its audio source into a
 * test world, and the tests then advance time by parts of a fade, which takes half a second each
 * way. Changing piece is a full fade-out followed by a fade-in, and it runs on unscaled time.
 */
#include "engine/audio/music_player.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_device.h"
#include "engine/testing/test_world.h"

namespace eng {
namespace {

// 4000 samples at 1000 Hz, a constant signal of four seconds.
ClipPtr musicClip(const char* name) {
    return std::make_shared<const AudioClip>(name, 1000, std::vector<float>(4000, 0.25f));
}

struct AudioMusic : ::testing::Test {
    testing::TestWorld tw;
    NullAudioDevice* device = nullptr;
    std::unique_ptr<AudioSystem> audio;
    MusicPlayer* music = nullptr;
    AudioSource* source = nullptr;
    ClipPtr menu = musicClip("menu"), game = musicClip("game");
    AudioMusic() {
        auto d = std::make_unique<NullAudioDevice>();
        // Kept because the next line hands ownership to the audio system; the pointer is good for
        // as long as audio lives.
        device = d.get();
        audio = std::make_unique<AudioSystem>(tw.world(), std::move(d));
        SceneObject& o = tw.world().create("music");
        music = &o.addComponent<MusicPlayer>();
        source = o.getComponent<AudioSource>();
        tw.frame();
    }
};

TEST_F(AudioMusic, PlaysLoopingThroughTheMusicGroupAndFadesIn) {
    ASSERT_NE(source, nullptr);
    music->play(menu);
    const PlayRecord* r = device->lastOf("menu");
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->loop);
    EXPECT_EQ(r->group, audio->mixer().groupIndex("Music"));
    EXPECT_FLOAT_EQ(source->volume(), 0);
    // Halfway through the 0.5 s fade, hence a volume near 0.5.
    tw.advance(0.25f);
    EXPECT_NEAR(source->volume(), 0.5f, 0.02f);
    tw.advance(0.3f);
    EXPECT_FLOAT_EQ(source->volume(), 1);
    EXPECT_FALSE(music->fading());
    music->play(menu);  // same piece: nothing restarts
    EXPECT_EQ(device->countOf("menu"), 1);
    music->volume = 0.3f;
    tw.frame();
    EXPECT_FLOAT_EQ(device->lastOf("menu")->volume, 0.3f);
}

TEST_F(AudioMusic, ChangingPieceCompletesWhileTheTimeScaleIsZero) {
    music->play(menu);
    tw.advance(1.0f);
    tw.world().setTimeScale(0);
    tw.frame();
    const double asked = tw.world().time().unscaledTime;
    const double gameTime = tw.world().time().time;
    music->play(game);
    tw.advance(0.25f);
    EXPECT_TRUE(music->fading());
    EXPECT_NEAR(source->volume(), 0.5f, 0.02f);
    EXPECT_EQ(device->countOf("game"), 0);  // still fading the old piece out
    tw.advance(0.3f);
    const PlayRecord* old = device->lastOf("menu");
    const PlayRecord* next = device->lastOf("game");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(old->stopped);
    // The new piece starts only when the old one has faded out, 0.5 s after the request on the
    // unscaled clock.
    EXPECT_NEAR(next->startTime - asked, 0.5, 0.02);
    tw.advance(0.5f);
    EXPECT_FALSE(music->fading());
    EXPECT_FLOAT_EQ(source->volume(), 1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip, game);
    EXPECT_DOUBLE_EQ(tw.world().time().time, gameTime);  // the game itself stood still throughout
}

TEST_F(AudioMusic, AskingBackForTheFadingPieceKeepsIt) {
    music->play(menu);
    tw.advance(1.0f);
    music->play(game);
    // Menu is still fading out here, so game has not started and asking for menu again just turns
    // the fade round.
    tw.advance(0.2f);
    music->play(menu);
    tw.advance(1.0f);
    EXPECT_EQ(device->countOf("menu"), 1);
    EXPECT_EQ(device->countOf("game"), 0);
    EXPECT_FLOAT_EQ(source->volume(), 1);
}

TEST_F(AudioMusic, StopFadesOutThenStops) {
    music->play(menu);
    tw.advance(1.0f);
    music->stop();
    tw.advance(0.25f);
    EXPECT_TRUE(source->isPlaying());
    tw.advance(0.3f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(music->current(), nullptr);
}

}  // namespace
}  // namespace eng
