#pragma once
// Everything the player has earned or chosen between runs: the selected
// hero, the level, statistics, the daily missions, the calendar, the wheel,
// the shop gifts, the infinite-mode tries and the stamps of the daily rules.
// Nearly every field is a value asset that stores itself when it changes, so
// there is no save routine; the sound and vibration switches are written
// here directly (and flushed).
#include <vector>

#include "core/bool_variable.h"
#include "core/int_variable.h"
#include "core/string_variable.h"
#include "engine/assets/asset.h"
#include "progression/daily_mission_data.h"
#include "engine/core/signal.h"
#include "progression/player_data_records.h"

namespace eng {
class Prefs;
}

namespace rs {

class GameData : public eng::Asset {
public:
    static constexpr const char* kSoundKey = "SoundON";
    static constexpr const char* kVibrationKey = "VibrationON";

    // Not the energy section of the configuration: the refill's stamp.
    struct EnergyConfig {
        StringVariable* lastEnergyRewardTime = nullptr;
    };

    PlayerData playerData;
    CalendarData calendarData;
    ShopData shopData;
    EnergyConfig energyConfig;
    DailyMissionData dailyMissionData;
    std::vector<WheelRewards> wheelRewards;  // in wheel order
    IntVariable* dailyFreeCoinGiftsShop = nullptr;
    IntVariable* dailyFreeEnergyGiftsShop = nullptr;
    BoolVariable* shouldSpawnFreeMagnetOfferToday = nullptr;
    StringVariable* lastFreeMagnetTime = nullptr;
    StringVariable* infiniteModeLastResetTime = nullptr;
    IntVariable* infiniteModeTriesLeft = nullptr;  // default: tries per day
    BoolVariable* dailyMissionsUnlocked = nullptr;
    IntVariable* currentLevel = nullptr;  // the level played next, from 1
    IntVariable* winCount = nullptr;
    IntVariable* loseCount = nullptr;
    IntVariable* winStreak = nullptr;
    IntVariable* loseStreak = nullptr;
    StringVariable* lastDailyGemBonusTime = nullptr;  // the daily gem bonus's stamp

    // "SoundON" / "VibrationON": on unless a 0 is stored. Setting one stores
    // it and announces it; the feedback follows (util/feedback_switches.h).
    bool sfxState() const;
    void setSfxState(bool on);
    bool vibrationState() const;
    void setVibrationState(bool on);
    eng::Signal<bool> onSfxStateChanged;
    eng::Signal<bool> onVibrationStateChanged;

    void read(const eng::Json& fields, eng::AssetDb& db) override;
    // Restores the active daily missions.
    void onLoad(eng::AssetContext& ctx) override;

private:
    bool readSwitch(const char* key) const;
    void writeSwitch(const char* key, bool on);

    eng::Prefs* prefs_ = nullptr;
};

}  // namespace rs
