/*
 * Builds the player data from its JSON and keeps the sound and vibration switches. read fills the
 * records, the mission pools and the references to value assets; onLoad then supplies the
 * preference store and restores the active missions, which needs the pools to be filled already.
 * Malformed reward tables are reported against the asset's name but loaded as they are, so code
 * that uses them has to cope with a wrong count or an unknown kind. The switches bypass the value
 * assets and go straight to the store.
 */
#include "progression/game_data.h"

#include "core/asset_refs.h"
#include "engine/services/log.h"
#include "engine/services/prefs.h"

namespace rs {
namespace {

constexpr int kCurrencyKinds = 3;  // coin, energy, gem

// Returns a copy, and an empty object when the key is absent, so every field read from a missing
// section falls back to its own default.
eng::Json section(const eng::Json& f, const char* key) { return eng::jsonGet<eng::Json>(f, key, eng::Json::object()); }

bool isCurrencyKind(int kind) { return kind >= 0 && kind < kCurrencyKinds; }

// Reports bad data without repairing it: a short list is not padded and a long one is not cut, so
// an index by day must be checked against the size.
std::vector<CalendarRewards> readCalendarRewards(const eng::Json& calendar, const std::string& owner) {
    std::vector<CalendarRewards> out;
    auto it = calendar.find("calendarRewards");
    if (it != calendar.end() && it->is_array()) {
        for (const eng::Json& item : *it) {
            CalendarRewards r;
            r.calendarRewardTypes = eng::jsonGet<int>(item, "calendarRewardTypes", 0);
            r.calendarRewardsNumbers = eng::jsonGet<int>(item, "calendarRewardsNumbers", 0);
            r.rewardSprite = eng::jsonGet(item, "rewardSprite", "");
            if (!isCurrencyKind(r.calendarRewardTypes))
                eng::Log::error(owner + ": calendar reward of unknown currency kind " +
                                std::to_string(r.calendarRewardTypes));
            // An entry of unknown kind is kept too, because dropping it would move every later
            // reward one day forward.
            out.push_back(std::move(r));
        }
    }
    // A missing or non-array field also ends up here, reported as 0 rewards.
    if (out.size() != CalendarData::kDays)
        eng::Log::error(owner + ": the calendar needs " + std::to_string(CalendarData::kDays) + " rewards, not " +
                        std::to_string(out.size()));
    return out;
}

// Follows the calendar's rule of reporting and keeping. A slice of unknown kind holds its place on
// the wheel, and WheelPayments returns no payments for it.
std::vector<WheelRewards> readWheelRewards(const eng::Json& f, const std::string& owner) {
    std::vector<WheelRewards> out;
    auto it = f.find("wheelRewards");
    if (it != f.end() && it->is_array()) {
        for (const eng::Json& item : *it) {
            WheelRewards w;
            w.wheelRewardTypes = eng::jsonGet<int>(item, "wheelRewardTypes", 0);
            w.wheelRewardsNumbers = eng::jsonGet<int>(item, "wheelRewardsNumbers", 0);
            w.multiplier = eng::jsonGet<bool>(item, "multiplier", false);
            if (!isCurrencyKind(w.wheelRewardTypes))
                eng::Log::error(owner + ": wheel slice of unknown currency kind " + std::to_string(w.wheelRewardTypes));
            out.push_back(w);
        }
    }
    if (out.size() != WheelRewards::kSlices)
        eng::Log::error(owner + ": the wheel needs " + std::to_string(WheelRewards::kSlices) + " slices, not " +
                        std::to_string(out.size()));
    return out;
}

}  // namespace

// On is the default twice over: without a store, and when the key was never written. Any stored
// value other than 0 also counts as on.
bool GameData::readSwitch(const char* key) const { return !prefs_ || prefs_->getInt(key, 1) != 0; }

void GameData::writeSwitch(const char* key, bool on) {
    if (!prefs_) {
        eng::Log::error(std::string("GameData cannot store ") + key + ": no preference store");
        return;
    }
    prefs_->setInt(key, on ? 1 : 0);
    // Flushed at once, since a switch has no later save step that would do it.
    prefs_->flush();
}

bool GameData::sfxState() const { return readSwitch(kSoundKey); }
// Stores before announcing, so a listener that calls sfxState() during the signal reads the new
// value. The signal goes out even when the value did not change.
void GameData::setSfxState(bool on) {
    writeSwitch(kSoundKey, on);
    onSfxStateChanged(on);
}
bool GameData::vibrationState() const { return readSwitch(kVibrationKey); }
// Keeps the same order as the sound switch, store first and signal second.
void GameData::setVibrationState(bool on) {
    writeSwitch(kVibrationKey, on);
    onVibrationStateChanged(on);
}

// The asset's name goes into every reference lookup as the owner. The active missions are not read
// here, since they belong to the player's stored state and not to the authored data.
void GameData::read(const eng::Json& f, eng::AssetDb& db) {
    const std::string& n = name();
    playerData.currentViking = readAssetRef<IntVariable>(section(f, "playerData"), "currentViking", db, n);

    const eng::Json cal = section(f, "calendarData");
    calendarData.AfterWhichLevelAvailable = eng::jsonGet<int>(cal, "AfterWhichLevelAvailable", 15);
    calendarData.calRewardAvailable = readAssetRef<BoolVariable>(cal, "calRewardAvailable", db, n);
    calendarData.calDayAlreadyRaised = readAssetRef<BoolVariable>(cal, "calDayAlreadyRaised", db, n);
    calendarData.currentCalendarDay = readAssetRef<IntVariable>(cal, "currentCalendarDay", db, n);
    calendarData.lastCalendarRewardTime = readAssetRef<StringVariable>(cal, "lastCalendarRewardTime", db, n);
    calendarData.calendarRewards = readCalendarRewards(cal, n);

    // The section is a temporary that ends with this statement; only the asset pointer found
    // through it is kept.
    shopData.lastDailyFreeGiftsResetTime =
        readAssetRef<StringVariable>(section(f, "shopData"), "lastDailyFreeGiftsResetTime", db, n);
    energyConfig.lastEnergyRewardTime =
        readAssetRef<StringVariable>(section(f, "energyConfig"), "lastEnergyRewardTime", db, n);

    const eng::Json missions = section(f, "dailyMissionData");
    dailyMissionData.missionsPool1 = readAssetRefList<DailyMission>(missions, "missionsPool1", db, n);
    dailyMissionData.missionsPool2 = readAssetRefList<DailyMission>(missions, "missionsPool2", db, n);
    dailyMissionData.missionsPool3 = readAssetRefList<DailyMission>(missions, "missionsPool3", db, n);
    dailyMissionData.lastDailyMissionResetTime =
        readAssetRef<StringVariable>(missions, "lastDailyMissionResetTime", db, n);

    // The wheel and the fields after it sit at the top level of the asset, not in a section.
    wheelRewards = readWheelRewards(f, n);
    dailyFreeCoinGiftsShop = readAssetRef<IntVariable>(f, "dailyFreeCoinGiftsShop", db, n);
    dailyFreeEnergyGiftsShop = readAssetRef<IntVariable>(f, "dailyFreeEnergyGiftsShop", db, n);
    shouldSpawnFreeMagnetOfferToday = readAssetRef<BoolVariable>(f, "shouldSpawnFreeMagnetOfferToday", db, n);
    lastFreeMagnetTime = readAssetRef<StringVariable>(f, "lastFreeMagnetTime", db, n);
    infiniteModeLastResetTime = readAssetRef<StringVariable>(f, "infiniteModeLastResetTime", db, n);
    infiniteModeTriesLeft = readAssetRef<IntVariable>(f, "infiniteModeTriesLeft", db, n);
    dailyMissionsUnlocked = readAssetRef<BoolVariable>(f, "dailyMissionsUnlocked", db, n);
    currentLevel = readAssetRef<IntVariable>(f, "currentLevel", db, n);
    winCount = readAssetRef<IntVariable>(f, "winCount", db, n);
    loseCount = readAssetRef<IntVariable>(f, "loseCount", db, n);
    winStreak = readAssetRef<IntVariable>(f, "winStreak", db, n);
    loseStreak = readAssetRef<IntVariable>(f, "loseStreak", db, n);
    lastDailyGemBonusTime = readAssetRef<StringVariable>(f, "lastDailyGemBonusTime", db, n);
}

void GameData::onLoad(eng::AssetContext& ctx) {
    prefs_ = ctx.prefs;
    // The missions need the store before Load, which reads the saved names from it and looks them
    // up in the pools.
    dailyMissionData.setPrefs(ctx.prefs);
    dailyMissionData.Load();
}

}  // namespace rs
