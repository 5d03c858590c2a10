/*
 * Passes enable changes to the world and routines to its scheduler, depending on the owner's
 * state.
 */
#include "engine/scene/component.h"

#include "engine/routine/scheduler.h"
#include "engine/scene/scene_changes.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace eng {

// Owner, sequence and lifecycle flags keep their defaults, so a copy starts unattached and
// uncreated even when its source is running.
Component::Component(const Component& o)
    : Object(o), hookMask_(o.hookMask_), physicsRole_(o.physicsRole_), enabled_(o.enabled_) {}

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Noted ahead of the early return, so a change on an inactive object counts too.
    if (mattersToPhysics()) SceneChanges::note();
    // Here only the flag changes; neither world call is made.
    if (!owner_ || !owner_->activeInHierarchy() || !created_ || destroyed_) return;
    if (enabled) world().enableComponent(*this);
    else world().disableComponent(*this);
}

RoutineHandle Component::startRoutine(Task task) {
    if (!owner_ || !owner_->activeInHierarchy() || destroyed_) return {};  // inactive objects run no routines
    return world().routines().start(this, std::move(task));
}

void Component::stopRoutine(RoutineHandle& handle) {
    if (owner_) world().routines().stop(handle);
    // Cleared even without an owner, so the caller's handle always ends invalid.
    handle = {};
}

void Component::stopAllRoutines() {
    if (owner_) world().routines().stopAllOf(this);
}

}  // namespace eng
