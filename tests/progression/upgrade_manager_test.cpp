// Purchases through the upgrade request event, and the coin multiplier.
#include "core/object_events.h"
#include "engine/scene/world.h"
#include "progression/upgrade_manager.h"
#include "tests/progression/progression_test_support.h"

namespace rs::testing {
namespace {

// Price 100 at level 1, 200 at level 2 (base 50, doubling).
struct Purchases : Progression {
    UpgradeManager* manager = nullptr;
    void SetUp() override {
        asset("IntVariable", "coins", {{"isPersistent", true}, {"prefsName", "coins"}});
        asset("UpgradeEvent", "request");
        asset("MulFormula", "double", {{"value", 2}});
        // Starting from 50, the price doubles once per level: 100 at level 1, 200 at level 2, 400
        // at level 3.
        table("price", Json::array({range(1, 100, "double")}), 50);
        upgrade("u", {{"costFormulas", "price"}, {"isPersistent", true}, {"prefsName", "u_level"}});
        // With a cap of 1 this upgrade is already full at its starting level, so a request for it
        // must be refused whatever the coins.
        upgrade("capped", {{"costFormulas", "price"}, {"hasHardCap", true}, {"maxLevel", 1}});
        upgrade("coinUpgrade", {{"defaultLevel", 0}});
        finish();
        manager = &tw.world().create("Upgrades").addComponent<UpgradeManager>();
        // The manager's fields are filled in before the first frame, because it subscribes to this
        // event when it starts.
        manager->onUIUpgradeRequest = &get<UpgradeEvent>("request");
        manager->coins = &coins();
        manager->coinValue = &get<UpgradeData>("coinUpgrade");
        tw.frame();  // subscribes when first started
    }
    IntVariable& coins() { return get<IntVariable>("coins"); }
    UpgradeData& u() { return get<UpgradeData>("u"); }
    void request(const std::string& upgrade) { get<UpgradeEvent>("request").Raise(&get<UpgradeData>(upgrade)); }
};

TEST_F(Purchases, ARequestBuysOnlyWhatTheCoinsCover) {
    const struct {
        int coins;
        int coinsAfter;
        int levelAfter;
    } rows[] = {{0, 0, 1}, {99, 99, 1}, {100, 0, 2}, {150, 50, 2}};
    for (const auto& r : rows) {
        // All rows use the same upgrade, so the level goes back to 1 to make the price 100 each
        // time. The rows at 99 and 100 coins mark the boundary: having exactly the price is
        // enough.
        u().setCurrentLevel(1);
        coins().SetValue(r.coins);
        request("u");
        EXPECT_EQ(coins().Value, r.coinsAfter) << r.coins << " coins";
        EXPECT_EQ(u().currentLevel(), r.levelAfter) << r.coins << " coins";
    }
}

TEST_F(Purchases, HeldRequestsBuyLevelAfterLevelWhileCoinsLast) {
    coins().SetValue(350);  // 100 + 200, then 400 is out of reach
    // 350 - 100 leaves 250, and 250 - 200 leaves 50. The third request meets a price of 400 and
    // changes nothing, so the level stops at 3.
    for (int i = 0; i < 3; ++i) request("u");
    EXPECT_EQ(u().currentLevel(), 3);
    EXPECT_EQ(coins().Value, 50);
    // Both halves of the purchase must reach the preferences, the new level as well as the reduced
    // balance.
    EXPECT_EQ(tw.prefs().getInt("u_level"), 3);
    EXPECT_EQ(tw.prefs().getInt("coins"), 50);
}

TEST_F(Purchases, AnUpgradeAtItsCapKeepsTheCoins) {
    coins().SetValue(1000);
    // 1000 coins would cover the price of 100, so only the cap can refuse this. The coins must not
    // be taken before the upgrade is known to be possible.
    request("capped");
    EXPECT_EQ(coins().Value, 1000);
    EXPECT_EQ(get<UpgradeData>("capped").currentLevel(), 1);
}

TEST_F(Purchases, NoUpgradeOrNoCoinsAssetDoesNothing) {
    coins().SetValue(1000);
    // These calls go to the manager directly to see the returned false, which raising the event
    // would not show.
    EXPECT_FALSE(manager->UpgradeIfAffordable(nullptr));
    manager->coins = nullptr;
    EXPECT_FALSE(manager->UpgradeIfAffordable(&u()));
    EXPECT_EQ(u().currentLevel(), 1);
}

TEST_F(Purchases, TheCoinMultiplierFollowsTheCoinValueLevel) {
    auto& coinUpgrade = get<UpgradeData>("coinUpgrade");
    EXPECT_FLOAT_EQ(manager->GetCurrentCoinMul(), 1.0f);
    // Each level adds 0.1 to a base of 1, so level 5 gives 1.5. Without a coin value upgrade the
    // multiplier falls back to 1.
    coinUpgrade.setCurrentLevel(5);
    EXPECT_FLOAT_EQ(manager->GetCurrentCoinMul(), 1.5f);
    manager->coinValue = nullptr;
    EXPECT_FLOAT_EQ(manager->GetCurrentCoinMul(), 1.0f);
}

TEST_F(Purchases, ADestroyedManagerNoLongerListens) {
    coins().SetValue(1000);
    tw.world().destroy(manager->sceneObject());
    // The frame lets the destruction take effect. The event asset outlives the manager, so a
    // subscription left behind would still be called by the request below.
    tw.frame();
    request("u");
    EXPECT_EQ(coins().Value, 1000);
}

}  // namespace
}  // namespace rs::testing
