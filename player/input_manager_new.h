#pragma once
// The run's touch input, on a full-screen UI element under the interface:
// the first pointer down starts a touch, the last pointer up ends it (a
// second finger does neither), and every drag is reported, all with world
// positions. Sitting in the UI means menu buttons above it take their own
// presses. A scene singleton.
#include "engine/core/signal.h"
#include "engine/input/input.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer_handler.h"

namespace rs {

class InputManagerNew : public eng::ComponentT<InputManagerNew>, public eng::ui::PointerHandler {
public:
    using PointerData = eng::ui::PointerEventData;

    static inline eng::Ref<InputManagerNew> singleton;

    int m_touchCount = 0;  // pointers down; 0 whenever enabled or disabled
    eng::Signal<const PointerData&, eng::Vec3> onTouchStartAction;
    eng::Signal<const PointerData&, eng::Vec3> onTouchStopAction;
    eng::Signal<const PointerData&, eng::Vec3> onDragAction;
    eng::Signal<const PointerData&, eng::Vec3> onPointerUpAction;  // any pointer up, before the stop

    bool IsTouching() const { return m_touchCount > 0; }
    // The main camera's conversion of the pointer's screen position, at depth 0.
    eng::Vec3 GetWorldPosition(const PointerData& pointer) const;

    uint32_t handledPointerEvents() const override {
        return eng::ui::kPointerDown | eng::ui::kPointerUp | eng::ui::kDragEvents;
    }
    void onPointerDown(PointerData& pointer) override;
    void onPointerUp(PointerData& pointer) override;
    void onDrag(PointerData& pointer) override;

    void onCreate() override;
    void onEnable() override { m_touchCount = 0; }
    void onDisable() override { m_touchCount = 0; }
};

}  // namespace rs
