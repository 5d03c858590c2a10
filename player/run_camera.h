#pragma once
// The camera controller of the run: on the run controller's camera, else on
// the main camera; null when neither has one.
namespace eng {
class World;
}

namespace rs {

class CameraScript;

CameraScript* runCameraScript(eng::World& world);

}  // namespace rs
