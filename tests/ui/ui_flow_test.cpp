// Start-up, the texts of the displays, the popup placement and the stored
// switches, on the shipped data.
#include <cmath>

#include "engine/scene/scene_manager.h"
#include "progression/game_data.h"
#include "tests/ui/ui_test_support.h"
#include "ui/new_hero_popup.h"
#include "ui/popup_script.h"
#include "ui/splash_screen_script.h"
#include "util/vibration_manager.h"

namespace rs::testing {
namespace {

// Checks the fixed texts that UIManager builds from numbers, then plays the start-up and popup
// rules on the real scenes. The Flow tests either call start() and step the frames themselves, to
// watch the loading, or call boot(), which runs frames until the menu is up. Anything that
// start-up reads, such as stored preferences or the splash option, has to be set before either
// call.
TEST(UiTexts, EnergyCountdownInfiniteTimerAndProgress) {
    // Under a minute the text is "00:" and two digits; from 60 on the minutes lose their padding,
    // so 65 gives "1:05".
    const struct {
        int seconds;
        const char* text;
    } countdown[] = {{0, "00:00"}, {45, "00:45"}, {59, "00:59"}, {60, "1:00"}, {65, "1:05"}, {600, "10:00"},
                     {750, "12:30"}};
    for (const auto& c : countdown) EXPECT_EQ(UIManager::EnergyCountdownText(c.seconds), c.text) << c.seconds;
    // Fractions of a second are cut off. Minutes stop at 99 while the seconds run on: 6061 s is
    // 101 min 1 s and reads "99 : 01".
    const struct {
        float seconds;
        const char* text;
    } timer[] = {{0, "00 : 00"}, {0.99f, "00 : 00"}, {61.5f, "01 : 01"}, {5999, "99 : 59"},
                 {6000, "99 : 00"}, {6061, "99 : 01"}, {-1, "00 : 00"}};
    for (const auto& t : timer) EXPECT_EQ(UIManager::InfiniteTimerText(t.seconds), t.text) << t.seconds;
    // The percentage is cut, not rounded, so 100% shows only when the work is done; negative and
    // non-finite values read as 0%.
    const struct {
        float progress;
        const char* text;
    } percent[] = {{0, "0%"}, {0.999f, "99%"}, {1, "100%"}, {0.5f, "50%"}, {std::nanf(""), "0%"},
                   {INFINITY, "0%"}, {-INFINITY, "0%"}, {-0.2f, "0%"}};
    for (const auto& p : percent) EXPECT_EQ(UIManager::ProgressPercentText(p.progress), p.text) << p.progress;
}

struct Flow : MenuFixture {};

TEST_F(Flow, TheLoadingScreenHoldsTheInterfaceFillsItsBarAndGoes) {
    start();
    // The screen unloads itself when it is done: hold it by a handle.
    eng::Ref<LoadingScript> loading(tw.world().findFirst<LoadingScript>());
    ASSERT_TRUE(loading);
    float last = loading->GetProgress();
    EXPECT_FLOAT_EQ(last, 0);
    bool uiBeforeMain = false, sawHalf = false;
    int frames = 0;
    // The handle turns false once the object is gone, which ends the loop; 60 frames bound it if
    // that never happens.
    for (; frames < 60 && loading; ++frames) {
        const float p = loading->GetProgress();
        EXPECT_GE(p, last);
        last = p;
        if (UIManager::instance && !App::instance) uiBeforeMain = true;
        // An exact comparison is fine, since 0.5 has an exact float form, but the bar must stand
        // at it when a frame is sampled.
        if (p == 0.5f) sawHalf = true;
        tw.frame();
    }
    EXPECT_FALSE(loading) << "the loading screen unloads itself";
    EXPECT_TRUE(uiBeforeMain) << "the interface comes first, then the world";
    EXPECT_TRUE(sawHalf);
    EXPECT_FLOAT_EQ(last, 1);
    EXPECT_EQ(tw.world().scenes().activeScene()->name(), "Main");
    EXPECT_FALSE(tw.world().scenes().find("_Load")->isLoaded());
}

TEST_F(Flow, TheSplashHoldsTheMenuBackThenShowsIt) {
    // Set before boot(), because start() copies it into the scene options.
    splash = true;
    boot();
    SplashScreenScript* s = tw.world().findFirst<SplashScreenScript>();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->enableOnComplete->activeSelf());
    EXPECT_FALSE(shown("btn_play"));
    tw.advance(3);
    EXPECT_FALSE(s->finished());
    tw.advance(0.4f);
    EXPECT_TRUE(s->finished());
    EXPECT_TRUE(button("btn_play")->interactable);
}

TEST_F(Flow, StoredSwitchesAreInForceFromStartAndTheMenuFlipsThem) {
    tw.prefs().setInt(GameData::kVibrationKey, 0);
    tw.prefs().setInt(GameData::kSoundKey, 0);
    tw.prefs().flush();
    // The switch is static, so it is first set against the stored value; only reading the
    // preferences can then turn it off.
    VibrationManager::isVibrationEnable = true;
    boot();
    EXPECT_FALSE(VibrationManager::isVibrationEnable);
    lib().RequestVibrationsOn->Raise();
    lib().RequestSFXOn->Raise();
    EXPECT_TRUE(VibrationManager::isVibrationEnable);
    EXPECT_EQ(tw.prefs().getInt(GameData::kVibrationKey, -1), 1);
    EXPECT_EQ(tw.prefs().getInt(GameData::kSoundKey, -1), 1);
    lib().RequestVibrationsOff->Raise();
    tw.restart();
    VibrationManager::isVibrationEnable = true;
    boot();
    EXPECT_FALSE(VibrationManager::isVibrationEnable);
}

TEST_F(Flow, OnePopupAtATimeNotDuringARunAndNotWhileAScreenChanges) {
    boot();
    PopupScript& hero = *lib().popup_newHero;
    ui().ShowPopup(&hero);
    tw.frames(20);
    ASSERT_TRUE(hero.IsActive);
    EXPECT_FALSE(ui().canTransitionScreens);
    EXPECT_EQ(ui().currentPopup.get(), &hero);
    ui().ClosePopups();
    tw.frames(20);
    EXPECT_FALSE(hero.sceneObject().activeSelf());
    ui().canTransitionScreens = false;
    ui().ShowPopup(&hero);
    EXPECT_FALSE(hero.IsActive) << "dropped while a screen change runs";
    ui().canTransitionScreens = true;
    ASSERT_TRUE(tap("btn_play"));
    ui().ShowPopup(&hero);
    EXPECT_FALSE(hero.IsActive) << "not during a run";
    hero.canShowDuringGame = true;
    // Opened by hand so that the screen-change guard cannot decide the outcome, which leaves
    // canShowDuringGame as the reason the popup opens.
    ui().canTransitionScreens = true;
    ui().ShowPopup(&hero);
    EXPECT_TRUE(hero.IsActive);
}

TEST_F(Flow, APopupGiftPaysOnceInItsCurrency) {
    boot();
    PopupScript& popup = *lib().popup_newHero;
    popup.giftType = CurrencyTypes::Gem;
    popup.giftValue = 7;
    ui().ShowPopup(&popup);
    tw.frame();
    // 7 doubled and then times two is 28; a second payment of 7 would make it 35.
    popup.DoCollect(true, 2);  // doubled, then times two
    popup.DoCollect(false, 1);
    EXPECT_EQ(var("gems").Value, 28);
}

}  // namespace
}  // namespace rs::testing
