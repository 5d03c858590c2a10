/*
 * Forwards two named animation events to callbacks kept in an index map: one event follows a
 * cyclic counter, the other carries its index. The map is searched at dispatch time, so callbacks
 * may be bound after the animator has been hooked up.
 */
#include "enemies/bosses/animator_event_dispatcher.h"

#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"

namespace rs {

AnimatorEventDispatcher::AnimatorEventDispatcher(const AnimatorEventDispatcher& other)
    : ComponentT(other), m_animationEventsCount(other.m_animationEventsCount) {}

void AnimatorEventDispatcher::onCreate() {
    eng::Animator* animator = sceneObject().getComponentInParent<eng::Animator>(true);
    if (!animator) return;
    // The handlers are stored in the animator, so they go through a reference checked at each
    // event instead of a bare this.
    eng::Ref<AnimatorEventDispatcher> self(this);
    animator->bindEvent("EventDispatch", [self](const eng::AnimationEvent&) {
        if (AnimatorEventDispatcher* d = self.get()) d->EventDispatch();
    });
    animator->bindEvent("EventDispatchIndex", [self](const eng::AnimationEvent& e) {
        if (AnimatorEventDispatcher* d = self.get()) d->EventDispatchIndex(e.intArg);
    });
}

void AnimatorEventDispatcher::Bind(int index, Callback callback) { m_animationEvents[index] = std::move(callback); }

void AnimatorEventDispatcher::Unbind(int index) {
    auto it = m_animationEvents.find(index);
    // The emptied entry still counts toward the map's size, which keeps the cycle length
    // unchanged.
    if (it != m_animationEvents.end()) it->second = nullptr;
}

void AnimatorEventDispatcher::EventDispatch() {
    // An event reaching a dispatcher that nothing bound does nothing.
    const int count = static_cast<int>(m_animationEvents.size());
    if (count == 0) return;
    auto it = m_animationEvents.find(eventIndex);
    if (it != m_animationEvents.end() && it->second) it->second();
    // The wrap uses the number of entries, so the cycle relies on indexes running from 0 without
    // gaps: three entries give 0, 1, 2, 0.
    eventIndex = (eventIndex + 1) % static_cast<int>(m_animationEvents.size());
}

void AnimatorEventDispatcher::EventDispatchIndex(int index) {
    auto it = m_animationEvents.find(index);
    if (it != m_animationEvents.end() && it->second) it->second();
}

}  // namespace rs
