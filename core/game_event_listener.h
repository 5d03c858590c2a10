#pragma once
// Scene component that answers a plain game event with its authored response
// list; registered exactly while it is enabled.
#include "core/game_event.h"
#include "core/response_list.h"
#include "engine/scene/component.h"

namespace rs {

class GameEventListener : public eng::ComponentT<GameEventListener> {
public:
    GameEvent* Event = nullptr;
    ResponseList<> Response;

    void OnEventRaised() { Response.Invoke(); }

    void onEnable() override {
        if (Event) Event->RegisterListener(this);
    }
    void onDisable() override {
        if (Event) Event->UnregisterListener(this);
    }
};

// Marks boss objects for authored wiring; it has no behaviour.
class BossEventListener : public eng::ComponentT<BossEventListener> {};

}  // namespace rs
