#pragma once
// Leaves something behind where the enemy beside it dies, under the same
// parent (a bug that bursts into smaller ones, a dropped shield).
#include "engine/scene/component.h"

namespace eng {
class SceneObject;
}

namespace rs {

class EnemyOnDestroySpawn : public eng::ComponentT<EnemyOnDestroySpawn> {
public:
    const eng::SceneObject* spawnedObject = nullptr;  // template

    void onCreate() override;
};

}  // namespace rs
