#pragma once
// Small helpers the hazard sequences share.
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"

namespace eng {
class ParticleSystem;
}

namespace rs::hazard {

// Switches an optional object, only when its state has to change.
inline void setActive(const eng::Ref<eng::SceneObject>& object, bool active) {
    if (eng::SceneObject* o = object.get(); o && o->activeSelf() != active) o->setActive(active);
}

inline bool isActive(const eng::Ref<eng::SceneObject>& object) {
    eng::SceneObject* o = object.get();
    return o && o->activeInHierarchy();
}

// Plays an effect once, with its children: looping off everywhere first.
void playOnce(eng::ParticleSystem& effect);

}  // namespace rs::hazard
