#pragma once
// Scripts hold references to objects a scene may have destroyed since.
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"

namespace rs {

// Shows or hides `o` if it still exists.
inline void setShown(const eng::Ref<eng::SceneObject>& o, bool on) {
    if (eng::SceneObject* obj = o.get()) obj->setActive(on);
}

// The same for the object a component sits on.
template <class C>
void setOwnerShown(const eng::Ref<C>& c, bool on) {
    if (C* comp = c.get()) comp->sceneObject().setActive(on);
}

}  // namespace rs
