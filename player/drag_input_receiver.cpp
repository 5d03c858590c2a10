/*
 * Turns touch events into smoothed hero movement. The handlers, subscribed while the component is
 * enabled, only record state: a touch start stores an anchor (screen point and hero position), a
 * drag recomputes the target from that anchor, and the frame update moves the transform part of
 * the way there. A drag therefore needs a touch start before it. The conversions between screen
 * point and target use the same anchor and scale, so they are inverses in x and y while the scale
 * is above zero.
 */
#include "player/drag_input_receiver.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "player/bounds_rect.h"
#include "player/camera_script.h"

namespace rs {

void DragInputReceiver::onCreate() {
    isDisabled = false;
    isDragging = false;
    InputManagerNew* input = InputManagerNew::singleton.get();
    // The singleton counts only if it lives in this world; otherwise this world is searched. If
    // that finds nothing, inputManager stays null and onEnable subscribes to nothing.
    if (!input || &input->world() != &world()) input = world().findFirst<InputManagerNew>(true);
    inputManager = input;
    if (!input) eng::Log::error("No InputManager on scene!");
}

void DragInputReceiver::onEnable() {
    InputManagerNew* input = inputManager.get();
    if (!input) return;
    // The handlers capture a Ref and check it on each call, so they do not rely on a raw this
    // pointer.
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
    upId_ = input->onPointerUpAction.add([self](const InputManagerNew::PointerData& p, eng::Vec3 w) {
        if (DragInputReceiver* d = self.get()) d->OnPointerUp(p, w);
    });
}

void DragInputReceiver::onDisable() {
    if (InputManagerNew* input = inputManager.get()) {
        input->onTouchStartAction.remove(startId_);
        input->onDragAction.remove(dragId_);
        input->onTouchStopAction.remove(stopId_);
        input->onPointerUpAction.remove(upId_);
    }
    startId_ = dragId_ = stopId_ = upId_ = 0;
}

float DragInputReceiver::worldUnitsPerPixel() const {
    const eng::Camera* cam = eng::Camera::main(world());
    if (!cam) return 0;
    const float screenHeight = cam->screenSize().y;
    if (screenHeight <= 0) return 0;
    const CameraScript* view = cam->sceneObject().getComponent<CameraScript>();
    // Uses the base half-height, not the current zoom, so the scale holds steady during a zoom.
    // With a half-height of 5 and a screen 1000 pixels tall, one pixel is 2 * 5 / 1000 = 0.01
    // units.
    const float halfHeight = view ? view->cachedOrtoSize + CameraScript::kZoomedIn : cam->orthographicSize();
    return 2 * halfHeight / screenHeight;
}

eng::Vec2 DragInputReceiver::ScreenPointFor(eng::Vec3 target) const {
    const float perPixel = worldUnitsPerPixel();
    // Without a usable camera the scale is 0; returning the anchor avoids dividing by it.
    if (perPixel <= 0) return startScreen_;
    const eng::Vec3 way = target - dragStartObjPos;
    return startScreen_ + eng::Vec2{way.x / perPixel, -way.y / perPixel};
}

eng::Vec3 DragInputReceiver::TargetForScreenPoint(eng::Vec2 screen) const {
    const float perPixel = worldUnitsPerPixel();
    const eng::Vec2 moved = screen - startScreen_;
    return dragStartObjPos + eng::Vec3{moved.x * perPixel, -moved.y * perPixel, 0};
}

void DragInputReceiver::beginSteering(int pointerId, eng::Vec2 screen, eng::Vec3 worldPos) {
    steeringPointer_ = pointerId;
    startScreen_ = screen;
    dragStartObjPos = transform().position();
    dragStartPointerPos = worldPos;
    dragCurrPointerPos = worldPos;
    dragPointerDiff = {};
}

void DragInputReceiver::OnTouchStart(const InputManagerNew::PointerData& pointer, eng::Vec3 worldPos) {
    beginSteering(pointer.pointerId, pointer.screen, worldPos);
}

// The steering finger lifted while another stays down: that one steers on,
// measured from where it is now, so the hero does not jump.
void DragInputReceiver::OnPointerUp(const InputManagerNew::PointerData& pointer, eng::Vec3 worldPos) {
    if (pointer.pointerId != steeringPointer_) return;
    const std::vector<eng::PointerState>& down = world().input().pointers();
    if (down.empty() || !inputManager || !inputManager->IsTouching()) return;
    beginSteering(down.front().id, down.front().screen, worldPos);
    // dragTargetObjPos still belongs to the lifted finger, so movement pauses until the new
    // finger's first drag computes a fresh one.
    isDragging = false;
}

void DragInputReceiver::OnDrag(const InputManagerNew::PointerData& pointer, eng::Vec3 worldPos) {
    if (pointer.pointerId != steeringPointer_) return;  // a second finger never steers
    dragCurrPointerPos = worldPos;
    const float perPixel = worldUnitsPerPixel();
    const eng::Vec2 moved = pointer.screen - startScreen_;
    dragPointerDiff = {moved.x * perPixel, -moved.y * perPixel, 0};  // screen y grows downward
    // Measured from the anchor rather than added up per event, so a missed or repeated event
    // leaves no drift.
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
    // Recovers by 1 per second after a slowdown: from 0.1 back to full takes 0.9 s. While a
    // slowdown runs, the assignment below overrides this. Its clock advances only while dragging,
    // because of the early return above.
    currentDragSpeedMul = std::min(1.0f, currentDragSpeedMul + dt);
    if (slowdownTimeLeft_ > 0) {
        slowdownTimeLeft_ -= dt;
        currentDragSpeedMul = maxSlowdownDragSpeedMul;
    }
    // At 60 fps with the defaults this is 0.1 * 1 * (1/60) * 60 = 0.1 of the gap. A 0.2 s frame
    // would give 1.2; the clamp stops the hero at the target instead of past it.
    const float t = eng::mathf::clamp01(dragLeprSpeed * currentDragSpeedMul * dt * kReferenceFps);
    eng::Vec3 p = transform().position();
    eng::Vec3 next{p.x + (dragTargetObjPos.x - p.x) * t, p.y + (dragTargetObjPos.y - p.y) * t,
                   p.z + (dragTargetObjPos.z - p.z) * t};
    // The bounds are measured from the origin, where the camera stays centred.
    if (const BoundsRect* b = cameraBounds.get()) {
        const float halfW = b->width() * 0.5f, halfH = b->height() * 0.5f;
        // Only the position is clamped, not the target: a finger dragged past the edge must come
        // back by that excess before the hero leaves it. A width of 7.2 with offset 1 allows x
        // from -2.6 to 2.6; y has no margin.
        next.x = eng::mathf::clamp(next.x, offset - halfW, halfW - offset);
        next.y = eng::mathf::clamp(next.y, -halfH, halfH);
    }
    transform().setPosition(next);
}

}  // namespace rs
