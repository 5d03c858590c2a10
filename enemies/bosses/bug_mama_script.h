#pragma once
// The brood mother: when its clip calls DeployChildreen it drops a bug at
// each of its brood points; the young count as ordinary enemies.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace rs {

class NewEnemyManager;

class BugMamaScript : public eng::ComponentT<BugMamaScript> {
public:
    static constexpr float kScatter = 0.2f;  // units either way on x and y

    eng::Ref<NewEnemyManager> enemyManager;
    const eng::SceneObject* childPrefab = nullptr;
    std::vector<eng::Ref<eng::SceneObject>> childreenPositions;

    void onCreate() override;
    void remapReferences(const eng::CloneMap& map) override;

    void DeployChildreen();
};

}  // namespace rs
