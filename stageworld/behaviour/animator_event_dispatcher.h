#pragma once
// Numbered slots that an animation's events call into: behaviours bind a
// callback to the slot their clip names, and the clip's event lands it at the
// moment of impact. On the animated body, beside its Animator; the animator's
// events "EventDispatch" (the next slot in turn) and "EventDispatchIndex"
// (the slot in the event's int) reach it.
#include <functional>
#include <map>

#include "engine/scene/component.h"

namespace sw {

class AnimatorEventDispatcher : public eng::ComponentT<AnimatorEventDispatcher> {
public:
    using Callback = std::function<void()>;

    AnimatorEventDispatcher() = default;
    // Bindings belong to whoever made them: copies start with none.
    AnimatorEventDispatcher(const AnimatorEventDispatcher& o)
        : ComponentT(o), m_animationEventsCount(o.m_animationEventsCount) {}

    int m_animationEventsCount = 1;

    void Bind(int index, Callback cb);
    void Unbind(int index);
    void EventDispatch();
    void EventDispatchIndex(int index);

    int eventIndex() const { return m_eventIndex; }
    int slotCount() const { return int(m_animationEvents.size()); }
    bool isBound(int index) const;

    void onCreate() override;

private:
    std::map<int, Callback> m_animationEvents;  // a slot once used stays counted
    int m_eventIndex = 0;
};

}  // namespace sw
