#pragma once
// A pointer sink: it takes presses so nothing below it sees them, and does
// nothing with them.
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace rs {

class StartTapDetector : public eng::ComponentT<StartTapDetector>, public eng::ui::PointerHandler {
public:
    bool down = false;  // never set

    uint32_t handledPointerEvents() const override { return eng::ui::kPointerDown; }
    void onPointerDown(eng::ui::PointerEventData&) override {}
};

}  // namespace rs
