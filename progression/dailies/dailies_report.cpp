/*
 * Builds one JSON snapshot of the player's daily features by reading live state, without changing
 * any of it. The entry point finds the game data through the app asset, then hands missions,
 * calendar and advert limits to local helpers. The idle pot and the energy countdown come from the
 * gifts manager in the world, so they are as fresh as its last update.
 */
#include "progression/dailies/dailies_report.h"

#include "core/float_variable.h"
#include "engine/assets/asset_db.h"
#include "engine/scene/world.h"
#include "progression/app_data.h"
#include "progression/dailies/gifts_manager.h"
#include "progression/dailies/trades.h"
#include "progression/game_data.h"
#include "progression/time_utils.h"

namespace rs {
namespace {

eng::Json missionsReport(const GameData& data) {
    eng::Json out = eng::Json::array();
    for (const DailyMission* m : data.dailyMissionData.activeMissions) {
        // Empty slots are skipped, so the array can be shorter than the active list.
        if (!m) continue;
        out.push_back({{"name", m->name()},
                       {"kind", m->countedEvent ? m->countedEvent->name() : std::string()},
                       {"progress", m->GetCurrentCounter()},
                       {"goal", m->GetMaxCounter()},
                       {"claimed", m->isRewardClaimed}});
    }
    return out;
}

eng::Json calendarReport(const CalendarData& cal, const eng::Clock* clock) {
    const bool available = cal.calRewardAvailable && cal.calRewardAvailable->Value;
    const eng::LocalDateTime last = TimeUtils::GetDate(cal.lastCalendarRewardTime);
    bool claimedToday = false;
    if (clock) {
        const eng::LocalDateTime now = clock->nowLocal();
        // An offered reward rules out a claim. Otherwise the stamp must match today's year, month
        // and day, since comparing the day alone would confuse 5 March with 5 April. Without a
        // clock this stays false.
        claimedToday = !available && now.year == last.year && now.month == last.month && now.day == last.day;
    }
    return {{"day", cal.currentCalendarDay ? cal.currentCalendarDay->Value : 0},
            {"available", available},
            {"claimedToday", claimedToday}};
}

eng::Json advertTrade(IntVariable* limit) {
    Trade t;
    t.kind = TradeKind::CoinsForAdvert;
    t.dailyLimit = limit;
    // A throwaway trade lets the shop's own helpers do the counting: a limit with default 5 and
    // value 3 gives used 2, left 3, limit 5. A null limit gives zeros.
    return {{"used", AdvertsPerDay(t) - AdvertsLeft(t)}, {"left", AdvertsLeft(t)}, {"limit", AdvertsPerDay(t)}};
}

}  // namespace

eng::Json dailiesReport(const eng::World& world, const eng::AssetDb& db) {
    eng::Json out = eng::Json::object();
    const AppData* app = db.get<AppData>("appData");
    const GameData* data = app ? app->data : nullptr;
    // Without game data the result is an empty object, so readers must not expect any key to
    // exist.
    if (!data) return out;
    out["missions"] = missionsReport(*data);
    out["missionsUnlocked"] = data->dailyMissionsUnlocked && data->dailyMissionsUnlocked->Value;
    out["calendar"] = calendarReport(data->calendarData, world.clock());
    const FloatVariable* gauge = db.get<FloatVariable>("gatheredWheelOfFortune");
    out["wheel"] = {{"gauge", gauge ? gauge->Value : 0.0f}, {"lastSpin", nullptr}};
    const GiftsManager* gifts = world.findFirst<GiftsManager>(true);
    out["earnings"] = {{"pot", gifts ? gifts->pot() : 0}, {"cap", gifts ? gifts->cap() : 0}};
    out["energy"] = {{"secondsToNext", gifts ? gifts->secondsToNextEnergy() : 0}};
    out["freeMagnetToday"] = data->shouldSpawnFreeMagnetOfferToday && data->shouldSpawnFreeMagnetOfferToday->Value;
    out["trades"] = {{tradeKindName(TradeKind::CoinsForAdvert), advertTrade(data->dailyFreeCoinGiftsShop)},
                     {tradeKindName(TradeKind::EnergyForAdvert), advertTrade(data->dailyFreeEnergyGiftsShop)}};
    return out;
}

}  // namespace rs
