#pragma once
// An ordered list of behaviours run one after another (a sequence, which
// loops) or all at once (a cluster). Animated behaviours lock the graph while
// their animation plays; ending a locked graph is deferred until the last lock
// is released, and the deferral is used once.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "stageworld/behaviour/entity_behaviour.h"

namespace eng {
class SceneObject;
}

namespace sw {

class EntityBehaviourGraph {
public:
    EntityBehaviourGraph() = default;
    EntityBehaviourGraph(const EntityBehaviourGraph& o);
    EntityBehaviourGraph& operator=(const EntityBehaviourGraph& o);
    virtual ~EntityBehaviourGraph();

    std::string name = "Graph";
    std::vector<std::unique_ptr<EntityBehaviour>> m_behaviours;
    bool m_isSequence = false;
    eng::Signal<bool> onLockChanged;
    std::function<void()> onEndCallback;

    virtual void Setup(eng::SceneObject& entity);
    virtual void Begin();
    virtual void Tick();
    virtual void Next();
    virtual void Pause() { m_isPaused = true; }
    virtual void Resume() { m_isPaused = false; }
    virtual void End(std::function<void()> callback = {});

    eng::SceneObject* entity() const { return m_entity.get(); }
    EntityBehaviour* currentBehaviour() const;
    int currentBehaviourIndex() const { return m_currentBehaviourIndex; }
    bool isSequence() const { return m_isSequence; }
    bool locked() const { return m_locks > 0; }
    int lockCount() const { return m_locks; }
    bool isPaused() const { return m_isPaused; }
    bool endDeferred() const { return m_deferredEnd; }

    // The first behaviour whose type is exactly T, or null.
    template <class T>
    T* GetBehaviour() const {
        for (const auto& b : m_behaviours)
            if (b && isExactly<T>(*b)) return static_cast<T*>(b.get());
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (const auto& b : m_behaviours)
            if (b && isExactly<T>(*b)) out.push_back(static_cast<T*>(b.get()));
        return out;
    }

private:
    template <class T, class B>
    static bool isExactly(const B& b) { return typeid(b) == typeid(T); }

    void onBehaviourLockChanged(bool locked);
    void unsubscribe();
    void endNow();

    eng::Ref<eng::SceneObject> m_entity;
    int m_locks = 0;
    int m_currentBehaviourIndex = -1;
    bool m_isPaused = false;
    bool m_deferredEnd = false;
    std::vector<std::pair<EntityBehaviour*, eng::Signal<int, bool>::Id>> m_subscriptions;
};

}  // namespace sw
