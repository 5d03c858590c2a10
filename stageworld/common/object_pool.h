#pragma once
// Recycles copies of a few templates: a fixed number made at once, more when
// every one is in use and the pool may grow, or else the oldest in use taken
// back. Lists keep their room, so taking and giving back allocates nothing.
#include <vector>

#include "engine/scene/object.h"

namespace eng {
class SceneObject;
class Transform;
class World;
}  // namespace eng

namespace sw {

class PooledObject;

class ObjectPool {
public:
    ObjectPool(eng::World& world, std::vector<eng::SceneObject*> models, int size, bool dynamicSize,
               eng::SceneObject* parent);
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    int size = 0;
    bool dynamicSize = false;
    bool recycle = true;
    bool autoDestroy = false;  // flush once the last object in use comes back

    void CreatePool();
    eng::SceneObject* Get(int index);
    eng::SceneObject* Get() { return Get(0); }
    eng::SceneObject* GetRandom();
    void Dismiss(eng::SceneObject& obj);
    void DismissAll();
    void Flush();

    int idleCount() const { return int(m_pooledObjects.size()); }
    int usedCount() const { return int(m_usedObjects.size()); }
    int made() const { return m_made; }
    const std::vector<eng::Ref<eng::SceneObject>>& UsedObjects() const { return m_usedObjects; }
    eng::SceneObject* parent() const { return m_parent.get(); }

private:
    eng::SceneObject* AddToPool(eng::SceneObject& model);
    void prune();

    eng::World& m_world;
    std::vector<eng::SceneObject*> m_models;  // templates live as long as the world
    std::vector<eng::Ref<eng::SceneObject>> m_pooledObjects;
    std::vector<eng::Ref<eng::SceneObject>> m_usedObjects;
    eng::Ref<eng::SceneObject> m_parent;
    int m_made = 0;
};

}  // namespace sw
