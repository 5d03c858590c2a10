/*
 * Answers which level definition a level number plays and what a coin is worth, from tuning read
 * out of one JSON object. Reading fills each section in turn, giving absent fields their defaults,
 * and ends by checking the list of levels, because the lookup depends on its order. Amounts, times
 * and factors go through a DataReader with a lowest and a highest value; the menu unlock levels
 * and the delay between enemies are read without bounds here. References to other assets are
 * resolved through the AssetDb.
 */
#include "core/config.h"

#include "core/app.h"
#include "core/asset_refs.h"
#include "engine/services/data_check.h"

namespace rs {

float Config::BalanceConfig::GetCoinValue() const {
    // 1 is the neutral factor: the drops then equal their multipliers alone. A coin value of 3
    // with an enemy multiplier of 0.5 gives an enemy drop of 1.5.
    if (!coinValueUprade || !coinValueUprade->valueFormulas) return 1;
    return coinValueUprade->valueFormulas->GetValueAccumulative(coinValueUprade->currentLevel());
}

const LevelDefinition* Config::GetLevelDefiniton(int level, bool skipOverride) const {
    // The infinite session is tested first, so neither the override nor skipOverride has a say in
    // it.
    if (App* app = App::instance.get(); app && app->currentSessionInfinite) return levelConfig.infiniteLevelDefinition;
    if (levelConfig.levelOverride && !skipOverride) return levelConfig.levelOverride;
    const LevelDefinition* found = nullptr;
    for (const LevelDefinition* def : levelConfig.levelDefinitions) {
        // Stopping at the first later start is right only for an ascending list. With starts 1, 5
        // and 10, level 7 passes 1 and 5, stops at 10 and answers the one starting at 5; level 0
        // stops at once and answers null.
        if (def->startingLevel > level) break;
        found = def;
    }
    return found;
}

void Config::read(const eng::Json& f, eng::AssetDb& db) {
    const std::string& n = name();
    using eng::jsonGet;

    const eng::Json lc = jsonGet<eng::Json>(f, "levelConfig", eng::Json::object());
    levelConfig.delayBetweenEnemies = readVec2(lc, "delayBetweenEnemies", {1, 2});
    levelConfig.levelOverride = readAssetRef<LevelDefinition>(lc, "levelOverride", db, n);
    levelConfig.levelDefinitions = readAssetRefList<LevelDefinition>(lc, "levelDefinitions", db, n);
    levelConfig.infiniteLevelDefinition = readAssetRef<LevelDefinition>(lc, "infiniteLevelDefinition", db, n);

    // Amounts and times have sane bounds: a cost of -2^31 would overflow the
    // balance it is taken from.
    const eng::DataReader in(f);
    const eng::DataReader ec = in.object("energyConfig");
    // The last three arguments are the default, the lowest and the highest value; a zero interval
    // lies outside the range.
    energyConfig.secondsPerEnergyPoint = ec.get<float>("secondsPerEnergyPoint", 120.0f, 1.0f, 86400.0f);
    energyConfig.energyCostPerRun = ec.get<int>("energyCostPerRun", 5, 0, kMaxAmount);
    energyConfig.limitEnergyOfflineGain = ec.get<int>("limitEnergyOfflineGain", 50, 0, kMaxAmount);
    energyConfig.defaultEnergyOfferRV = ec.get<int>("defaultEnergyOfferRV", 6, 0, kMaxAmount);

    const eng::Json pc = jsonGet<eng::Json>(f, "playerConfig", eng::Json::object());
    playerConfig.revivePowerup = readAssetRef<PowerUpData>(pc, "revivePowerup", db, n);
    playerConfig.revivePowerupTime = in.object("playerConfig").get<float>("revivePowerupTime", 5.0f, 0.0f, 3600.0f);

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
    const eng::DataReader bal = in.object("balance");
    balance.dailyMissionsLevelUnlock = bal.get<int>("dailyMissionsLevelUnlock", 5, 0, kMaxLevel);
    balance.bossCoinDropMul = bal.get<float>("bossCoinDropMul", 0.0f, 0.0f, kMaxFactor);
    balance.chestCoinDropMul = bal.get<float>("chestCoinDropMul", 0.0f, 0.0f, kMaxFactor);
    balance.enemyCoinDropMul = bal.get<float>("enemyCoinDropMul", 0.0f, 0.0f, kMaxFactor);

    timeToFinishLvlAfterEnemiesDead = in.get<float>("timeToFinishLvlAfterEnemiesDead", 3.0f, 0.0f, 600.0f);
    defaultCoinOfferRVLowBound = in.get<int>("defaultCoinOfferRVLowBound", 2500, 0, kMaxAmount);
    defaultCoinOfferRV = in.get<int>("defaultCoinOfferRV", 3000, 0, kMaxAmount);
    defaultCoinOfferRVHighBound = in.get<int>("defaultCoinOfferRVHighBound", 4000, 0, kMaxAmount);
    magnetOfferCost = in.get<int>("magnetOfferCost", 5, 0, kMaxAmount);
    gainWheelSlider = in.get<float>("gainWheelSlider", 0.25f, 0.0f, 1.0f);
    ratioGemToEnergy = in.get<float>("ratioGemToEnergy", 2.0f, 0.0f, kMaxFactor);
    ratioGemToCoin = in.get<float>("ratioGemToCoin", 30.0f, 0.0f, kMaxFactor);
    revivesPerRun = in.get<int>("revivesPerRun", 3, 0, 100);

    // Every lookup needs a level to answer: the list starts at level 1 and
    // rises.
    const std::vector<LevelDefinition*>& defs = levelConfig.levelDefinitions;
    // An empty list must be ruled out before front() is called on it. The checks here read
    // startingLevel, so the definitions must be filled in before the config is.
    if (defs.empty())
        in.issue("levelConfig.levelDefinitions", "a list of at least one level definition");
    else if (defs.front()->startingLevel != 1)
        in.issue("levelConfig.levelDefinitions[0]", "a first level definition starting at level 1");
    // Compares each entry with the one before it, so a list of one has nothing to compare. Starts
    // 1, 5, 3 are reported at the 3; equal starts pass, and the lookup then takes the later one.
    for (size_t i = 1; i < defs.size(); ++i)
        if (defs[i]->startingLevel < defs[i - 1]->startingLevel)
            eng::Log::error("Config '" + n + "': levelDefinitions are not sorted by startingLevel");
}

}  // namespace rs
