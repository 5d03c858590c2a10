// The back key: on the menu it asks whether to leave, once; over a popup it
// closes the popup; during a run it stops time behind the same question.
#include "ui/new_hero_popup.h"
#include "tests/ui/ui_test_support.h"

namespace rs::testing {
namespace {

// Presses the back key on the menu, over a popup and during a run, then answers through the
// dialog's buttons. Counters on the stay and exit events separate a real answer from a dialog that
// merely closed, and boot comes first because the events are looked up in the booted world's
// assets.
struct BackKey : MenuFixture {
    int stays = 0, exits = 0;
    void SetUp() override {
        boot(1);
        tw.assets().get<GameEvent>("exitPopupChoiceStay")->RegisterAction([this] { ++stays; });
        tw.assets().get<GameEvent>("exitPopupChoiceExit")->RegisterAction([this] { ++exits; });
    }
    bool exitShown() { return ui().IsExitConfirmShown(); }
};

TEST_F(BackKey, OnTheMenuItAsksOnceAndStayOrLeaveAnswers) {
    back();
    EXPECT_TRUE(exitShown());
    EXPECT_EQ(uiReport(tw.world())["popup"], "popup_exitConfirm");
    EXPECT_FALSE(button("btn_play")->interactable) << "the dialog covers the menu";
    back();
    EXPECT_TRUE(exitShown());
    // The second press neither answers the question nor closes it.
    EXPECT_EQ(stays + exits, 0);
    ASSERT_TRUE(tap("btn_stay"));
    EXPECT_FALSE(exitShown());
    EXPECT_EQ(stays, 1);
    EXPECT_TRUE(button("btn_play")->interactable);
    bool quit = false;
    // Stands in as the quit handler, so leaving shows up as a flag the test can read.
    app().quitHandler = [&] { quit = true; };
    back();
    ASSERT_TRUE(tap("btn_leave"));
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(quit);
}

TEST_F(BackKey, WithAPopupOpenItClosesThePopupInsteadOfAsking) {
    PopupScript& popup = *lib().popup_newHero;
    ui().ShowPopup(&popup);
    tw.frames(20);
    ASSERT_TRUE(popup.IsActive);
    EXPECT_EQ(uiReport(tw.world())["popup"], "popup_newHero");
    back();
    EXPECT_FALSE(popup.IsActive);
    EXPECT_FALSE(exitShown());
    // The popup stops being active at once, but its object is only expected to be off after these
    // frames.
    tw.frames(20);
    EXPECT_FALSE(popup.sceneObject().activeSelf());
    EXPECT_TRUE(ui().canTransitionScreens);
    EXPECT_TRUE(ui().acceptedNewHero) << "a new hero closed by the back key counts as taken";
    back();
    EXPECT_TRUE(exitShown());
}

TEST_F(BackKey, DuringARunItStopsTimeUntilStayAndLeavesTheRunAsItWas) {
    ASSERT_TRUE(tap("btn_play"));
    // The finger stays down so that the run is at full time scale before it is stopped.
    tw.world().input().pointerDown(0, {270, 700});
    tw.frames(30);
    ASSERT_FLOAT_EQ(tw.world().timeScale(), 1);
    back();
    EXPECT_TRUE(exitShown());
    EXPECT_FLOAT_EQ(tw.world().timeScale(), 0);
    EXPECT_TRUE(app().game->isGameStopped);
    ASSERT_TRUE(tap("btn_stay"));
    EXPECT_FALSE(exitShown());
    EXPECT_FALSE(app().game->isGameStopped);
    EXPECT_FLOAT_EQ(tw.world().timeScale(), 1);
    EXPECT_EQ(UIManager::gameState, UIManager::LevelStatus::Game);
}

}  // namespace
}  // namespace rs::testing
