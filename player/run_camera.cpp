/*
 * Finds the camera controller afresh on each call, keeping nothing between calls.
 */
#include "player/run_camera.h"

#include "core/app.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "player/camera_script.h"

namespace rs {

CameraScript* runCameraScript(eng::World& world) {
    eng::Camera* cam = nullptr;
    // The app's camera counts only when the app runs this very world; any other world falls
    // through to its own main camera.
    if (const App* app = App::instance.get(); app && &app->world() == &world) cam = app->camera.get();
    if (!cam) cam = eng::Camera::main(world);
    return cam ? cam->sceneObject().getComponent<CameraScript>() : nullptr;
}

}  // namespace rs
