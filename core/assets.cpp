/*
 * Loads the hero table from JSON, one entry per array element in authored order, which matters
 * because heroes are addressed by index. Missing fields take defaults.
 */
#include "core/assets.h"

#include "core/asset_refs.h"

namespace rs {

void Assets::read(const eng::Json& f, eng::AssetDb& db) {
    using eng::jsonGet;
    forceCharactersUnlocked = jsonGet<bool>(f, "forceCharactersUnlocked", false);
    // Cleared before the array is checked, so reading again replaces the old heroes and a missing
    // list leaves the table empty.
    characters.clear();
    auto it = f.find("characters");
    if (it == f.end() || !it->is_array()) return;
    for (const eng::Json& c : *it) {
        Characters ch;
        ch.skinPrefab = jsonGet(c, "skinPrefab", "");
        ch.shopSkinPrefab = jsonGet(c, "shopSkinPrefab", "");
        ch.vikingName = jsonGet(c, "vikingName", "");
        ch.vikingPower = jsonGet(c, "vikingPower", "");
        ch.vikingWeapon = jsonGet(c, "vikingWeapon", "");
        // Needs vikingName read first; it makes a broken upgrade reference report both the table
        // and the hero.
        const std::string owner = name() + "." + ch.vikingName;
        ch.fullUpgrade = readAssetRef<UpgradeData>(c, "fullUpgrade", db, owner);
        ch.firerateUpgrade = readAssetRef<UpgradeData>(c, "firerateUpgrade", db, owner);
        ch.strengthUpgrade = readAssetRef<UpgradeData>(c, "strengthUpgrade", db, owner);
        ch.fxScale = jsonGet<float>(c, "fxScale", 1.0f);
        ch.m_unlockedFromStart = jsonGet<bool>(c, "unlockedFromStart", false);
        ch.m_isAd = jsonGet<bool>(c, "isAd", false);
        ch.m_unlockLevel = jsonGet<int>(c, "unlockLevel", 0);
        characters.push_back(std::move(ch));
    }
}

}  // namespace rs
