/*
 * Builds a fresh CameraView from the transform, the stored half height and the input's screen size
 * on each call, and leaves all pixel and world maths to it.
 */
#include "engine/render/camera.h"

#include <vector>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace eng {

Camera* Camera::main(World& world) {
    static const Tag kMain("MainCamera");
    static std::vector<Camera*> found;  // reused: asked every frame
    found.clear();
    world.findAll(found);
    for (Camera* c : found)
        if (c->enabled() && c->sceneObject().compareTag(kMain)) return c;
    return nullptr;
}

Vec2 Camera::screenSize() const { return world().input().screenSize(); }

CameraView Camera::view() const {
    CameraView v;
    v.position = transform().position().xy();
    v.halfHeight = orthographicSize_;
    v.screen = screenSize();
    return v;
}

Vec3 Camera::screenToWorld(Vec2 pixels) const { return Vec3(view().screenToWorld(pixels), 0); }

Vec2 Camera::worldToScreen(Vec3 world) const { return view().worldToScreen(world.xy()); }

}  // namespace eng
