// The main menu on the shipped data: which buttons a player's level brings,
// the level banners, the hero carousel with its locked and video heroes, the
// energy check before a run, and the layout switch into a run and back.
#include <set>
#include <string>

#include "core/config.h"
#include "core/float_variable.h"
#include "engine/ui/canvas_group.h"
#include "progression/app_data.h"
#include "progression/bottom_button.h"
#include "progression/bottom_menu.h"
#include "progression/game_data.h"
#include "tests/ui/ui_test_support.h"
#include "ui/status_pose.h"
#include "ui/tip_popup.h"
#include "ui/viking_tile.h"

namespace rs::testing {
namespace {

// The helpers read the menu the way a player sees it, so a case can boot a level and compare whole
// states. Cases that boot twice restart the world in between and look up widgets again through
// ui().
struct Menu : MenuFixture {
    // Collects those of the nine listed names that are shown. Being a set, the result doesn't
    // depend on order; a button missing from the list here goes unnoticed, so a new menu button
    // has to be added to it.
    std::set<std::string> barButtons() {
        std::set<std::string> out;
        for (const char* name : {"btn_play", "btn_shop", "btn_dailyMissions", "btn_infiniteMode", "btn_settings",
                                 "btn_calendar", "btn_gatherCoins", "btn_prevViking", "btn_nextViking"})
            if (shown(name)) out.insert(name);
        return out;
    }
    // A button without an indicator counts as having no badge. The button itself must exist, as b
    // is dereferenced first.
    bool badge(const eng::Ref<BottomButton>& b) { return b->indicator_upgrade && b->indicator_upgrade->activeSelf(); }
    // Reads the text whether or not the tip is visible, so visibility has to be checked
    // separately.
    std::string tipText() { return ui().tip_noEnergy->tipText->text(); }
};

// Rows 3 and 4 sit on both sides of one threshold: shop, daily missions and infinite mode appear
// together at 4. The calendar is only pinned to somewhere above 5 and no later than 15.
TEST_F(Menu, TheButtonsOfTheMenuComeWithThePlayersLevel) {
    const struct {
        int level;
        std::set<std::string> buttons;
        bool shopBadge;
    } rows[] = {
        {1, {"btn_play", "btn_settings", "btn_gatherCoins", "btn_prevViking", "btn_nextViking"}, false},
        {3, {"btn_play", "btn_settings", "btn_gatherCoins", "btn_prevViking", "btn_nextViking"}, false},
        {4,
         {"btn_play", "btn_shop", "btn_dailyMissions", "btn_infiniteMode", "btn_settings", "btn_gatherCoins",
          "btn_prevViking", "btn_nextViking"},
         true},
        {5,
         {"btn_play", "btn_shop", "btn_dailyMissions", "btn_infiniteMode", "btn_settings", "btn_gatherCoins",
          "btn_prevViking", "btn_nextViking"},
         false},
        {15,
         {"btn_play", "btn_shop", "btn_dailyMissions", "btn_infiniteMode", "btn_settings", "btn_calendar",
          "btn_gatherCoins", "btn_prevViking", "btn_nextViking"},
         false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.level);
        // Each row gets a fresh world, so the buttons of the previous level can't leak into the
        // next comparison.
        tw.restart();
        boot(r.level);
        EXPECT_EQ(barButtons(), r.buttons);
        // Below level 4 the shop button isn't shown, so shopBadge in the first two rows is never
        // compared.
        if (r.level >= 4) {
            EXPECT_EQ(badge(ui().btn_shop), r.shopBadge);
        }
    }
}

TEST_F(Menu, TheInfiniteButtonOpensAtItsLevelWithTheNewMarkAndItsBadgeWhileTriesLast) {
    boot(50);
    // This reference belongs to the world of the first boot. After the restart the button is
    // fetched through ui() again.
    BottomButton& infinite = *ui().btn_infiniteMode;
    EXPECT_TRUE(infinite.interactable);
    EXPECT_TRUE(infinite.hasNew);
    EXPECT_TRUE(badge(ui().btn_infiniteMode));
    tw.restart();
    boot(49);
    EXPECT_FALSE(ui().btn_infiniteMode->interactable);
    // The locked button names the level that opens it: booted at 49 it reads 50, which together
    // with the first half fixes the threshold exactly.
    EXPECT_EQ(ui().btn_infiniteMode->lockedTxt->text(), "50");
    EXPECT_FALSE(button("btn_infiniteMode")->interactable);
}

// Holder i stands for the current level - 1 + i. At level 1 the holders mean 0, 1, 2 and 3, so the
// first is hidden, and holders 1 and 3 read "1" and "3".
TEST_F(Menu, BannersShowTheLevelsAroundTheCurrentOneWithBossSkulls) {
    boot(1);
    EXPECT_FALSE(ui().bannerHolders[0]->activeSelf());  // level 0
    EXPECT_EQ(ui().bannerLevels[1]->text(), "1");
    EXPECT_EQ(ui().bannerLevels[3]->text(), "3");
    tw.restart();
    boot(4);
    const AppData& app = *lib().appData;
    // Booted at 4, the holders cover levels 3 to 6. Level 5 is a boss level, so the range has at
    // least one skull to show.
    for (int i = 0; i < 4; ++i) {
        const int level = 3 + i;
        EXPECT_TRUE(ui().bannerHolders[size_t(i)]->activeSelf()) << level;
        EXPECT_EQ(ui().bannerBossIcons[size_t(i)]->activeSelf(), app.IsBossLevel(level)) << level;
    }
    // Levels count from 1, so the number of definitions is also the number of the last level.
    // Holder 1 then shows it, and holders 2 and 3 would be one and two past the end.
    const int last = static_cast<int>(app.config->levelConfig.levelDefinitions.size());
    tw.restart();
    boot(last);
    EXPECT_TRUE(ui().bannerHolders[1]->activeSelf());
    EXPECT_FALSE(ui().bannerHolders[2]->activeSelf());  // beyond the last level
    EXPECT_FALSE(ui().bannerHolders[3]->activeSelf());
}

TEST_F(Menu, TheCarouselStopsAtItsEndsAndLockedHeroesCannotPlay) {
    boot(12);
    const int heroes = slides().howManyCharactersWeHave;
    // The walk below goes up to index 4 and uses it in tilesArray, so fewer than five heroes must
    // stop the test here.
    ASSERT_GT(heroes, 4);
    EXPECT_EQ(slides().currentIndex, 0);
    EXPECT_FALSE(button("btn_prevViking")->interactable);
    // Called directly because the disabled button can't be tapped: ChangeViking itself has to hold
    // the end and not wrap round to the last hero.
    slides().ChangeViking(-1);
    EXPECT_EQ(slides().currentIndex, 0);
    // Level 12: heroes 1 and 2 are unlocked, 3 is a video hero, 4 and on still wait for their level.
    const struct {
        int index;
        bool playable;
        const char* face;
        // Only a hero waiting for a level is drawn as a silhouette. The video hero at index 3
        // can't be played either, but keeps its normal look.
        bool silhouette;
    } walk[] = {{1, true, "normal", false}, {2, true, "normal", false}, {3, false, "video", false},
                {4, false, "locked", true}};
    for (const auto& h : walk) {
        ASSERT_TRUE(tap("btn_nextViking", 20)) << h.index;
        EXPECT_EQ(slides().currentIndex, h.index);
        EXPECT_EQ(var("currentViking").Value, h.index);  // the run controller takes the hero, locked or not
        // Playability is checked in three places that must agree: the rule itself, the reported
        // button, and the button's fading to kDisabledAlpha.
        EXPECT_EQ(slides().playAllowed(), h.playable) << h.index;
        EXPECT_EQ(button("btn_play")->interactable, h.playable) << h.index;
        EXPECT_FLOAT_EQ(ui().btn_play->sceneObject().getComponent<eng::ui::CanvasGroup>()->alpha(),
                        h.playable ? 1.0f : VikingSlideshow::kDisabledAlpha);
        EXPECT_EQ(uiReport(tw.world())["carousel"]["heroPanel"], h.face) << h.index;
        EXPECT_EQ(slides().tilesArray[size_t(h.index)]->silhouetted(), h.silhouette) << h.index;
    }
    while (slides().currentIndex < heroes - 1) slides().ChangeViking(1);
    tw.frames(20);
    EXPECT_FALSE(button("btn_nextViking")->interactable);
    slides().ChangeViking(1);
    EXPECT_EQ(slides().currentIndex, heroes - 1);
    // A locked hero's play button does nothing.
    const int energy = var("energy").Value;
    // The result of the tap is ignored on purpose, since the button isn't interactable with the
    // last hero selected. What counts is that the state stays Menu and no energy is spent.
    tap("btn_play");
    EXPECT_EQ(UIManager::gameState, UIManager::LevelStatus::Menu);
    EXPECT_EQ(var("energy").Value, energy);
}

// Entering the menu repeatedly would pile up figures if a tile added one without dropping the old
// one, so three entries are made before counting.
TEST_F(Menu, EveryMenuEntryLeavesOneFigurePerTileAndALockedSelectionFallsBackToTheFirstHero) {
    boot(12);
    slides().ChangeViking(1);
    slides().ChangeViking(1);
    for (int i = 0; i < 3; ++i) {
        ui().EnterMenu();
        tw.frame();
    }
    for (const auto& tile : slides().tilesArray) {
        const VikingTile& t = *tile;
        EXPECT_EQ(t.figureParent->transform().children().size(), 1u) << t.sceneObject().name();
    }
    // Hero 2 is unlocked at level 12, so the selection survives the repeated entries. Only a
    // locked one is reset.
    EXPECT_EQ(slides().currentIndex, 2);
    // The argument is a step, not an index: 2 + 2 gives 4.
    slides().ChangeViking(2);  // hero 4: still locked
    EXPECT_EQ(var("currentViking").Value, 4);
    ui().EnterMenu();
    EXPECT_EQ(slides().currentIndex, 0);
    // The carousel and the variable have to fall back together, because the run takes its hero
    // from currentViking.
    EXPECT_EQ(var("currentViking").Value, 0);
}

TEST_F(Menu, TooLittleEnergyShowsTheTipAsksForTheShopAndStartsNothing) {
    // The player starts with 3 energy while a run costs 5.
    boot(1, 3);
    int shopRequests = 0;
    // Counts the requests themselves, so the check at the end also proves that a run with enough
    // energy asks for nothing.
    lib().RequestPopupEvent_->RegisterAction([&](PopupScript* const&) { ++shopRequests; });
    // The tap lands, unlike with a locked hero: the button stays interactable, and the energy is
    // checked only after the press.
    ASSERT_TRUE(tap("btn_play"));
    EXPECT_EQ(UIManager::gameState, UIManager::LevelStatus::Menu);
    EXPECT_FALSE(app().game->isGameStarted);
    EXPECT_EQ(var("energy").Value, 3);
    EXPECT_TRUE(ui().tip_noEnergy->sceneObject().activeSelf());
    EXPECT_EQ(tipText(), "需要 5<sprite name=\"icon_energy\">  (体力)");
    EXPECT_EQ(shopRequests, 1);
    // The shop came up over the menu; closed, the play button is there again.
    back();
    tw.frames(30);
    // Exactly the price is enough: 5 - 5 leaves 0 and the run starts.
    var("energy").SetValue(5);
    ASSERT_TRUE(tap("btn_play"));
    EXPECT_FALSE(ui().tip_noEnergy->sceneObject().activeSelf());
    EXPECT_TRUE(app().game->isGameStarted);
    EXPECT_EQ(var("energy").Value, 0);
    EXPECT_EQ(shopRequests, 1);
}

TEST_F(Menu, StartingARunSwitchesEveryGroupToItsRunLayoutAndTheMenuBringsThemBack) {
    boot(5);
    ASSERT_TRUE(tap("btn_play", 40));
    EXPECT_EQ(UIManager::gameState, UIManager::LevelStatus::Game);
    // Status 1 is the run layout and 0 the menu layout, as the check after the return shows.
    for (const auto* g : {&ui().topIndicators, &ui().leftIndicators, &ui().bottomIndicators,
                          &ui().bannerLevelObjectAnimator, &ui().gatherCoinButton})
        EXPECT_EQ(status(*g), 1) << (*g)->sceneObject().name();
    EXPECT_TRUE(ui().topIndicators->getBool(UIManager::kBossParameter));  // level 5 is a boss level
    EXPECT_EQ(ui().topIndicators->currentState(0), "GameBoss");
    EXPECT_FALSE(ui().panel_vikingSlideshow->activeSelf());
    EXPECT_TRUE(uiReport(tw.world())["buttons"].empty()) << "nothing of the menu takes taps in a run";
    EXPECT_EQ(ui().topIndicator_oldLevelText->text(), "5");
    EXPECT_EQ(ui().topIndicator_newLevelText->text(), "6");
    EXPECT_EQ(var("coinsRun").Value, 0);
    // The revives are filled from the config at the start of a run. A level run also gets one
    // tryout, while an infinite run gets none.
    EXPECT_EQ(ui().revivesToUse, lib().appData->config->revivesPerRun);
    EXPECT_EQ(ui().tryoutToUse, 1);

    // What the end-of-run screens do at their end.
    app().ResetState();
    ui().UpdateMainMenuElements(0);
    ui().EnterMenu();
    // Gives the groups time to finish their way back before the animator state is read.
    tw.frames(40);
    for (const auto* g : {&ui().topIndicators, &ui().leftIndicators, &ui().bottomIndicators})
        EXPECT_EQ(status(*g), 0);
    EXPECT_EQ(ui().topIndicators->currentState(0), "Menu");
    EXPECT_TRUE(ui().panel_vikingSlideshow->activeSelf());
    EXPECT_TRUE(button("btn_play")->interactable);
    EXPECT_TRUE(button("btn_shop")->interactable);
}

TEST_F(Menu, TheInRunDisplaysFollowTheLevelAndTheBoss) {
    boot(2);
    ASSERT_TRUE(tap("btn_play", 10));
    lib().levelProgress->SetValue(0.456f);
    tw.frames(8);
    EXPECT_NEAR(ui().levelProgress->value(), 0.456f, 1e-6f);
    // The percentage is cut, not rounded: 0.456 gives 45.6, shown as 45%.
    EXPECT_EQ(ui().levelProgressText->text(), "45%");
    // Assigned directly, without SetValue, so the display has to pick the value up by itself
    // within the next frames. NaN must be caught before it becomes a whole number, since that
    // conversion is undefined in C++.
    lib().levelProgress->Value = std::numeric_limits<float>::quiet_NaN();
    tw.frames(8);
    EXPECT_EQ(ui().levelProgressText->text(), "0%");
    lib().bossHealthProgress->Value = 0.25f;
    tw.frames(8);
    EXPECT_NEAR(ui().bossHealth_slider->value(), 0.25f, 1e-6f);
}

TEST_F(Menu, AnInfiniteRunTakesATryEvenTheLastOneAndCountsItsTimeOnScaledTime) {
    boot(50);
    lib().gameData->infiniteModeTriesLeft->SetValue(0);
    ui().EnterMenu();
    tw.frame();
    EXPECT_FALSE(ui().btn_infiniteMode->indicator_upgrade->activeSelf());  // no badge without tries
    ASSERT_TRUE(tap("btn_infiniteMode", 2));
    // The count isn't held at zero: 0 - 1 gives -1. Code that asks whether tries are left has to
    // test for more than zero.
    EXPECT_EQ(lib().gameData->infiniteModeTriesLeft->Value, -1);
    EXPECT_TRUE(app().currentSessionInfinite);
    EXPECT_EQ(ui().tryoutToUse, 0);
    EXPECT_TRUE(ui().topIndicator_infiniteProgressContainer->activeSelf());
    EXPECT_FALSE(ui().topIndicator_lvlProgressContainer->activeSelf());
    // In real time 2.5 s would read 00 : 02. On scaled time it is 1.5 s at full speed plus a
    // slowed second, which stays below 2.
    tw.advance(2.5f);
    EXPECT_EQ(ui().topIndicator_infiniteProgressText->text(), "00 : 01");  // slowed down after 1.5 s
}

TEST_F(Menu, ALockedHeroCannotStartAnInfiniteRunAndSaysSo) {
    boot(50);
    slides().ChangeViking(slides().howManyCharactersWeHave - 1);  // the last hero opens after level 50
    // Guards the premise: if the shipped data opened the last hero by level 50, the checks below
    // would mean nothing.
    ASSERT_FALSE(slides().IsCurCharacterUnlocked());
    ASSERT_TRUE(tap("btn_infiniteMode"));
    EXPECT_EQ(UIManager::gameState, UIManager::LevelStatus::Menu);
    EXPECT_TRUE(ui().tip_noInfiniteTries->sceneObject().activeSelf());
    // The tip for missing tries is reused here with another text, which says that this hero isn't
    // unlocked yet.
    EXPECT_EQ(ui().tip_noInfiniteTries->tipText->text(), "该角色尚未解锁");
}

TEST_F(Menu, HoldingTheBuyButtonBuysLevelAfterLevelWhileCoinsLast) {
    boot(5);
    UpgradeData& hero = *lib().appData->assets->characters[0].fullUpgrade;
    const int level = hero.currentLevel();
    int affordable = 0, coins = 0;
    // The price depends on the current level, so the level is moved along to add up the prices at
    // level, level + 1, level + 2 and level + 3.
    for (int l = level; affordable < 4; ++l) {  // exactly four levels' worth
        hero.setCurrentLevel(l);
        coins += hero.upgradePrice();
        ++affordable;
    }
    // The loop left the hero three levels up, so the real level is put back before the purchases
    // begin.
    hero.setCurrentLevel(level);
    var("coins").SetValue(coins);
    tw.frames(2);
    const std::optional<UiButtonInfo> buy = button("btn_buy1");
    // The optional is dereferenced for its centre below, so a missing button must end the test
    // here.
    ASSERT_TRUE(buy && buy->interactable);
    tw.world().input().pointerDown(3, buy->centre);
    // Two seconds have to be enough for four repeats. Holding on buys nothing more, as the coins
    // are then exactly used up.
    tw.advance(2);
    tw.world().input().pointerUp(3, buy->centre);
    tw.frames(2);
    EXPECT_EQ(hero.currentLevel(), level + 4);
    EXPECT_EQ(var("coins").Value, 0);
    EXPECT_FALSE(button("btn_buy1")->interactable);
}

}  // namespace
}  // namespace rs::testing
