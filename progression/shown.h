#pragma once
// Scripts hold references to objects a scene may have destroyed since.
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"

namespace rs {

// Shows or hides `o` if it still exists.
inline void setShown(const eng::Ref<eng::SceneObject>& o, bool on) {
    if (eng::SceneObject* obj = o.get()) obj->setActive(on);
}

}  // namespace rs
