// The wheel of fortune: the draw over many spins on fixed seeds, the spin's
// steps, what each prize pays, the gauge.
#include <array>
#include <numeric>

#include "engine/services/random.h"
#include "progression/dailies/wheel_of_fortune.h"
#include "tests/progression/progression_test_support.h"

namespace rs::testing {
namespace {

// Checks the wheel in the order a player meets it: the draw, the timed steps of the spin, the
// payments for a prize, and the gauge. The first three tests call functions that need no game
// world, while the last one uses a fixture with currency events and a stored gauge.
TEST(Wheel, TheDrawIsUniformOverTheFirstSevenSlicesOnEverySeed) {
    constexpr int kSpins = 70000;
    for (uint64_t seed : {1u, 2u, 12345u}) {
        // Fixed seeds make every run draw the same slices, so a failure can be repeated.
        eng::Random random(seed);
        std::array<int, WheelRewards::kSlices> hits{};
        for (int i = 0; i < kSpins; ++i) {
            const int slice = WheelOfFortune::Draw(random);
            ASSERT_GE(slice, 0);
            ASSERT_LT(slice, WheelRewards::kSlices);
            ++hits[static_cast<size_t>(slice)];
        }
        EXPECT_EQ(hits[7], 0) << "the eighth slice is never a prize";
        // 10000 expected each; a 4-sigma band is about +-380.
        for (int s = 0; s < 7; ++s) EXPECT_NEAR(hits[static_cast<size_t>(s)], 10000, 400) << "seed " << seed << " slice " << s;
    }
}

TEST(Wheel, ASpinTakesTwentyFourSlowingStepsAndStopsWhereItStarted) {
    const std::vector<float> waits = WheelOfFortune::StepWaits();
    ASSERT_EQ(waits.size(), 24u);
    EXPECT_FLOAT_EQ(waits.front(), 0.04f);
    EXPECT_FLOAT_EQ(waits.back(), 0.4f);
    for (size_t i = 1; i < waits.size(); ++i) EXPECT_GT(waits[i], waits[i - 1]);
    const float total = std::accumulate(waits.begin(), waits.end(), 0.0f);
    EXPECT_NEAR(total, 5.368f, 0.005f);  // about 5.4 s, the last 0.4 s included
    // The wheel steps through eight positions, so 24 steps are three full turns and a spin from
    // slice 2 ends on slice 2.
    for (int start = 0; start < 7; ++start)
        EXPECT_EQ(WheelOfFortune::SliceAfter(start, static_cast<int>(waits.size())), start);
    EXPECT_EQ(WheelOfFortune::SliceAfter(7, 1), 0);
}

TEST(Wheel, EachPrizePaysItsAmountAndTheRunsCoinsPlainOrAfterTheVideo) {
    const int coin = 0, energy = 1, gem = 2;
    // The third prize field makes the amount a multiple of the run's 120 coins: 2 pays 240, with
    // no separate run coins. Otherwise the amount is paid as it is, then the run's coins. At
    // multiplier 4 the prize comes as two doubled payments, 3 gems as 6 and 6, while the run's
    // coins are only doubled, once, to 240.
    const struct {
        WheelRewards prize;
        int multiplier;
        std::vector<std::pair<int, int>> paid;  // (kind, amount) in order
    } rows[] = {
        {{gem, 3, false}, 1, {{gem, 3}, {coin, 120}}},
        {{gem, 3, false}, 4, {{gem, 6}, {gem, 6}, {coin, 240}}},
        {{coin, 2, true}, 1, {{coin, 240}}},
        {{coin, 2, true}, 4, {{coin, 480}, {coin, 480}}},
        {{energy, 10, false}, 1, {{energy, 10}, {coin, 120}}},
        {{5, 10, false}, 1, {}},  // not a currency: nothing
    };
    for (const auto& r : rows) {
        std::vector<std::pair<int, int>> got;
        for (const WheelPayment& p : WheelPayments(r.prize, 120, r.multiplier)) got.push_back({p.type, p.amount});
        EXPECT_EQ(got, r.paid) << r.prize.wheelRewardTypes << " x" << r.multiplier;
    }
}

struct WheelGauge : Progression {
    int coins = 0, gems = 0;
    void SetUp() override {
        declare = [this] {
            asset("FloatVariable", "gauge", {{"isPersistent", true}, {"prefsName", "gauge"}});
            asset("IntEvent", "addCoin");
            asset("IntEvent", "addGem");
        };
        load();
        get<IntEvent>("addCoin").RegisterAction([this](const int& n) { coins += n; });
        get<IntEvent>("addGem").RegisterAction([this](const int& n) { gems += n; });
    }
};

TEST_F(WheelGauge, FourRunsFillItAndCollectingEmptiesItWithThePrizeInOneStore) {
    FloatVariable& gauge = get<FloatVariable>("gauge");
    std::vector<bool> full;
    // Four quarters make exactly 1; the fifth run stays at 1 and still reports a full gauge.
    for (int run = 0; run < 5; ++run) full.push_back(WheelOfFortune::AddGauge(gauge, 0.25f));
    EXPECT_EQ(full, (std::vector<bool>{false, false, false, true, true}));
    EXPECT_FLOAT_EQ(gauge.Value, 1.0f);
    CurrencyEvents pay{&get<IntEvent>("addCoin"), nullptr, &get<IntEvent>("addGem")};
    // 3 gems at multiplier 4 are 6 + 6 = 12, and the run's 120 coins double to 240.
    CollectWheelPrize({2, 3, false}, 120, 4, &gauge, pay, &tw.prefs());
    EXPECT_EQ(gems, 12);
    EXPECT_EQ(coins, 240);
    EXPECT_FLOAT_EQ(gauge.Value, 0.0f);
    // The emptied gauge must have reached the store with the prize, or this launch would bring
    // back a full one.
    relaunch();
    EXPECT_FLOAT_EQ(get<FloatVariable>("gauge").Value, 0.0f);
}

}  // namespace
}  // namespace rs::testing
