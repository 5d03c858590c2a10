// Sound effects (view test, overrides, one voice per play), interface sounds
// on one source, the vibration service and the effect identifiers.
#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_device.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/testing/test_world.h"
#include "core/core_data.h"
#include "progression/game_data.h"
#include "tests/core/core_test_support.h"
#include "util/feedback_switches.h"
#include "util/play_sound_on_start.h"
#include "util/sound_manager.h"
#include "util/ui_sounds.h"
#include "util/vibration_manager.h"

namespace rs::testing {
namespace {

// Checks what the player hears and feels by reading what reached the outputs: a NullAudioDevice
// that records each play, and a callback in place of the vibration motor. The Feedback fixture
// builds an audio system, a camera and a SoundManager with two silent clips, so static calls such
// as SoundManager::PlaySound find an instance to serve them. Vibration state is static and
// outlives a test, so those tests compare request counts with a value taken beforehand and put
// back what they switch off.
eng::ClipPtr clip(const char* name, float seconds = 0.2f) {
    return std::make_shared<eng::AudioClip>(name, 8000, std::vector<float>(static_cast<size_t>(8000 * seconds), 0.0f));
}

struct Feedback : ::testing::Test {
    eng::testing::TestWorld tw;
    eng::NullAudioDevice* device = nullptr;
    std::unique_ptr<eng::AudioSystem> audio;
    SoundManager* sounds = nullptr;

    Feedback() {
        auto d = std::make_unique<eng::NullAudioDevice>();
        // The audio system takes ownership of the device; this plain pointer is good only as long
        // as that system lives.
        device = d.get();
        audio = std::make_unique<eng::AudioSystem>(tw.world(), std::move(d));
        eng::SceneObject& cam = tw.world().create("camera");
        cam.setTag("MainCamera");
        // Half the view's height: with the camera at the origin it shows y from -6 to 6, so the
        // tests use 5 for a sound in view and 7 or -7 for one outside.
        cam.addComponent<eng::Camera>().setOrthographicSize(6);
        eng::SceneObject& o = tw.world().create("sounds");
        sounds = &o.addComponent<SoundManager>();
        eng::AudioSource& prefab = tw.world().create("oneShot", &o.transform()).addComponent<eng::AudioSource>();
        prefab.setVolume(0.8f);
        sounds->m_soundPrefab = &prefab;
        sounds->m_shootPistol = clip("pistol");
        sounds->m_playerAttack = clip("attack");
        tw.frame();
    }
    // The system was built on the world, so it is taken down while the world still exists.
    ~Feedback() override { audio.reset(); }
};

// The player's stored switches: off from the start when stored off, then
// followed as the options flip them: sound is the mixer's master volume,
// vibration the service's switch (a request made while off is not made).
TEST_F(Feedback, TheStoredSwitchesAreAppliedAtStartAndFollowedWhenTheyChange) {
    // Both switches are stored before loadCoreData, so that the loaded data already finds them
    // off.
    tw.prefs().setInt(GameData::kSoundKey, 0);
    tw.prefs().setInt(GameData::kVibrationKey, 0);
    ASSERT_TRUE(loadCoreData(tw.assets(), dataDir(), &tw.prefs(), &tw.clock()));
    GameData* data = tw.assets().get<GameData>("gameData");
    ASSERT_TRUE(data);
    tw.world().create("switches").addComponent<FeedbackSwitches>().data = data;
    tw.frame();
    // A missing "Master" parameter reads as 1, which cannot pass for the 0 dB expected when sound
    // is on.
    auto master = [&] { return audio->mixer().getFloat("Master").value_or(1); };
    EXPECT_EQ(master(), eng::AudioMixer::kSilentDb);
    EXPECT_FALSE(VibrationManager::isVibrationEnable);
    const int before = VibrationManager::requests;
    VibrationManager::Vibrate(VibrationManager::Force::Heavy, 1);
    EXPECT_EQ(VibrationManager::requests, before);

    data->setSfxState(true);
    EXPECT_EQ(master(), 0);
    EXPECT_EQ(tw.prefs().getInt(GameData::kSoundKey, -1), 1);
    data->setVibrationState(true);
    EXPECT_TRUE(VibrationManager::isVibrationEnable);
    VibrationManager::Vibrate(VibrationManager::Force::Heavy, 1);
    EXPECT_EQ(VibrationManager::requests, before + 1);
    data->setSfxState(false);
    EXPECT_EQ(master(), eng::AudioMixer::kSilentDb);
}

TEST_F(Feedback, PositionedSoundsOutsideTheViewAreSkipped) {
    SoundManager::PlaySound(SFXType::PlayerAttack, {1, -7});
    EXPECT_EQ(device->countOf("attack"), 0);
    SoundManager::PlaySound(SFXType::PlayerAttack, {1, 7});
    EXPECT_EQ(device->countOf("attack"), 0) << "above the top too";
    SoundManager::PlaySound(SFXType::PlayerAttack, {1, 5});
    EXPECT_EQ(device->countOf("attack"), 1);
    SoundManager::PlaySound(SFXType::PlayerAttack);  // no position: always heard
    EXPECT_EQ(device->countOf("attack"), 2);
    // Only plays that passed the view test are counted: the one at y = 5 and the one without a
    // position.
    EXPECT_EQ(sounds->requests[static_cast<size_t>(SFXType::PlayerAttack)], 2);
}

TEST_F(Feedback, OverridesScaleTheTemplateVolumeAndEachPlayHasItsOwnPitch) {
    SoundManager::PlaySound(SFXType::ShootPistol);
    SoundManager::PlaySound(SFXType::ShootPistol);
    ASSERT_EQ(device->countOf("pistol"), 2);
    const eng::PlayRecord& a = device->record(0);
    const eng::PlayRecord& b = device->record(1);
    // The template's 0.8 times an override of 0.1 for this sound.
    EXPECT_NEAR(a.volume, 0.08f, 1e-6f);
    EXPECT_NE(a.voice, b.voice) << "two voices: neither cuts the other";
    EXPECT_NE(a.pitch, b.pitch);
    for (const eng::PlayRecord* r : {&a, &b}) {
        EXPECT_GE(r->pitch, SoundManager::kMinPitch);
        EXPECT_LE(r->pitch, SoundManager::kMaxPitch);
    }
}

TEST_F(Feedback, NoneUnknownAndMissingClipsPlayNothing) {
    SoundManager::PlaySound(SFXType::None);
    SoundManager::PlaySound(static_cast<SFXType>(42));
    SoundManager::PlaySound(SFXType::BossDeath);  // no clip given
    EXPECT_EQ(device->recordCount(), 0u);
    // The last request is noted even though no clip was found for it.
    EXPECT_EQ(sounds->lastRequest, SFXType::BossDeath);
}

TEST_F(Feedback, PlaySoundOnStartPlaysOnceWhenFirstActivated) {
    eng::SceneObject& o = tw.world().create("boom");
    // Set before the first frame, since the sound is played when the component starts.
    o.addComponent<PlaySoundOnStart>().m_soundType = SFXType::ShootPistol;
    tw.frame();
    // Switching the object off and on again does not start the component a second time, so the
    // count stays at 1.
    o.setActive(false);
    o.setActive(true);
    tw.frame();
    EXPECT_EQ(device->countOf("pistol"), 1);
}

TEST_F(Feedback, AnInterfaceSoundCutsTheOnePlaying) {
    UISounds::PlayOpenPopUpSound();  // no instance yet: nothing
    eng::SceneObject& o = tw.world().create("ui");
    UISounds& ui = o.addComponent<UISounds>();
    ui.m_UIAudioSource = &o.addComponent<eng::AudioSource>();
    // A second long, so it is still playing when the next sound comes one frame later.
    ui.m_openPopUpSound = clip("open", 1);
    ui.m_closePopUpSound = clip("close", 1);
    tw.frame();
    EXPECT_EQ(UISounds::singleton.get(), &ui);
    UISounds::PlayOpenPopUpSound();
    tw.frame();
    UISounds::PlayClosePopUpSound();
    ASSERT_EQ(device->recordCount(), 2u);
    EXPECT_EQ(device->record(0).clip, "open");
    EXPECT_TRUE(device->record(0).stopped) << "cut by the next";
    EXPECT_EQ(device->record(1).clip, "close");
}

TEST(Vibration, RequestsReachTheOutputScaledAndOnlyWhenEnabled) {
    std::vector<VibrationManager::Pulse> played;
    // One pulse for each force, weakest first, replacing the current table so that the expected
    // numbers do not depend on it. The enemy's death uses the first entry and the boss's the last.
    VibrationManager::pulses = {{{0.2f, 0.03f}, {0.5f, 0.06f}, {0.5f, 0.1f}}};
    VibrationManager::setOutput([&](VibrationManager::Force, float, VibrationManager::Pulse p) { played.push_back(p); });
    const int before = VibrationManager::requests;
    VibrationManager::Vibrate(vibrations::kEnemyDeath.force, vibrations::kEnemyDeath.multiplier);
    VibrationManager::Vibrate(vibrations::kBossDeath.force, vibrations::kBossDeath.multiplier);
    VibrationManager::isVibrationEnable = false;
    VibrationManager::Vibrate(VibrationManager::Force::Medium, 1);
    VibrationManager::isVibrationEnable = true;
    // The callback holds a reference to the local list, so it has to be removed before the test
    // returns.
    VibrationManager::setOutput(nullptr);
    // The request made while vibration was off is neither counted nor sent to the output.
    EXPECT_EQ(VibrationManager::requests, before + 2);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_FLOAT_EQ(played[0].strength, 0.2f);
    EXPECT_FLOAT_EQ(played[1].strength, 1) << "0.5 x 3, at most full strength";
    EXPECT_FLOAT_EQ(played[1].seconds, 0.1f);
    EXPECT_EQ(VibrationManager::lastForce, VibrationManager::Force::Heavy);
}

TEST(SfxTypes, EveryIdentifierReadsBackFromItsName) {
    // Relies on the identifiers running from 0 without gaps; a new one without a name of its own
    // fails here with its number.
    for (int i = 0; i < kSFXTypeCount; ++i) {
        const SFXType t = static_cast<SFXType>(i);
        EXPECT_EQ(sfxTypeFromName(sfxTypeName(t)), t) << i;
    }
    EXPECT_EQ(sfxTypeFromName("ShootPistol2"), SFXType::ShootPistol2);
    // A part of a name is not accepted: the whole identifier has to match.
    EXPECT_FALSE(sfxTypeFromName("Pistol"));
}

}  // namespace
}  // namespace rs::testing
