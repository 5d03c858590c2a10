/*
 * Checks the once-a-day resets of a run and the fading between music pieces. The day tests set the
 * world's clock, then cause a check by raising the reset request or by relaunching on the same
 * stored preferences, and read the refilled values. A mission draw is recognised by the preference
 * key it stores, so tests remove that key before the step they examine. The music tests step
 * frames and read the clip and volume of the game's music source.
 */
#include "core/app.h"
#include "progression/time_utils.h"
#include "tests/core/run_test_support.h"

namespace rs::testing {
namespace {

// A draw stores the active set; forget it to see whether another comes.
bool missionsDrawn(Run& r) { return r.tw.prefs().has(DailyMissionData::kActiveMissionsKey); }
void forgetDraw(Run& r) { r.tw.prefs().remove(DailyMissionData::kActiveMissionsKey); }

// The fixture's clock reads 2026-03-14 12:00:00; every stamp starts empty.
TEST_F(Run, AFreshInstallSeesANewDayAndStampsIt) {
    EXPECT_EQ(asset<StringVariable>("lastDailyFreeGiftsResetTime").Value, "2026-03-14 12:00:00");
    EXPECT_EQ(asset<StringVariable>("infiniteModeLastResetTime").Value, "2026-03-14 12:00:00");
    EXPECT_EQ(asset<StringVariable>("lastDailyMissionResetTime").Value, "2026-03-14 12:00:00");
    EXPECT_TRUE(missionsDrawn(*this));
    forgetDraw(*this);
    events().onUIRequestReset->Raise();
    EXPECT_FALSE(missionsDrawn(*this));  // the resets after start-up find the same day
}

TEST_F(Run, DailyValuesRefillOnlyOnALaterDay) {
    value("dailyFreeCoinGiftsShop").SetValue(0);
    value("infiniteModeTriesLeft").SetValue(0);
    // This is still the date stamped at first start, so relaunching almost twelve hours later
    // refills nothing.
    tw.clock().set({2026, 3, 14, 23, 59, 59});
    relaunch();
    forgetDraw(*this);
    EXPECT_EQ(value("dailyFreeCoinGiftsShop").Value, 0);
    EXPECT_EQ(value("infiniteModeTriesLeft").Value, 0);

    // Only two seconds later, but past midnight: the calendar date decides, not the time elapsed.
    tw.clock().set({2026, 3, 15, 0, 0, 1});
    events().onUIRequestReset->Raise();  // every reset checks the tries and the missions
    EXPECT_EQ(value("infiniteModeTriesLeft").Value, value("infiniteModeTriesLeft").DefaultValue);
    EXPECT_EQ(value("dailyFreeCoinGiftsShop").Value, 0);  // the shop gifts wait for the next launch
    EXPECT_TRUE(missionsDrawn(*this));
    relaunch();
    EXPECT_EQ(value("dailyFreeCoinGiftsShop").Value, value("dailyFreeCoinGiftsShop").DefaultValue);
}

TEST_F(Run, TheSameDateAYearLaterIsANewDayAndAClockSetBackIsNot) {
    value("infiniteModeTriesLeft").SetValue(0);
    // Month and day equal the stamp and only the year differs, so a comparison without the year
    // would miss this new day.
    tw.clock().set({2027, 3, 14, 12, 0, 0});
    events().onUIRequestReset->Raise();
    EXPECT_EQ(value("infiniteModeTriesLeft").Value, 3);
    value("infiniteModeTriesLeft").SetValue(0);
    // One day before the stamp just written. An earlier date is not a new day, so the tries stay
    // at 0.
    tw.clock().set({2027, 3, 13, 12, 0, 0});
    events().onUIRequestReset->Raise();
    EXPECT_EQ(value("infiniteModeTriesLeft").Value, 0);
}

TEST_F(Run, MissionsUnlockAtTheirLevelWithAForcedDraw) {
    auto& unlocked = asset<BoolVariable>("dailyMissionsUnlocked");
    // Start-up has already stored a draw; without removing it, the check below the unlock level
    // would see the old key.
    forgetDraw(*this);
    playLevel(config().balance.dailyMissionsLevelUnlock - 1);
    events().onUIRequestReset->Raise();
    EXPECT_FALSE(unlocked.Value);
    EXPECT_FALSE(missionsDrawn(*this));
    playLevel(config().balance.dailyMissionsLevelUnlock);
    events().onUIRequestReset->Raise();
    EXPECT_TRUE(unlocked.Value);
    EXPECT_TRUE(missionsDrawn(*this));
    // The unlock forces a draw just once: the next reset, on the same day and level, must not
    // store another.
    forgetDraw(*this);
    events().onUIRequestReset->Raise();
    EXPECT_FALSE(missionsDrawn(*this));
}

struct Music : Run {
    eng::AudioSource& source() { return *game().m_musicSource; }
    std::string playing() { return source().clip ? source().clip->name() : "none"; }
};

TEST_F(Music, ChangesFadeOutAndInOnRealTime) {
    tw.advance(1.1f);
    EXPECT_EQ(playing(), "music_menu");
    EXPECT_FLOAT_EQ(source().volume(), 1);

    holdFinger();
    start();
    tw.pressKey(eng::Key::Back);  // time stops; the fade goes on
    // Fifteen frames are a quarter second, half of the fade-out, so the old piece is still playing
    // at about half volume.
    tw.frames(15);
    EXPECT_EQ(playing(), "music_menu");
    EXPECT_NEAR(source().volume(), 0.5f, 0.04f);
    // 31 frames in all pass the half-second mark, where the clip is swapped; the next half second
    // brings the new one up to full volume.
    tw.frames(16);
    EXPECT_EQ(playing(), "music_game");
    tw.advance(0.5f);
    EXPECT_FLOAT_EQ(source().volume(), 1);
    EXPECT_FLOAT_EQ(timeScale(), 0);
}

TEST_F(Music, BossLevelsPlayTheBossPiece) {
    playLevel(5);
    app().StartNormalGameWithoutEnergy();
    // Long enough for a half-second fade out and a half-second fade in.
    tw.advance(1.1f);
    EXPECT_EQ(playing(), "music_boss");
}

}  // namespace
}  // namespace rs::testing
