// The shipped game: coins from the interface, an upgrade request, and what
// the weapons read next run, across a relaunch; the same through the
// headless executable with a stored preference file.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/app_runner.h"
#include "core/runestorm_hooks.h"
#include "engine/services/log.h"
#include "progression/app_data.h"
#include "progression/upgrade_manager.h"
#include "tests/core/core_test_support.h"
#include "tests/test_dir.h"

namespace rs::testing {
namespace {

// Coins and upgrade requests go in as the events the interface raises, so a purchase passes
// through the shipped subscriptions and not a direct call to the manager. Both accessors look the
// asset up on every call, which lets the lines after relaunch() read what the relaunched game
// loaded.
struct Shop : RunFixture {
    IntVariable& coins() { return asset<IntVariable>("coins"); }
    UpgradeData& upgrade(const std::string& n) { return asset<UpgradeData>(n); }
    void addCoins(int n) { events().addCoinFromUIEvent->Raise(n); }
    void requestUpgrade(const std::string& n) { events().onUIUpgradeRequest->Raise(&upgrade(n)); }
};

// Values by hand from the shipped tables, in single precision as the tables
// are evaluated: a hero level costs 1,400 then x1.05 + 40 per level; 1.05 is
// 1.0499999523 as a float, so level 1 costs 1,509.9999 floored, 1,509, and
// level 2 1,625.4998, 1,625. The fire-rate curve (growth 30, log growth 0.6)
// gives (1 + 1/30) / (1 + L/30 + 0.6 log10 L): 1 at level 1, 0.82847 at
// level 2, 0.59374 at level 7.
constexpr int kHeroPriceAtLevel1 = 1509;
constexpr float kFireRateAtLevel1 = 1, kFireRateAtLevel2 = 0.82847f, kFireRateAtLevel7 = 0.59374f;

TEST_F(Shop, BuyingAHeroLevelSpendsItsPriceAndSpeedsUpTheWeaponsForGood) {
    const int price = kHeroPriceAtLevel1;
    EXPECT_EQ(upgrade("bjornUpgrade").upgradePrice(), price);
    EXPECT_FLOAT_EQ(upgrade("mainFireRate").value(), kFireRateAtLevel1);
    EXPECT_FLOAT_EQ(upgrade("bjornFireRate").value(), kFireRateAtLevel1);
    const int mainDamage = upgrade("mainStrength").valueAccumulative();

    addCoins(price - 1);
    requestUpgrade("bjornUpgrade");  // one coin short: ignored
    EXPECT_EQ(coins().Value, price - 1);
    EXPECT_EQ(upgrade("bjornUpgrade").currentLevel(), 1);

    addCoins(1);
    requestUpgrade("bjornUpgrade");
    EXPECT_EQ(coins().Value, 0);
    EXPECT_EQ(upgrade("bjornUpgrade").currentLevel(), 2);
    EXPECT_EQ(upgrade("bjornFireRate").currentLevel(), 2);
    EXPECT_EQ(upgrade("mainFireRate").currentLevel(), 2);  // Bjorn is the best unlocked hero
    EXPECT_NEAR(upgrade("mainFireRate").value(), kFireRateAtLevel2, 1e-5f);
    EXPECT_NEAR(upgrade("bjornFireRate").value(), kFireRateAtLevel2, 1e-5f);
    EXPECT_GE(upgrade("mainStrength").valueAccumulative(), mainDamage);

    relaunch();
    EXPECT_EQ(coins().Value, 0);
    EXPECT_EQ(upgrade("bjornUpgrade").currentLevel(), 2);
    EXPECT_NEAR(upgrade("mainFireRate").value(), kFireRateAtLevel2, 1e-5f);
    EXPECT_EQ(upgrade("bjornUpgrade").upgradePrice(), 1625);
}

TEST_F(Shop, BuyingCoinValueRaisesTheDropMultiplier) {
    UpgradeManager* manager = game().upgradeManager.get();
    ASSERT_NE(manager, nullptr);
    // By hand: the multiplier is 1 + 0.1 x the level; the coin value starts at
    // 4 and gains 1 a level (5 at level 1); the price is 250 x 1.15 = 287.5, floored.
    EXPECT_FLOAT_EQ(manager->GetCurrentCoinMul(), 1.1f);
    EXPECT_FLOAT_EQ(config().balance.GetCoinValue(), 5);
    EXPECT_EQ(upgrade("coinValue").upgradePrice(), 287);
    addCoins(287);
    requestUpgrade("coinValue");
    EXPECT_EQ(coins().Value, 0);
    EXPECT_FLOAT_EQ(manager->GetCurrentCoinMul(), 1.2f);
    EXPECT_FLOAT_EQ(config().balance.GetCoinValue(), 6);
}

TEST_F(Shop, EveryHeroHasItsThreeUpgradesAndTheFollowersTrackTheHero) {
    const AppData& app = asset<AppData>("appData");
    ASSERT_NE(app.assets, nullptr);
    for (const Assets::Characters& hero : app.assets->characters) {
        ASSERT_TRUE(hero.fullUpgrade && hero.firerateUpgrade && hero.strengthUpgrade) << hero.vikingName;
        EXPECT_TRUE(hero.fullUpgrade->isPersistent) << hero.vikingName;
        EXPECT_GT(hero.fullUpgrade->upgradePrice(), 0) << hero.vikingName;
        hero.fullUpgrade->setCurrentLevel(7);
        EXPECT_EQ(hero.firerateUpgrade->currentLevel(), 7) << hero.vikingName;
        EXPECT_EQ(hero.strengthUpgrade->currentLevel(), 7) << hero.vikingName;
        EXPECT_NEAR(hero.firerateUpgrade->value(), kFireRateAtLevel7, 1e-5f) << hero.vikingName;
    }
}

namespace fs = std::filesystem;

// Runs the program's entry point inside the test process, with the report sent to the captured
// output stream, and returns the report's "run" part. A non-zero exit code is recorded as a
// failure with the error text, but the caller carries on.
eng::Json headless(const std::vector<std::string>& extra) {
    eng::LogCapture quiet;
    std::vector<std::string> args = {"--headless", "--report", "-"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::ostringstream out, err;
    EXPECT_EQ(runestorm::runMain(args, runestormHooks(), out, err), 0) << err.str();
    auto report = eng::parseJson(out.str());
    return report ? (*report)["run"] : eng::Json();
}

TEST(ShopHeadless, AScriptedPurchaseChangesTheNextRunsWeaponValuesThroughTheStoredPreferences) {
    const TestDir dir;
    const std::string prefs = (dir / "prefs.sqlite3").string();
    const std::string script = (dir / "buy.txt").string();
    std::ofstream(script) << "0.1 event addCoinFromUIEvent 10000\n0.2 event onUIUpgradeRequest bjornUpgrade\n";

    const eng::Json first = headless({"--seconds", "0.5", "--prefs", prefs});
    const eng::Json bought = headless({"--seconds", "0.5", "--prefs", prefs, "--input", script});
    const eng::Json next = headless({"--seconds", "0.5", "--prefs", prefs});

    const int price = kHeroPriceAtLevel1;
    EXPECT_EQ(first["upgrades"]["bjornUpgrade"]["price"], price);
    EXPECT_EQ(first["upgrades"]["bjornUpgrade"]["level"], 1);
    EXPECT_EQ(bought["coins"], first["coins"].get<int>() + 10000 - price);
    for (const eng::Json* r : {&bought, &next}) {
        EXPECT_EQ((*r)["upgrades"]["bjornUpgrade"]["level"], 2);
        EXPECT_EQ((*r)["upgrades"]["mainFireRate"]["level"], 2);
        EXPECT_NEAR((*r)["upgrades"]["mainFireRate"]["value"].get<double>(), kFireRateAtLevel2, 1e-5);
    }
    EXPECT_EQ(next["coins"], bought["coins"]);
    EXPECT_EQ(next["unlockedHeroes"], eng::Json::array({"Bjorn"}));

    // The weapon reads it: a held finger fires more often than on a fresh store.
    const std::string hold = (dir / "hold.txt").string();
    // Down once the game shows, through the fading loading screen.
    std::ofstream(hold) << "0.1 down 0.5 0.8\n";
    const std::vector<std::string> play = {"--autostart", "--seconds", "4", "--input", hold, "--prefs"};
    std::vector<std::string> fresh = play, stored = play;
    fresh.push_back(":memory:");
    stored.push_back(prefs);
    const int shotsBefore = headless(fresh)["hero"]["shotsFired"]["MainWeapon"];
    const int shotsAfter = headless(stored)["hero"]["shotsFired"]["MainWeapon"];
    EXPECT_GT(shotsBefore, 10);
    EXPECT_GT(shotsAfter, shotsBefore);
}

}  // namespace
}  // namespace rs::testing
