#pragma once
// Behaviour attached to a scene object. Derive through ComponentT<Derived> (or
// ComponentT<Derived, Base> below another component) so copies and the hook
// mask are generated. Hooks are called by the world in the order described
// in engine/README.md; override only those you need.
#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/scene/object.h"

namespace eng {

class SceneObject;
class Transform;
class World;
class Collider2D;
class Task;
class CloneMap;
struct RoutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool valid() const { return index != 0; }
};

enum Hook : uint32_t {
    kHookUpdate = 1u << 0,
    kHookPhysicsStep = 1u << 1,
    kHookLateUpdate = 1u << 2,
    kHookTriggerEnter = 1u << 3,
    kHookTriggerStay = 1u << 4,
    kHookTriggerExit = 1u << 5,
    kHookTrigger = kHookTriggerEnter | kHookTriggerStay | kHookTriggerExit,
};

// What a component is to the trigger physics, so the owner lookups need no casts.
enum class PhysicsRole : uint8_t { None, Body, Collider };

class Component : public Object {
public:
    Component() = default;
    Component(const Component& o);
    ~Component() override;

    SceneObject& sceneObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    inline bool isActiveAndEnabled() const;  // defined in scene_object.h
    bool isPendingDestroy() const { return pendingDestroy_; }

    // Lifecycle. onCreate runs once, when the object is first active (inside
    // instantiate for an active template); onStart runs once, before the first
    // update or physics step, after the creator had the chance to configure.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onPhysicsStep() {}
    virtual void onLateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // Trigger contacts, on each physics step. `other` is the other collider.
    virtual void onTriggerEnter(Collider2D& /*other*/) {}
    virtual void onTriggerStay(Collider2D& /*other*/) {}
    virtual void onTriggerExit(Collider2D& /*other*/) {}

    // Deep copy for templates and clones. References into the copied tree are
    // remapped by remapReferences once the whole tree exists.
    virtual std::unique_ptr<Component> clone() const = 0;
    virtual void remapReferences(const CloneMap& /*map*/) {}

    // Routines owned by this component; they stop when its object is
    // deactivated or destroyed.
    RoutineHandle startRoutine(Task task);
    void stopRoutine(RoutineHandle& handle);
    void stopAllRoutines();

    uint32_t hookMask() const { return hookMask_; }
    PhysicsRole physicsRole() const { return physicsRole_; }
    // A collider, a body or a trigger listener: what the trigger dispatch
    // looks at (see SceneChanges).
    bool mattersToPhysics() const { return physicsRole_ != PhysicsRole::None || (hookMask_ & kHookTrigger); }
    uint64_t sequence() const { return sequence_; }
    bool created() const { return created_; }
    bool started() const { return started_; }

protected:
    void setHookMask(uint32_t m) { hookMask_ = m; }
    void setPhysicsRole(PhysicsRole r) { physicsRole_ = r; }

private:
    friend class SceneObject;
    friend class World;
    SceneObject* owner_ = nullptr;
    uint64_t sequence_ = 0;  // creation order, the order hooks run in
    uint32_t hookMask_ = 0;
    PhysicsRole physicsRole_ = PhysicsRole::None;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool pendingDestroy_ = false;
    bool destroyed_ = false;
};

namespace detail {
template <class D>
constexpr uint32_t hookMaskOf() {
    uint32_t m = 0;
    if constexpr (!std::is_same_v<decltype(&D::onUpdate), void (Component::*)()>) m |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&D::onPhysicsStep), void (Component::*)()>) m |= kHookPhysicsStep;
    if constexpr (!std::is_same_v<decltype(&D::onLateUpdate), void (Component::*)()>) m |= kHookLateUpdate;
    using TriggerHook = void (Component::*)(Collider2D&);
    if constexpr (!std::is_same_v<decltype(&D::onTriggerEnter), TriggerHook>) m |= kHookTriggerEnter;
    if constexpr (!std::is_same_v<decltype(&D::onTriggerStay), TriggerHook>) m |= kHookTriggerStay;
    if constexpr (!std::is_same_v<decltype(&D::onTriggerExit), TriggerHook>) m |= kHookTriggerExit;
    return m;
}
}  // namespace detail

template <class Derived, class Base = Component>
class ComponentT : public Base {
public:
    ComponentT() { this->setHookMask(detail::hookMaskOf<Derived>()); }
    ComponentT(const ComponentT& o) : Base(o) { this->setHookMask(detail::hookMaskOf<Derived>()); }
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace eng
