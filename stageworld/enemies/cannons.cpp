/*
 * Turns authored curves, particles or direct orders into enemy shots. For the curve cannons, Tick
 * goes through advance, which calls Shoot once the elapsed time passes the cadence and only then
 * adds the frame's time. Each Shoot reads speed and the next cadence at m_shootTime, then asks
 * makeShot for a shot and configures it if one came back. The particle cannon has no such clock
 * and takes its shots from newborn particles. A weapon collects the cannons below it, gives them
 * the same owner and target, and ticks or fires them as a group.
 */
#include "stageworld/enemies/cannons.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/render/particle_system.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/format.h"
#include "engine/services/log.h"
#include "engine/services/random.h"
#include "stageworld/shell/application_manager.h"
#include "stageworld/shots/enemy_bullet.h"
#include "stageworld/shots/enemy_bullet_kinds.h"

namespace sw {

namespace {
eng::Vec2 planar(eng::Vec3 v) { return {v.x, v.y}; }
float angleFromDown(eng::Vec2 dir) { return -eng::mathf::signedAngle({0, -1}, dir); }
}  // namespace

// The stage level counts from zero, so m_damages 2 at level 3 gives 2 * (3 + 1) = 8. Without an
// application manager the level is taken as 0 and the damage stays as authored.
float ACannon::shotDamage() const {
    const int level = ApplicationManager::isInitialized() ? ApplicationManager::instance()->datas().level() : 0;
    return m_damages * float(level + 1);
}

EnemyBullet* ACannon::makeShot(eng::Vec3 position, float zAngle) {
    EnemyBullet* b = spawnEnemyBullet(world(), m_bulletPrefab, position, zAngle);
    if (b) ++m_shotsFired;
    return b;
}

bool CurveCannon::Tick() {
    if (!isActiveAndEnabled()) return false;
    return advance(autoShoot);
}

// Fires at most once per call, however late the frame. The time is added after the test, so a
// frame's duration counts towards the next call's shot. Both clocks run on even when mayShoot is
// false.
bool CurveCannon::advance(bool mayShoot) {
    bool shot = false;
    if (m_shootDeltatime > m_cadency && mayShoot) {
        Shoot();
        shot = true;
    }
    const float dt = world().time().deltaTime;
    m_shootTime += dt;
    m_shootDeltatime += dt;
    return shot;
}

// ------------------------------------------------------------------- basic

void EnemyBasicsCanon::onStart() {
    AShooter::onStart();
    // Holding both clocks back delays the first shot and also moves the point on the curves where
    // reading starts.
    m_shootTime -= m_delay;
    m_shootDeltatime -= m_delay;
}

void EnemyBasicsCanon::SetDelay(float d) {
    m_delay += d;
    m_shootTime -= m_delay;
    m_shootDeltatime -= m_delay;
}

void EnemyBasicsCanon::Shoot() {
    const float speed = m_shootVelocityCurve.Evaluate(m_shootTime);
    const float c = m_cadencyCurve.Evaluate(m_shootTime);
    m_cadency = c;
    // Subtracting instead of zeroing keeps the surplus: with a constant cadence of 1 and 1.02
    // elapsed, 0.02 already counts towards the next shot.
    m_shootDeltatime -= c;
    CreateBullet(speed, m_shootDeltatime);
}

EnemyBullet* EnemyBasicsCanon::CreateBullet(float speed, float) {
    // A shot flying straight down has angle 0, so one flying along the cannon's up axis needs the
    // cannon's own angle plus a half turn.
    EnemyBullet* b = makeShot(transform().position(), transform().zAngle() + 180);
    if (b) b->Configure(speed, shotDamage(), planar(transform().up()), target.get());
    return b;
}

EnemyBullet* EnemyRedirectCanon::CreateBullet(float speed, float overshoot) {
    EnemyBullet* b = EnemyBasicsCanon::CreateBullet(speed, overshoot);
    // Drawn before the bullet's kind is checked, so each call takes one number from the gameplay
    // random stream even if no shot was made.
    const float coefficient = world().random().gameplay.range(1.0f, 3.0f);
    eng::Log::info("Canon CreateBullet = " + eng::formatGeneral(coefficient));
    if (auto* r = dynamic_cast<EnemyRedirectBullet*>(b)) r->m_stopCoeficient = coefficient;
    return b;
}

// ----------------------------------------------------------------- trailer

void EnemyTrailerCanon::Shoot() {
    const float speed = m_shootVelocityCurve.Evaluate(m_shootTime);
    const float c = m_cadencyCurve.Evaluate(m_shootTime);
    m_cadency = c;
    m_shootDeltatime -= c;
    eng::Vec2 dir = planar(transform().up());
    float angle = transform().zAngle() + 180;
    // Aiming wins over shooting straight down. With no target, an aiming cannon falls back to
    // straight down if that is set, else to its own up axis.
    if (m_aimAtPlayer && target) {
        dir = planar(target->transform().position() - transform().position());
        angle = angleFromDown(dir);
    } else if (m_shootStraightDown) {
        dir = {0, -1};
        angle = 0;
    }
    if (EnemyBullet* b = makeShot(transform().position(), angle)) b->Configure(speed, shotDamage(), dir, nullptr);
}

// ---------------------------------------------------------------- auto aim

void AutoAimCannon::Shoot() {
    m_shootDeltatime -= m_cadency;
    const float speed = m_shootVelocityCurve.Evaluate(m_shootTime);
    m_cadency = m_cadencyCurve.Evaluate(m_shootTime);
    if (!target) return;  // the timers ran; nothing to aim at
    eng::Vec2 dir = planar(target->transform().position() - transform().position()).normalized();
    // Keeps the shot heading downwards even at a target level with or above the cannon: an offset
    // of (3, 4) normalizes to (0.6, 0.8) and becomes (0.6, -0.1).
    dir.y = std::min(dir.y, -0.1f);
    if (EnemyBullet* b = makeShot(transform().position(), angleFromDown(dir)))
        b->Configure(speed, shotDamage(), dir, target.get());
}

// ----------------------------------------------------------------- pattern

void PatternCannon::onStart() {
    AShooter::onStart();
    // Makes the first wait follow the curve too, since advance compares against m_cadency before
    // any Shoot has set it.
    m_cadency = m_cadencyCurve.Evaluate(m_shootTime);
}

// Without the enabled and auto-shoot tests of the other curve cannons.
bool PatternCannon::Tick() { return advance(true); }

void PatternCannon::Shoot() {
    const float speed = m_shootVelocityCurve.Evaluate(m_shootTime);
    // Takes off the interval just waited, before the next one is read, so what remains is how late
    // this shot is. At speed 4, a shot 0.05 s late starts 0.2 units along its path.
    m_shootDeltatime -= m_cadency;
    m_cadency = m_cadencyCurve.Evaluate(m_shootTime);
    const float a = m_angleCurve.Evaluate(m_shootTime);
    const eng::Vec2 dir = eng::mathf::direction(a);
    // Placed where it would be had it left on time.
    const eng::Vec3 at = transform().position() + eng::Vec3{dir.x, dir.y, 0} * (speed * m_shootDeltatime);
    if (EnemyBullet* b = makeShot(at, a + 90)) b->Configure(speed, shotDamage(), dir, nullptr);
}

// ---------------------------------------------------------------- particle

void ParticleCannon::remapReferences(const eng::CloneMap& map) { map.remap(m_particleSystem); }

void ParticleCannon::Shoot() {
    if (eng::ParticleSystem* p = m_particleSystem.get()) p->play();
}

// Shots made here are not reported: the result is false in every case, so a weapon's Tick does not
// count them.
bool ParticleCannon::Tick() {
    eng::ParticleSystem* p = m_particleSystem.get();
    if (!p) return false;
    const float dt = world().time().deltaTime;
    int seen = 0;
    for (const eng::Particle& particle : p->particles()) {
        if (++seen > kMaxParticles) break;
        // Passes only particles younger than 0.99 of a frame, so each gives one shot. At a steady
        // 0.02 s frame the limit is 0.0198: age 0.01 passes, and a frame later 0.03 does not.
        if (!(particle.startLifetime < particle.remainingLifetime + 0.99f * dt)) continue;
        const eng::Vec2 v = particle.velocity;
        const float angle = 180 - eng::mathf::signedAngle(v, {0, 1});
        if (EnemyBullet* b = makeShot({particle.position.x, particle.position.y, 0}, angle))
            b->Configure(v.magnitude(), shotDamage(), v, target.get());
    }
    return false;
}

// ------------------------------------------------------------------ weapon

void EnemyWeapon::remapReferences(const eng::CloneMap& map) {
    for (auto& c : m_canons) map.remap(c);
    map.remap(m_bulletsParent);
}

// Called from both onStart and Setup, so the list is ready whichever runs first. A list that
// already has entries is kept.
void EnemyWeapon::buildCanons() {
    if (!m_canons.empty()) return;
    std::vector<ACannon*> found;
    sceneObject().getComponentsInChildren<ACannon>(found, true);
    for (ACannon* c : found) m_canons.emplace_back(c);
}

void EnemyWeapon::onStart() {
    AShooter::onStart();
    buildCanons();
}

void EnemyWeapon::Setup(eng::SceneObject* o, eng::SceneObject* t) {
    AShooter::Setup(o, t);
    buildCanons();
    for (auto& c : m_canons)
        if (ACannon* cannon = c.get()) cannon->Setup(o, t);
}

void EnemyWeapon::FollowTarget() {
    if (!target) return;
    const eng::Vec3 d = target->transform().position() - transform().position();
    // A target exactly on the weapon gives no direction to normalize, so the old aim is kept.
    if (d.x != 0 || d.y != 0) transform().setUp(eng::Vec3{d.x, d.y, 0}.normalized());
}

bool EnemyWeapon::Tick() {
    // Turning comes first, so cannons that fire along their own axis use this frame's aim.
    if (followTarget) FollowTarget();
    bool any = false;
    for (auto& c : m_canons)
        if (ACannon* cannon = c.get()) any |= cannon->Tick();
    return any;
}

// Fires at once without asking whether a cannon is due; only cannons inactive in the hierarchy are
// left out.
void EnemyWeapon::Shoot() {
    for (auto& c : m_canons)
        if (ACannon* cannon = c.get(); cannon && cannon->sceneObject().activeInHierarchy()) cannon->Shoot();
}

}  // namespace sw
