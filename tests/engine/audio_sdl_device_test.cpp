/*
 * Opens audio devices under SDL driver names chosen through the environment, once with a driver
 * that cannot open and once with the dummy driver. Each device is then handed to an audio system
 * and given ordinary play and stop calls. The first case shows that playback state advances
 * without sound output, the second that a real SDL device accepts the same commands.
 */
#include "engine/audio/sdl_audio_device.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/services/log.h"
#include "engine/testing/test_world.h"

namespace eng {
namespace {

ClipPtr tone() { return std::make_shared<const AudioClip>("tone", 1000, std::vector<float>(500, 0.25f)); }

TEST(AudioSdlDevice, OpenFailureRunsMuted) {
    // The environment belongs to the whole process, so each test sets both variables, overwriting
    // earlier values, before it opens a device.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    std::unique_ptr<AudioDevice> dev = openAudioDevice();
    ASSERT_NE(dev, nullptr);
    EXPECT_FALSE(dev->outputsSound());
    EXPECT_TRUE(log.contains(LogLevel::Warn, "running muted"));

    // The game goes on with the muted device: state is still tracked.
    testing::TestWorld tw;
    AudioSystem audio(tw.world(), std::move(dev));
    EXPECT_TRUE(audio.muted());
    AudioSource& s = tw.world().create("s").addComponent<AudioSource>();
    s.clip = tone();
    s.play();
    EXPECT_TRUE(s.isPlaying());
    // The tone has 500 samples at 1000 Hz, so it lasts 0.5 s, which is 30 frames at 60 a second.
    tw.frames(30);
    EXPECT_FALSE(s.isPlaying());
}

TEST(AudioSdlDevice, DummyDriverOpensAndTakesCommands) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    // Opening the class directly gives null and an error text on failure, whereas openAudioDevice
    // above still returns a usable muted device.
    auto dev = SdlAudioDevice::open({}, &error);
    ASSERT_NE(dev, nullptr) << error;
    EXPECT_TRUE(dev->outputsSound());
    EXPECT_GT(dev->outputRate(), 0);

    testing::TestWorld tw;
    AudioSystem audio(tw.world(), std::move(dev));
    EXPECT_FALSE(audio.muted());
    audio.mixer().setFloat("Sfx", -12);
    AudioSource& s = tw.world().create("s").addComponent<AudioSource>();
    s.clip = tone();
    s.group = "Sfx";
    s.loop = true;
    s.play();
    // Overlapping one-shots run beside the looping source, so the device has several voices to
    // handle at once, with volume and pitch away from 1.
    for (int i = 0; i < 10; ++i) audio.playOneShot(tone(), 0.5f, 1.1f);
    tw.frames(5);
    s.setPitch(0.8f);
    s.stop();
    tw.frames(2);
    EXPECT_FALSE(s.isPlaying());
}

}  // namespace
}  // namespace eng
