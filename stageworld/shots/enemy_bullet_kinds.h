#pragma once
// Enemy shots with motions of their own: the boulder that sweeps across the
// field, the bouncer that hops, the rebounder off a side, the shot that
// stops and sets off again (at the player, or straight down), and the shot
// that lays a trail of shots behind it.
#include <string>

#include "stageworld/common/curve.h"
#include "stageworld/shots/enemy_bullet.h"

namespace eng {
struct Sprite;
}

namespace sw {

class EnemyBoulderBullet : public eng::ComponentT<EnemyBoulderBullet, EnemyBullet> {
public:
    float m_timeSinceSpawn = 0;
    float m_direction = 1;

protected:
    void step(float dt) override;
    void resetKind() override { m_timeSinceSpawn = 0, m_direction = 1; }
};

class EnemyBouncingBullet : public eng::ComponentT<EnemyBouncingBullet, EnemyBullet> {
public:
    float m_airTime = 1;
    float m_pauseDuration = 0.5f;
    const eng::Sprite* m_secondSprite = nullptr;

    bool landed() const { return m_landedOnce; }
    float timeSpent() const { return m_timeSpent; }

protected:
    void step(float dt) override;
    void resetKind() override;

private:
    void setShadowDrop(float below);
    float m_timeSpent = 0;
    float m_randomPulse = 0;
    bool m_landedOnce = false;
    eng::Vec3 m_pauseLocation;
    bool m_init = false;
    eng::Vec2 m_initialVelocity;
    float m_baseScaleY = 1;
    const eng::Sprite* m_firstSprite = nullptr;
};

class EnemyReboundBullet : public eng::ComponentT<EnemyReboundBullet, EnemyBullet> {
public:
    float m_screenRadius = 3.3f;
    float m_gravitySide = 1;
    float m_verticalSpeed = 1.5f;
    float amplitude() const { return m_randomAmplitude; }

protected:
    void step(float dt) override;
    void resetKind() override { m_timeSinceSpawn = 0, m_randomAmplitude = 0, m_lastSign = 1; }

private:
    float m_timeSinceSpawn = 0;
    float m_randomAmplitude = 0;
    float m_lastSign = 1;
};

class EnemyRedirectBullet : public eng::ComponentT<EnemyRedirectBullet, EnemyBullet> {
public:
    Curve m_velocityToStop = Curve({{0, 1}, {1, 0}});
    float m_timeToStop = 2;
    float m_stopDuration = 2;
    Curve m_velocityToMaxSpeed = Curve({{0, 0}, {1, 6}});
    float m_timeToMaxSpeed = 1;
    bool m_redirectToPlayer = false;
    float m_stopCoeficient = 1;

    float shootTime() const { return m_shootTime; }

protected:
    void step(float dt) override;
    void resetKind() override;

private:
    float m_shootTime = 0;
    eng::Vec2 m_initialVelocity;
    eng::Vec2 m_launchDirection;
    float m_startingY = 0;
    float m_scale = 1;
};

class EnemyTrailerBullet : public eng::ComponentT<EnemyTrailerBullet, EnemyBullet> {
public:
    std::string m_trailPrefab;  // enemy shot template
    float m_distanceBetweenTrail = 0.5f;
    int trailLength = 0;

protected:
    void step(float dt) override;
    void resetKind() override { trailLength = 0, m_lastPlacedTrail = {}, m_nextTrail = {}; }

private:
    void placeTrail();
    eng::Vec3 m_lastPlacedTrail;  // zero: not placed yet
    eng::Vec3 m_nextTrail;
};

}  // namespace sw
