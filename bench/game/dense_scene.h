#pragma once
// The dense fight of the frame and drawing benchmarks: 1,000 hero shots in
// flight from the main weapon's pool, 300 enemy shots, 80 enemies from the
// wave director and 200 pickups from the power-up manager, held steady by
// refill() between timed frames. See frame_bench.cpp and BENCHMARKS.md.
#include <string>
#include <vector>

#include "bench/game/run_world.h"
#include "engine/math/vec.h"
#include "engine/scene/object.h"
#include "engine/services/random.h"

namespace eng {
class SceneObject;
class Transform;
}  // namespace eng

namespace rs {
class EnemyScript;
class MainWeaponScript;
class NewEnemyManager;
class PlayerScript;
class PowerUpData;
class PowerUpManager;
}  // namespace rs

namespace rs::bench {

constexpr int kWarmUpFrames = 240;  // pools, tween slots and contact buffers reach their size

class DenseScene {
public:
    // `withShooters`: the four shooting kinds join the four melee ones.
    DenseScene(RunWorld& run, bool withShooters);

    // Replaces what left the field: new things enter at the edge they come from.
    void refill(bool anywhere = false);

    int playerShots() const;
    int enemyShots() const;
    int enemies() const;
    int pickups() const;

private:
    void firePlayerShot(eng::Vec3 at);
    void fireEnemyShot(eng::Vec3 at);
    void trimEnemyShots();

    RunWorld& run_;
    eng::Random rng_;  // the layout's own stream: the world's draws stay the game's
    PlayerScript* player_ = nullptr;
    MainWeaponScript* weapon_ = nullptr;
    NewEnemyManager* director_ = nullptr;
    PowerUpManager* powerUps_ = nullptr;
    eng::Transform* enemyShotParent_ = nullptr;
    std::vector<eng::Ref<EnemyScript>> enemies_;
    std::vector<const eng::SceneObject*> enemyShotTemplates_;
    std::vector<PowerUpData*> pickupKinds_;
    size_t shotKind_ = 0;
};

// Level 1 started with a finger held down, the dense scene laid over it and
// kWarmUpFrames frames run, each followed by a refill.
struct DenseRun {
    RunWorld run;
    DenseScene dense;
    explicit DenseRun(bool withShooters);
};

}  // namespace rs::bench
