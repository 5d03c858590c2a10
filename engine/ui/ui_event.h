#pragma once
// A Signal for UI components whose copies start with no subscribers: a
// template's clone must not call back into whatever the original's owner
// subscribed.
#include "engine/core/signal.h"

namespace eng::ui {

template <class... Args>
class UiEvent : public Signal<Args...> {
public:
    UiEvent() = default;
    UiEvent(const UiEvent&) : Signal<Args...>() {}
    UiEvent& operator=(const UiEvent&) { return *this; }
};

}  // namespace eng::ui
