/*
 * Loads the core's data in a fixed order: types are registered, files declared, loading finished,
 * and only then is the stored level checked against the level table.
 */
#include "core/core_data.h"

#include "core/config.h"
#include "core/core_asset_types.h"
#include "core/int_variable.h"
#include "engine/assets/asset_db.h"
#include "engine/services/log.h"
#include "enemies/bosses/boss_animators.h"
#include "enemies/enemy_animators.h"

namespace rs {

bool addCoreDataFiles(eng::AssetDb& db, const std::string& dataDir) {
    bool ok = db.loadFile(dataDir + "/config.json");
    // The load stands left of the && so that it runs even after an earlier failure, while ok still
    // remembers that failure.
    ok = db.loadFile(dataDir + "/levels.json") && ok;
    ok = db.loadFile(dataDir + "/heroes.json") && ok;
    ok = db.loadDirectory(dataDir + "/assets") && ok;
    ok = loadEnemyAnimators(dataDir + "/animators") && ok;
    ok = loadBossAnimators(dataDir + "/animators") && ok;
    return ok;
}

namespace {

// A stored level past the level table (a damaged store, or a table that
// shrank in an update) plays the last level; levels stop advancing there.
void clampStoredLevel(const eng::AssetDb& db) {
    auto* level = db.get<IntVariable>("currentLevel");
    const auto* config = db.get<Config>("config");
    if (!level || !config || config->levelConfig.levelDefinitions.empty()) return;
    const int last = static_cast<int>(config->levelConfig.levelDefinitions.size());
    // With 50 definitions a stored 60 becomes 50, while 50 and below stay as they are.
    if (level->Value <= last) return;
    eng::Log::warn("Value asset 'currentLevel': stored " + std::to_string(level->Value) + " is past the last level " +
                   std::to_string(last) + "; read as " + std::to_string(last));
    level->Value = last;
    level->m_CurrentValue = last;
}

}  // namespace

bool loadCoreData(eng::AssetDb& db, const std::string& dataDir, eng::Prefs* prefs, eng::Clock* clock) {
    registerCoreAssetTypes(db);
    bool ok = addCoreDataFiles(db, dataDir);
    db.finishLoading(prefs, clock);
    // Has to follow finishLoading: before it, neither the config's level list nor the stored value
    // has been read.
    clampStoredLevel(db);
    return ok;
}

}  // namespace rs
