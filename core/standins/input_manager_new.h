#pragma once
// Stand-in for the full-screen touch receiver: counts pointers from the
// engine's pointer events. The first pointer down starts a touch, the last
// pointer up ends it; a second finger does neither.
#include "engine/core/signal.h"
#include "engine/input/input.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace rs::standin {

class InputManagerNew : public eng::ComponentT<InputManagerNew> {
public:
    static inline eng::Ref<InputManagerNew> singleton;

    int m_touchCount = 0;
    eng::Signal<const eng::PointerEvent&, eng::Vec3> onTouchStartAction;
    eng::Signal<const eng::PointerEvent&, eng::Vec3> onTouchStopAction;
    eng::Signal<const eng::PointerEvent&, eng::Vec3> onDragAction;

    bool IsTouching() const { return m_touchCount > 0; }
    eng::Vec3 GetWorldPosition(const eng::PointerEvent& e) const;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void onPointer(const eng::PointerEvent& e);
    eng::Signal<const eng::PointerEvent&>::Id subscription_ = 0;
};

}  // namespace rs::standin

namespace rs {
using InputManagerNew = standin::InputManagerNew;
}
