#pragma once
// What the stage world loads once per process and its scenes share: the
// configuration, the template table, the animator controllers and the player's
// data, plus the services the host supplies.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/animator_library.h"
#include "stageworld/shell/game_assets.h"
#include "stageworld/shell/game_config.h"
#include "stageworld/shell/game_datas.h"
#include "stageworld/spawn/stage_table.h"

namespace sw {

class HttpClient;

// Counts of the session, for the report.
struct StageStats {
    int pickupsSpawned = 0;
    int pickupsTaken = 0;
    int runsStarted = 0;
    int runsEnded = 0;
    int bossesKilled = 0;
};

struct StageContent {
    GameConfig config;
    GameAssets assets;
    eng::AnimatorLibrary animators;
    std::unique_ptr<GameDatas> datas;
    CurrentStageTable stageTable;
    StageStats stats;
    std::string dataDir;        // data/stageworld
    HttpClient* http = nullptr;  // none: the world runs offline
    std::string systemLocale;    // e.g. "fr_FR.UTF-8"
    std::function<void()> quit;  // the host's way out
};

}  // namespace sw
