/*
 * Keeps an object's activity in the hierarchy, its scene and its template flag in step with its
 * parent, and triggers component hooks when its activity changes. setActive and onParentChanged
 * both end in refreshActive, which recomputes this object and walks down to its children. attach
 * hands a new component to the world and, on an active object, begins its lifecycle at once.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/scene_changes.h"
#include "engine/scene/world.h"

namespace eng {

SceneObject::SceneObject(World& world, std::string name) : world_(&world), transform_(*this) {
    name_ = std::move(name);
}

SceneObject::~SceneObject() {
    // Components go first: their destructors may still look at the object.
    components_.clear();
}

Scene* SceneObject::scene() const { return scene_; }

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive();
}

void SceneObject::refreshActive() {
    const SceneObject* p = parentObject();
    bool should = activeSelf_ && (!p || p->activeInHierarchy_);
    // Children depend only on this result, so an unchanged value ends the walk here. A child with
    // activeSelf_ true under an inactive parent gives false.
    if (should == activeInHierarchy_) return;
    activeInHierarchy_ = should;
    for (auto& c : components_)
        if (c->mattersToPhysics()) {
            SceneChanges::note();
            break;
        }
    if (should) world_->activate(*this);
    else world_->deactivate(*this);
    // Hooks may have flipped this object again or reparented children: walk a
    // snapshot, kept on a scratch stack the world reuses so nothing allocates.
    std::vector<Transform*>& scratch = world_->activationScratch_;
    size_t begin = scratch.size();
    scratch.insert(scratch.end(), transform_.children().begin(), transform_.children().end());
    // Indices, not iterators: nested calls append past end, which may reallocate, and trim back to
    // their own begin.
    size_t end = scratch.size();
    for (size_t i = begin; i < end; ++i) scratch[i]->sceneObject().refreshActive();
    scratch.resize(begin);
}

void SceneObject::attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    if (ref.mattersToPhysics()) SceneChanges::note();
    world_->registerComponent(ref);
    if (World::changesOwners(ref)) world_->ownersChanged(*this);
    if (activeInHierarchy_) {
        ref.created_ = true;
        ref.onCreate();
        // onCreate may have disabled the component or switched the object off, so the state is
        // read again.
        if (ref.enabled_ && activeInHierarchy_ && !ref.destroyed_) world_->enableComponent(ref);
    }
}

void SceneObject::removeComponent(Component& c) { world_->destroy(c); }

void SceneObject::setSceneRecursive(Scene* s) {
    scene_ = s;
    for (Transform* c : transform_.children()) c->sceneObject().setSceneRecursive(s);
}

void SceneObject::onParentChanged() {
    world_->ownersChanged(*this);
    if (SceneObject* p = parentObject()) {
        if (p->scene_ != scene_) setSceneRecursive(p->scene_);
        if (p->isTemplate_ != isTemplate_) world_->markTemplate(*this, p->isTemplate_);
    }
    // Done last, so hooks run by the activation see the new scene and template flag.
    refreshActive();
}

}  // namespace eng
