#pragma once
// The run scene's share of the hero: the camera with its bounds rectangle,
// the touch input under the interface (with the UI event system when the
// world has none), the sound services, the parent of the hero's shots, the
// triggers that end shots around the play area, and the hero itself, all
// from templates ("MainCamera", "GameInput", "SoundManager", "UISounds",
// "BulletDestroyers", "Player"). A missing template leaves a bare object
// with the component, so the run still works (without art or tuning).
#include <string>

namespace eng {
class Camera;
class ClipLibrary;
class SceneObject;
class Transform;
class World;
}  // namespace eng

namespace rs {

class BoundsRect;
class CameraScript;
class InputManagerNew;
class PlayerScript;
class SoundManager;

struct HeroScene {
    eng::Camera* camera = nullptr;
    CameraScript* cameraScript = nullptr;
    BoundsRect* bounds = nullptr;
    InputManagerNew* input = nullptr;
    SoundManager* sounds = nullptr;
    eng::SceneObject* bullets = nullptr;  // parent of the hero's shots
    PlayerScript* player = nullptr;
};

// `dataDir` empty: no template tuning is loaded (whatever the world has is used).
HeroScene buildHeroScene(eng::World& world, eng::Transform* parent, const eng::ClipLibrary* clips,
                         const std::string& dataDir);

}  // namespace rs
