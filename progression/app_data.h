#pragma once
// The game-wide data: the configuration, the hero table, the player data,
// the tuning and the currencies, and the two answers the menus and formulas
// need from them: is a level a boss level, is a hero unlocked.
#include <string>

#include "core/assets.h"
#include "core/config.h"
#include "core/int_variable.h"
#include "engine/assets/asset.h"
#include "progression/game_data.h"
#include "sdk/tuning/game_tune_data.h"

namespace eng {
class Prefs;
}

namespace rs {

class AppData : public eng::Asset {
public:
    // Hero vikingName + this: 1 once the hero's rewarded video was watched.
    static constexpr const char* kAdUnlockSuffix = "_ad";

    Assets* assets = nullptr;
    Config* config = nullptr;
    GameData* data = nullptr;
    GameTuneData* gameTune = nullptr;
    IntVariable* coins = nullptr;
    IntVariable* coinsRun = nullptr;  // gathered in the current run
    IntVariable* energy = nullptr;
    IntVariable* gems = nullptr;

    // False for level 0 (and any level without a definition); else the
    // definition's boss flag, through the configuration's level lookup.
    bool IsBossLevel(int level) const;
    // Unlocked from the start; or, once its unlock level has been passed
    // (unlock level below the current level), unlocked outright, or for an
    // advert hero only when its video was watched.
    bool IsCharacterUnlocked(int currentLevel, const Assets::Characters& character) const;

    static std::string AdUnlockKey(const Assets::Characters& character) {
        return character.vikingName + kAdUnlockSuffix;
    }
    // The video key holds exactly 1.
    bool IsAdWatched(const Assets::Characters& character) const;
    // Called on a watched video's success: stores 1 under the hero's key and
    // flushes, so a paid unlock survives the game being killed right after.
    // Refused (false) for a hero that is not unlocked by video.
    bool SetAdWatched(const Assets::Characters& character);

    void read(const eng::Json& fields, eng::AssetDb& db) override;
    void onLoad(eng::AssetContext& ctx) override { prefs_ = ctx.prefs; }

private:
    eng::Prefs* prefs_ = nullptr;
};

}  // namespace rs
