#include "engine/render/camera.h"

#include <vector>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace eng {

namespace {

// The cameras switched on, of every world: main() is asked many times a frame,
// and a scan of every component of the scene cost more than the frame.
std::vector<Camera*>& liveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Which of two comes first among the world's objects, and then among its
// object's components: the order a scan of the scene meets them in.
bool comesFirst(const Camera& a, const Camera& b) {
    const SceneObject& oa = a.sceneObject();
    const SceneObject& ob = b.sceneObject();
    if (&oa != &ob) return oa.worldOrder() < ob.worldOrder();
    for (const auto& c : oa.components())
        if (c.get() == &a || c.get() == &b) return c.get() == &a;
    return false;
}

}  // namespace

Camera* Camera::main(World& world) {
    static const Tag kMain("MainCamera");
    Camera* first = nullptr;
    for (Camera* c : liveCameras())
        if (&c->world() == &world && c->isActiveAndEnabled() && c->sceneObject().compareTag(kMain) &&
            (!first || comesFirst(*c, *first)))
            first = c;
    return first;
}

Camera::~Camera() { std::erase(liveCameras(), this); }
void Camera::onEnable() { liveCameras().push_back(this); }
void Camera::onDisable() { std::erase(liveCameras(), this); }
void Camera::onDestroy() { std::erase(liveCameras(), this); }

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
