/*
 * Turns pointer events into world-space touch signals, using the count of pointers held down to
 * decide when a touch starts and stops.
 */
#include "player/input_manager_new.h"

#include "engine/render/camera.h"
#include "engine/scene/singleton.h"
#include "engine/scene/world.h"

namespace rs {

void InputManagerNew::onCreate() { eng::claimSingleton(singleton, *this); }

eng::Vec3 InputManagerNew::GetWorldPosition(const PointerData& pointer) const {
    eng::Camera* cam = eng::Camera::main(world());
    return cam ? cam->screenToWorld(pointer.screen) : eng::Vec3{};
}

void InputManagerNew::onPointerDown(PointerData& pointer) {
    if (m_touchCount == 0) onTouchStartAction(pointer, GetWorldPosition(pointer));
    ++m_touchCount;
}

void InputManagerNew::onPointerUp(PointerData& pointer) {
    // Enabling or disabling zeroes the count, so a release can arrive with nothing counted; the
    // guard keeps it from going negative.
    if (m_touchCount > 0) --m_touchCount;
    onPointerUpAction(pointer, GetWorldPosition(pointer));
    if (m_touchCount == 0) onTouchStopAction(pointer, GetWorldPosition(pointer));
}

void InputManagerNew::onDrag(PointerData& pointer) { onDragAction(pointer, GetWorldPosition(pointer)); }

}  // namespace rs
