/*
 * Fits the orthographic view to the screen shape and the current zoom, then copies that view into
 * the bounds rectangle and signals changes. Creation applies the start zoom and computes the base
 * size; from then on late updates apply whatever zoom the tween has written and recompute the base
 * only when the aspect changes.
 */
#include "player/camera_script.h"

#include "engine/render/camera.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/shake.h"
#include "engine/tween/value_tweens.h"
#include "player/bounds_rect.h"

namespace rs {

void CameraScript::onCreate() {
    cam = sceneObject().getComponent<eng::Camera>();
    zoom = startZoom;
    zoomTarget_ = startZoom;
    UpdateCameraSize();
}

void CameraScript::remapReferences(const eng::CloneMap& map) {
    map.remap(cameraBounds);
    map.remap(cam);
}

float CameraScript::aspect() const {
    const eng::Camera* c = cam.get();
    return c ? c->aspect() : kDesignAspect;
}

void CameraScript::UpdateCameraSize() {
    cachedAspect = aspect();
    // Half-height shrinks as the screen widens: 576 gives 2.88 at aspect 0.5625 and 2.16 at 0.75,
    // and both views are 3.24 units wide.
    cachedOrtoSize = targetHeight * 0.5f / kPixelsPerUnit * kDesignAspect / cachedAspect;
    UpdateOrthoSize();
    FixYPos();
    UpdateUnzoomedBounds();
    onAspectChanged(*this);
}

void CameraScript::FixYPos() {
    eng::Vec3 p = transform().position();
    transform().setPosition({p.x, 0, p.z});
}

void CameraScript::UpdateOrthoSize() {
    const float half = halfHeight();
    if (eng::Camera* c = cam.get()) c->setOrthographicSize(half);
    BoundsRect* b = cameraBounds.get();
    if (!b) return;
    const float a = aspect();
    const eng::Vec3 camPos = transform().position();
    const eng::Vec2 size{2 * half * a, 2 * half};
    const eng::Vec3 boundsPos = b->transform().position();
    // Both differences are squared lengths. Returning here keeps onBoundsChanged silent while the
    // view stands still.
    if ((boundsPos - camPos).sqrMagnitude() < kBoundsTolerance && (b->size - size).sqrMagnitude() < kBoundsTolerance)
        return;
    b->transform().setPosition(camPos);
    b->size = size;
    onBoundsChanged(*this);
}

void CameraScript::UpdateUnzoomedBounds() {
    const eng::Vec3 p = transform().position();
    // Uses startZoom, not the current zoom, so a running zoom does not alter this rectangle. It is
    // stored as its minimum corner and size.
    const float half = cachedOrtoSize + startZoom;
    const float w = 2 * half * aspect();
    cameraUnzomedBounds = {p.x - w * 0.5f, p.y - half, w, 2 * half};
}

void CameraScript::onLateUpdate() {
    // A resized window changes the shape: size the view for it again.
    if (aspect() != cachedAspect) UpdateCameraSize();
    UpdateOrthoSize();
}

void CameraScript::Zoom(bool zoomIn, bool force) {
    const float target = zoomIn ? kZoomedIn : kZoomedOut;
    // A tween left running would keep writing zoom and override the new target, even a forced one.
    zoomTween_.kill();
    zoomTarget_ = target;
    if (force) {
        zoom = target;
        // The camera itself takes the forced value at the next UpdateOrthoSize.
        return;
    }
    FixYPos();
    eng::Ref<CameraScript> self(this);
    zoomTween_ = eng::tween::floatTo(
                     world().tweens(), id(),
                     [self] {
                         CameraScript* c = self.get();
                         return c ? c->zoom : 0.0f;
                     },
                     [self](float z) {
                         if (CameraScript* c = self.get()) c->zoom = z;
                     },
                     target, kZoomSeconds)
                     .ease(eng::Ease::OutSine);
}

void CameraScript::Shake(float time, float strength, int vibrato) {
    eng::tween::shakePosition(transform(), time, strength, vibrato, kShakeRandomness, false, true);
}

}  // namespace rs
