#pragma once
// The plain records inside the player data: the selected hero, the login
// calendar, the shop's gift stamp and the wheel of fortune's slices.
#include <string>
#include <vector>

#include "core/bool_variable.h"
#include "core/int_variable.h"
#include "core/string_variable.h"

namespace rs {

struct PlayerData {
    IntVariable* currentViking = nullptr;  // index into the hero table
};

// One day of the login calendar. Types are currency kinds: 0 coin, 1 energy, 2 gem.
struct CalendarRewards {
    int calendarRewardTypes = 0;
    int calendarRewardsNumbers = 0;  // coins are multiplied by the coin value when shown and paid
    std::string rewardSprite;        // the tile's icon
};

struct CalendarData {
    static constexpr int kDays = 7;

    int AfterWhichLevelAvailable = 15;  // the calendar button shows from this level on
    BoolVariable* calRewardAvailable = nullptr;
    BoolVariable* calDayAlreadyRaised = nullptr;
    IntVariable* currentCalendarDay = nullptr;  // 0..6
    StringVariable* lastCalendarRewardTime = nullptr;
    std::vector<CalendarRewards> calendarRewards;  // one per day
};

struct ShopData {
    StringVariable* lastDailyFreeGiftsResetTime = nullptr;
};

// One slice of the wheel of fortune. A coin slice's number is a factor on
// the run's coins; `multiplier` labels it "x" instead of "+".
struct WheelRewards {
    static constexpr int kSlices = 8;

    int wheelRewardTypes = 0;
    int wheelRewardsNumbers = 0;
    bool multiplier = false;
};

}  // namespace rs
