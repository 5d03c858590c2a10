// The stage world's panels on the shipped data: the main panel's drag to
// start, the character panel opening by itself, the end of a run (revive
// offer, countdown, summary, way back), the back key, purchases with their
// prices and caps, and progress kept across a restart.
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "stageworld/player/player.h"
#include "stageworld/shell/main_scene_manager.h"
#include "stageworld/shell/save_storage.h"
#include "stageworld/ui/framework/ui_manager.h"
#include "stageworld/ui/game_panel.h"
#include "stageworld/ui/menu_panels.h"
#include "tests/stageworld/play_scene_support.h"
#include "tests/stageworld/stage_test_support.h"

namespace sw::testing {
namespace {

// Boots the play scene with chosen balances and drives its panels by simulated touches, keys and
// direct calls, then reads back panel names, texts, states and balances. The accessors dereference
// the current manager and its panels unchecked, so a test boots first and only then uses them. The
// waits are split around a deadline, one just short of it and one just past, which pins each delay
// to a narrow window. PanelsSession makes the same fixture usable as a local object, for tests
// that need several worlds one after another.
struct PanelsFixture : PlaySceneFixture {
    // A null storage leaves the choice to the base fixture. The restart test passes a file storage
    // instead, so that two sessions can share one folder.
    explicit PanelsFixture(std::unique_ptr<SaveStorage> storage = nullptr) : PlaySceneFixture(std::move(storage)) {}

    UIManager& ui() { return *UIManager::current; }
    std::string panel() { return ui().currentPanelName(); }
    GamePanel& game() { return *ui().get<GamePanel>(); }
    CharacterPanel& characters() { return *ui().get<CharacterPanel>(); }
    // Boots with these balances and levels saved.
    void bootWith(int coins, int diamonds = 0, int power = 1, int life = 1) {
        // Fields not set here keep the defaults of SavedDatas. The data is replaced and saved
        // before boot(), so the scene comes up on these values.
        SavedDatas s;
        s.coins = coins;
        s.diamonds = diamonds;
        s.unlockedCharacters[0].powerLevel = power;
        s.unlockedCharacters[0].lifeLevel = life;
        datas().replaceSaved(s);
        datas().SaveDatas();
        ASSERT_TRUE(boot());
    }
    void drag() {
        // Press and move get a frame each, so the press is seen before the finger has travelled.
        // The finger stays down afterwards; a caller that wants another drag lifts it first.
        fingerDown({0.5f, 0.6f});
        tw.frame();
        fingerMove({0.56f, 0.6f});
        tw.frame();
    }
    void die() {
        player().TakeDamages(1000);
        tw.frame();
    }
    // Fires the click event itself rather than a touch on the button, so the outcome depends only
    // on the handlers attached at that moment. The fatal check leaves the helper before a null
    // button is dereferenced.
    void press(eng::ui::Button* b) {
        ASSERT_NE(b, nullptr);
        b->onClick();
        tw.frame();
    }
    void back() {
        tw.pressKey(eng::Key::Escape);
        tw.frame();
    }
};

// One more session inside a test of its own.
struct PanelsSession final : PanelsFixture {
    using PanelsFixture::PanelsFixture;
    // TestBody is pure virtual in the gtest base class; the empty override is what allows a
    // session to be created as an ordinary object.
    void TestBody() override {}
};

TEST_F(PanelsFixture, ADragStartsARunOnceTheMainPanelHasBeenUpAMoment) {
    bootWith(0);
    ASSERT_EQ(panel(), "main");
    // Read from the panel, so the test follows the shipped delay instead of repeating its value.
    const float ready = ui().get<MainPanel>()->m_timeBeforeGameAvailable;
    drag();
    // Without lifting the finger the second drag would not begin with a new press.
    fingerUp();
    EXPECT_FALSE(scene().gamePlaying());
    tw.advance(ready);
    drag();
    EXPECT_TRUE(scene().gamePlaying());
    EXPECT_EQ(panel(), "game");
}

TEST(PanelsOpening, ANewPlayerWhoCanAffordAnUpgradeSeesTheHeroesOpenByThemselves) {
    struct Case {
        int coins, power;
        // Ten coins pay for one power upgrade at level 1 but not at level 2, where it costs 20. So
        // only the middle row can afford something and opens the heroes.
        bool opens;
    } cases[] = {{0, 1, false}, {10, 1, true}, {10, 2, false}};
    for (const Case& c : cases) {
        // A new session per row, so that no panel or balance is left over from the row before.
        PanelsSession f;
        f.bootWith(c.coins, 0, c.power);
        // The two waits put the automatic opening between 0.95 and 1.1 s after the start.
        f.tw.advance(0.95f);
        EXPECT_EQ(f.panel(), "main");
        f.tw.advance(0.15f);
        EXPECT_EQ(f.panel(), c.opens ? "character" : "main") << c.coins << " coins, power " << c.power;
    }
}

TEST_F(PanelsFixture, WithoutRunCoinsARunEndsWhenTheCountdownRunsOut) {
    bootWith(0);
    play();
    die();
    EXPECT_EQ(game().state(), GamePanel::State::Revive);
    EXPECT_TRUE(game().endPopupShown());
    // Time is stopped during the offer, yet the waits below still move the countdown, so it must
    // not run on scaled time.
    EXPECT_FLOAT_EQ(world().time().timeScale, 0);
    // The counter, then the countdown: 0.5 + 1.4 + 1 s before it moves.
    tw.advance(2.8f);
    EXPECT_FLOAT_EQ(game().reviveTimeLeft(), 5);
    tw.advance(0.2f);
    EXPECT_LT(game().reviveTimeLeft(), 5);
    EXPECT_GT(game().reviveTimeLeft(), 4.8f);
    // The countdown ends about 2.9 + 5 = 7.9 s after the death. This wait reaches 7.7 s, with the
    // run still on, and the next one 8.1 s.
    tw.advance(4.7f);
    EXPECT_TRUE(scene().gamePlaying());
    tw.advance(0.4f);
    EXPECT_FALSE(scene().gamePlaying());
    EXPECT_EQ(panel(), "main");  // no summary
    EXPECT_EQ(scene().runsEnded(), 1);
}

TEST_F(PanelsFixture, WithRunCoinsTheSummaryComesAndItsQuitAnswersAfterItsDelay) {
    bootWith(0);
    play();
    player().GiveMoney(7);
    die();
    float t = 0;
    // Stepping frame by frame measures when the state changes, and the 10 s limit keeps a run that
    // never gets there from looping forever. The frame already spent in die() falls within the
    // tolerance below.
    for (; t < 10 && game().state() != GamePanel::State::Endgame; t += tw.kFrame) tw.frame();
    ASSERT_EQ(game().state(), GamePanel::State::Endgame);
    EXPECT_NEAR(t, 2.9f + 5, 0.05f);  // when the countdown has run out
    EXPECT_EQ(panel(), "game");
    tw.advance(1.4f);
    // The button is on screen before its handler is attached, which is why the early press below
    // has no effect. The handler arrives between about 1.4 and 1.6 s after the summary begins.
    EXPECT_FALSE(game().quitHandlerAttached());
    press(game().m_quitButton.get());
    EXPECT_EQ(panel(), "game");  // too early: nothing
    tw.advance(0.2f);
    EXPECT_TRUE(game().quitHandlerAttached());
    press(game().m_quitButton.get());
    tw.frame();
    EXPECT_EQ(panel(), "main");
    EXPECT_EQ(datas().coins(), 7);
    // The next run's offer shows its countdown again.
    play();
    die();
    EXPECT_EQ(game().state(), GamePanel::State::Revive);
    // The same panel object serves both runs, so whatever the first ending hid must be shown
    // again. activeInHierarchy also catches a parent left hidden.
    EXPECT_TRUE(game().m_ToHideForEndGame->activeInHierarchy());
    EXPECT_TRUE(game().m_reviveRemainingTime->sceneObject().activeInHierarchy());
    EXPECT_TRUE(game().m_reviveArrowFill->sceneObject().activeInHierarchy());
}

TEST_F(PanelsFixture, ADiamondBuysARevivalOnlyWhenThereIsOneAndASecondDeathSkipsTheOffer) {
    bootWith(0, 0);
    play();
    die();
    game().ReviveWithGem();
    EXPECT_EQ(game().state(), GamePanel::State::Revive);  // no diamond: nothing
    EXPECT_TRUE(player().isDead());
    datas().setDiamonds(1);
    game().ReviveWithGem();
    tw.frame();
    EXPECT_EQ(game().state(), GamePanel::State::Playing);
    EXPECT_FALSE(player().isDead());
    EXPECT_EQ(datas().diamonds(), 0);
    EXPECT_GE(datas().saveWrites(), 1);
    // While the invincibility lasts, the damage in die() would not count.
    tw.advance(4);  // past the invincibility after the revival
    die();
    // The lack of a diamond is not what skips the offer: the first death was offered a revival
    // with none in hand. What differs is that this run has already been revived.
    EXPECT_EQ(game().state(), GamePanel::State::Endgame);
}

TEST_F(PanelsFixture, TheBackKeyPausesThenSkipsTheOfferThenLeaves) {
    bootWith(0);
    play();
    fingerDown();  // full speed
    back();
    // The conditional keeps a missing popup a plain failed comparison instead of a null
    // dereference.
    EXPECT_EQ(ui().currentPopup() ? ui().currentPopup()->panelName : "", "pause");
    EXPECT_FLOAT_EQ(world().time().timeScale, 0);
    back();
    EXPECT_EQ(ui().currentPopup(), nullptr);
    EXPECT_FLOAT_EQ(world().time().timeScale, 1);
    // Run coins are needed for the summary to appear; without them the run would end straight
    // after the offer.
    player().GiveMoney(3);
    die();
    back();
    EXPECT_EQ(game().state(), GamePanel::State::Endgame);
    // Back on the summary does not leave at once: the panel changes between about 0.9 and 1.1 s
    // later, and the run's coins are in the balance by then.
    back();
    tw.advance(0.9f);
    EXPECT_EQ(panel(), "game");
    tw.advance(0.2f);
    EXPECT_EQ(panel(), "main");
    EXPECT_EQ(datas().coins(), 3);
}

TEST_F(PanelsFixture, PowerAndLifeCostTheirLevelTimesTheBasePriceUpToFifteen) {
    bootWith(100000);
    ui().OpenPanel("character");
    tw.frame();
    CharacterPanel& c = characters();
    const int base = content->config.game.powerBasePrice;
    // Going from level n to n + 1 costs n times the base, so the fourteen purchases cost 1 + 2 +
    // ... + 14 = 105 times the base in all. The starting balance has to cover that.
    for (int level = 1; level < 15; ++level) {
        const int before = datas().coins();
        c.BuyPower();
        EXPECT_EQ(before - datas().coins(), level * base) << level;
    }
    const int before = datas().coins();
    c.BuyPower();
    EXPECT_EQ(datas().coins(), before);
    EXPECT_EQ(datas().GetSelectedCharacterDatas().powerLevel, 15);
    EXPECT_EQ(c.m_powerUpgradeCard->m_levelText->text(), "15/15");
    EXPECT_FLOAT_EQ(c.m_powerUpgradeCard->m_levelFill->fillAmount(), 1);
    EXPECT_TRUE(datas().tutoDone());
    EXPECT_FALSE(c.m_buyPowerButton->interactable);  // at the top, however rich
    EXPECT_TRUE(c.m_buyLifeButton->interactable);
    // Too few coins: nothing, and the button says so.
    datas().setCoins(content->config.game.lifeBasePrice - 1);
    // The balance was written straight into the data, so the panel is told to read it again before
    // its button is checked.
    c.RefreshBalances();
    EXPECT_FALSE(c.m_buyLifeButton->interactable);
    // A direct call gets past the disabled button, which shows that the purchase checks the
    // balance itself.
    c.BuyLife();
    EXPECT_EQ(datas().GetSelectedCharacterDatas().lifeLevel, 1);
}

TEST_F(PanelsFixture, SideArrowsOpenForDiamondsThenCostCoins) {
    bootWith(1000, 25);
    ui().OpenPanel("character");
    tw.frame();
    CharacterPanel& c = characters();
    const GameSettings& g = content->config.game;
    EXPECT_EQ(c.m_sideArrowsUpgradeCard->m_priceText->text(), std::to_string(g.unlockSideArrowsDiamondCost));
    EXPECT_TRUE(c.m_buySideArrowsButton->interactable);
    // One diamond short of the price, the closest balance that must still be refused.
    datas().setDiamonds(g.unlockSideArrowsDiamondCost - 1);
    c.RefreshBalances();
    EXPECT_FALSE(c.m_buySideArrowsButton->interactable);
    c.BuySideArrows();
    EXPECT_EQ(datas().GetSelectedCharacterDatas().sideArrowsLevel, 0);
    datas().setDiamonds(25);
    c.RefreshBalances();
    c.BuySideArrows();
    EXPECT_EQ(datas().diamonds(), 25 - g.unlockSideArrowsDiamondCost);
    // The unlock takes diamonds only. From level 1 on, the card shows a coin price and the next
    // purchase takes coins only.
    EXPECT_EQ(datas().coins(), 1000);
    EXPECT_EQ(datas().GetSelectedCharacterDatas().sideArrowsLevel, 1);
    EXPECT_EQ(c.m_sideArrowsUpgradeCard->m_priceText->text(), std::to_string(g.sideArrowsBasePrice));
    c.BuySideArrows();
    EXPECT_EQ(datas().coins(), 1000 - g.sideArrowsBasePrice);
    EXPECT_EQ(datas().GetSelectedCharacterDatas().sideArrowsLevel, 2);
}

TEST_F(PanelsFixture, TheCarouselStopsAtItsEndsAndALockedHeroIsBoughtWithCoins) {
    bootWith(1500, 0, 2);  // no automatic opening
    ui().OpenPanel("character");
    tw.frame();
    CharacterPanel& c = characters();
    c.Previous();
    // Gives the carousel time to settle before the shown hero is read; each step below waits the
    // same.
    tw.advance(0.6f);
    EXPECT_EQ(c.currentCharacterID(), 0);
    c.Next();
    tw.advance(0.6f);
    ASSERT_EQ(c.currentCharacterID(), 1);
    EXPECT_FALSE(datas().IsSkinUnlocked(1));
    EXPECT_EQ(datas().selectedSkinId(), 0);  // a locked hero is shown, not chosen
    EXPECT_TRUE(c.m_characterUnlockSubPanel->activeSelf());
    EXPECT_TRUE(c.m_buyCharacterButton->interactable);
    c.BuyCharacter();
    EXPECT_TRUE(datas().IsSkinUnlocked(1));
    EXPECT_EQ(datas().coins(), 1500 - content->config.game.characterBasePrice);
    // Buying also selects the hero, which merely showing it did not.
    EXPECT_EQ(datas().selectedSkinId(), 1);
    EXPECT_TRUE(c.m_characterUpgradesSubPanel->activeSelf());
    c.BuyCharacter();  // already bought: nothing
    EXPECT_EQ(datas().coins(), 1500 - content->config.game.characterBasePrice);
    c.Next();
    tw.advance(0.6f);
    // Already on hero 2, the end of the row, so this step must change nothing.
    c.Next();  // the last hero
    tw.advance(0.6f);
    EXPECT_EQ(c.currentCharacterID(), 2);
}

TEST_F(PanelsFixture, AnUpgradeCardCostsTheFibonacciOfItsLevelTimesTheBaseCost) {
    const long long expected[] = {1, 1, 2, 3, 5, 8, 13, 21};
    for (int n = 0; n < 8; ++n) EXPECT_EQ(UpgradeCard::fibonacci(n), expected[n]) << n;
    bootWith(1000, 0, 2);
    datas().IncreasePowerUpLevel(int(PowerUpType::Magnet));
    // Three more raises after the one above bring the magnet to level 4.
    for (int i = 0; i < 3; ++i) datas().IncreasePowerUpLevel(int(PowerUpType::Magnet));
    ui().OpenPanel("upgrades");
    tw.frame();
    UpgradeCard* magnet = nullptr;
    std::vector<UpgradeCard*> cards;
    world().findAll(cards);
    for (UpgradeCard* u : cards)
        if (u->m_type == PowerUpType::Magnet) magnet = u;
    ASSERT_NE(magnet, nullptr);
    const int base = content->config.game.baseUpgradeCost;
    EXPECT_EQ(magnet->level(), 4);
    // The fifth entry of the series, fibonacci(4) = 5, prices the step from level 4 to 5. After
    // the purchase the price is fibonacci(5) = 8 times the base.
    EXPECT_EQ(magnet->cost(), 5 * base);
    EXPECT_EQ(magnet->m_effectText->text(), std::to_string(content->config.game.basePowerUpTime + 4) + "s");
    EXPECT_EQ(magnet->m_upgradeButton->interactable, 1000 >= 5 * base);
    datas().setCoins(5 * base - 1);
    // The first call returns the event and the second fires it, so the cards refresh after the
    // balance was set directly.
    ApplicationManager::onCoinsChange()();
    EXPECT_FALSE(magnet->m_upgradeButton->interactable);
    magnet->Buy();
    EXPECT_EQ(magnet->level(), 4);
    datas().setCoins(5 * base);
    ApplicationManager::onCoinsChange()();
    magnet->Buy();
    EXPECT_EQ(magnet->level(), 5);
    EXPECT_EQ(datas().coins(), 0);
    EXPECT_EQ(magnet->cost(), 8 * base);
}

TEST(PanelsAcrossARestart, BalancesLevelsAndHeroesAreReadBack) {
    const std::string dir = testFolder().string();
    {
        // The inner scope destroys the first session before the second opens the same folder, so
        // the values below can only come from the files.
        PanelsSession f(std::make_unique<FileSaveStorage>(dir));
        f.bootWith(5000, 30, 2);
        f.ui().OpenPanel("character");
        f.tw.frame();
        CharacterPanel& c = f.characters();
        c.BuyPower();
        c.BuyLife();
        c.BuySideArrows();
        c.Next();
        f.tw.advance(0.6f);
        c.BuyCharacter();
        f.datas().IncreasePowerUpLevel(int(PowerUpType::Invincibility));
        f.datas().SaveDatas();
    }
    PanelsSession g(std::make_unique<FileSaveStorage>(dir));
    // Plain boot() rather than bootWith(), which would overwrite the saved progress under test.
    ASSERT_TRUE(g.boot());
    GameDatas& d = g.datas();
    // Power from level 2 costs 20, life from level 1 costs 10 and the hero 1000; the side arrows
    // were paid in diamonds.
    EXPECT_EQ(d.coins(), 5000 - 20 - 10 - 1000);
    EXPECT_EQ(d.diamonds(), 30 - g.content->config.game.unlockSideArrowsDiamondCost);
    EXPECT_TRUE(d.IsSkinUnlocked(1));
    EXPECT_EQ(d.selectedSkinId(), 1);
    const CharacterData* first = d.characterDatas(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->powerLevel, 3);
    EXPECT_EQ(first->lifeLevel, 2);
    EXPECT_EQ(first->sideArrowsLevel, 1);
    EXPECT_EQ(d.GetPowerUpLevel(int(PowerUpType::Invincibility)), 1);
    EXPECT_EQ(g.panel(), "main");
}

}  // namespace
}  // namespace sw::testing
