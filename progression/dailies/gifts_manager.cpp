/*
 * Compares the clock with stored stamps each frame and turns the difference into pot coins, energy
 * points and once-a-day offers. Starting loads the stamps and computes the pot's cap; after that
 * each update refreshes the cap if its upgrade changed, then the pot, energy, magnet, gem bonus
 * and calendar. Callers report back when the pot or the calendar gift is taken, which moves the
 * matching stamp and lets the next cycle begin. Day rules write their stamp as they fire, except
 * the calendar, whose stamp moves on collection.
 */
#include "progression/dailies/gifts_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/config.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/services/prefs.h"
#include "progression/app_data.h"
#include "progression/game_data.h"
#include "progression/time_utils.h"
#include "progression/upgrade_data.h"

namespace rs {
namespace {

constexpr float kSecondsPerDay = 24 * 60 * 60;

// Seconds from `from` to `to`, never negative: a clock behind a stamp has
// not moved on from it.
double elapsedSince(const eng::LocalDateTime& from, const eng::LocalDateTime& to) {
    return std::max(0.0, from.secondsUntil(to));
}

GameData* dataOf(AppData* app) { return app ? app->data : nullptr; }

}  // namespace

const eng::Clock* GiftsManager::clock() const { return world().clock(); }

eng::LocalDateTime GiftsManager::now() const {
    const eng::Clock* c = clock();
    // Without a clock every reading is the same default date, so no time passes.
    return c ? c->nowLocal() : eng::LocalDateTime::epochDefault();
}

eng::LocalDateTime GiftsManager::readEarningsStamp() {
    eng::Prefs* prefs = world().prefs();
    const std::string text = prefs ? prefs->getString(kEarningsStampKey, "") : "";
    // A readable stamp is returned untouched, so time spent with the game closed also fills the
    // pot.
    if (auto date = eng::LocalDateTime::parse(text)) return *date;
    // Missing (or damaged): the pot starts filling now rather than full.
    if (!text.empty()) eng::Log::warn("GiftsManager: unreadable earnings stamp; the pot starts from now");
    const eng::LocalDateTime t = now();
    if (prefs) {
        prefs->setString(kEarningsStampKey, t.toText());
        prefs->flush();
    }
    return t;
}

void GiftsManager::readStamps() {
    lastEarningsCollectTime = readEarningsStamp();
    GameData* data = dataOf(app);
    if (!data) return;
    lastDailyRewardCollectTime = TimeUtils::GetDate(data->calendarData.lastCalendarRewardTime);
    StringVariable* energyStamp = data->energyConfig.lastEnergyRewardTime;
    // Missing or damaged: count from now, so a damaged stamp never refills at once.
    if (energyStamp && eng::LocalDateTime::parse(energyStamp->Value)) {
        lastEnergyRewardTime = TimeUtils::GetDate(energyStamp);
    } else {
        lastEnergyRewardTime = now();
        TimeUtils::SetDate(lastEnergyRewardTime, energyStamp);
    }
}

void GiftsManager::onStart() {
    if (!instance) instance = this;
    if (started_) return;
    started_ = true;
    readStamps();
    // Must follow readStamps: a stored stamp ahead of the clock then already counts as the latest
    // time seen, and CollectEarnings cannot go below it.
    latestSeen_ = std::max(now(), lastEarningsCollectTime);
    UpdateMaxDailyEarnings();
}

void GiftsManager::onUpdate() {
    if (!started_) return;
    latestSeen_ = std::max(latestSeen_, now());
    // The level is compared with the one last used, so the cap is recomputed only on a change.
    // This runs before the pot update, which clamps to the cap.
    if (maxDailyEarningsUpgrade && maxDailyEarningsUpgrade->currentLevel() != capLevelSeen_) UpdateMaxDailyEarnings();
    UpdateDailyEarnings(false);
    UpdateEnergyReward();
    UpdateFreeMagnet();
    UpdateDailyGemBonus();
    UpdateDailyReward();
}

void GiftsManager::UpdateMaxDailyEarnings() {
    if (!maxDailyEarnings) return;
    // Without an upgrade the cap stays as authored.
    if (!maxDailyEarningsUpgrade) return UpdateDailyEarnings(true);
    capLevelSeen_ = maxDailyEarningsUpgrade->currentLevel();
    float accumulated = 0;
    if (maxDailyEarningsUpgrade->valueFormulas)
        accumulated = maxDailyEarningsUpgrade->valueFormulas->GetValueAccumulative(capLevelSeen_);
    // The accumulated value is a percentage of the seconds in a day: 5 gives 5 / 100 × 86400 =
    // 4320 coins.
    const float cap = accumulated / 100.0f * kSecondsPerDay;
    // The negated test also sends NaN to 0. The upper bound is checked before the cast because
    // converting an out-of-range float to int is undefined.
    const int capInt = !(cap > 0) ? 0 : cap >= float(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                                        : static_cast<int>(cap);
    if (maxDailyEarnings->Value != capInt) maxDailyEarnings->SetValue(capInt);
    UpdateDailyEarnings(true);
}

void GiftsManager::UpdateDailyEarnings(bool force) {
    if (!dailyEarnings) return;
    const int capValue = cap();
    // A full pot needs no work. Forced calls go on, because a changed cap may require lowering the
    // pot as well as raising it.
    if (!force && dailyEarnings->Value >= capValue) return;
    const float s = static_cast<float>(elapsedSince(lastEarningsCollectTime, now()));
    // With 2 minutes to fill and a cap of 4320, 30 seconds give 30 / 120 = 0.25, so 1080 coins. A
    // fill time of zero means a full pot at once and avoids the division.
    const float fill = minutesToFillDailyEarnings > 0 ? s / (minutesToFillDailyEarnings * 60.0f) : 1.0f;
    // Past the fill time the pot is the cap (and no float product can overflow).
    const int v = fill >= 1.0f ? capValue : static_cast<int>(fill * float(capValue));
    // Unforced updates only raise the pot, so a clock set back does not drain coins already shown.
    if (dailyEarnings->Value < v || force) {
        const int next = std::max(0, std::min(v, capValue));
        if (dailyEarnings->Value != next) dailyEarnings->SetValue(next);
    }
}

void GiftsManager::CollectEarnings() {
    // Never back: a collect made while the clock is behind a later reading
    // must not let the pot fill again over the same hours.
    lastEarningsCollectTime = std::max({now(), latestSeen_, lastEarningsCollectTime});
    if (eng::Prefs* prefs = world().prefs()) {
        // The stamp has to move along with emptying the pot; with the old one the next update
        // would compute the same coins again.
        prefs->setString(kEarningsStampKey, lastEarningsCollectTime.toText());
        prefs->flush();
    }
    if (dailyEarnings) dailyEarnings->SetValue(0);
}

void GiftsManager::UpdateEnergyReward() {
    GameData* data = dataOf(app);
    const Config* config = app ? app->config : nullptr;
    if (!data || !config) return;
    const float period = config->energyConfig.secondsPerEnergyPoint;
    const double e = elapsedSince(lastEnergyRewardTime, now());
    // Whole periods only: with a period of 300, 750 seconds give 2 points. A period of zero or
    // less gives none.
    const double points = period > 0 ? std::floor(e / period) : 0;
    int secondsLeft = 0;
    if (points <= 0) {
        // Both parts are truncated and the elapsed time is capped at the period, so the countdown
        // stays between 0 and the period.
        secondsLeft = static_cast<int>(period) - static_cast<int>(std::min(e, double(period)));
    } else {
        // The part of a period already gone is dropped: the next point is a whole period from now.
        eng::PrefsTransaction refill(world().prefs());
        // The stamp moves even when energy is at the limit, so waiting while full does not save up
        // points for later.
        lastEnergyRewardTime = now();
        TimeUtils::SetDate(lastEnergyRewardTime, data->energyConfig.lastEnergyRewardTime);
        const int limit = config->energyConfig.limitEnergyOfflineGain;
        if (IntVariable* energy = app->energy; energy && energy->Value < limit) {
            // Gains stop at the limit: 10 points with energy 27 and limit 30 add 3. Doubles keep
            // the subtraction and a very large point count from overflowing before the cast.
            const double room = double(limit) - double(energy->Value);
            energy->ApplyChange(static_cast<int>(std::min(points, room)));
        }
        refill.commit();
    }
    // This runs every frame, so listeners hear only changes of the whole second.
    if (secondsLeft != lastSecondsUpdateEvent) {
        lastSecondsUpdateEvent = secondsLeft;
        if (updateSecondsToEnergyLeft) updateSecondsToEnergyLeft->Raise(secondsLeft);
    }
}

void GiftsManager::UpdateFreeMagnet() {
    GameData* data = dataOf(app);
    const eng::Clock* c = clock();
    if (!data || !c || !data->shouldSpawnFreeMagnetOfferToday) return;
    // An offer still open blocks a new one, so unused days do not stack.
    if (data->shouldSpawnFreeMagnetOfferToday->Value) return;
    if (!TimeUtils::IsDayChanged(data->lastFreeMagnetTime, *c)) return;
    eng::PrefsTransaction grant(world().prefs());
    data->shouldSpawnFreeMagnetOfferToday->SetValue(true);
    TimeUtils::SetDateNow(data->lastFreeMagnetTime, *c);
    grant.commit();
}

void GiftsManager::UpdateDailyGemBonus() {
    // While a countdown runs, the day check below is skipped. With 0.5 seconds and frames of 0.2
    // the delay goes 0.3, 0.1, -0.1, and the event is raised on the third frame.
    if (gemBonusDelay_ >= 0) {
        gemBonusDelay_ -= world().time().deltaTime;
        if (gemBonusDelay_ < 0 && spawnDailyDiamondsEvent) spawnDailyDiamondsEvent->Raise();
        return;
    }
    GameData* data = dataOf(app);
    const eng::Clock* c = clock();
    if (!data || !c || !data->lastDailyGemBonusTime) return;
    if (!TimeUtils::IsDayChanged(data->lastDailyGemBonusTime, *c)) return;
    // The day is stamped when the countdown starts, not when it ends, so the check cannot start a
    // second one today.
    TimeUtils::SetDateNow(data->lastDailyGemBonusTime, *c);
    gemBonusDelay_ = kGemBonusDelay;
}

void GiftsManager::UpdateDailyReward() {
    GameData* data = dataOf(app);
    const eng::Clock* c = clock();
    if (!data || !c) return;
    CalendarData& cal = data->calendarData;
    if (!cal.calRewardAvailable || cal.calRewardAvailable->Value) return;
    if (!TimeUtils::IsDayChanged(lastDailyRewardCollectTime, *c)) return;
    eng::PrefsTransaction day(world().prefs());
    cal.calRewardAvailable->SetValue(true);
    // The calendar moves one day per collected gift, not per date passed: this flag stays set
    // until OnCalendardCollected clears it. The modulo wraps the last day to 0.
    if (cal.calDayAlreadyRaised && !cal.calDayAlreadyRaised->Value) {
        cal.calDayAlreadyRaised->SetValue(true);
        if (cal.currentCalendarDay)
            cal.currentCalendarDay->SetValue((cal.currentCalendarDay->Value + 1) % CalendarData::kDays);
    }
    day.commit();
    // Raised after the commit, so listeners find the new day and the availability flag already
    // set.
    if (calendarOfferAvailable) calendarOfferAvailable->Raise();
}

void GiftsManager::OnCalendardCollected() {
    GameData* data = dataOf(app);
    if (!data) return;
    CalendarData& cal = data->calendarData;
    eng::PrefsTransaction collected(world().prefs());
    if (cal.calRewardAvailable) cal.calRewardAvailable->SetValue(false);
    // Clearing this lets UpdateDailyReward advance the calendar again; the new stamp below holds
    // that back until the date changes.
    if (cal.calDayAlreadyRaised) cal.calDayAlreadyRaised->SetValue(false);
    lastDailyRewardCollectTime = now();
    TimeUtils::SetDate(lastDailyRewardCollectTime, cal.lastCalendarRewardTime);
    collected.commit();
}

}  // namespace rs
