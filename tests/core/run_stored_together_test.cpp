// Values that change together reach the store together: no batch holds some
// of an outcome's counters or a daily reset's values without the others.
#include <functional>
#include <set>

#include "player/player_script.h"
#include "tests/core/run_test_support.h"

namespace rs::testing {
namespace {

// Watches the preference disk's commits while one change runs and collects each batch that holds
// only part of a key set. The test runs four such changes in order on one fixture and expects no
// torn batch from them.
struct StoredTogether : Run {
    // Batches that hold some but not all of `keys`.
    std::vector<std::string> tornBatches(const std::set<std::string>& keys, const std::function<void()>& change) {
        std::vector<std::string> torn;
        int holding = 0;
        tw.disk().onCommit = [&](const eng::PrefsBatch& batch) {
            size_t n = 0;
            std::string seen;
            for (const std::string& k : keys)
                if (batch.upserts.count(k)) {
                    ++n;
                    seen += k + " ";
                }
            if (n > 0) ++holding;
            // With three keys, a batch holding one or two of them is torn; a batch holding none is
            // unrelated and passes.
            if (n > 0 && n < keys.size()) torn.push_back(seen);
        };
        change();
        // The callback refers to this call's locals, so it must be gone before they are.
        tw.disk().onCommit = nullptr;
        // A change that commits nothing tears nothing, so without this check it would pass
        // unnoticed.
        EXPECT_GE(holding, 1) << "nothing was stored";
        return torn;
    }
};

TEST_F(StoredTogether, EachOutcomeAndEachDailyReset) {
    struct Case {
        const char* what;
        std::set<std::string> keys;
        std::function<void(StoredTogether&)> change;
    };
    const Case cases[] = {
        {"a won level", {"winCount", "winStreak", "loseStreak"}, [](StoredTogether& t) { t.game().onLevelCompleted(); }},
        {"a death",
         {"loseCount", "loseStreak", "winStreak"},
         [](StoredTogether& t) { t.game().player->onDead(*t.game().player); }},
        {"the shop's daily gifts",
         {"lastDailyFreeGiftsResetTime", "dailyFreeCoinGiftsShop", "dailyFreeEnergyGiftsShop"},
         [](StoredTogether& t) {
             t.tw.clock().set({2026, 3, 15, 9, 0, 0});
             t.game().CheckResetDailyShopFreeGifts();
         }},
        {"the infinite tries",
         {"infiniteModeLastResetTime", "infiniteModeTriesLeft"},
         [](StoredTogether& t) {
             // The cases share one clock, which the shop case left on 15 March, so this moves it
             // on by a day.
             t.tw.clock().set({2026, 3, 16, 9, 0, 0});
             t.game().CheckInfiniteModeTriesReset();
         }},
    };
    for (const Case& c : cases) EXPECT_EQ(tornBatches(c.keys, [&] { c.change(*this); }), std::vector<std::string>{}) << c.what;
}

}  // namespace
}  // namespace rs::testing
