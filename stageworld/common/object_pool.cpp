/*
 * Hands out copies of template objects and takes them back, moving references between an idle list
 * and a used list. Get takes from the idle list, else grows, else recycles the longest-used
 * object; Dismiss is the way back. Used objects are appended, so the front of that list is the
 * oldest. Copies with a PooledObject component carry a pointer to their pool, which is cleared
 * before the pool lets go of them.
 */
#include "stageworld/common/object_pool.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/random.h"
#include "stageworld/common/pooled_object.h"

namespace sw {

void PooledObject::AskToDismiss() {
    if (m_pool) m_pool->Dismiss(sceneObject());
    else sceneObject().setActive(false);
}

ObjectPool::ObjectPool(eng::World& world, std::vector<eng::SceneObject*> models, int size_, bool dynamic,
                       eng::SceneObject* parent)
    : dynamicSize(dynamic), m_world(world), m_models(std::move(models)), m_parent(parent) {
    // Null models go first, because the size below is raised to the model count and CreatePool
    // dereferences each one. With three models and a size of 2, three copies are made, one of
    // each.
    std::erase(m_models, nullptr);
    recycle = true;
    size = std::max(int(m_models.size()), size_);
    CreatePool();
}

ObjectPool::~ObjectPool() {
    // Objects that outlive their pool no longer ask it for anything.
    for (auto* list : {&m_pooledObjects, &m_usedObjects})
        for (auto& r : *list)
            if (eng::SceneObject* o = r.get())
                if (PooledObject* p = o->getComponent<PooledObject>()) p->m_pool = nullptr;
}

void ObjectPool::CreatePool() {
    m_usedObjects.clear();
    m_pooledObjects.clear();
    // Room for twice the starting size in both lists, which leaves space for some growth before
    // they reallocate.
    m_pooledObjects.reserve(size_t(size) * 2);
    m_usedObjects.reserve(size_t(size) * 2);
    if (m_models.empty()) return;
    // Models are taken in turn: two models and a size of 5 give three copies of the first and two
    // of the second.
    for (int i = 0; i < size; ++i) AddToPool(*m_models[size_t(i) % m_models.size()]);
}

// The new copy goes to the back of the idle list, inactive; Get relies on that position when it
// grows the pool.
eng::SceneObject* ObjectPool::AddToPool(eng::SceneObject& model) {
    eng::SceneObject* parent = m_parent.get();
    eng::SceneObject& copy = m_world.instantiate(model, parent ? &parent->transform() : nullptr);
    copy.setActive(false);
    if (PooledObject* p = copy.getComponent<PooledObject>()) p->m_pool = this;
    m_pooledObjects.emplace_back(&copy);
    ++m_made;
    return &copy;
}

// Pooled objects can be destroyed from elsewhere, so dead references and objects already marked
// for destruction are dropped before a list is used.
void ObjectPool::prune() {
    auto gone = [](const eng::Ref<eng::SceneObject>& r) { return !r || r->isPendingDestroy(); };
    std::erase_if(m_pooledObjects, gone);
    std::erase_if(m_usedObjects, gone);
}

// The index counts into the idle list, not into the models. An index outside that list falls
// through to growing or recycling, and null comes back when neither is possible.
eng::SceneObject* ObjectPool::Get(int index) {
    prune();
    eng::SceneObject* obj = nullptr;
    if (index >= 0 && index < int(m_pooledObjects.size())) {
        obj = m_pooledObjects[size_t(index)].get();
        m_pooledObjects.erase(m_pooledObjects.begin() + index);
    } else if (dynamicSize && !m_models.empty()) {
        const int pick = m_models.size() > 1 ? m_world.random().gameplay.range(0, int(m_models.size())) : 0;
        obj = AddToPool(*m_models[size_t(pick)]);
        // AddToPool has just put this copy at the back of the idle list; it is taken off again
        // because it goes straight into use.
        m_pooledObjects.pop_back();
    } else if (recycle && !m_usedObjects.empty()) {
        eng::SceneObject* oldest = m_usedObjects.front().get();
        // Going through Dismiss lets the object hear OnDismiss before it is admitted again. That
        // also puts it on the idle list, so it is removed there to keep it from being in both
        // lists.
        Dismiss(*oldest);
        obj = oldest;
        std::erase_if(m_pooledObjects, [oldest](const eng::Ref<eng::SceneObject>& r) { return r.get() == oldest; });
    } else {
        return nullptr;
    }
    m_usedObjects.emplace_back(obj);
    // A PooledObject gets OnAdmit and is not activated by the pool, so its OnAdmit must do that
    // itself. The count passed is what is left idle after this object was taken.
    if (PooledObject* p = obj->getComponent<PooledObject>()) {
        p->m_pool = this;
        p->OnAdmit(float(index), float(m_pooledObjects.size()));
    } else {
        obj->setActive(true);
    }
    return obj;
}

eng::SceneObject* ObjectPool::GetRandom() {
    prune();
    const int idle = int(m_pooledObjects.size());
    // With nothing idle, index 0 sends Get on to growing or recycling.
    return Get(idle > 0 ? m_world.random().gameplay.range(0, idle) : 0);
}

void ObjectPool::Dismiss(eng::SceneObject& obj) {
    auto it = std::find_if(m_usedObjects.begin(), m_usedObjects.end(),
                           [&obj](const eng::Ref<eng::SceneObject>& r) { return r.get() == &obj; });
    // Only an object found in the used list moves to the idle one, so a second Dismiss cannot list
    // it twice, though it still hears OnDismiss or is deactivated.
    if (it != m_usedObjects.end()) {
        m_usedObjects.erase(it);
        m_pooledObjects.emplace_back(&obj);
    }
    if (PooledObject* p = obj.getComponent<PooledObject>()) p->OnDismiss();
    else obj.setActive(false);
    if (m_usedObjects.empty() && autoDestroy) Flush();
}

void ObjectPool::DismissAll() {
    prune();
    // Looks at the front afresh each round, since Dismiss changes the list and its callbacks may
    // too.
    while (!m_usedObjects.empty()) {
        eng::SceneObject* o = m_usedObjects.front().get();
        if (!o) {
            m_usedObjects.erase(m_usedObjects.begin());
            continue;
        }
        Dismiss(*o);
    }
}

void ObjectPool::Flush() {
    for (auto* list : {&m_pooledObjects, &m_usedObjects}) {
        for (auto& r : *list)
            if (eng::SceneObject* o = r.get()) {
                // Detached before destruction, so a late AskToDismiss does not come back to this
                // pool.
                if (PooledObject* p = o->getComponent<PooledObject>()) p->m_pool = nullptr;
                m_world.destroy(*o);
            }
        list->clear();
    }
}

}  // namespace sw
