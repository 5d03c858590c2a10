#pragma once
// Stand-in for the wave director: its spawning switch, the death notice, the
// timer pause test and whether the current level is a boss level. It spawns
// nothing and never completes a level by itself.
#include <functional>

#include "core/config.h"
#include "core/int_variable.h"
#include "core/standins/enemy_script.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace rs::standin {

class NewEnemyManager : public eng::ComponentT<NewEnemyManager> {
public:
    Config* config = nullptr;
    IntVariable* currentLevel = nullptr;
    eng::Signal<EnemyScript&> onEnemyDied;
    std::function<bool()> isTimerPaused;
    int wavesDone = -1;
    bool isSpawning = false;
    int clearCount = 0;

    void ResetState() {
        wavesDone = -1;
        isSpawning = false;
    }
    // Answers whether the current level is a boss level.
    bool StartSpawn() {
        isSpawning = true;
        const int level = currentLevel ? currentLevel->Value : 0;
        const LevelDefinition* def = config ? config->GetLevelDefiniton(level, false) : nullptr;
        return level != 0 && def && def->isBossLevel;
    }
    void StopSpawn() { isSpawning = false; }
    void ClearEnemies() { ++clearCount; }
    void HammerHitAllEnemies() {}
};

}  // namespace rs::standin

namespace rs {
using NewEnemyManager = standin::NewEnemyManager;
}
