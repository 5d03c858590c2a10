#pragma once
// Where the play scene puts what a run creates: the spawn lanes and bonus
// spawn points, and one parent each for shots, enemies, effects and money.
// One per play scene; clearing a run empties the groups.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class Transform;
}

namespace sw {

class EntitiesParents : public eng::ComponentT<EntitiesParents> {
public:
    static inline eng::Ref<EntitiesParents> singleton;
    static EntitiesParents* instance() { return singleton.get(); }

    std::vector<eng::Ref<eng::SceneObject>> spawns;
    eng::Ref<eng::SceneObject> rightBonusSpawn, leftBonusSpawn;
    eng::Ref<eng::SceneObject> bulletsParent, enemiesParent, fxParent, moneyParent;

    void onCreate() override;
    void remapReferences(const eng::CloneMap& map) override;

    // The transform of a group, or null when it is missing.
    static eng::Transform* bullets();
    static eng::Transform* enemies();
    static eng::Transform* fx();
    static eng::Transform* money();
    // Every group, for clearing a run.
    std::vector<eng::SceneObject*> groups() const;
};

}  // namespace sw
