/*
 * Two independent components live here. The rig learns its player from the spawn signal, measures
 * at start how far it may travel, then each update eases towards the x that targetX gives. The
 * shake keeps its own countdown and a rest position taken at launch; late updates scatter the
 * camera around that position until the countdown or a stop puts it back.
 */
#include "stageworld/map/player_camera.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/services/random.h"
#include "stageworld/player/player.h"
#include "stageworld/shell/main_scene_manager.h"

namespace sw {

void PlayerCamera::remapReferences(const eng::CloneMap& map) { map.remap(m_camera); }

void PlayerCamera::onCreate() {
    m_spawnId = MainSceneManager::onPlayerSpawn().add([self = eng::Ref<PlayerCamera>(this)](Player& p) {
        // The signal is static and shared, so spawns in another world are ignored.
        if (self && &p.world() == &self->world()) self->m_player = &p;
    });
}

void PlayerCamera::onDestroy() {
    if (m_spawnId) MainSceneManager::onPlayerSpawn().remove(m_spawnId);
}

void PlayerCamera::onStart() {
    const eng::Camera* cam = m_camera ? m_camera.get() : sceneObject().getComponentInChildren<eng::Camera>(true);
    if (!m_camera && cam) m_camera = const_cast<eng::Camera*>(cam);
    // Half the field minus half the view: with 5, an aspect of 0.5 and an orthographic size of 6,
    // that leaves 5 - 3 = 2.
    if (cam) m_maxOffset = m_maxPos - cam->aspect() * cam->orthographicSize();
}

float PlayerCamera::targetX(float x) const {
    // A view as wide as the field, or wider, has nowhere to go.
    if (m_maxOffset <= 0) return 0;
    // Travel is spread from the dead zone's edge to x = 3. With a dead zone of 1.5 and an offset
    // of 2, a player at 2.25 gives t = 0.5 and a target of 1.
    const float span = 3 - m_deadZone;
    const float t = span > 0 ? (std::fabs(x) - m_deadZone) / span : (std::fabs(x) > m_deadZone ? 1.0f : 0.0f);
    return eng::mathf::lerp(0, eng::mathf::sign(x) * m_maxOffset, t);
}

void PlayerCamera::onUpdate() {
    Player* p = m_player.get();
    // The boss's arrival moves the camera itself.
    if (!p || p->isBossIncomming) return;
    eng::Vec3 at = transform().position();
    // m_speed is the share of the remaining gap closed per update, not units per second.
    at.x += (targetX(p->transform().position().x) - at.x) * eng::mathf::clamp01(m_speed);
    transform().setPosition(at);
}

void CameraShake::LaunchCameraShake(float duration, float amount, float decreaseFactor) {
    // During a shake the local position already holds a random offset, so a relaunch keeps the
    // first rest position.
    if (!shaking()) originalPos = transform().localPosition().xy();
    currentShakeDuration = duration;
    currentShakeAmount = amount;
    currentDecreaseFactor = decreaseFactor;
}

void CameraShake::StopCameraShake() {
    if (!shaking()) return;
    currentShakeDuration = 0;
    const eng::Vec3 p = transform().localPosition();
    transform().setLocalPosition({originalPos.x, originalPos.y, p.z});
}

void CameraShake::onLateUpdate() {
    if (!shaking()) return;
    const float z = transform().localPosition().z;
    const eng::Vec2 offset = world().random().visual.insideUnitCircle() * currentShakeAmount;
    transform().setLocalPosition({originalPos.x + offset.x, originalPos.y + offset.y, z});
    // Unscaled time lets the shake run out while the game is slowed; a factor of 2 ends 0.2 in 0.1
    // seconds.
    currentShakeDuration -= world().time().unscaledDeltaTime * currentDecreaseFactor;
    if (currentShakeDuration <= 0) {
        currentShakeDuration = 0;
        transform().setLocalPosition({originalPos.x, originalPos.y, z});
    }
}

void CameraShake::onDestroy() { eng::Log::info("DEEEESTROY"); }

}  // namespace sw
