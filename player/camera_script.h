#pragma once
// Sizes the orthographic camera so the visible width is the same on every
// screen shape (that of a 9:16 screen `targetHeight` pixels tall at 100
// pixels per unit), keeps the bounds rectangle in step with the view, zooms
// in for a run and out for the menu, and shakes.
#include "engine/core/signal.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "util/camera_shakes.h"

namespace eng {
class Camera;
}

namespace rs {

class BoundsRect;

class CameraScript : public eng::ComponentT<CameraScript> {
public:
    static constexpr float kPixelsPerUnit = 100;
    static constexpr float kDesignAspect = 0.5625f;  // 9:16
    static constexpr float kZoomedIn = 0;            // extra half-height in a run
    static constexpr float kZoomedOut = 3;           // and in the menu
    static constexpr float kZoomSeconds = 1;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 90;
    static constexpr float kBoundsTolerance = 1e-10f;  // squared distance

    float targetHeight = 576;
    eng::Ref<BoundsRect> cameraBounds;  // may be empty
    eng::Rect cameraUnzomedBounds;      // the view at the start zoom, set when created
    float startZoom = 0;
    float zoom = 0;                     // extra half-height over the base size
    float cachedOrtoSize = 5;           // base half-height for the screen shape
    eng::Ref<eng::Camera> cam;          // found when created
    eng::Signal<CameraScript&> onAspectChanged;
    eng::Signal<CameraScript&> onBoundsChanged;
    float cachedAspect = -1;            // the aspect the size was computed for

    void Zoom(bool zoomIn, bool force);
    void Shake(float time, float strength) { Shake(time, strength, kShakeVibrato); }
    void Shake(float time, float strength, int vibrato);
    void Shake(const ShakeParams& p) { Shake(p.time, p.strength, p.vibrato); }
    void UpdateCameraSize();
    void UpdateOrthoSize();
    void UpdateUnzoomedBounds();
    void FixYPos();

    float aspect() const;
    float halfHeight() const { return zoom + cachedOrtoSize; }
    // Where the zoom is heading (the running tween's end, else the zoom itself).
    float targetZoom() const { return zoomTarget_; }

    void onCreate() override;
    void onLateUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    eng::Tween zoomTween_;
    float zoomTarget_ = 0;
};

}  // namespace rs
