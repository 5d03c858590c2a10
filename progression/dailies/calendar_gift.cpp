/*
 * Works out what a calendar day pays and hands today's gift out, marking it collected only once
 * the payment went through.
 */
#include "progression/dailies/calendar_gift.h"

#include "engine/services/prefs.h"
#include "progression/dailies/gifts_manager.h"

namespace rs {

CalendarGift CalendarGiftOf(const CalendarData& calendar, int day, int coinValueAccumulative) {
    // A day outside the table gives the default gift, whose amount is 0.
    if (day < 0 || day >= static_cast<int>(calendar.calendarRewards.size())) return {};
    const CalendarRewards& r = calendar.calendarRewards[static_cast<size_t>(day)];
    CalendarGift g{r.calendarRewardTypes, r.calendarRewardsNumbers};
    // Only coins scale here: 50 coins at a coin value of 3 give 150, and a multiplier of 4 then
    // pays 600.
    if (g.type == static_cast<int>(CurrencyType::Coin)) g.amount = mulSaturated(g.amount, coinValueAccumulative);
    return g;
}

bool CalendarRewardAvailable(const CalendarData& calendar) {
    return calendar.calRewardAvailable && calendar.calRewardAvailable->Value;
}

int CollectCalendarGift(CalendarData& calendar, GiftsManager& gifts, int coinValueAccumulative, int multiplier,
                        const CurrencyEvents& pay, eng::Prefs* prefs) {
    if (!CalendarRewardAvailable(calendar)) return 0;
    const int day = calendar.currentCalendarDay ? calendar.currentCalendarDay->Value : 0;
    const CalendarGift gift = CalendarGiftOf(calendar, day, coinValueAccumulative);
    const int amount = mulSaturated(gift.amount, multiplier);
    eng::PrefsTransaction collect(prefs);
    // A failed payment leaves before OnCalendardCollected and the commit, so the gift is not
    // marked as taken.
    if (!pay.Pay(gift.type, amount)) return 0;
    gifts.OnCalendardCollected();
    collect.commit();
    return amount;
}

}  // namespace rs
