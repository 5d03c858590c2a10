/*
 * Routes two named animation events to callbacks kept by index. EventDispatch takes the slot at
 * m_eventIndex and steps on, going round by the number of slots, while EventDispatchIndex calls
 * the slot given in the event and leaves that position alone.
 */
#include "stageworld/behaviour/animator_event_dispatcher.h"

#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"

namespace sw {

void AnimatorEventDispatcher::onCreate() {
    if (eng::Animator* a = sceneObject().getComponent<eng::Animator>()) {
        // The bound handlers hold a checked reference, so an event arriving after this component
        // is gone does nothing.
        eng::Ref<AnimatorEventDispatcher> self(this);
        a->bindEvent("EventDispatch", [self](const eng::AnimationEvent&) {
            if (self) self->EventDispatch();
        });
        a->bindEvent("EventDispatchIndex", [self](const eng::AnimationEvent& e) {
            if (self) self->EventDispatchIndex(e.intArg);
        });
    }
}

void AnimatorEventDispatcher::Bind(int index, Callback cb) { m_animationEvents[index] = std::move(cb); }

void AnimatorEventDispatcher::Unbind(int index) {
    auto it = m_animationEvents.find(index);
    // The slot is emptied, not erased, so the cycle length stays: with slots 0, 1 and 2, unbinding
    // 1 leaves a silent turn.
    if (it != m_animationEvents.end()) it->second = nullptr;
}

bool AnimatorEventDispatcher::isBound(int index) const {
    auto it = m_animationEvents.find(index);
    return it != m_animationEvents.end() && it->second;
}

void AnimatorEventDispatcher::EventDispatch() {
    // Nothing ever bound: no slot to dispatch to, and nothing to count modulo.
    if (m_animationEvents.empty()) return;
    auto it = m_animationEvents.find(m_eventIndex);
    if (it != m_animationEvents.end() && it->second) {
        Callback cb = it->second;  // the callback may rebind its own slot
        cb();
    }
    // The size is read after the callback, so a slot it adds already counts.
    m_eventIndex = (m_eventIndex + 1) % int(m_animationEvents.size());
}

void AnimatorEventDispatcher::EventDispatchIndex(int index) {
    auto it = m_animationEvents.find(index);
    if (it == m_animationEvents.end() || !it->second) return;
    Callback cb = it->second;
    cb();
}

}  // namespace sw
