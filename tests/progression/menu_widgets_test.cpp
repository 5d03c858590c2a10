// The bottom-bar buttons, the upgrade tutorial and the upgrade effect, on a
// bare scene.
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "progression/app_data.h"
#include "progression/bottom_button.h"
#include "progression/tutorial_upgrade.h"
#include "progression/viking_upgrade_fx.h"
#include "tests/progression/progression_test_support.h"

namespace rs::testing {
namespace {

// Checks three separate widgets, each on a few hand-made scene objects. The bar button turns flags
// and its lock state into visible children, and a tap clears the flags while it is unlocked. The
// tutorial compares the player's level with a configured one, asks a callback which variant to
// show and applies the answer when it arrives. The upgrade effect shows its particles and hides
// them after a number of frames. The fixtures wire the children before a test acts, since the
// widgets work directly on those references.
struct BarButton : Progression {
    BottomButton* button = nullptr;
    eng::ui::Button* tap = nullptr;
    void SetUp() override {
        eng::World& w = tw.world();
        eng::SceneObject& o = w.create("btn_shop");
        // Kept inactive until every child is wired, so the first refresh finds all its references
        // set.
        o.setActive(false);
        // The bottom button is handed neither this button nor the canvas group, so it has to find
        // both on its own object.
        tap = &o.addComponent<eng::ui::Button>();
        o.addComponent<eng::ui::CanvasGroup>();
        button = &o.addComponent<BottomButton>();
        button->indicator_upgrade = &child(w, o, "badge");
        button->BlueHighlight = &child(w, o, "highlight");
        button->blueTooltip = &child(w, o, "tooltip");
        button->BlueTooltipUpgrade = &child(w, o, "tooltipUpgrade");
        button->lockedTxt = &child(w, o, "lockedText").addComponent<eng::ui::Text>();
        button->buttonUnlocked = &child(w, o, "unlocked");
        button->buttonLocked = &child(w, o, "locked");
        o.setActive(true);
        tw.frame();
    }
    // Packs the four children into one string in the fixed order H, T, U, B, so a single
    // comparison also catches something shown that should be hidden.
    std::string visible() {
        std::string s;
        if (button->BlueHighlight->activeSelf()) s += "H";
        if (button->blueTooltip->activeSelf()) s += "T";
        if (button->BlueTooltipUpgrade->activeSelf()) s += "U";
        if (button->indicator_upgrade->activeSelf()) s += "B";
        return s;
    }
};

TEST_F(BarButton, TheFlagsPickTheHighlightsTooltipsAndBadge) {
    EXPECT_EQ(visible(), "");  // refreshed when started
    const struct {
        // New and tutorial both light the highlight but each has its own tooltip. The badge
        // follows the indicator alone.
        bool isNew, tutorial, indicator;
        const char* visible;
    } rows[] = {{true, false, false, "HT"}, {false, true, false, "HU"}, {false, false, true, "B"},
                {true, true, true, "HTUB"}, {false, false, false, ""}};
    for (const auto& r : rows) {
        // A plain field does not refresh anything by itself, so it is set before the setters that
        // do.
        button->hasUpgradeTutorial = r.tutorial;
        button->SetNew(r.isNew);
        button->SetUpgradeIndicator(r.indicator);
        EXPECT_EQ(visible(), std::string(r.visible));
    }
}

TEST_F(BarButton, ATapClearsNewAndUpgradeOnlyWhileUnlocked) {
    button->SetNew(true);
    button->SetUpgradeIndicator(true);
    button->SetUnlockedStatus(false, "LVL 4");
    EXPECT_FALSE(button->buttonUnlocked->activeSelf());
    EXPECT_TRUE(button->buttonLocked->activeSelf());
    EXPECT_EQ(button->lockedTxt->text(), "LVL 4");
    // A locked tap must change nothing, so the same flags are still there for the unlocked tap
    // below.
    tap->onClick();
    EXPECT_EQ(visible(), "HTB");
    button->SetUnlockedStatus(true, "");
    EXPECT_TRUE(button->buttonUnlocked->activeSelf());
    EXPECT_FALSE(button->buttonLocked->activeSelf());
    tap->onClick();
    EXPECT_EQ(visible(), "");
    EXPECT_FALSE(button->hasNew);
}

TEST_F(BarButton, SetAlphaDimsTheWholeButton) {
    auto* group = button->sceneObject().getComponent<eng::ui::CanvasGroup>();
    button->SetAlpha(false);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    button->SetAlpha(true);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

struct Tutorial : Progression {
    TutorialUpgrade* tut = nullptr;
    // Answers are kept instead of being given at once, so a test decides when the reply comes, as
    // with a real delayed one.
    std::vector<std::function<void(int)>> asked;
    void SetUp() override {
        asset("IntVariable", "currentLevel", {{"DefaultValue", 1}});
        asset("GameData", "gameData", {{"currentLevel", "currentLevel"}});
        asset("Config", "config", {{"tutorialConfig", {{"LevelShowUpgrade", 4}}}});
        asset("AppData", "appData", {{"config", "config"}, {"data", "gameData"}});
        {
            eng::LogCapture quiet;
            finish();
        }
        eng::World& w = tw.world();
        eng::SceneObject& o = w.create("TutorialUpgrade");
        tut = &o.addComponent<TutorialUpgrade>();
        tut->tutorial = &child(w, o, "tutorial");
        tut->tutorialMask = &child(w, o, "mask");
        tut->tutorialDimContainer = &child(w, o, "dim");
        // The tutorial and mask start hidden, so whatever is visible later was switched on by an
        // answer.
        tut->tutorial->setActive(false);
        tut->tutorialMask->setActive(false);
        tut->appData = &get<AppData>("appData");
        tut->askForTutorial = [this](std::function<void(int)> answer) { asked.push_back(std::move(answer)); };
    }
    void atLevel(int l) { get<IntVariable>("currentLevel").Value = l; }
};

TEST_F(Tutorial, AsksTheTuningPastTheUpgradeLevelAndShowsTheAnsweredVariant) {
    // The configured level is 4 and must be passed: at 4 nothing is asked, at 5 it is.
    atLevel(4);
    tut->RequestTutorial();
    EXPECT_TRUE(asked.empty());
    atLevel(5);
    const struct {
        int answer;
        // The small variant shows the tutorial alone, the complete one adds the mask, and an
        // answer that is neither, here 2, shows nothing.
        bool tutorial, mask;
    } rows[] = {{TutorialUpgrade::kSmall, true, false}, {TutorialUpgrade::kComplete, true, true}, {2, false, false}};
    for (const auto& r : rows) {
        tut->HideTutorial();
        // The mask is reset by hand so that each row starts from the same state, whatever
        // HideTutorial does to it.
        tut->tutorialMask->setActive(false);
        tut->RequestTutorial();
        // Asserted because back() on an empty vector is undefined.
        ASSERT_FALSE(asked.empty());
        asked.back()(r.answer);
        EXPECT_EQ(tut->tutorial->activeSelf(), r.tutorial) << r.answer;
        EXPECT_EQ(tut->tutorialMask->activeSelf(), r.mask) << r.answer;
    }
    // Calling an empty std::function throws, so the request has to check for it first.
    tut->askForTutorial = nullptr;  // no tuning: stays hidden
    tut->HideTutorial();
    tut->RequestTutorial();
    EXPECT_FALSE(tut->tutorial->activeSelf());
}

TEST_F(Tutorial, PopupsDimAndUndimTheDimmingLayer) {
    // Dimming switches the container off and undimming switches it on, the reverse of what the
    // names suggest.
    tut->DimTutorial();
    EXPECT_FALSE(tut->tutorialDimContainer->activeSelf());
    tut->UnDimTutorial();
    EXPECT_TRUE(tut->tutorialDimContainer->activeSelf());
}

TEST_F(Progression, TheUpgradeEffectHidesAfterItsFrameLimit) {
    eng::World& w = tw.world();
    // The effect and its particles are on different objects, so hiding the particles does not
    // switch off the component that counts.
    auto& fx = w.create("VikingUpgradeFX").addComponent<VikingUpgradeFX>();
    eng::SceneObject& parts = w.create("parts");
    fx.parts = &parts.addComponent<eng::ParticleSystem>();
    parts.setActive(false);
    tw.frame();
    fx.ShowFX();
    EXPECT_TRUE(parts.activeSelf());
    tw.frames(100);
    // Without the restart, the 100 frames already run would count toward the limit and hide the
    // particles early.
    fx.ShowFX();  // restarts the count
    // The limit itself is still visible. The count has to exceed it, so the particles go on the
    // next frame, when the timer reads the limit plus one.
    tw.frames(fx.limitTimerToHide);
    EXPECT_TRUE(parts.activeSelf());
    tw.frame();
    EXPECT_FALSE(parts.activeSelf());
    EXPECT_EQ(fx.timerToHide, fx.limitTimerToHide + 1);
}

}  // namespace
}  // namespace rs::testing
