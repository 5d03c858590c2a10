#pragma once
// A game event with one payload. Receivers: listener components (through
// IGameEventListener<T>, last registered first) and then code callbacks.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/game_event_base.h"
#include "core/payload_traits.h"
#include "engine/core/signal.h"
#include "engine/services/log.h"

namespace rs {

template <class T>
class IGameEventListener {
public:
    virtual ~IGameEventListener() = default;
    virtual void OnEventRaised(const T& item) = 0;
};

template <class T>
class GameEventT : public GameEventBase {
public:
    using Payload = T;
    using ActionId = typename eng::Signal<const T&>::Id;

    std::vector<IGameEventListener<T>*> eventListeners;
    eng::Signal<const T&> action;
    T testRaiseData{};  // a sample payload for raising by hand; the game never reads it

    // By value: a receiver that changes the source of the payload (a value
    // asset announcing itself) must not change what later receivers see.
    void Raise(T obj) {
        reportRaised();
        for (int i = static_cast<int>(eventListeners.size()) - 1; i >= 0; --i) {
            if (i >= static_cast<int>(eventListeners.size())) continue;  // several unregistered at once
            eventListeners[static_cast<size_t>(i)]->OnEventRaised(obj);
        }
        if (!action.empty()) action(obj);
        if (debugLog) eng::Log::warn(name() + " game event raised " + PayloadTraits<T>::text(obj));
    }

    void RegisterListener(IGameEventListener<T>* listener) {
        if (listener && std::find(eventListeners.begin(), eventListeners.end(), listener) == eventListeners.end())
            eventListeners.push_back(listener);
    }
    void UnregisterListener(IGameEventListener<T>* listener) {
        auto it = std::find(eventListeners.begin(), eventListeners.end(), listener);
        if (it != eventListeners.end()) eventListeners.erase(it);
    }
    ActionId RegisterAction(std::function<void(const T&)> callback) { return action.add(std::move(callback)); }
    void UnregisterAction(ActionId id) { action.remove(id); }

    bool RaiseFromText(std::string_view payload, const eng::AssetDb& db) override {
        std::optional<T> value = PayloadTraits<T>::parse(payload, db);
        if (!value) return false;
        Raise(std::move(*value));
        return true;
    }
};

}  // namespace rs
