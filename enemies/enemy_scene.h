#pragma once
// Builds the enemy side of the run scene: the wave director with its spawn
// parent and the boss's resting point, the avoidance manager, the exit
// trigger below the play area and the shot destroyers around it, and
// registers the enemy templates of the asset database.
namespace eng {
class AssetDb;
class SceneObject;
class Transform;
class World;
}  // namespace eng

namespace rs {

class AppData;
class AvoidanceManager;
class IntVariable;
class NewEnemyManager;

struct EnemyScene {
    NewEnemyManager* director = nullptr;
    AvoidanceManager* avoidance = nullptr;
};

// Play-area geometry: the view is 7.2 x 12.8 units about the origin in a run.
struct EnemyArea {
    static constexpr float kExitY = -9;         // below the view, where enemies wrap or leave
    static constexpr float kShotBottomY = -9.5f;
    static constexpr float kShotTopY = 13;     // above the spawn line
    static constexpr float kShotSideX = 6.5f;
    static constexpr float kThickness = 2;
    static constexpr float kSpan = 40;
    static constexpr float kBossRestY = 3.5f;
};

// Call before creating the GameManager's object: the director must subscribe
// to its own death notice before the run controller does.
EnemyScene buildEnemyScene(eng::World& world, const eng::AssetDb& db, eng::Transform* parent, AppData* appData,
                           IntVariable* currentLevel);

}  // namespace rs
