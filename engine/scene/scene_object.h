#pragma once
// A node of a scene: name, tag, layer, active state, a transform and components.
#include <memory>
#include <typeinfo>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/tag.h"
#include "engine/scene/transform.h"

namespace eng {

class World;
class Scene;

class SceneObject : public Object {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;

    World& world() const { return *world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const;

    Tag tag() const { return tag_; }
    void setTag(Tag t) { tag_ = t; }
    void setTag(std::string_view t) { tag_ = Tag(t); }
    bool compareTag(Tag t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool isPendingDestroy() const { return pendingDestroy_; }
    bool isParked() const { return parked_; }
    // Its place among the world's objects: creation order, as scans meet them.
    size_t worldOrder() const { return storageIndex_; }
    bool isTemplate() const { return isTemplate_; }

    // Components. addComponent on an active object runs onCreate and onEnable at once.
    // Queries still find objects and components destroyed this frame: the
    // destruction takes effect at the end of the frame.
    template <class T, class... A>
    T& addComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        // Taken before the move empties c. The component stays at the same heap address, so the
        // reference remains good. Its hooks may run inside attach(), so values they need must come
        // through the constructor arguments, not be set on the returned reference.
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    void removeComponent(Component& c);  // deferred to the end of the frame
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // The object's first component whose type is exactly T (no subclasses).
    template <class T>
    T* getComponentExact() const {
        for (auto& c : components_) {
            const Component& component = *c;
            if (typeid(component) == typeid(T)) return static_cast<T*>(c.get());
        }
        return nullptr;
    }
    template <class T>
    void getComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    // Self first, then each parent up to the root.
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o; o = o->parentObject())
            if (includeInactive || o->activeInHierarchy())
                if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    // Depth-first, self first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->sceneObject().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        getComponents<T>(out);
        for (Transform* c : transform_.children())
            c->sceneObject().getComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        getComponentsInChildren<T>(out, includeInactive);
        return out;
    }

    SceneObject* parentObject() const {
        return transform_.parent() ? &transform_.parent()->sceneObject() : nullptr;
    }

private:
    friend class World;
    friend class Transform;
    friend class Component;
    void attach(std::unique_ptr<Component> c);
    void onParentChanged();
    void setSceneRecursive(Scene* s);
    void refreshActive();

    World* world_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    Tag tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool pendingDestroy_ = false;
    bool isTemplate_ = false;
    bool parked_ = false;  // held by a pool: see World::park
    bool parking_ = false;  // queued to be parked by the destroy pass
    bool persistent_ = false;
    size_t storageIndex_ = 0;
};

// Here, where the object is complete, so hot loops can inline it.
inline bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

}  // namespace eng
