#pragma once
// The stage world's configuration (data/stageworld/config.json): the
// application section, the advert settings nothing reads, and the game
// settings (waves, enemy scaling, the player, shop prices).
#include <string>
#include <vector>

#include "engine/services/json.h"
#include "stageworld/spawn/waves_settings.h"

namespace sw {

struct ApplicationConfig {
    std::string version = "1.0";
    int targetFrameRate = 60;
    bool enableRemoteSettings = false;
    bool enablePurchasing = false;
    bool enableAnalytics = false;
    bool enableAds = false;
    bool enableFacebook = false;
    // The launch-time check asks this for the UTC time in whole seconds.
    std::string timeStampUrl = "https://time.runestorm.invalid/utc";
    // Keyboard shortcuts that give coins and weapon levels, for developers only.
    bool developerShortcuts = false;
};

struct AdsSettings {
    float delayBetweenInterstitials = 0;
    int banner = 0;
    bool useSmartBanner = false;
    bool isFirstInterstitial = false;
};

struct EnemySettings {
    bool ignoreStageScale = false;
    bool ignoreLevelScale = false;
    float enemyHpPerLevel = 1;
    float coinsMultiplierPerLevel = 1;
};

struct PlayerSettings {
    float baseHP = 3;
    float hpPerUpgrade = 1;
    std::vector<float> powerUpDurations;  // seconds, by power-up kind
};

struct GameSettings {
    WavesSettings waveSettings;
    EnemySettings enemySettings;
    PlayerSettings playerSettings;
    int characterBasePrice = 1000;
    int powerBasePrice = 10;
    int lifeBasePrice = 10;
    int sideArrowsBasePrice = 10;
    int unlockSideArrowsDiamondCost = 20;
    std::vector<int> healPerLevel;
    int baseUpgradeCost = 100;
    int basePowerUpTime = 3;
};

struct GameConfig {
    ApplicationConfig application;
    AdsSettings ads;
    GameSettings game;

    // Fields the document lacks (or gives with the wrong type) keep their defaults.
    void read(const eng::Json& j);
};

}  // namespace sw
