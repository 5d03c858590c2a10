/*
 * Turns pointer signals into a target position and eases the object toward it. Enabling subscribes
 * to the input manager found at creation, and disabling unsubscribes. A touch start records where
 * finger and object were, drags recompute the target from those two points, and onUpdate moves the
 * object only while a drag is active and steering is not disabled.
 */
#include "player/drag_input_receiver.h"

#include <algorithm>

#include "engine/math/mathf.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "player/bounds_rect.h"

namespace rs {

void DragInputReceiver::onCreate() {
    isDisabled = false;
    isDragging = false;
    InputManagerNew* input = InputManagerNew::singleton.get();
    // The singleton may belong to another world, whose input must not steer this object; the
    // search then stays in this world.
    if (!input || &input->world() != &world()) input = world().findFirst<InputManagerNew>(true);
    inputManager = input;
    if (!input) eng::Log::error("No InputManager on scene!");
}

void DragInputReceiver::onEnable() {
    InputManagerNew* input = inputManager.get();
    if (!input) return;
    eng::Ref<DragInputReceiver> self(this);
    startId_ = input->onTouchStartAction.add([self](const InputManagerNew::PointerData& p, eng::Vec3 w) {
        if (DragInputReceiver* d = self.get()) d->OnTouchStart(p, w);
    });
    dragId_ = input->onDragAction.add([self](const InputManagerNew::PointerData& p, eng::Vec3 w) {
        if (DragInputReceiver* d = self.get()) d->OnDrag(p, w);
    });
    stopId_ = input->onTouchStopAction.add([self](const InputManagerNew::PointerData& p, eng::Vec3 w) {
        if (DragInputReceiver* d = self.get()) d->OnTouchStop(p, w);
    });
}

void DragInputReceiver::onDisable() {
    if (InputManagerNew* input = inputManager.get()) {
        input->onTouchStartAction.remove(startId_);
        input->onDragAction.remove(dragId_);
        input->onTouchStopAction.remove(stopId_);
    }
    // Zeroed even when the manager is already gone, so no old ids linger until the next onEnable.
    startId_ = dragId_ = stopId_ = 0;
}

void DragInputReceiver::OnTouchStart(const InputManagerNew::PointerData&, eng::Vec3 worldPos) {
    dragStartObjPos = transform().position();
    dragStartPointerPos = worldPos;
    dragCurrPointerPos = worldPos;
}

void DragInputReceiver::OnDrag(const InputManagerNew::PointerData&, eng::Vec3 worldPos) {
    dragCurrPointerPos = worldPos;
    // Measured from the touch start, not the last event, so errors do not add up: object at (0,
    // -3), finger from (2, 0) to (3, 1), target (1, -2).
    dragPointerDiff = worldPos - dragStartPointerPos;
    dragTargetObjPos = dragStartObjPos + dragPointerDiff;
    isDragging = true;
}

void DragInputReceiver::OnTouchStop(const InputManagerNew::PointerData&, eng::Vec3) { isDragging = false; }

void DragInputReceiver::SlowdownTime(float time) { slowdownTimeLeft_ = std::max(slowdownTimeLeft_, time); }

void DragInputReceiver::ResetState() {
    slowdownTimeLeft_ = 0;
    isDisabled = false;
    isDragging = false;
}

void DragInputReceiver::onUpdate() {
    if (!isDragging || isDisabled) return;
    const float dt = world().time().deltaTime;
    // Speed recovers by 1 per second, so from 0.1 it takes 0.9 s. During a slowdown the block
    // below overrides this.
    currentDragSpeedMul = std::min(1.0f, currentDragSpeedMul + dt);
    if (slowdownTimeLeft_ > 0) {
        slowdownTimeLeft_ -= dt;
        currentDragSpeedMul = maxSlowdownDragSpeedMul;
    }
    // A share of 0.1 at full speed becomes 0.2 in a 1/30 s frame. The clamp keeps a long frame
    // from overshooting the target.
    const float t = eng::mathf::clamp01(dragLeprSpeed * currentDragSpeedMul * dt * kReferenceFps);
    eng::Vec3 p = transform().position();
    eng::Vec3 next{p.x + (dragTargetObjPos.x - p.x) * t, p.y + (dragTargetObjPos.y - p.y) * t,
                   p.z + (dragTargetObjPos.z - p.z) * t};
    // The bounds are measured from the origin, where the camera stays centred.
    if (const BoundsRect* b = cameraBounds.get()) {
        const float halfW = b->width() * 0.5f, halfH = b->height() * 0.5f;
        // A width of 6 and an offset of 1 keep x within -2 and 2; y has no margin.
        next.x = eng::mathf::clamp(next.x, offset - halfW, halfW - offset);
        next.y = eng::mathf::clamp(next.y, -halfH, halfH);
    }
    transform().setPosition(next);
}

}  // namespace rs
