/*
 * Turns the world's pointer events into touch start, stop and drag signals, each carrying the
 * event and its world position. It listens only while enabled, and one pointer count decides which
 * presses and releases are passed on.
 */
#include "core/standins/input_manager_new.h"

#include "engine/render/camera.h"
#include "engine/scene/singleton.h"
#include "engine/scene/world.h"

namespace rs::standin {

void InputManagerNew::onCreate() { eng::claimSingleton(singleton, *this); }

void InputManagerNew::onEnable() {
    m_touchCount = 0;
    subscription_ = world().input().pointerEvents.add([this](const eng::PointerEvent& e) { onPointer(e); });
}

void InputManagerNew::onDisable() {
    m_touchCount = 0;
    if (subscription_) world().input().pointerEvents.remove(subscription_);
    subscription_ = 0;
}

eng::Vec3 InputManagerNew::GetWorldPosition(const eng::PointerEvent& e) const {
    eng::Camera* cam = eng::Camera::main(world());
    // Without a main camera the position is the default vector.
    return cam ? cam->screenToWorld(e.screen) : eng::Vec3{};
}

void InputManagerNew::onPointer(const eng::PointerEvent& e) {
    switch (e.phase) {
        case eng::PointerPhase::Down:
            // Two fingers down and up take the count 0, 1, 2, 1, 0, giving one start and one stop.
            // Both signals fire while the count is 0, so IsTouching() is false inside their
            // handlers.
            if (m_touchCount == 0) onTouchStartAction(e, GetWorldPosition(e));
            ++m_touchCount;
            break;
        case eng::PointerPhase::Up:
            if (m_touchCount > 0) --m_touchCount;
            if (m_touchCount == 0) onTouchStopAction(e, GetWorldPosition(e));
            break;
        case eng::PointerPhase::Move:
            onDragAction(e, GetWorldPosition(e));
            break;
    }
}

}  // namespace rs::standin
