#pragma once
// Flips objects on or off when the enemy beside it dies (a broken shield, a
// dropped torch).
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class SceneObject;
}

namespace rs {

class EnemyOnDeathToggle : public eng::ComponentT<EnemyOnDeathToggle> {
public:
    std::vector<eng::Ref<eng::SceneObject>> toggledObject;

    void onCreate() override;
    void remapReferences(const eng::CloneMap& map) override;
};

}  // namespace rs
