/*
 * Runs an enemy's frame, damage and death. Creation sets the maximum health and the first
 * activation fills it; each frame then handles slow-down, speed recovery, the entry gate and the
 * tint before movement. Hits enter through TakeDamage, which changes health and speedMul, starts
 * the feedback and calls OnDied once health runs out; Die reaches OnDied without a hit. Tweens
 * write only the freeze and hit colours, which updateTint blends onto the sprites. Other objects
 * follow along through the signals.
 */
#include "enemies/enemy_script.h"

#include <algorithm>
#include <cmath>

#include "enemies/feedback.h"
#include "ui/tweens.h"
#include "enemies/enemy_fx_script.h"
#include "enemies/run_links.h"
#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/physics/body2d.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tag.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"
#include "map/parents.h"

namespace rs {
namespace {

const eng::Tag& exitTag() {
    static const eng::Tag t("EnemyDestroyer");
    return t;
}
const eng::Tag& enemyTag() {
    static const eng::Tag t("Enemy");
    return t;
}

}  // namespace

void EnemyScript::onCreate() {
    if (!m_animator) m_animator = sceneObject().getComponent<eng::Animator>();
    maxHealth = baseHealthRatio * currentBaseHealth() * enemyLifePointsMul();
    plr = runPlayer();
    camera_ = runCamera(world());
}

void EnemyScript::onEnable() {
    // Only the first activation resets, so switching the object off and on later keeps its lost
    // health and remaining slow-down.
    if (activated_) return;
    activated_ = true;
    Reset();
}

void EnemyScript::Reset() {
    isDead = false;
    speedMul = 1;
    health = maxHealth;
    slowdownTimeLeft = 0;
}

void EnemyScript::onUpdate() {
    const float dt = world().time().deltaTime;
    lastTweenStartime += dt;
    // Full speed is restored first, because updateSlowDown lowers it again on each frame the
    // slow-down lasts.
    if (eng::Animator* a = m_animator.get()) a->speed = 1;
    updateSlowDown(dt);
    // At 1/60 s the factor is 0.3, so one hit's 0.7 climbs to 0.79 in a frame. This also runs
    // right after updateSlowDown has set speedMul to 0, so at that frame rate a slowed enemy still
    // moves at 0.3 of its speed.
    if (speedMul < 1) speedMul = eng::mathf::lerp(speedMul, 1.0f, dt * 60 * kRecoveryPerFrame);
    updateEntryGate();
    updateTint();
    if (moveWithMap) {
        ApplyVelocity();
        driftTowardPlayer(dt);
    }
}

void EnemyScript::updateSlowDown(float dt) {
    if (slowdownTimeLeft <= 0) return;
    slowdownTimeLeft -= dt;
    if (eng::Animator* a = m_animator.get()) a->speed = kSlowedAnimatorSpeed;
    speedMul = 0;
    if (slowdownTimeLeft <= 0) startSlowEndTint();
}

void EnemyScript::updateEntryGate() {
    if (canReceiveDamage) return;
    const eng::Camera* cam = camera_.get();
    const float top = cam ? cam->transform().position().y + cam->orthographicSize() : kFallbackViewTop;
    // With the fallback top of 6.4 the gate opens below y = 5.2. Nothing here closes it again, so
    // an enemy that moves back up stays hittable.
    if (transform().position().y + kEntryMargin < top) canReceiveDamage = true;
}

void EnemyScript::updateTint() {
    // The hit colour's alpha is only a weight: white with a hit colour of {1, 0, 0, 0.5} gives {1,
    // 0.5, 0.5}. Alpha is then forced to 1, or the blend would make the sprites transparent.
    eng::Color c = eng::mathf::lerp(currentFreezeColor, currentHitColor, currentHitColor.a);
    c.a = 1;
    if (c == lastCachedColor) return;
    lastCachedColor = c;
    for (const auto& ref : tintedSpriteRenderers)
        if (eng::SpriteRenderer* sr = ref.get()) sr->setColor(c);
}

void EnemyScript::ApplyVelocity() { transform().translate(GetVelocity() * world().time().deltaTime); }

eng::Vec3 EnemyScript::GetVelocity() const {
    const float own = speed * enemySpeedMul() * speedMul;
    // Walking up the field is how an enemy (a boss at its resting point, a
    // shooter) holds itself against the scroll; as the ground slows, so does
    // that walk, or a stopped ground would let it rise off the top.
    float up = direction.y * own;
    if (up > 0) up *= mapScrollShare();
    // speedAdd and the scroll bypass speedMul, so a slowed enemy still drifts with the ground. At
    // direction (0, -1), speed 4, both multipliers 1 and a scroll of 2, y is -4 - 2 = -6.
    return {direction.x * own + speedAdd.x, up - mapScrollSpeed() + speedAdd.y, 0};
}

void EnemyScript::driftTowardPlayer(float dt) {
    if (!turnToPlayer || turnToPlayerArea <= 0) return;
    const PlayerScript* p = plr.get();
    if (!p) return;
    const eng::Vec3 me = transform().position();
    const eng::Vec3 hero = p->transform().position();
    const float d = (hero.xy() - me.xy()).magnitude();
    if (d > turnToPlayerArea) return;
    // The pull is zero at the edge of the area and strongest close to the hero; the clamp stops a
    // far sideways offset from speeding it up. With area 5, distance 2.5, the hero 1 unit to the
    // side and speed 10, it is 0.5 * 0.2 * 10 = 1 unit per second.
    const float step =
        (1 - d / turnToPlayerArea) * eng::mathf::clamp(hero.x - me.x, -kDriftClamp, kDriftClamp) * turnToPlayerSpeed * dt;
    transform().setPosition({me.x + step, me.y, me.z});
}

bool EnemyScript::TakeDamage(float damage, bool force) {
    // A hit before the entry gate opens is dropped without a signal, while one on an undamageable
    // enemy raises OnDamageDeniedAction.
    if (isDead || (!canReceiveDamage && !force)) return false;
    if (!damageable && !force) {
        OnDamageDeniedAction(*this);
        return false;
    }
    if (pushBackOnHit) speedMul = std::max(0.0f, speedMul - kHitSlowDown);
    health -= damageTakenMul * damage;
    // Runs on the fatal hit too, so its listeners can see health at or below zero while isDead is
    // still false.
    OnTakeDamage();
    if (health <= 0) {
        // Set before OnDied, so damage dealt from a death listener is turned away above.
        isDead = true;
        OnDied();
    }
    return true;
}

void EnemyScript::OnTakeDamage() {
    if (sendHitAnimTrigger)
        if (eng::Animator* a = m_animator.get()) a->setTrigger("Hit");
    SoundManager::PlaySound(SFXType::EnemyHit);
    HitFlash(1);
    OnTakeDamageAction(*this);
    Squash(1, 1);
}

void EnemyScript::HitFlash(float intensity) {
    // The running flash must stop first, or two sequences would write currentHitColor at once.
    hitFlash_.kill();
    eng::TweenManager& tm = world().tweens();
    auto get = [this] { return currentHitColor; };
    auto set = [this](eng::Color c) { currentHitColor = c; };
    eng::Sequence s = eng::tween::sequence(tm).target(id());
    s.append(eng::tween::colorTo(tm, id(), get, set, {1, 0, 0, intensity}, kHitFlashIn))
        .append(eng::tween::colorTo(tm, id(), get, set, {1, 0, 0, 0}, kHitFlashOut).ease(eng::Ease::OutSine));
    hitFlash_ = s;
}

void EnemyScript::Squash(float strength, float timeScale) {
    eng::SceneObject* b = body.get();
    if (!b || lastTweenStartime <= kSquashInterval) return;
    lastTweenStartime = 0;
    squeezeX.kill();
    squeezeY.kill();
    auto [x, y] = Tweens::Squeeze(*b, squeezeStrengthMul * strength, timeScale, 1, 1);
    squeezeX = x;
    squeezeY = y;
}

void EnemyScript::SlowEnemy(float time) {
    if (!canFreeze) return;
    // A shorter slow-down never cuts a longer one: with 2 s left, a new 0.5 s leaves 2 s.
    slowdownTimeLeft = std::max(slowdownTimeLeft, time);
    freezeTint_.kill();
    freezeTint_ = eng::tween::colorTo(
                      world().tweens(), id(), [this] { return currentFreezeColor; },
                      [this](eng::Color c) { currentFreezeColor = c; }, freezeColor, kFreezeTintSeconds)
                      .ease(eng::Ease::OutSine);
}

void EnemyScript::startSlowEndTint() {
    freezeTint_.kill();
    freezeTint_ = eng::tween::colorTo(
                      world().tweens(), id(), [this] { return currentFreezeColor; },
                      [this](eng::Color c) { currentFreezeColor = c; }, eng::Color::white(), kFreezeTintSeconds)
                      .ease(eng::Ease::InSine);
}

void EnemyScript::Heal(float value) {
    if (isDead || !canReceiveDamage) return;
    health = std::min(maxHealth, health + value);
    if (EnemyFXScript* fx = enemyFx.get()) fx->PlayHeal();
    OnHealAction(*this);
}

void EnemyScript::Die() {
    if (isDead) return;
    isDead = true;
    OnDied();
}

void EnemyScript::OnDied() {
    if (eng::Animator* a = m_animator.get()) a->setTrigger("Die");
    SoundManager::PlaySound(isChest ? SFXType::ChestOpened : SFXType::EnemyDeath);
    if (deathFx) {
        Parents* parents = Parents::instance.get();
        eng::SceneObject& fx = world().instantiate(*deathFx, transform().position(), eng::Quat::identity(),
                                                   parents ? parents->movableEntities : nullptr);
        fx.transform().setLocalScale(eng::Vec3::one() * deathFxScale);
    }
    // The object outlives its death by the delay, still updating and colliding, so code that meets
    // it in that time has to check isDead.
    world().destroy(sceneObject(), kDestroyDelayAfterDeath);
    const PlayerScript* p = plr.get();
    if (p && !p->isDead) shakeCamera(kDeathShakeTime, kDeathShakeStrength);
    OnDeathAction(*this);
}

void EnemyScript::OnAttack() {
    if (eng::Animator* a = m_animator.get()) a->setTrigger("Attack");
}

float EnemyScript::GetHealthProgress() const { return maxHealth > 0 ? eng::mathf::clamp01(health / maxHealth) : 0.0f; }

void EnemyScript::onTriggerEnter(eng::Collider2D& other) {
    const eng::SceneObject& o = other.sceneObject();
    if (o.compareTag(exitTag())) {
        // Only announces the exit; whether the enemy wraps or leaves is up to the listeners.
        OnReachedEndAction(*this);
        return;
    }
    if (!damageEnemiesOnTouch || !o.compareTag(enemyTag())) return;
    // The damage is not forced, so an enemy still above the entry gate takes none from touch.
    if (EnemyScript* e = FromCollider(other); e && e != this) e->TakeDamage(static_cast<float>(enemiesTouchDamage));
}

EnemyScript* EnemyScript::FromCollider(eng::Collider2D& collider) {
    if (eng::Body2D* b = collider.attachedBody())
        if (EnemyScript* e = b->sceneObject().getComponent<EnemyScript>()) return e;
    return collider.sceneObject().getComponentInParent<EnemyScript>(true);
}

// plr and camera_ are left out because onCreate looks them up.
void EnemyScript::remapReferences(const eng::CloneMap& map) {
    map.remap(body);
    map.remap(enemyFx);
    map.remap(m_animator);
    for (auto& r : excludedSpritesFromTint) map.remap(r);
    for (auto& r : tintedSpriteRenderers) map.remap(r);
}

}  // namespace rs
