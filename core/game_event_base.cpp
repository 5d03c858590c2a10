/*
 * Holds the raise hook shared by all events and reads their debugLog switch, which is off by
 * default.
 */
#include "core/game_event_base.h"

namespace rs {

eng::Signal<const GameEventBase&>& GameEventBase::raisedHook() {
    // Built on first use, so receivers can be added during static initialization.
    static eng::Signal<const GameEventBase&> hook;
    return hook;
}

void GameEventBase::read(const eng::Json& fields, eng::AssetDb& /*db*/) {
    debugLog = eng::jsonGet<bool>(fields, "debugLog", false);
}

void GameEventBase::reportRaised() const {
    auto& hook = raisedHook();
    if (!hook.empty()) hook(*this);
}

}  // namespace rs
