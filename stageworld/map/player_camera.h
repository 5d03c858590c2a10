#pragma once
// The stage world's camera rig: it follows the player sideways past a dead
// zone, up to where the field ends; the camera under it shakes on hits.
#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace eng {
class Body2D;
class Camera;
}  // namespace eng

namespace sw {

class Player;

class PlayerCamera : public eng::ComponentT<PlayerCamera> {
public:
    float m_deadZone = 1.5f;
    float m_maxPos = 5;  // the field's half width
    float m_speed = 0.15f;
    eng::Ref<eng::Camera> m_camera;
    float maxOffset() const { return m_maxOffset; }
    // Where the rig is heading for a player at `x`.
    float targetX(float x) const;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    eng::Ref<Player> m_player;
    float m_maxOffset = 8;
    uint32_t m_spawnId = 0;
};

class CameraShake : public eng::ComponentT<CameraShake> {
public:
    float currentShakeDuration = 0;
    float currentShakeAmount = 0;
    float currentDecreaseFactor = 1;
    eng::Vec2 originalPos;

    void LaunchCameraShake(float duration, float amount, float decreaseFactor);
    void StopCameraShake();
    bool shaking() const { return currentShakeDuration > 0; }
    void onLateUpdate() override;
    void onDestroy() override;
};

}  // namespace sw
