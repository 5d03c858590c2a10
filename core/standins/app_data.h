/*
 * Gathers the game-wide assets behind one object by resolving eight named references when its JSON
 * record is read. The pointers are null until read has run, so nothing may use them earlier. They
 * are plain pointers that this class never frees, and it keeps no copies of the values behind
 * them.
 */
#pragma once
// Stand-in for the game-wide data: the bundle of configuration, hero table,
// player data, tuning and the currency value assets.
#include "core/asset_refs.h"
#include "core/assets.h"
#include "core/config.h"
#include "core/int_variable.h"
#include "core/standins/game_data.h"
#include "core/standins/game_tune_data.h"
#include "engine/assets/asset.h"

namespace rs::standin {

class AppData : public eng::Asset {
public:
    Assets* assets = nullptr;
    Config* config = nullptr;
    GameData* data = nullptr;
    GameTuneData* gameTune = nullptr;
    IntVariable* coins = nullptr;
    IntVariable* coinsRun = nullptr;
    IntVariable* energy = nullptr;
    IntVariable* gems = nullptr;

    void read(const eng::Json& f, eng::AssetDb& db) override {
        // The asset's own name goes into each lookup along with the field's key.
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
};

}  // namespace rs::standin

namespace rs {
using AppData = standin::AppData;
}
