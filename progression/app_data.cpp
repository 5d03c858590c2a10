/*
 * Resolves the shared game assets from JSON and answers boss and hero questions against them.
 * Video unlocks live in the preference store, which onLoad hands over; without it heroes count as
 * not watched and SetAdWatched returns false with a logged error.
 */
#include "progression/app_data.h"

#include "core/asset_refs.h"
#include "engine/services/log.h"
#include "engine/services/prefs.h"

namespace rs {

bool AppData::IsBossLevel(int level) const {
    if (level == 0 || !config) return false;
    const LevelDefinition* def = config->GetLevelDefiniton(level, false);
    return def && def->isBossLevel;
}

bool AppData::IsCharacterUnlocked(int currentLevel, const Assets::Characters& character) const {
    if (character.unlockedFromStart()) return true;
    // Strictly past the unlock level: a hero with unlock level 5 is still locked at level 5 and
    // gets to the video check at 6.
    if (character.unlockLevel() >= currentLevel) return false;
    return !character.isAd() || IsAdWatched(character);
}

bool AppData::IsAdWatched(const Assets::Characters& character) const {
    // A missing key reads as 0, so the hero counts as not watched.
    return prefs_ && prefs_->getInt(AdUnlockKey(character), 0) == 1;
}

bool AppData::SetAdWatched(const Assets::Characters& character) {
    if (!character.isAd()) {
        eng::Log::error("AppData: hero '" + character.vikingName + "' is not unlocked by video");
        return false;
    }
    if (!prefs_) {
        eng::Log::error("AppData: no preference store for the video unlock of '" + character.vikingName + "'");
        return false;
    }
    prefs_->setInt(AdUnlockKey(character), 1);
    prefs_->flush();
    return true;
}

void AppData::read(const eng::Json& f, eng::AssetDb& db) {
    const std::string& n = name();
    assets = readAssetRef<Assets>(f, "assets", db, n);
    config = readAssetRef<Config>(f, "config", db, n);
    data = readAssetRef<GameData>(f, "data", db, n);
    gameTune = readAssetRef<GameTuneData>(f, "gameTune", db, n);
    coins = readAssetRef<IntVariable>(f, "coins", db, n);
    coinsRun = readAssetRef<IntVariable>(f, "coinsRun", db, n);
    energy = readAssetRef<IntVariable>(f, "energy", db, n);
    gems = readAssetRef<IntVariable>(f, "gems", db, n);
}

}  // namespace rs
