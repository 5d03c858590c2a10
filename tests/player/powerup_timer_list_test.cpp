// The timer list: a row per running power-up that empties with its time,
// refills when the power-up is taken again and plays out when it ends.
#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "player/powerups/powerup_script.h"
#include "tests/player/powerup_test_support.h"

namespace rs::testing {
namespace {

// Activates power-ups through the manager and reads back the rows the timer list builds for them,
// advancing game time to watch a row drain, refill, end and leave. The list keeps rows in the
// order of activation, so an index names a particular power-up only until an earlier row is
// removed. Tests that follow a row across a removal or a second activation therefore hold a
// reference to it.
struct TimerList : PowerupRun {
    PowerupScript& row(size_t i) { return *timerList().powerupScripts.at(i); }
    float rowY(size_t i) { return row(i).sceneObject().getComponent<eng::ui::RectTransform>()->anchoredPosition().y; }
};

TEST_F(TimerList, ARowShowsThePowerUpAndEmptiesWithItsTime) {
    PowerUpData& magnet = kind("powerupMagnet");
    pm().ActivatePowerup(magnet);
    ASSERT_EQ(timerList().powerupScripts.size(), 1u);
    PowerupScript& r = row(0);
    EXPECT_EQ(r.SO, &magnet);
    EXPECT_EQ(r.icon->sprite(), magnet.iconSprite);
    EXPECT_EQ(r.nameText->text(), magnet.displayName);
    EXPECT_FLOAT_EQ(r.fill->fillAmount(), 1);
    EXPECT_EQ(r.animator->getInt("LevelStatus"), 1);
    tw.advance(magnet.m_duration / 2);
    EXPECT_NEAR(r.fill->fillAmount(), 0.5f, 0.01f);
}

TEST_F(TimerList, TakingThePowerUpAgainRefillsItsRowInsteadOfAddingOne) {
    PowerUpData& shield = kind("powerupShield");
    pm().ActivatePowerup(shield);
    // One second is left, so the fill is 1 / m_duration; being under 0.2 needs a duration above
    // five seconds.
    tw.advance(shield.m_duration - 1);
    ASSERT_LT(row(0).fill->fillAmount(), 0.2f);
    eng::Ref<PowerupScript> first(&row(0));
    pm().ActivatePowerup(shield);
    ASSERT_EQ(timerList().powerupScripts.size(), 1u);
    EXPECT_EQ(&row(0), first.get());
    EXPECT_FLOAT_EQ(row(0).fill->fillAmount(), 1);
    tw.frame();
    EXPECT_NEAR(row(0).fill->fillAmount(), 1, 0.01f);
}

TEST_F(TimerList, AnEndedRowPlaysOutForASecondThenGoesAndTheOthersMoveUp) {
    PowerUpData& hammer = kind("powerupBigHammer");  // the shortest
    PowerUpData& gold = kind("powerupGold");
    pm().ActivatePowerup(hammer);
    pm().ActivatePowerup(gold);
    ASSERT_EQ(timerList().powerupScripts.size(), 2u);
    EXPECT_EQ(rowY(0), 0);
    EXPECT_EQ(rowY(1), -timerList().rowSpacing);
    eng::Ref<PowerupScript> ended(&row(0));
    // Just past the hammer's end the row is marked dead but stays listed, so gold has not moved up
    // yet. Gold must outlast the hammer by more than the play-out, or its row would end as well.
    tw.advance(hammer.m_duration + 0.05f);
    ASSERT_TRUE(ended->dead);
    EXPECT_EQ(ended->animator->getInt("LevelStatus"), 0);
    EXPECT_EQ(timerList().powerupScripts.size(), 2u) << "still playing out";
    tw.advance(PowerupScript::kPlayOutSeconds + 0.05f);
    EXPECT_FALSE(ended);
    ASSERT_EQ(timerList().powerupScripts.size(), 1u);
    EXPECT_EQ(row(0).SO, &gold);
    EXPECT_EQ(rowY(0), 0);
}

TEST_F(TimerList, ARowPlayingOutComesBackWhenThePowerUpIsTakenAgain) {
    PowerUpData& hammer = kind("powerupBigHammer");
    pm().ActivatePowerup(hammer);
    tw.advance(hammer.m_duration + 0.3f);
    ASSERT_TRUE(row(0).dead);
    pm().ActivatePowerup(hammer);
    EXPECT_FALSE(row(0).dead);
    // Longer than a whole play-out: a removal still pending from the first ending would have taken
    // the row by now.
    tw.advance(PowerupScript::kPlayOutSeconds + 0.1f);
    ASSERT_EQ(timerList().powerupScripts.size(), 1u);
    EXPECT_GT(row(0).fill->fillAmount(), 0);
}

TEST_F(TimerList, LongNamesWithASpaceGetTheTwoLineBacking) {
    struct Case {
        const char* name;
        bool twoLines;
    };
    // A space alone is not enough: "Gold x2" has 7 characters and stays on one line, while "Ab
    // cdefg" with 8 takes two. "Thunderous" is longer but has nowhere to break.
    const Case cases[] = {{"Gold x2", false}, {"Thunderous", false}, {"Frost Shots", true}, {"Ab cdefg", true},
                          {"", false}};
    for (const Case& c : cases) EXPECT_EQ(PowerupScript::IsTwoLineName(c.name), c.twoLines) << c.name;
    pm().ActivatePowerup(kind("powerupThunder"));
    pm().ActivatePowerup(kind("powerupShield"));
    EXPECT_TRUE(row(0).secondTextBackground->activeSelf());
    EXPECT_FALSE(row(1).secondTextBackground->activeSelf());
}

}  // namespace
}  // namespace rs::testing
