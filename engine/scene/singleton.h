#pragma once
// Scene singletons: the first instance claims a static handle when created; a
// second live instance destroys its own scene object. The handle is never
// cleared by hand; it reads empty once its object has been destroyed, so a
// later instance (after a scene reload) can claim it again.
//
//   struct Events : eng::ComponentT<Events> {
//       static inline eng::Ref<Events> singleton;
//       void onCreate() override { if (!eng::claimSingleton(singleton, *this)) return; ... }
//   };
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace eng {

template <class T>
bool claimSingleton(Ref<T>& instance, T& self) {
    T* current = instance.get();
    if (current && current != &self && !current->isPendingDestroy()) {
        self.world().destroy(self.sceneObject());
        return false;
    }
    instance = Ref<T>(&self);
    return true;
}

}  // namespace eng
