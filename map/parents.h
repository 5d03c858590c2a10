#pragma once
// The scene's parent registry: where map-bound objects and enemy shots live.
// Children of `movableEntities` are carried down with the scrolling ground;
// every enemy shot is created under `enemyBullets`. Reached as
// Parents::instance; the first one created wins, a second destroys its object.
#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "util/simple_pool.h"

namespace eng {
class Transform;
class World;
}  // namespace eng

namespace rs {

class Parents : public eng::ComponentT<Parents> {
public:
    static inline eng::Ref<Parents> instance;

    // Both point at children of this component's own object, so they live
    // exactly as long as the registry.
    eng::Transform* movableEntities = nullptr;
    eng::Transform* enemyBullets = nullptr;

    // Ended enemy shots waiting to be fired again, one pool per shot template
    // (enemies/enemy_shot_pool.h). Kept here, off the pool registry, so they
    // appear in no report. A copy starts empty.
    struct ShotPools {
        std::map<std::string, SimplePool<eng::SceneObject>, std::less<>> byTemplate;
        ShotPools() = default;
        ShotPools(const ShotPools&) {}
        ShotPools& operator=(const ShotPools&) { return *this; }
    };
    ShotPools enemyShotPools;

    // A "Parents" object under `parent` with its two holders, wired before any
    // hook runs (so it can be built inside an inactive scene root).
    static Parents& Create(eng::World& world, eng::Transform* parent = nullptr);

    void onCreate() override;
};

}  // namespace rs
