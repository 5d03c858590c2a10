/*
 * Brings the core's data in by registering types, declaring files and then finishing the load, in
 * that order.
 */
#include "core/core_data.h"

#include "core/core_asset_types.h"
#include "engine/assets/asset_db.h"
#include "enemies/bosses/boss_animators.h"
#include "enemies/enemy_animators.h"

namespace rs {

bool addCoreDataFiles(eng::AssetDb& db, const std::string& dataDir) {
    bool ok = db.loadFile(dataDir + "/config.json");
    // The load stands left of && so that it runs even after an earlier failure; with ok first, a
    // missing config.json would skip the remaining files.
    ok = db.loadFile(dataDir + "/levels.json") && ok;
    ok = db.loadFile(dataDir + "/heroes.json") && ok;
    ok = db.loadDirectory(dataDir + "/assets") && ok;
    ok = loadEnemyAnimators(dataDir + "/animators") && ok;
    ok = loadBossAnimators(dataDir + "/animators") && ok;
    return ok;
}

bool loadCoreData(eng::AssetDb& db, const std::string& dataDir, eng::Prefs* prefs, eng::Clock* clock) {
    registerCoreAssetTypes(db);
    bool ok = addCoreDataFiles(db, dataDir);
    db.finishLoading(prefs, clock);
    return ok;
}

}  // namespace rs
