/*
 * Reads the tuning asset and answers the lookups that depend on it. Loading fills each section
 * from its own JSON object and resolves references to other assets by name, then checks the order
 * of the level list. GetLevelDefiniton relies on that order and also on App's session flag, so the
 * same level number can give different answers in normal and infinite sessions.
 */
#include "core/config.h"

#include "core/app.h"
#include "core/asset_refs.h"

namespace rs {

// The table is accumulated up to the upgrade's current level. The fallback of 1 is neutral, as the
// drop getters multiply by it.
float Config::BalanceConfig::GetCoinValue() const {
    if (!coinValueUprade || !coinValueUprade->valueFormulas) return 1;
    return coinValueUprade->valueFormulas->GetValueAccumulative(coinValueUprade->currentLevel());
}

const LevelDefinition* Config::GetLevelDefiniton(int level, bool skipOverride) const {
    // The infinite session is tested first, so neither the override nor skipOverride has any
    // effect during it.
    if (App* app = App::instance.get(); app && app->currentSessionInfinite) return levelConfig.infiniteLevelDefinition;
    if (levelConfig.levelOverride && !skipOverride) return levelConfig.levelOverride;
    const LevelDefinition* found = nullptr;
    for (const LevelDefinition* def : levelConfig.levelDefinitions) {
        // Stopping at the first later start is right only for an ascending list. With starts 1, 5
        // and 10, level 7 passes 1 and 5, stops at 10 and gives the definition starting at 5;
        // level 0 stops at once and gives null.
        if (def->startingLevel > level) break;
        found = def;
    }
    return found;
}

void Config::read(const eng::Json& f, eng::AssetDb& db) {
    const std::string& n = name();
    using eng::jsonGet;

    // An absent section becomes an empty object, so each field below falls back to its own
    // default.
    const eng::Json lc = jsonGet<eng::Json>(f, "levelConfig", eng::Json::object());
    levelConfig.delayBetweenEnemies = readVec2(lc, "delayBetweenEnemies", {1, 2});
    levelConfig.levelOverride = readAssetRef<LevelDefinition>(lc, "levelOverride", db, n);
    // Names that cannot be resolved are left out of the list, so it holds no null entries and the
    // lookup can dereference each one. IsLastLevel and HasLevel count only what remains.
    levelConfig.levelDefinitions = readAssetRefList<LevelDefinition>(lc, "levelDefinitions", db, n);
    levelConfig.infiniteLevelDefinition = readAssetRef<LevelDefinition>(lc, "infiniteLevelDefinition", db, n);

    const eng::Json ec = jsonGet<eng::Json>(f, "energyConfig", eng::Json::object());
    energyConfig.secondsPerEnergyPoint = jsonGet<float>(ec, "secondsPerEnergyPoint", 120.0f);
    energyConfig.energyCostPerRun = jsonGet<int>(ec, "energyCostPerRun", 5);
    energyConfig.limitEnergyOfflineGain = jsonGet<int>(ec, "limitEnergyOfflineGain", 50);
    energyConfig.defaultEnergyOfferRV = jsonGet<int>(ec, "defaultEnergyOfferRV", 6);

    const eng::Json pc = jsonGet<eng::Json>(f, "playerConfig", eng::Json::object());
    playerConfig.revivePowerup = readAssetRef<PowerUpData>(pc, "revivePowerup", db, n);
    playerConfig.revivePowerupTime = jsonGet<float>(pc, "revivePowerupTime", 5.0f);

    const eng::Json tc = jsonGet<eng::Json>(f, "tutorialConfig", eng::Json::object());
    tutorialConfig.LevelShowShopVipButtons = jsonGet<int>(tc, "LevelShowShopVipButtons", 4);
    tutorialConfig.LevelShowSettings = jsonGet<int>(tc, "LevelShowSettings", 1);
    tutorialConfig.LevelShowDailyEarnings = jsonGet<int>(tc, "LevelShowDailyEarnings", 1);
    tutorialConfig.LevelShowVikings = jsonGet<int>(tc, "LevelShowVikings", 1);
    tutorialConfig.LevelShowUpgrade = jsonGet<int>(tc, "LevelShowUpgrade", 4);
    tutorialConfig.LevelShowBtnInfinite = jsonGet<int>(tc, "LevelShowBtnInfinite", 50);
    tutorialConfig.LevelFTUEfreeRevive = jsonGet<int>(tc, "LevelFTUEfreeRevive", 5);

    const eng::Json bc = jsonGet<eng::Json>(f, "balance", eng::Json::object());
    balance.coinValueUprade = readAssetRef<UpgradeData>(bc, "coinValueUprade", db, n);
    balance.dailyMissionsLevelUnlock = jsonGet<int>(bc, "dailyMissionsLevelUnlock", 5);
    // These multipliers default to 0, so a kind of drop whose multiplier is not authored is worth
    // nothing, whatever the coin value.
    balance.bossCoinDropMul = jsonGet<float>(bc, "bossCoinDropMul", 0.0f);
    balance.chestCoinDropMul = jsonGet<float>(bc, "chestCoinDropMul", 0.0f);
    balance.enemyCoinDropMul = jsonGet<float>(bc, "enemyCoinDropMul", 0.0f);

    timeToFinishLvlAfterEnemiesDead = jsonGet<float>(f, "timeToFinishLvlAfterEnemiesDead", 3.0f);
    defaultCoinOfferRVLowBound = jsonGet<int>(f, "defaultCoinOfferRVLowBound", 2500);
    defaultCoinOfferRV = jsonGet<int>(f, "defaultCoinOfferRV", 3000);
    defaultCoinOfferRVHighBound = jsonGet<int>(f, "defaultCoinOfferRVHighBound", 4000);
    magnetOfferCost = jsonGet<int>(f, "magnetOfferCost", 5);
    gainWheelSlider = jsonGet<float>(f, "gainWheelSlider", 0.25f);
    ratioGemToEnergy = jsonGet<float>(f, "ratioGemToEnergy", 2.0f);
    ratioGemToCoin = jsonGet<float>(f, "ratioGemToCoin", 30.0f);
    revivesPerRun = jsonGet<int>(f, "revivesPerRun", 3);

    // Compares each entry with the one before, starting at 1 so that empty and single-entry lists
    // pass. Equal starts are accepted, and the lookup then takes the later one. A wrong order is
    // only logged; the list is kept as authored.
    for (size_t i = 1; i < levelConfig.levelDefinitions.size(); ++i)
        if (levelConfig.levelDefinitions[i]->startingLevel < levelConfig.levelDefinitions[i - 1]->startingLevel)
            eng::Log::error("Config '" + n + "': levelDefinitions are not sorted by startingLevel");
}

}  // namespace rs
