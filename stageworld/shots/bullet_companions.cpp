/*
 * Two components sit beside an EnemyBullet, look it up in every update and do nothing once it is
 * destroyed. Homing bends the shot's velocity towards the player it was configured with, then
 * turns the sprite. The trail keeps a last and a next mark on the path and spawns further enemy
 * shots as the shot passes them; a zero vector means no mark yet.
 */
#include "stageworld/shots/bullet_companions.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "stageworld/shell/application_manager.h"
#include "stageworld/shots/enemy_bullet.h"

namespace sw {

namespace {
// Points the up axis along facing: {-1, 0} gives 90 degrees. A zero vector has no direction, so
// the rotation is kept.
void face(eng::Transform& t, eng::Vec2 facing) {
    if (facing == eng::Vec2{}) return;
    t.setZAngle(-eng::mathf::signedAngle(facing, {0, 1}));
}
}  // namespace

void BulletHoming::onUpdate() {
    EnemyBullet* shot = sceneObject().getComponent<EnemyBullet>();
    if (!shot || shot->destroyed() || !shot->m_playerTransform) return;
    const eng::Vec3 player = shot->m_playerTransform->transform().position();
    const eng::Vec3 here = transform().position();
    eng::Vec2 v = shot->velocity();
    if (m_perfectAim) {
        const eng::Vec2 toPlayer = eng::Vec2{player.x - here.x, player.y - here.y}.normalized();
        // Each update closes m_multiplier of the remaining angle (40 degrees off at 0.1 turns 4),
        // as a pure rotation that keeps the speed.
        const float angle = eng::mathf::signedAngle(v, toPlayer);
        const float turn = m_multiplier * angle * eng::mathf::kDeg2Rad;
        const float c = std::cos(turn), s = std::sin(turn);
        v = {v.x * c - v.y * s, v.x * s + v.y * c};
        shot->setVelocity(v);
        face(transform(), -v);
        return;
    }
    // Only x is pushed: 2 units away, a 0.02 s frame and multiplier 1 add 0.2.
    m_horizontalModifier = world().time().deltaTime * 50 * m_multiplier * (player.x - here.x) / 10;
    v.x += m_horizontalModifier;
    shot->setVelocity(v);
    face(transform(), v.y < 0 ? -v : v);
}

void BulletTrail::onEnable() {
    m_lastPlacedTrail = {};
    m_nextTrail = {};
    m_timeSinceLastSpawn = 0;
    trailLength = 0;
}

void BulletTrail::place(EnemyBullet& shot, bool moving) {
    m_timeSinceLastSpawn = 0;
    const eng::Vec3 at = moving && m_nextTrail != eng::Vec3{} ? m_nextTrail : transform().position();
    m_lastPlacedTrail = at;
    // Beyond the sides no piece is made, but the marks and trailLength still advance.
    if (std::fabs(transform().position().x) < 3.5f) {
        const float zAngle = m_keepParentRotation ? transform().zAngle() : 0;
        if (EnemyBullet* piece = spawnEnemyBullet(world(), m_trailPrefab, moving ? at : transform().position(), zAngle)) {
            if (m_keepParentRotation && shot.velocity().y > 0) {
                eng::Vec3 s = piece->transform().localScale();
                s.y = -std::fabs(s.y);
                piece->transform().setLocalScale(s);
            }
            if (piece->m_sprite) piece->m_sprite->setSortingOrder(piece->m_sprite->sortingOrder() + trailLength);
            const int level = ApplicationManager::isInitialized() ? ApplicationManager::instance()->datas().level() : 0;
            const eng::Vec3 up = transform().up();
            // Speed 0 leaves the piece standing. Damage grows with the level: level 2 triples it.
            piece->Configure(0, piece->damages * float(level + 1), {up.x, up.y}, shot.m_playerTransform.get());
            ++m_placed;
        }
    }
    ++trailLength;
    const eng::Vec2 v = shot.velocity().normalized();
    m_nextTrail = at + eng::Vec3{v.x, v.y, 0} * m_distanceBetweenTrail;
}

void BulletTrail::onUpdate() {
    EnemyBullet* shot = sceneObject().getComponent<EnemyBullet>();
    if (!shot || shot->destroyed()) return;
    m_timeSinceLastSpawn += world().time().deltaTime;
    if (shot->velocity() == eng::Vec2{}) {
        if (m_timeSinceLastSpawn > m_spawnDelayWhenStatic) place(*shot, false);
        return;
    }
    if (m_lastPlacedTrail == eng::Vec3{}) place(*shot, true);
    const eng::Vec3 p = transform().position();
    int pieces = 0;
    // With spacing 0.5 and the shot 1.2 past the last mark, pieces go down at 0.5 and 1.0, and the
    // 0.2 left waits.
    while ((p - m_lastPlacedTrail).magnitude() > (m_nextTrail - m_lastPlacedTrail).magnitude()) {
        if (++pieces > 2) {
            // Too far in one frame: start again from the shot next frame.
            m_lastPlacedTrail = {};
            m_nextTrail = {};
            break;
        }
        place(*shot, true);
    }
}

}  // namespace sw
