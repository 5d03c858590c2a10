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

namespace sw {

class HttpClient;

struct StageContent {
    GameConfig config;
    GameAssets assets;
    eng::AnimatorLibrary animators;
    std::unique_ptr<GameDatas> datas;
    std::string dataDir;        // data/stageworld
    HttpClient* http = nullptr;  // none: the world runs offline
    std::string systemLocale;    // e.g. "fr_FR.UTF-8"
    std::function<void()> quit;  // the host's way out
};

}  // namespace sw
