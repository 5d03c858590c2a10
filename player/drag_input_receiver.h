#pragma once
// Steers the hero by relative drag: the hero moves by the finger's
// displacement since the touch began (it never jumps to the finger),
// smoothed, and clamped to the visible area less a side margin. Hazards can
// slow it down for a while.
// The displacement is measured on the screen and turned into world units at
// the scale of the run's view, so a camera still zooming in moves nothing.
// Only the finger that began the touch steers; if it lifts while another
// stays down, that one takes over from where it is.
#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "player/input_manager_new.h"

namespace rs {

class BoundsRect;

class DragInputReceiver : public eng::ComponentT<DragInputReceiver> {
public:
    static constexpr float kReferenceFps = 60;  // dragLeprSpeed is a share per 1/60 s

    eng::Ref<InputManagerNew> inputManager;  // found in the scene when created
    bool isDragging = false;
    eng::Vec3 dragStartPointerPos;
    eng::Vec3 dragCurrPointerPos;
    eng::Vec3 dragPointerDiff;
    eng::Vec3 dragStartObjPos;
    eng::Vec3 dragTargetObjPos;
    float dragLeprSpeed = 0.1f;
    eng::Ref<BoundsRect> cameraBounds;  // the visible area, kept in step by the camera
    float offset = 1;                   // world units kept from each side edge
    bool isDisabled = false;
    float maxSlowdownDragSpeedMul = 0.1f;
    float currentDragSpeedMul = 1;

    float slowdownTimeLeft() const { return slowdownTimeLeft_; }
    // World units per screen pixel in a run (the camera zoomed in).
    float worldUnitsPerPixel() const;
    // Where the steering finger has to be for the hero to head for `target`,
    // and where the hero heads with the finger at `screen`.
    eng::Vec2 ScreenPointFor(eng::Vec3 target) const;
    eng::Vec3 TargetForScreenPoint(eng::Vec2 screen) const;

    void OnTouchStart(const InputManagerNew::PointerData& pointer, eng::Vec3 worldPos);
    void OnDrag(const InputManagerNew::PointerData& pointer, eng::Vec3 worldPos);
    void OnTouchStop(const InputManagerNew::PointerData& pointer, eng::Vec3 worldPos);
    void OnPointerUp(const InputManagerNew::PointerData& pointer, eng::Vec3 worldPos);
    void StopDrag() { isDragging = false; }
    // Keeps the longer of the running slowdown and `time`.
    void SlowdownTime(float time);
    void ResetState();
    void SetTargetPos(eng::Vec3 position) { dragTargetObjPos = position; }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    float slowdownTimeLeft_ = 0;
    int steeringPointer_ = -1;  // the pointer that steers; -1 before the first touch
    eng::Vec2 startScreen_;     // where it was when it began to steer
    void beginSteering(int pointerId, eng::Vec2 screen, eng::Vec3 worldPos);
    using Id = eng::Signal<const InputManagerNew::PointerData&, eng::Vec3>::Id;
    Id startId_ = 0, dragId_ = 0, stopId_ = 0, upId_ = 0;
};

}  // namespace rs
