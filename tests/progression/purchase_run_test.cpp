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

struct Shop : RunFixture {
    IntVariable& coins() { return asset<IntVariable>("coins"); }
    UpgradeData& upgrade(const std::string& n) { return asset<UpgradeData>(n); }
    void addCoins(int n) { events().addCoinFromUIEvent->Raise(n); }
    void requestUpgrade(const std::string& n) { events().onUIUpgradeRequest->Raise(&upgrade(n)); }
};

TEST_F(Shop, BuyingAHeroLevelSpendsItsPriceAndSpeedsUpTheWeaponsForGood) {
    const int price = upgrade("bjornUpgrade").upgradePrice();
    const float mainPeriodFactor = upgrade("mainFireRate").value();
    const float heroPeriodFactor = upgrade("bjornFireRate").value();
    const int mainDamage = upgrade("mainStrength").valueAccumulative();
    ASSERT_GT(price, 0);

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
    EXPECT_LT(upgrade("mainFireRate").value(), mainPeriodFactor);
    EXPECT_LT(upgrade("bjornFireRate").value(), heroPeriodFactor);
    EXPECT_GE(upgrade("mainStrength").valueAccumulative(), mainDamage);

    relaunch();
    EXPECT_EQ(coins().Value, 0);
    EXPECT_EQ(upgrade("bjornUpgrade").currentLevel(), 2);
    EXPECT_LT(upgrade("mainFireRate").value(), mainPeriodFactor);
    EXPECT_GT(upgrade("bjornUpgrade").upgradePrice(), price);
}

TEST_F(Shop, BuyingCoinValueRaisesTheDropMultiplier) {
    UpgradeManager* manager = game().upgradeManager.get();
    ASSERT_NE(manager, nullptr);
    const float before = manager->GetCurrentCoinMul();
    const float coinValueBefore = config().balance.GetCoinValue();
    addCoins(upgrade("coinValue").upgradePrice());
    requestUpgrade("coinValue");
    EXPECT_FLOAT_EQ(manager->GetCurrentCoinMul(), before + UpgradeManager::kCoinMulPerLevel);
    EXPECT_GT(config().balance.GetCoinValue(), coinValueBefore);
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
        EXPECT_FLOAT_EQ(hero.firerateUpgrade->value(), upgrade("mainFireRate").valueFormulas->GetValue(7)->GetValue(7));
    }
}

namespace fs = std::filesystem;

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

    const int price = first["upgrades"]["bjornUpgrade"]["price"];
    EXPECT_EQ(first["upgrades"]["bjornUpgrade"]["level"], 1);
    EXPECT_EQ(bought["coins"], first["coins"].get<int>() + 10000 - price);
    for (const eng::Json* r : {&bought, &next}) {
        EXPECT_EQ((*r)["upgrades"]["bjornUpgrade"]["level"], 2);
        EXPECT_EQ((*r)["upgrades"]["mainFireRate"]["level"], 2);
        EXPECT_LT((*r)["upgrades"]["mainFireRate"]["value"].get<double>(),
                  first["upgrades"]["mainFireRate"]["value"].get<double>());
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
