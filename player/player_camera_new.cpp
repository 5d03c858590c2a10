#include "player/player_camera_new.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"

namespace rs {

void PlayerCameraNew::onCreate() { m_camera = sceneObject().getComponent<eng::Camera>(); }

void PlayerCameraNew::remapReferences(const eng::CloneMap& map) {
    map.remap(m_player);
    map.remap(m_camera);
}

bool PlayerCameraNew::targetX(float x, float& target) const {
    const bool inDeadZone = -m_deadZone < x && x < m_deadZone;
    if (m_maxOffset <= 0) {
        if (inDeadZone) return false;
        // The whole range is in view: following would only move away from the hero.
        target = 0;
        return true;
    }
    const float span = kFollowRange - m_deadZone;
    // A dead zone reaching the follow range leaves no ramp: a step at its edge.
    const float t = span > 0 ? eng::mathf::clamp01((std::fabs(x) - m_deadZone) / span) : (inDeadZone ? 0.0f : 1.0f);
    target = eng::mathf::lerp(0.0f, eng::mathf::sign(x) * m_maxOffset, t);
    return true;
}

void PlayerCameraNew::onLateUpdate() {
    eng::SceneObject* player = m_player.get();
    eng::Camera* cam = m_camera.get();
    if (!player || !cam) return;
    const eng::Vec2 screen = cam->screenSize();
    const float aspect = screen.y > 0 ? screen.x / screen.y : 1.0f;
    m_maxOffset = m_maxPos - aspect * cam->orthographicSize();
    float target = 0;
    if (!targetX(player->transform().position().x, target)) return;
    eng::Vec3 p = transform().position();
    p.x += (target - p.x) * eng::mathf::clamp01(m_speed);
    transform().setPosition(p);
}

}  // namespace rs
