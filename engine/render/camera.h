#pragma once
// Orthographic camera: `orthographicSize` is half the view height in world
// units; the width follows from the screen's aspect (Input::screenSize, kept
// up to date by the platform). The position is the transform's; a shake is
// just the transform moving.
#include "engine/math/vec.h"
#include "engine/render/camera_view.h"
#include "engine/scene/component.h"

namespace eng {

class Camera : public ComponentT<Camera> {
public:
    // The first active camera tagged "MainCamera", or null.
    static Camera* main(World& world);

    ~Camera() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float s) { orthographicSize_ = s > 1e-4f ? s : 1e-4f; }
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color c) { background_ = c; }

    Vec2 screenSize() const;
    float aspect() const { return view().aspect(); }
    CameraView view() const;
    // Depth 0: the result's z is 0.
    Vec3 screenToWorld(Vec2 pixels) const;
    Vec2 worldToScreen(Vec3 world) const;
    Rect viewBounds() const { return view().worldBounds(); }

private:
    float orthographicSize_ = 4.8f;
    Color background_{0.06f, 0.07f, 0.12f, 1};
};

}  // namespace eng
