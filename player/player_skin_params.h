#pragma once
// On a hero body template: where that body's shots leave from, when it is
// not the hero's default shooting point.
#include "engine/scene/clone_map.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class SceneObject;
}

namespace rs {

class PlayerSkinParams : public eng::ComponentT<PlayerSkinParams> {
public:
    eng::Ref<eng::SceneObject> customShootingPos;  // may be empty

    void remapReferences(const eng::CloneMap& map) override { map.remap(customShootingPos); }
};

}  // namespace rs
