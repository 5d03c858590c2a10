#pragma once
// Leaves an object where the shot ended (under the shot's parent). The
// object goes again after `lifetime` seconds when that is set.
#include "engine/scene/component.h"

namespace eng {
class SceneObject;
}

namespace rs {

class BulletOnDestroySpawn : public eng::ComponentT<BulletOnDestroySpawn> {
public:
    const eng::SceneObject* spawnedObject = nullptr;  // template
    float lifetime = 0;                               // 0: the object stays

    void onStart() override;
};

}  // namespace rs
