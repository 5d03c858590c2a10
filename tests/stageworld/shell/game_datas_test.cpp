// The settings in the preference store under their keys, applied to the
// mixer at once; the save requested a second after the last request.
#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.h"
#include "stageworld/shell/game_datas.h"
#include "stageworld/shell/save_codec.h"
#include "tests/stageworld/stage_test_support.h"

namespace sw::testing {
namespace {

TEST(GameDatasSettings, SoundSettingsReachTheMixerAtOnce) {
    eng::testing::TestWorld tw;
    eng::AudioMixer mixer;
    // The mixer is declared first, so it outlives the settings object that holds its address. No
    // storage is given, as nothing is saved here.
    GameDatas d(nullptr, &tw.prefs(), &mixer);
    struct Case { const char* what; void (*apply)(GameDatas&); const char* param; float dB; };
    // A volume v from 0 to 1 becomes v * 80 - 80 decibels, so 0.5 gives -40. The sound switch uses
    // the two ends of that range on the master.
    const Case cases[] = {
        {"music at half", [](GameDatas& g) { g.setMusicVolume(0.5f); }, "Music", -40},
        {"effects off", [](GameDatas& g) { g.setSfxVolume(0); }, "Sfx", -80},
        {"effects full", [](GameDatas& g) { g.setSfxVolume(1); }, "Sfx", 0},
        {"sound off", [](GameDatas& g) { g.setSoundActive(false); }, "Master", -80},
        {"sound on", [](GameDatas& g) { g.setSoundActive(true); }, "Master", 0},
    };
    for (const Case& c : cases) {
        c.apply(d);
        EXPECT_FLOAT_EQ(*mixer.getFloat(c.param), c.dB) << c.what;
        EXPECT_TRUE(d.dirty()) << c.what;
    }
}

TEST(GameDatasSettings, SettingsAreKeptUnderTheirKeysAndReadBack) {
    eng::testing::TestWorld tw;
    {
        GameDatas d(nullptr, &tw.prefs(), nullptr);
        d.LoadSettings();
        d.setSoundActive(false);
        d.setSfxVolume(0.25f);
        d.setMusicVolume(0.75f);
        d.setSensitivity(3.5f);
        d.setLanguage(Language::French);
        ASSERT_TRUE(d.SaveDatas());
    }
    // The fallback of -1 is a value none of these settings was given, so a missing key cannot pass
    // for a stored 0. The switch is stored as 0 and French as 1.
    EXPECT_EQ(tw.prefs().getInt("muM46mbgv4674mblh353", -1), 0);
    EXPECT_FLOAT_EQ(tw.prefs().getFloat("35ljnmh3546754jkbj078jh", -1), 0.25f);
    EXPECT_FLOAT_EQ(tw.prefs().getFloat("387649jvukg3563jv2gvhjkh", -1), 0.75f);
    EXPECT_FLOAT_EQ(tw.prefs().getFloat("Sensitivity", -1), 3.5f);
    EXPECT_EQ(tw.prefs().getInt("lhzgr8762lkhgL254386hkkdf", -1), 1);
    tw.restart();  // flushed at once: a kill right after keeps them
    eng::AudioMixer mixer;
    GameDatas d(nullptr, &tw.prefs(), &mixer);
    d.LoadSettings();
    // Reading the settings sets the mixer but does not count as a change that needs saving.
    EXPECT_FALSE(d.dirty());
    EXPECT_EQ(d.settings(), (PlayerPrefDatas{false, 0.25f, 0.75f, 3.5f, Language::French}));
    EXPECT_FLOAT_EQ(*mixer.getFloat("Master"), -80);
    // 0.75 * 80 - 80 = -20 decibels.
    EXPECT_FLOAT_EQ(*mixer.getFloat("Music"), 0.75f * 80 - 80);
}

TEST(GameDatasSettings, MissingOrOddKeysGiveTheDefaults) {
    eng::testing::TestWorld tw;
    // Each of the three values is unusable in its own way, and each falls back to its default
    // without making the load fail.
    tw.prefs().setInt("lhzgr8762lkhgL254386hkkdf", 7);  // no such language
    tw.prefs().setFloat("387649jvukg3563jv2gvhjkh", 3.0f);  // outside 0..1
    tw.prefs().setString("Sensitivity", "fast");  // another type
    PlayerPrefDatas p = PlayerPrefDatas::load(tw.prefs());
    EXPECT_EQ(p, PlayerPrefDatas{});
}

TEST(GameDatasSettings, NothingIsWrittenWhenNothingChanged) {
    auto storage = std::make_unique<MemorySaveStorage>();
    MemorySaveStorage* s = storage.get();
    GameDatas d(std::move(storage), nullptr, nullptr);
    d.LoadDatas();
    // Having nothing to write counts as success, so callers need not check for changes first.
    EXPECT_TRUE(d.SaveDatas());
    EXPECT_EQ(s->writes, 0);
    // The request alone marks the data as changed; the old and new values are not compared, so one
    // write follows.
    d.UnlockSkin(0);  // already owned, still a change request
    EXPECT_TRUE(d.SaveDatas());
    EXPECT_EQ(s->writes, 1);
}

TEST(GameDatasProgress, CharactersAndPowerUps) {
    GameDatas d(nullptr, nullptr, nullptr);
    // With no storage behind it, the load gives a new record in which character 0 is owned.
    d.LoadDatas();
    EXPECT_EQ(d.unlockedSkinCount(), 1);
    d.UnlockSkin(3);
    // A second unlock of the same character adds nothing, so the count goes from 1 to 2 and not to
    // 3.
    d.UnlockSkin(3);
    EXPECT_EQ(d.unlockedSkinCount(), 2);
    EXPECT_TRUE(d.IsSkinUnlocked(3));
    EXPECT_FALSE(d.IsSkinUnlocked(2));
    d.setSelectedSkinId(3);
    // The selected character is returned by reference, so this changes the stored record of
    // character 3 and leaves character 0 as it was.
    d.GetSelectedCharacterDatas().powerLevel = 9;
    EXPECT_EQ(d.characterDatas(3)->powerLevel, 9);
    EXPECT_EQ(d.characterDatas(0)->powerLevel, 1);
    EXPECT_EQ(d.GetPowerUpLevel(4), 0);
    d.IncreasePowerUpLevel(4);
    d.IncreasePowerUpLevel(4);
    d.IncreasePowerUpLevel(99);  // not a kind: nothing
    EXPECT_EQ(d.GetPowerUpLevel(4), 2);
    EXPECT_EQ(d.GetPowerUpLevel(99), 0);
}

}  // namespace
}  // namespace sw::testing
