#pragma once
// Stand-in for the chest and barrel spawner: its spawning switch and the
// chest notice.
#include "core/standins/enemy_script.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace rs::standin {

class MapEntityManager : public eng::ComponentT<MapEntityManager> {
public:
    eng::Signal<EnemyScript&> onChestDestroyed;
    bool isSpawning = false;
    int clearCount = 0;

    void ResetState() { isSpawning = false; }
    void ClearAll() { ++clearCount; }
    void StartSpawn() { isSpawning = true; }
    void StopSpawn() { isSpawning = false; }
};

}  // namespace rs::standin

namespace rs {
using MapEntityManager = standin::MapEntityManager;
}
