#include "core/game_event.h"

#include <algorithm>
#include <string>

#include "core/game_event_listener.h"
#include "engine/services/log.h"

namespace rs {

void GameEvent::Raise() {
    reportRaised();
    // Last to first, re-reading the list each step: a response that unregisters
    // listeners (its own or several at once) must neither skip an earlier one
    // nor read past the end.
    for (int i = static_cast<int>(eventListeners.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(eventListeners.size())) continue;
        GameEventListener* listener = eventListeners[static_cast<size_t>(i)];
        for (const auto& entry : listener->Response.entries) {
            eng::Log::info("[Tag:" + name() + "]事件触发目标类:" + (entry.target.empty() ? "null" : entry.target) +
                           "，执行方法:" + entry.method);
        }
        listener->OnEventRaised();
    }
    if (!action.empty()) action();
    if (debugLog) eng::Log::warn(name() + " game event raised");
}

void GameEvent::RegisterListener(GameEventListener* listener) {
    if (!listener) return;
    if (std::find(eventListeners.begin(), eventListeners.end(), listener) == eventListeners.end())
        eventListeners.push_back(listener);
}

void GameEvent::UnregisterListener(GameEventListener* listener) {
    auto it = std::find(eventListeners.begin(), eventListeners.end(), listener);
    if (it != eventListeners.end()) eventListeners.erase(it);
}

bool GameEvent::RaiseFromText(std::string_view /*payload*/, const eng::AssetDb& /*db*/) {
    Raise();
    return true;
}

}  // namespace rs
