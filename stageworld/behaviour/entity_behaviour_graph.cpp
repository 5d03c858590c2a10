/*
 * Runs a set of behaviours as a looping sequence or all together, and counts the locks they hold.
 * Setup hands each behaviour its index and subscribes to its lock signal, so it has to precede
 * Begin. Begin, Tick and End then reach either the current step or the whole set, and Next moves a
 * sequence on. An End asked for while locks are held is stored, and the release of the last lock
 * carries it out.
 */
#include "stageworld/behaviour/entity_behaviour_graph.h"

#include "engine/scene/scene_object.h"
#include "engine/services/log.h"

namespace sw {

EntityBehaviourGraph::EntityBehaviourGraph(const EntityBehaviourGraph& o)
    : name(o.name), m_isSequence(o.m_isSequence) {
    m_behaviours.reserve(o.m_behaviours.size());
    for (const auto& b : o.m_behaviours) m_behaviours.push_back(b ? b->clone() : nullptr);
}

EntityBehaviourGraph& EntityBehaviourGraph::operator=(const EntityBehaviourGraph& o) {
    if (this == &o) return *this;
    unsubscribe();
    name = o.name;
    m_isSequence = o.m_isSequence;
    m_behaviours.clear();
    for (const auto& b : o.m_behaviours) m_behaviours.push_back(b ? b->clone() : nullptr);
    m_entity = nullptr;
    m_locks = 0;
    m_currentBehaviourIndex = -1;
    m_isPaused = false;
    m_deferredEnd = false;
    onEndCallback = nullptr;
    return *this;
}

EntityBehaviourGraph::~EntityBehaviourGraph() { unsubscribe(); }

// The subscriptions hold raw pointers into m_behaviours, so this must run while those behaviours
// still exist. Setup calls it too, or a second Setup would count each lock twice.
void EntityBehaviourGraph::unsubscribe() {
    for (auto& [b, id] : m_subscriptions) b->onLockChanged.remove(id);
    m_subscriptions.clear();
}

void EntityBehaviourGraph::Setup(eng::SceneObject& entity) {
    unsubscribe();
    m_entity = &entity;
    for (size_t i = 0; i < m_behaviours.size(); ++i) {
        EntityBehaviour* b = m_behaviours[i].get();
        if (!b) continue;
        b->Setup(*this, int(i));
        auto id = b->onLockChanged.add([this](int, bool locked) { onBehaviourLockChanged(locked); });
        m_subscriptions.emplace_back(b, id);
    }
    if (m_isSequence) m_currentBehaviourIndex = 0;
}

EntityBehaviour* EntityBehaviourGraph::currentBehaviour() const {
    if (m_currentBehaviourIndex < 0 || m_currentBehaviourIndex >= int(m_behaviours.size())) return nullptr;
    return m_behaviours[size_t(m_currentBehaviourIndex)].get();
}

// Only the edges of the count are reported: with two animated behaviours it goes 0, 1, 2, 1, 0,
// and just the first and last steps signal.
void EntityBehaviourGraph::onBehaviourLockChanged(bool nowLocked) {
    bool changed = false;
    if (nowLocked) {
        changed = m_locks++ == 0;
    } else {
        int before = m_locks;
        m_locks = m_locks > 0 ? m_locks - 1 : 0;
        changed = before > 0 && m_locks == 0;
    }
    if (!changed) return;
    if (m_deferredEnd && !nowLocked) {
        // The deferred end runs once; the graph's own subscribers hear the
        // release afterwards, as they would have without it.
        m_deferredEnd = false;
        // The callback is moved to a local and the member emptied before End runs, so a callback
        // that sets up a new end is not overwritten. The count is already 0 here, so End acts at
        // once.
        std::function<void()> cb = std::move(onEndCallback);
        onEndCallback = nullptr;
        End(std::move(cb));
        onLockChanged(false);
        return;
    }
    if (!m_deferredEnd) onLockChanged(nowLocked);
}

void EntityBehaviourGraph::Begin() {
    if (m_behaviours.empty()) return;
    if (m_isSequence) {
        if (EntityBehaviour* b = m_behaviours.front().get()) b->Begin();
        return;
    }
    for (size_t i = 0; i < m_behaviours.size(); ++i)
        if (EntityBehaviour* b = m_behaviours[i].get()) b->Begin();
}

void EntityBehaviourGraph::Tick() {
    if (m_isPaused) return;
    if (m_isSequence) {
        if (EntityBehaviour* b = currentBehaviour()) b->Tick();
        return;
    }
    for (size_t i = 0; i < m_behaviours.size(); ++i)
        if (EntityBehaviour* b = m_behaviours[i].get()) b->Tick();
}

void EntityBehaviourGraph::Next() {
    if (!m_isSequence) {
        eng::Log::warn("EntityBehaviourGraph - Attempting to play next behaviour of a non-sequence graph.");
        return;
    }
    if (m_behaviours.empty()) return;
    if (EntityBehaviour* b = currentBehaviour()) b->End();
    // Wraps round: with three behaviours the index goes 0, 1, 2, 0.
    m_currentBehaviourIndex = (m_currentBehaviourIndex + 1) % int(m_behaviours.size());
    if (EntityBehaviour* b = currentBehaviour()) b->Begin();
}

void EntityBehaviourGraph::endNow() {
    if (m_isSequence) {
        if (EntityBehaviour* b = currentBehaviour()) b->End();
        return;
    }
    for (size_t i = 0; i < m_behaviours.size(); ++i)
        if (EntityBehaviour* b = m_behaviours[i].get()) b->End();
}

// The callback runs after the behaviours have ended. While an end is waiting, another call
// replaces the stored callback.
void EntityBehaviourGraph::End(std::function<void()> callback) {
    if (!locked()) {
        endNow();
        if (callback) callback();
        return;
    }
    m_deferredEnd = true;
    onEndCallback = std::move(callback);
}

}  // namespace sw
