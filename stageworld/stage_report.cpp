#include "stageworld/stage_report.h"

#include "engine/scene/world.h"
#include "stageworld/enemies/a_boss.h"
#include "stageworld/player/player.h"
#include "stageworld/shell/application_manager.h"
#include "stageworld/shell/main_scene_manager.h"

namespace sw {

using eng::Json;

eng::Json stageReport(eng::World& world, const StageContent& content, const SessionCounters& counters) {
    Json out = Json::object();
    const GameDatas& d = *content.datas;
    out["stage"] = d.level() + 1;
    out["level"] = d.level();
    out["wave"] = 0;
    ABoss* boss = world.findFirst<ABoss>();
    if (boss) {
        out["boss"] = {{"name", boss->sceneObject().name()},
                       {"arrived", boss->arrived()},
                       {"phase", boss->currentPhase()},
                       {"phases", boss->phases().size()},
                       {"life", boss->life()},
                       {"maxLife", boss->maxLife()},
                       {"dead", boss->isDead()}};
    } else {
        out["boss"] = nullptr;
    }
    const MainSceneManager* scene = MainSceneManager::current.get();
    const Player* p = scene ? scene->player() : nullptr;
    out["score"] = p ? p->score() : 0;
    out["coins"] = d.coins();
    out["diamonds"] = d.diamonds();
    out["runCoins"] = p ? p->coins() : 0;
    out["runDiamonds"] = p ? p->diamonds : 0;
    out["playing"] = scene && scene->gamePlaying();
    out["runs"] = counters.runs;
    out["bestScore"] = d.bestScore();
    out["save"] = const_cast<StageContent&>(content).datas->storage().describe();
    out["saveWrites"] = d.saveWrites();
    const ApplicationManager* app = ApplicationManager::instance();
    out["scene"] = app ? app->currentScene() : std::string();
    out["utcInitialized"] = app && app->utcInitialized();
    out["consecutiveDays"] = d.consecutiveDaysLaunches();
    return out;
}

}  // namespace sw
