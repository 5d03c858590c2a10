/*
 * Copies the enemy manager's counters into the report and counts the living enemies itself.
 */
#include "enemies/enemy_report.h"

#include "enemies/enemy_script.h"
#include "enemies/new_enemy_manager.h"
#include "enemies/run_links.h"

namespace rs {

void fillEnemyReport(eng::Json& run) {
    const NewEnemyManager* em = runEnemyManager();
    if (!em) {
        // Written as nulls, so the report has the same five keys with or without a run.
        for (const char* k : {"enemiesSpawned", "enemiesKilled", "enemiesAlive", "wavesDone", "wavesLeft"})
            run[k] = nullptr;
        return;
    }
    int alive = 0;
    // The list can still hold dead enemies or empty references; neither is counted.
    for (const auto& ref : em->aliveEnemies)
        if (const EnemyScript* e = ref.get(); e && !e->isDead) ++alive;
    run["enemiesSpawned"] = em->enemiesSpawned;
    run["enemiesKilled"] = em->enemiesKilled;
    run["enemiesAlive"] = alive;
    run["wavesDone"] = em->wavesDone;
    run["wavesLeft"] = em->wavesLeft;
}

}  // namespace rs
