/*
 * Connects typed events to authored responses through one template, with a thin component class
 * per supported payload. Enabling a component puts it in its event's listener list; a raise then
 * calls OnEventRaised, which passes the payload to the response list. Disabling takes it out
 * again.
 */
#pragma once
// Scene components that answer a typed event with an authored response list
// taking the payload; registered exactly while enabled.
#include <string>

#include "core/game_event_t.h"
#include "core/object_events.h"
#include "core/response_list.h"
#include "core/typed_events.h"
#include "engine/scene/component.h"

namespace rs {

// T is the payload, E the event asset type and R the response list. The three must agree: E has to
// accept an IGameEventListener<T>, and R has to be invocable with a T, or the component does not
// compile.
template <class T, class E, class R>
class GameEventListenerT : public eng::Component, public IGameEventListener<T> {
public:
    E* Event = nullptr;
    R Response;

    // The reference is to the copy held by the running Raise, so it must not be kept after the
    // call.
    void OnEventRaised(const T& obj) override { Response.Invoke(obj); }

    void onEnable() override {
        // Event has to be set before enabling and stay the same until disabling, because onDisable
        // unregisters from whatever Event points to at that moment. With no event the component
        // stays idle.
        if (Event) Event->RegisterListener(this);
    }
    void onDisable() override {
        if (Event) Event->UnregisterListener(this);
    }
};

// One response list kind per payload.
class BoolResponseList : public ResponseList<bool> {};
class IntResponseList : public ResponseList<int> {};
class FloatResponseList : public ResponseList<float> {};
class StringResponseList : public ResponseList<std::string> {};
class CoinDropResponseList : public ResponseList<CoinDropData> {};
class GemDropResponseList : public ResponseList<GemDropData> {};
// This payload and the two below are pointers, so responses work on the shared object, not on a
// copy.
class PowerupResponseList : public ResponseList<PowerUpData*> {};
class UpgradeResponseList : public ResponseList<UpgradeData*> {};
class PopupResponseList : public ResponseList<PopupScript*> {};

// There is deliberately no float listener component.
class BoolEventListener
    : public eng::ComponentT<BoolEventListener, GameEventListenerT<bool, BoolEvent, BoolResponseList>> {};
// The first argument is the class itself; the second is the base that supplies the fields and the
// enable and disable handling.
class IntEventListener
    : public eng::ComponentT<IntEventListener, GameEventListenerT<int, IntEvent, IntResponseList>> {};
class StringEventListener
    : public eng::ComponentT<StringEventListener, GameEventListenerT<std::string, StringEvent, StringResponseList>> {};
class CoinDropEventListener
    : public eng::ComponentT<CoinDropEventListener,
                             GameEventListenerT<CoinDropData, CoinDropEvent, CoinDropResponseList>> {};
class GemDropEventListener
    : public eng::ComponentT<GemDropEventListener, GameEventListenerT<GemDropData, GemDropEvent, GemDropResponseList>> {
};
class PowerupEventListener
    : public eng::ComponentT<PowerupEventListener,
                             GameEventListenerT<PowerUpData*, PowerupEvent, PowerupResponseList>> {};
class UpgradeEventListener
    : public eng::ComponentT<UpgradeEventListener,
                             GameEventListenerT<UpgradeData*, UpgradeEvent, UpgradeResponseList>> {};
class RequestPopupListener
    : public eng::ComponentT<RequestPopupListener,
                             GameEventListenerT<PopupScript*, RequestPopupEvent, PopupResponseList>> {};

}  // namespace rs
