#pragma once
// A game event without payload: listener components (authored responses)
// run from the last registered to the first, then the code callbacks.
#include <vector>

#include "core/game_event_base.h"
#include "engine/core/signal.h"

namespace rs {

class GameEventListener;

class GameEvent : public GameEventBase {
public:
    using ActionId = eng::Signal<>::Id;

    std::vector<GameEventListener*> eventListeners;
    eng::Signal<> action;

    void Raise();
    void RegisterListener(GameEventListener* listener);
    void UnregisterListener(GameEventListener* listener);
    // The same callback may be added twice and then runs twice; remove by the id returned.
    ActionId RegisterAction(std::function<void()> callback) { return action.add(std::move(callback)); }
    void UnregisterAction(ActionId id) { action.remove(id); }

    bool RaiseFromText(std::string_view payload, const eng::AssetDb& db) override;
};

// Raises an event that may not be wired (an optional field).
inline void raiseIfSet(GameEvent* e) {
    if (e) e->Raise();
}

}  // namespace rs
