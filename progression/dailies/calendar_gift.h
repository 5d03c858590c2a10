#pragma once
// The login calendar's gifts: what each day pays, and collecting today's.
#include "progression/dailies/currency_events.h"
#include "progression/player_data_records.h"

namespace eng {
class Prefs;
}

namespace rs {

class GiftsManager;

struct CalendarGift {
    int type = 0;  // currency kind
    int amount = 0;
};

// Day `day`'s gift; coins are multiplied by the coin value's accumulated level value.
CalendarGift CalendarGiftOf(const CalendarData& calendar, int day, int coinValueAccumulative);
bool CalendarRewardAvailable(const CalendarData& calendar);
// Pays today's gift × multiplier (1 plain, 4 after the video) and marks it
// collected, in one transaction. The amount paid; 0 when none was available.
int CollectCalendarGift(CalendarData& calendar, GiftsManager& gifts, int coinValueAccumulative, int multiplier,
                        const CurrencyEvents& pay, eng::Prefs* prefs);

}  // namespace rs
