#pragma once
// Routes a boss's animation events to its attacks. Clips call
// "EventDispatchIndex" with the index of the attack that lands on that frame,
// or "EventDispatch" to run the bound attacks one after another. The boss
// binds its attacks from index 0 when it starts, so the animation data only
// has to name indexes.
#include <functional>
#include <map>

#include "engine/scene/component.h"

namespace rs {

class AnimatorEventDispatcher : public eng::ComponentT<AnimatorEventDispatcher> {
public:
    using Callback = std::function<void()>;

    int m_animationEventsCount = 1;  // kept for the data; the bound indexes are what count
    std::map<int, Callback> m_animationEvents;
    int eventIndex = 0;  // next index of the cyclic dispatch

    AnimatorEventDispatcher() = default;
    // Bindings point into the object they were made for: a copy starts unbound.
    AnimatorEventDispatcher(const AnimatorEventDispatcher& other);

    // Stores (or replaces) the callback under the index.
    // A callback must not rebind its own index while it runs.
    void Bind(int index, Callback callback);
    // Leaves the index in place with no callback; dispatching it does nothing.
    void Unbind(int index);
    // The callback at eventIndex, if set; then on to the next stored index.
    void EventDispatch();
    void EventDispatchIndex(int index);

    // Listens to the animator on the same object (or a parent).
    void onCreate() override;
};

}  // namespace rs
