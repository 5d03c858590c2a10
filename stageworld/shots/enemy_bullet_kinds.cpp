/*
 * Each kind runs the base step first and returns if that ended the shot, then drives its own
 * motion from a private clock. Some write the position directly and hold the body's velocity at
 * zero, while others mix position and velocity. The bouncing and redirected shots take their
 * launch velocity in their first step, because Configure sets it only after a pooled shot has been
 * admitted. resetKind clears the clocks and first-step marks, so a reused shot starts its pattern
 * again.
 */
#include "stageworld/shots/enemy_bullet_kinds.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/physics/body2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/random.h"

namespace sw {

using eng::mathf::kPi;

// ------------------------------------------------------------------ boulder

void EnemyBoulderBullet::step(float dt) {
    EnemyBullet::step(dt);
    if (m_destroyed) return;
    float t = m_timeSinceSpawn;
    transform().setZAngle(m_direction * std::cos(t) * 90 + 45);
    // The clock runs at 2 radians a second, so each half of the cycle, 4 pi, lasts about 6.3
    // seconds: two full sweeps going down, then two going up with the sprite flipped.
    if (std::fmod(t / kPi, 8.0f) > 4) {
        m_direction = 1;
        transform().setLocalScale({-0.75f, -0.75f, 0.75f});
    } else {
        m_direction = -1;
        transform().setLocalScale({0.75f, 0.75f, 0.75f});
    }
    m_timeSinceSpawn += 2 * dt;
    t = m_timeSinceSpawn;
    eng::Vec3 p = transform().position();
    p.x = -3 * std::sin(t);
    transform().setPosition(p);
    // Vertical speed follows the same sine as x: none at the centre, 4 at the far sides, which
    // gives a stepped path.
    setVelocity({0, m_direction * 4 * std::fabs(std::sin(t))});
}

// ----------------------------------------------------------------- bouncing

void EnemyBouncingBullet::resetKind() {
    m_timeSpent = 0;
    m_landedOnce = false;
    // Makes the next step capture the velocity again, as the reused shot gets a new one.
    m_init = false;
    m_initialVelocity = {};
    transform().setZAngle(0);
    // m_firstSprite is null until the first step has run, so a shot that never stepped keeps its
    // sprite.
    if (m_sprite && m_firstSprite) m_sprite->setSprite(m_firstSprite);
}

void EnemyBouncingBullet::setShadowDrop(float below) {
    if (eng::SceneObject* s = m_bulletShadow.get()) s->transform().setLocalPosition({0, -below, 0});
}

void EnemyBouncingBullet::step(float dt) {
    EnemyBullet::step(dt);
    if (m_destroyed) return;
    if (!m_init) {
        m_init = true;
        m_initialVelocity = velocity();
        // The body stops here; from now on the steps move the position by hand, using the stored
        // velocity at half strength.
        setVelocity({0, 0});
        m_randomPulse = world().random().gameplay.range(-720.0f, 720.0f);
        if (m_sprite) m_firstSprite = m_sprite->sprite();
        m_baseScaleY = transform().localScale().y;
    }
    m_timeSpent += dt;
    const eng::Vec2 v = m_initialVelocity;
    eng::Vec3 p = transform().position();
    if (!m_landedOnce && m_timeSpent < m_airTime) {
        // The spin counts down to zero at landing: a pulse of 360 with 1 s of air time is at -180
        // halfway, so the shot lands upright.
        transform().setZAngle(m_randomPulse * (m_timeSpent - m_airTime));
        // The hop's vertical speed is 7 at the start, 0 halfway and -7 at landing. Rise and fall
        // cancel, leaving the drift of the stored velocity.
        p += eng::Vec3{v.x * 0.5f, v.y * 0.5f + 7 * std::cos(kPi * m_timeSpent / m_airTime), 0} * dt;
        transform().setPosition(p);
        // The shadow gap goes from 0.5 to 2.5 at mid-air and back.
        setShadowDrop(0.5f + 2 * std::sin(kPi * m_timeSpent / m_airTime));
        return;
    }
    if (!m_landedOnce) {
        m_landedOnce = true;
        // The clock restarts so that the pause below begins in this same step.
        m_timeSpent = 0;
        m_pauseLocation = p;
        transform().setZAngle(0);
        if (m_sprite && m_secondSprite) m_sprite->setSprite(m_secondSprite);
    }
    if (m_timeSpent < m_pauseDuration) {
        eng::Vec3 at = m_pauseLocation;
        eng::Vec3 s = transform().localScale();
        const float quarter = m_pauseDuration / 4;
        // The squash takes the first quarter of the pause, 0.125 s of 0.5: the shot dips by 0.2
        // and its y scale reaches 0.35 midway. After that the original y scale returns.
        if (m_timeSpent < quarter) {
            const float sine = std::sin(kPi * m_timeSpent / quarter);
            at.y = m_pauseLocation.y - 0.2f * sine;
            s.y = 0.5f - 0.15f * sine;
        } else {
            s.y = m_baseScaleY;
        }
        transform().setLocalScale(s);
        transform().setPosition(at);
        setShadowDrop(0.5f);
        return;
    }
    // Later hops last half the air time: with a pause of 0.5 and air time of 1, the clock runs
    // from 0.5 to 1.
    if (m_timeSpent < m_pauseDuration + m_airTime / 2) {
        p += eng::Vec3{v.x * 0.5f, v.y * 0.5f + 10 * std::cos(kPi * m_timeSpent / (m_airTime / 2 + m_pauseDuration)), 0} *
             dt;
        transform().setPosition(p);
        setShadowDrop(0.5f + std::sin(kPi * (m_timeSpent - m_pauseDuration) / (m_airTime / 2)));
        return;
    }
    // Another pause and hop, without end.
    m_timeSpent = 0;
    // The next pause holds the shot where this hop ended.
    m_pauseLocation = p;
}

// ------------------------------------------------------------------ rebound

void EnemyReboundBullet::step(float dt) {
    EnemyBullet::step(dt);
    if (m_destroyed) return;
    // Position comes wholly from the clock and m_verticalSpeed, so the body must not add movement.
    setVelocity({0, 0});
    m_timeSinceSpawn += 2 * dt;
    const float c = std::cos(m_timeSinceSpawn);
    const float sign = c >= 0 ? 1.0f : -1.0f;
    // The cosine changes sign when the shot is at the wall, where the amplitude counts for almost
    // nothing, so a new reach can be drawn without a visible jump.
    if (sign != m_lastSign) {
        m_lastSign = sign;
        m_randomAmplitude = world().random().gameplay.range(-1.0f, 1.0f);
    }
    const float side = m_gravitySide, radius = m_screenRadius;
    eng::Vec3 p = transform().position();
    // With side 1, radius 3.3 and amplitude 0.5, x swings between -3.3 at the wall and 0.5 at the
    // far end.
    p.x = side * (radius + m_randomAmplitude) * std::fabs(c) - radius * side;
    p.y -= m_verticalSpeed * dt;
    transform().setPosition(p);
}

// ----------------------------------------------------------------- redirect

void EnemyRedirectBullet::resetKind() {
    m_shootTime = 0;
    m_initialVelocity = {};
    m_launchDirection = {};
    m_stopCoeficient = 1;
}

void EnemyRedirectBullet::step(float dt) {
    EnemyBullet::step(dt);
    if (m_destroyed) return;
    // A zero stored velocity marks the first step. Only the direction is kept, and a shot without
    // one gets straight down, so this block cannot run again.
    if (m_initialVelocity == eng::Vec2{}) {
        transform().setZAngle(0);
        m_initialVelocity = velocity().normalized();
        setVelocity({0, 0});
        m_startingY = transform().position().y;
        m_scale = transform().localScale().x;
        if (m_initialVelocity == eng::Vec2{}) m_initialVelocity = {0, -1};
    }
    m_shootTime += dt;
    const float t = m_shootTime;
    eng::Vec3 s = transform().localScale();
    s.x = transform().position().x > 0 ? -m_scale : m_scale;
    if (t < m_timeToStop) {
        eng::Vec3 p = transform().position();
        // Height is rewritten from the start height, rising 2 units and returning by the end of
        // the stop phase.
        p.y = m_startingY + 2 * std::sin(kPi * t / m_timeToStop);
        p.z = 0;
        transform().setPosition(p);
        // With the default curve the speed falls from 3.2 to 0.
        setVelocity(m_initialVelocity * (3.2f * m_velocityToStop.Evaluate(t / m_timeToStop) / m_stopCoeficient));
    } else if (t < m_timeToStop + m_stopDuration) {
        // The base step sorts from this value, so the change shows from the next step.
        if (m_sprite) m_initialSortingOrder = 30;
        setVelocity({0, 0});
        eng::Vec3 p = transform().position();
        p.y = m_startingY;
        // With the default times this covers 2 to 2.25 s, and the dip and squash fade to zero by
        // its end.
        if (t - m_timeToStop < m_stopDuration / 8) {
            const float sine = std::sin(kPi * t / (m_timeToStop + m_stopDuration / 8));
            p.y -= 0.1f * sine;
            s.y = m_scale - 0.15f * sine;
        }
        transform().setPosition(p);
    } else if (t < m_timeToStop + m_stopDuration + m_timeToMaxSpeed) {
        if (velocity() == eng::Vec2{} || m_launchDirection == eng::Vec2{}) {
            eng::Vec2 dir{0, -1};
            if (m_redirectToPlayer && m_playerTransform) {
                const eng::Vec3 d = m_playerTransform->transform().position() - transform().position();
                dir = eng::Vec2{d.x, d.y}.normalized();
            }
            // The direction is fixed once, so the shot does not follow a player who moves during
            // the acceleration. After this phase nothing sets the velocity, and the shot keeps its
            // last speed.
            if (m_launchDirection == eng::Vec2{}) m_launchDirection = dir;
        }
        setVelocity(m_launchDirection *
                    m_velocityToMaxSpeed.Evaluate((t - m_stopDuration - m_timeToStop) / m_timeToMaxSpeed));
    }
    transform().setLocalScale(s);
}

// ------------------------------------------------------------------ trailer

void EnemyTrailerBullet::placeTrail() {
    const eng::Vec3 at = m_nextTrail == eng::Vec3{} ? transform().position() : m_nextTrail;
    m_lastPlacedTrail = at;
    // The piece is not configured and keeps its own damage. If none could be made, the marks still
    // advance.
    if (EnemyBullet* piece = spawnEnemyBullet(world(), m_trailPrefab, at, 0)) {
        piece->transform().setEulerAngles({0, 180, 0});
        if (piece->m_sprite) piece->m_sprite->setSortingOrder(piece->m_sprite->sortingOrder() + trailLength);
    }
    ++trailLength;
    const eng::Vec2 v = velocity().normalized();
    m_nextTrail = at + eng::Vec3{v.x, v.y, 0} * m_distanceBetweenTrail;
}

void EnemyTrailerBullet::step(float dt) {
    EnemyBullet::step(dt);
    if (m_destroyed || velocity() == eng::Vec2{}) return;
    if (m_lastPlacedTrail == eng::Vec3{}) placeTrail();
    const eng::Vec3 p = transform().position();
    // The cap also ends the loop when the spacing is 0, where the next mark never moves ahead of
    // the last.
    for (int guard = 0; guard < 64 && (p - m_lastPlacedTrail).magnitude() > (m_nextTrail - m_lastPlacedTrail).magnitude();
         ++guard)
        placeTrail();
}

}  // namespace sw
