#pragma once
// Enemy cannons: shots at a speed and cadence read from authored curves over
// the cannon's time, straight along the cannon, at the player, in an angle
// pattern, or from the particles of an effect.
#include <string>

#include "stageworld/common/curve.h"
#include "stageworld/enemies/a_shooter.h"

namespace eng {
class ParticleSystem;
}

namespace sw {

class EnemyBullet;

class ACannon : public eng::ComponentT<ACannon, AShooter> {
public:
    std::string m_bulletPrefab;  // enemy shot template
    float m_damages = 1;
    virtual void SetDelay(float) {}
    int shotsFired() const { return m_shotsFired; }

protected:
    // A shot of the template at `position`, or null; its damage grows with the stage level.
    EnemyBullet* makeShot(eng::Vec3 position, float zAngle);
    float shotDamage() const;
    int m_shotsFired = 0;
};

// The curve-driven cadence the basic, trailer and aiming cannons share.
class CurveCannon : public eng::ComponentT<CurveCannon, ACannon> {
public:
    Curve m_shootVelocityCurve = Curve::constant(4);
    Curve m_cadencyCurve = Curve::constant(1);
    float m_shootTime = 0;
    float m_shootDeltatime = 0;

    float cadency() const { return m_cadencyCurve.Evaluate(m_shootTime); }
    bool Tick() override;

protected:
    // Fires when due (and allowed), then counts the frame's time.
    bool advance(bool mayShoot);
};

class EnemyBasicsCanon : public eng::ComponentT<EnemyBasicsCanon, CurveCannon> {
public:
    float m_delay = 0;
    void onStart() override;
    void SetDelay(float delay) override;
    void Shoot() override;
    virtual EnemyBullet* CreateBullet(float speed, float overshoot);
};

class EnemyRedirectCanon : public eng::ComponentT<EnemyRedirectCanon, EnemyBasicsCanon> {
public:
    float coef = 1;
    EnemyBullet* CreateBullet(float speed, float overshoot) override;
};

class EnemyTrailerCanon : public eng::ComponentT<EnemyTrailerCanon, CurveCannon> {
public:
    bool m_aimAtPlayer = false;
    bool m_shootStraightDown = false;
    void Shoot() override;
};

class AutoAimCannon : public eng::ComponentT<AutoAimCannon, CurveCannon> {
public:
    float m_maxAngle = 85;
    void Shoot() override;
};

class PatternCannon : public eng::ComponentT<PatternCannon, CurveCannon> {
public:
    Curve m_angleCurve = Curve::constant(270);  // shot direction in degrees
    void onStart() override;
    void Shoot() override;
    bool Tick() override;
};

class ParticleCannon : public eng::ComponentT<ParticleCannon, ACannon> {
public:
    static constexpr int kMaxParticles = 1000;
    eng::Ref<eng::ParticleSystem> m_particleSystem;
    void Shoot() override;
    bool Tick() override;
    void remapReferences(const eng::CloneMap& map) override;
};

// A group of cannons among its children, ticked and fired together.
class EnemyWeapon : public eng::ComponentT<EnemyWeapon, AShooter> {
public:
    std::vector<eng::Ref<ACannon>> m_canons;
    eng::Ref<eng::SceneObject> m_bulletsParent;
    float damageMultiplier = 1;
    float cadencyMultiplier = 1;
    bool followTarget = false;

    void Setup(eng::SceneObject* owner, eng::SceneObject* target) override;
    bool Tick() override;
    void Shoot() override;
    void FollowTarget();
    float damagePerSecond() const { return float(m_canons.size()) * damageMultiplier * cadencyMultiplier; }

    void onStart() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    void buildCanons();
};

}  // namespace sw
