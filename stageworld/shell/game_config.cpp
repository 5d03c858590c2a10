/*
 * Overlays a JSON document on the configuration structs. Each nested object is fetched through
 * section, which never fails, and each field is then read with its present value as the fallback.
 * A partial document is therefore fine, and a second read changes only what the new document gives
 * properly.
 */
#include "stageworld/shell/game_config.h"

namespace sw {

using eng::Json;
using eng::jsonGet;

namespace {

// Returns a reference into j, or to one shared empty object when the key is missing or is not an
// object. Callers can chain lookups without checks: with no "game" section, "enemySettings" is
// looked up in the empty object and gives the empty object again. The result must not outlive j.
const Json& section(const Json& j, const char* key) {
    static const Json kEmpty = Json::object();
    if (!j.is_object()) return kEmpty;
    auto it = j.find(key);
    return it != j.end() && it->is_object() ? *it : kEmpty;
}

// Takes a list whole or not at all: one bad element returns the fallback, so [5, "x", 7] does not
// become a shorter list with shifted indices. An empty array is valid and gives an empty list, not
// the fallback.
template <class T>
std::vector<T> numbers(const Json& j, const char* key, std::vector<T> def) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return def;
    std::vector<T> out;
    for (const Json& v : *it) {
        if constexpr (std::is_integral_v<T>) {
            // For whole-number lists a fraction such as 2.5 counts as a bad element; it is not
            // truncated.
            if (!v.is_number_integer()) return def;
        } else {
            if (!v.is_number()) return def;
        }
        out.push_back(v.get<T>());
    }
    return out;
}

}  // namespace

void GameConfig::read(const Json& j) {
    const Json& a = section(j, "application");
    application.version = jsonGet(a, "version", application.version);
    application.targetFrameRate = jsonGet(a, "targetFrameRate", application.targetFrameRate);
    application.enableRemoteSettings = jsonGet(a, "enableRemoteSettings", application.enableRemoteSettings);
    application.enablePurchasing = jsonGet(a, "enablePurchasing", application.enablePurchasing);
    application.enableAnalytics = jsonGet(a, "enableAnalytics", application.enableAnalytics);
    application.enableAds = jsonGet(a, "enableAds", application.enableAds);
    application.enableFacebook = jsonGet(a, "enableFacebook", application.enableFacebook);
    application.timeStampUrl = jsonGet(a, "timeStampUrl", application.timeStampUrl);
    application.developerShortcuts = jsonGet(a, "developerShortcuts", application.developerShortcuts);

    const Json& ad = section(j, "ads");
    ads.delayBetweenInterstitials = jsonGet(ad, "delayBetweenInterstitials", ads.delayBetweenInterstitials);
    ads.banner = jsonGet(ad, "banner", ads.banner);
    ads.useSmartBanner = jsonGet(ad, "useSmartBanner", ads.useSmartBanner);
    ads.isFirstInterstitial = jsonGet(ad, "isFirstInterstitial", ads.isFirstInterstitial);

    const Json& g = section(j, "game");
    // The wave settings read themselves and are handed an empty object when their section is
    // missing.
    game.waveSettings.read(section(g, "waveSettings"));
    const Json& e = section(g, "enemySettings");
    game.enemySettings.ignoreStageScale = jsonGet(e, "ignoreStageScale", game.enemySettings.ignoreStageScale);
    game.enemySettings.ignoreLevelScale = jsonGet(e, "ignoreLevelScale", game.enemySettings.ignoreLevelScale);
    game.enemySettings.enemyHpPerLevel = jsonGet(e, "enemyHpPerLevel", game.enemySettings.enemyHpPerLevel);
    game.enemySettings.coinsMultiplierPerLevel =
        jsonGet(e, "coinsMultiplierPerLevel", game.enemySettings.coinsMultiplierPerLevel);
    const Json& p = section(g, "playerSettings");
    game.playerSettings.baseHP = jsonGet(p, "baseHP", game.playerSettings.baseHP);
    game.playerSettings.hpPerUpgrade = jsonGet(p, "hpPerUpgrade", game.playerSettings.hpPerUpgrade);
    // The fallback is passed by value, so the member can be both the fallback and the target.
    game.playerSettings.powerUpDurations = numbers(p, "powerUpDurations", game.playerSettings.powerUpDurations);
    game.characterBasePrice = jsonGet(g, "characterBasePrice", game.characterBasePrice);
    game.powerBasePrice = jsonGet(g, "powerBasePrice", game.powerBasePrice);
    game.lifeBasePrice = jsonGet(g, "lifeBasePrice", game.lifeBasePrice);
    game.sideArrowsBasePrice = jsonGet(g, "sideArrowsBasePrice", game.sideArrowsBasePrice);
    game.unlockSideArrowsDiamondCost = jsonGet(g, "unlockSideArrowsDiamondCost", game.unlockSideArrowsDiamondCost);
    game.healPerLevel = numbers(g, "healPerLevel", game.healPerLevel);
    game.baseUpgradeCost = jsonGet(g, "baseUpgradeCost", game.baseUpgradeCost);
    game.basePowerUpTime = jsonGet(g, "basePowerUpTime", game.basePowerUpTime);
}

}  // namespace sw
