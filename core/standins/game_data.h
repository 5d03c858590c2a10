/*
 * Collects the value assets that hold the player's progress, shop and daily state, resolved by
 * name when the JSON record is read. Some sit directly on GameData, others in small nested structs
 * that mirror nested JSON objects. The numbers and stamps themselves live in the referenced
 * assets, so code that changes a value goes through the pointer. Those pointers are null before
 * read.
 */
#pragma once
// Stand-in for the player data: the value assets the run controller counts
// and the stamps of the day checks. The mission draw only counts and logs.
#include "core/asset_refs.h"
#include "core/bool_variable.h"
#include "core/int_variable.h"
#include "core/string_variable.h"
#include "engine/assets/asset.h"
#include "engine/services/log.h"

namespace rs::standin {

struct PlayerData {
    IntVariable* currentViking = nullptr;
};

struct ShopData {
    StringVariable* lastDailyFreeGiftsResetTime = nullptr;
};

struct DailyMissionData {
    StringVariable* lastDailyMissionResetTime = nullptr;
    // Counts the draws made through this object; read does not load it, so it starts from 0.
    int resets = 0;
    // Leaves lastDailyMissionResetTime untouched, so a caller that draws for a new day has to
    // write the stamp itself.
    void Reset() {
        ++resets;
        eng::Log::info("Daily missions drawn");
    }
};

class GameData : public eng::Asset {
public:
    PlayerData playerData;
    ShopData shopData;
    DailyMissionData dailyMissionData;
    IntVariable* dailyFreeCoinGiftsShop = nullptr;
    IntVariable* dailyFreeEnergyGiftsShop = nullptr;
    StringVariable* infiniteModeLastResetTime = nullptr;
    IntVariable* infiniteModeTriesLeft = nullptr;
    BoolVariable* dailyMissionsUnlocked = nullptr;
    IntVariable* currentLevel = nullptr;
    IntVariable* winCount = nullptr;
    IntVariable* loseCount = nullptr;
    IntVariable* winStreak = nullptr;
    IntVariable* loseStreak = nullptr;

    void read(const eng::Json& f, eng::AssetDb& db) override {
        const std::string& n = name();
        // The key is looked up inside the nested playerData object, not at the top level. The {}
        // default lets the lookup go ahead when that object is missing. The shop and daily mission
        // stamps below are read the same way.
        playerData.currentViking = readAssetRef<IntVariable>(eng::jsonGet<eng::Json>(f, "playerData", {}),
                                                             "currentViking", db, n);
        shopData.lastDailyFreeGiftsResetTime = readAssetRef<StringVariable>(
            eng::jsonGet<eng::Json>(f, "shopData", {}), "lastDailyFreeGiftsResetTime", db, n);
        dailyMissionData.lastDailyMissionResetTime = readAssetRef<StringVariable>(
            eng::jsonGet<eng::Json>(f, "dailyMissionData", {}), "lastDailyMissionResetTime", db, n);
        dailyFreeCoinGiftsShop = readAssetRef<IntVariable>(f, "dailyFreeCoinGiftsShop", db, n);
        dailyFreeEnergyGiftsShop = readAssetRef<IntVariable>(f, "dailyFreeEnergyGiftsShop", db, n);
        infiniteModeLastResetTime = readAssetRef<StringVariable>(f, "infiniteModeLastResetTime", db, n);
        infiniteModeTriesLeft = readAssetRef<IntVariable>(f, "infiniteModeTriesLeft", db, n);
        dailyMissionsUnlocked = readAssetRef<BoolVariable>(f, "dailyMissionsUnlocked", db, n);
        currentLevel = readAssetRef<IntVariable>(f, "currentLevel", db, n);
        winCount = readAssetRef<IntVariable>(f, "winCount", db, n);
        loseCount = readAssetRef<IntVariable>(f, "loseCount", db, n);
        winStreak = readAssetRef<IntVariable>(f, "winStreak", db, n);
        loseStreak = readAssetRef<IntVariable>(f, "loseStreak", db, n);
    }
};

}  // namespace rs::standin

namespace rs {
using GameData = standin::GameData;
}
