// The daily popups against committed images: the calendar on a day with a
// gift and after collecting it, the quests with one done and one collected,
// the wheel stopped on its prize, the idle pot and a gem trade.
#include "core/float_variable.h"
#include "progression/dailies/gifts_manager.h"
#include "progression/game_data.h"
#include "tests/ui/screen_test_support.h"
#include "ui/dailies/wheel_popup.h"

namespace rs::testing {
namespace {

struct DailyScreens : Screens {
    void SetUp() override {
        Screens::SetUp();
        giftsTakenToday = false;
        tw.clock().set({2026, 6, 1, 9, 0, 0});
    }
    GameData& data() { return *lib().gameData; }
};

TEST_F(DailyScreens, CalendarBeforeAndAfterItsGift) {
    boot(15);
    tw.advance(1);
    expectScreen("daily_calendar");
    ASSERT_TRUE(tap("btn_collectCalendar"));
    tw.advance(1.5f);
    expectScreen("daily_calendar_collected");
}

TEST_F(DailyScreens, QuestsWithOneDoneAndOneCollected) {
    boot(15);
    tw.advance(1);
    tap("btn_closeCalendar");
    tw.advance(1);
    std::vector<DailyMission*>& m = data().dailyMissionData.activeMissions;
    ASSERT_EQ(m.size(), 3u);
    for (int i = 0; i < m[0]->counterRequired; ++i) m[0]->countedEvent->Raise();
    for (int i = 0; i < m[1]->counterRequired; ++i) m[1]->countedEvent->Raise();
    m[1]->ClaimReward();
    ASSERT_TRUE(tap("btn_dailyMissions"));
    tw.advance(1);
    expectScreen("daily_quests");
}

TEST_F(DailyScreens, WheelStoppedOnItsPrize) {
    boot(3);
    tw.advance(1);
    lib().gatheredWheelOfFortune->SetValue(1);
    var("coinsRun").SetValue(120);
    ui().ShowPopup(lib().Popup_WheelofFortune.get());
    tw.advance(1);
    expectScreen("daily_wheel");
    ASSERT_TRUE(tap("btn_spinWheel"));
    tw.advance(9);
    expectScreen("daily_wheel_prize");
}

TEST_F(DailyScreens, IdlePotAndGemTrade) {
    boot(3);
    tw.advance(1);
    tw.clock().advance(12 * 3600);
    tw.advance(0.5f);
    ASSERT_TRUE(tap("btn_gatherCoins"));
    tw.advance(1);
    expectScreen("daily_earnings");
    ui().ClosePopups();
    tw.advance(1);
    var("gems").SetValue(12);
    ASSERT_TRUE(tap("btn_tradeEnergy"));
    tw.advance(1);
    expectScreen("daily_trade_energy");
}

}  // namespace
}  // namespace rs::testing
