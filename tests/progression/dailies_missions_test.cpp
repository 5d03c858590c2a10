// Daily missions: rewards scaled by the coin value, counting from the game's
// events, collecting once, and the shipped pools.
#include "core/core_data.h"
#include "engine/services/log.h"
#include "progression/app_data.h"
#include "progression/dailies/mission_collect.h"
#include "progression/game_data.h"
#include "tests/core/core_test_support.h"
#include "tests/progression/progression_test_support.h"

namespace rs::testing {
namespace {

// Follows a daily mission from its reward arithmetic, through one hand-made mission, to the
// shipped pools. Raising the counted event moves the counter of an active mission, and reaching
// the target lets CollectMission pay through the currency events and mark the claim in the
// preferences. A mission must therefore be activated before raises count, and completed before it
// pays.
TEST(MissionReward, CoinRewardsScaleByTheCoinValueHalvesGoingToTheEvenNeighbour) {
    // Ties go to the even number: 3 x 1.5 = 4.5 pays 4, 5 x 1.5 = 7.5 pays 8, and 1 x 2.5 pays 2.
    // Types 1 and 2 ignore the coin value. The last row's product is far beyond an int and pays
    // the largest int instead of wrapping.
    const struct {
        int type, amount;
        float coinValue;
        int paid;
    } rows[] = {{0, 3, 1.5f, 4}, {0, 5, 1.5f, 8}, {0, 10, 1.5f, 15}, {0, 1, 2.5f, 2}, {0, 7, 1.0f, 7},
                {1, 3, 1.5f, 3}, {2, 5, 2.5f, 5},  {0, 1000000000, 1000.0f, 2147483647}};
    for (const auto& r : rows) {
        Reward reward;
        reward.currencyType = r.type;
        reward.amount = r.amount;
        EXPECT_EQ(reward.GetAmount(r.coinValue), r.paid) << r.type << " " << r.amount << " x" << r.coinValue;
    }
}

// One mission counting `counted`, paying 3 gems at 5.
struct OneMission : Progression {
    int gemsPaid = 0;
    void SetUp() override {
        declare = [this] {
            asset("GameEvent", "counted");
            asset("IntEvent", "addGem");
            // The counter is a persistent variable with its own preference name, which is what
            // carries the count over a relaunch.
            asset("IntVariable", "count", {{"isPersistent", true}, {"prefsName", "count"}});
            asset("Reward", "threeGems", {{"currencyType", 2}, {"amount", 3}});
            asset("DailyMission", "m",
                  {{"title", "Do it"},
                   {"counterRequired", 5},
                   {"reward", "threeGems"},
                   {"countedEvent", "counted"},
                   {"counterVariable", "count"}});
        };
        load();
        get<IntEvent>("addGem").RegisterAction([this](const int& n) { gemsPaid += n; });
    }
    DailyMission& m() { return get<DailyMission>("m"); }
    void raise(int n) {
        for (int i = 0; i < n; ++i) get<GameEvent>("counted").Raise();
    }
    // The reward has currency type 2, gems, so only the third event is supplied.
    CurrencyEvents pay() { return {nullptr, nullptr, &get<IntEvent>("addGem")}; }
};

TEST_F(OneMission, CountsOnlyWhileActiveAndShowsProgressCappedAtTheTarget) {
    raise(2);
    EXPECT_EQ(m().rawCounter(), 0) << "inactive missions do not count";
    m().Activate();
    m().Activate();  // twice is still one subscription
    raise(3);
    EXPECT_EQ(m().rawCounter(), 3);
    // 3 of 5 counted.
    EXPECT_FLOAT_EQ(m().GetProgress(), 0.6f);
    EXPECT_FALSE(m().IsCompleted());
    EXPECT_FALSE(CanCollectMission(m()));
    raise(4);
    // The raw counter runs past the target, 3 + 4 = 7, while the shown counter stops at 5 and the
    // progress at 1.
    EXPECT_EQ(m().rawCounter(), 7);
    EXPECT_EQ(m().GetCurrentCounter(), 5);
    EXPECT_FLOAT_EQ(m().GetProgress(), 1.0f);
    EXPECT_TRUE(CanCollectMission(m()));
    // One Deactivate is enough even after two Activate calls, since they made a single
    // subscription.
    m().Deactivate();
    raise(1);
    EXPECT_EQ(m().rawCounter(), 7);
}

TEST_F(OneMission, CollectingPaysOnceAndTheClaimSurvivesARestart) {
    m().Activate();
    raise(4);
    // Four of five: the refusal returns 0 and must leave the mission collectable, as the next
    // raise shows.
    EXPECT_EQ(CollectMission(m(), 1.0f, pay(), &tw.prefs()), 0) << "not completed yet";
    raise(1);
    EXPECT_EQ(CollectMission(m(), 1.0f, pay(), &tw.prefs()), 3);
    EXPECT_EQ(CollectMission(m(), 1.0f, pay(), &tw.prefs()), 0);
    EXPECT_EQ(gemsPaid, 3);
    // The claim is stored under the mission's asset name followed by "claimed", here "m" +
    // "claimed".
    EXPECT_EQ(tw.prefs().getInt("mclaimed"), 1);
    raise(2);  // counting goes on after the claim
    relaunch();
    EXPECT_TRUE(m().isRewardClaimed);
    // 4 + 1 before the claim and 2 after it, read back from the store.
    EXPECT_EQ(m().rawCounter(), 7);
    EXPECT_EQ(CollectMission(m(), 1.0f, pay(), &tw.prefs()), 0);
    // The reset has to clear the stored claim as well as the one in memory, or the next launch
    // would find the mission claimed again.
    m().ResetMission();
    EXPECT_FALSE(m().isRewardClaimed);
    EXPECT_EQ(m().rawCounter(), 0);
    EXPECT_EQ(tw.prefs().getInt("mclaimed"), 0);
}

struct ShippedMissions : RunFixture {
    GameData& data() { return *asset<AppData>("appData").data; }
};

TEST_F(ShippedMissions, ThreeAreDrawnOneFromEachPoolAndCountTheRunsEvents) {
    DailyMissionData& d = data().dailyMissionData;
    for (const auto* pool : {&d.missionsPool1, &d.missionsPool2, &d.missionsPool3}) {
        ASSERT_FALSE(pool->empty());
        for (const DailyMission* m : *pool) {
            // Fatal, because the checks below dereference counterVariable.
            ASSERT_TRUE(m->reward && m->countedEvent && m->counterVariable) << m->name();
            EXPECT_FALSE(m->title.empty()) << m->name();
            // A counter that is not persistent would lose a mission's progress at every launch.
            EXPECT_TRUE(m->counterVariable->isPersistent) << m->name();
        }
    }
    // The first launch draws (a fresh store's stamp is empty).
    ASSERT_EQ(d.activeMissions.size(), 3u);
    // The slots follow the pools: slot 0 comes from pool 1, slot 1 from pool 2, slot 2 from pool
    // 3.
    EXPECT_TRUE(std::find(d.missionsPool1.begin(), d.missionsPool1.end(), d.activeMissions[0]) != d.missionsPool1.end());
    EXPECT_TRUE(std::find(d.missionsPool2.begin(), d.missionsPool2.end(), d.activeMissions[1]) != d.missionsPool2.end());
    EXPECT_TRUE(std::find(d.missionsPool3.begin(), d.missionsPool3.end(), d.activeMissions[2]) != d.missionsPool3.end());
    for (DailyMission* m : d.activeMissions) {
        EXPECT_TRUE(m->active());
        // Read just before the raise, so the check holds whatever the counter already stood at,
        // even if two missions count the same event.
        const int before = m->rawCounter();
        m->countedEvent->Raise();
        EXPECT_EQ(m->rawCounter(), before + 1) << m->name();
    }
}

}  // namespace
}  // namespace rs::testing
