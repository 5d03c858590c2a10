#pragma once
// A shot that circles an object (the weapon that fired it) at a fixed
// radius and follows it as it moves. Its speed is its angular speed.
#include "engine/scene/object.h"
#include "player/bullet_script.h"

namespace eng {
class SceneObject;
}

namespace rs {

class CircularBullet : public eng::ComponentT<CircularBullet, BulletScript> {
public:
    float defaultRadius = 1;
    float shiftY = 0;  // the circle's centre above the object
    eng::Ref<eng::SceneObject> parent;
    float angle = 0;  // radians

    void onCreate() override { StartStep(); }
    void UpdateMovement() override;
    void remapReferences(const eng::CloneMap& map) override;

protected:
    void StartStep() override;
};

}  // namespace rs
