#pragma once
// An optional sideways follow camera: it stays centred while the followed
// object is inside a dead zone and drifts towards the side it goes to, never
// showing more than `m_maxPos` units from the centre.
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class Camera;
class SceneObject;
}  // namespace eng

namespace rs {

class PlayerCameraNew : public eng::ComponentT<PlayerCameraNew> {
public:
    static constexpr float kFollowRange = 3;  // |x| at which the camera reaches its furthest offset

    float m_deadZone = 1.5f;
    float m_maxPos = 5;
    float m_speed = 0.15f;  // share of the way per frame
    eng::Ref<eng::SceneObject> m_player;
    eng::Ref<eng::Camera> m_camera;  // found when created
    float m_maxOffset = 8;           // recomputed every frame

    // Where the camera heads for the followed object at `x`; false: stay put.
    bool targetX(float x, float& target) const;

    void onCreate() override;
    void onLateUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;
};

}  // namespace rs
