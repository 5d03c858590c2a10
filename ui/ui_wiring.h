#pragma once
// The scene's wiring: which component answers which game event, made in code
// by the scene builder and undone when the scene goes (the event assets live
// on for the whole process).
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace rs {

class UiWiring : public eng::ComponentT<UiWiring> {
public:
    UiWiring() = default;
    UiWiring(const UiWiring&) : ComponentT() {}  // a copy answers nothing

    template <class E, class F>
    void on(E* event, F&& callback) {
        if (!event) return;
        auto id = event->RegisterAction(std::forward<F>(callback));
        undo_.push_back([event, id] { event->UnregisterAction(id); });
    }
    size_t count() const { return undo_.size(); }

    void onDestroy() override {
        for (auto& u : undo_) u();
        undo_.clear();
    }

private:
    std::vector<std::function<void()>> undo_;
};

}  // namespace rs
