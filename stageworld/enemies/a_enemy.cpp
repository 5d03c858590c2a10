/*
 * Carries an enemy from its spawn to its removal. Configure has to come before onStart, which
 * turns the multipliers and the level into life, damage and velocity. From then on hits and bombs
 * go through setLife, which calls the virtual OnDied once the life is used up; Destroy calls
 * OnDied directly, and leaving the field skips it and its loot. m_isDead keeps a second death from
 * starting, and m_deathNoticed keeps the notices to one round whichever way the enemy goes.
 */
#include "stageworld/enemies/a_enemy.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/physics/body2d.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/random.h"
#include "stageworld/common/entities_parents.h"
#include "stageworld/common/layers.h"
#include "stageworld/player/player.h"
#include "stageworld/shell/application_manager.h"

namespace sw {

// The signal is built on first use, so code that subscribes early finds it ready whatever the
// order of static initialisation.
eng::Signal<AEnemy&>& AEnemy::onDied() {
    static eng::Signal<AEnemy&> s;
    return s;
}

eng::Body2D* AEnemy::rigidbody() const { return m_rigidbody.get(); }

void AEnemy::onCreate() {
    m_rigidbody = sceneObject().getComponent<eng::Body2D>();
    // The upper bound is exclusive: with 3 base coins the enemy carries 3 to 6.
    m_coinsToDrop = world().random().gameplay.range(m_baseCoins, 2 * m_baseCoins + 1);
}

// Points a clone's references at its own parts instead of the template's. m_target and m_damager
// are not redirected.
void AEnemy::remapReferences(const eng::CloneMap& map) {
    map.remap(m_lifeBarFill);
    map.remap(m_lifeBar);
    map.remap(bodytransform);
    map.remap(m_animator);
    map.remap(m_rigidbody);
}

void AEnemy::Configure(float speedMultiplier, float waveMultiplier, bool canDropPowerUp) {
    m_speedMultiplier = speedMultiplier;
    m_waveMultiplier = waveMultiplier;
    m_canDropPowerUp = canDropPowerUp;
}

void AEnemy::SetTarget(Player* player) { m_target = player; }
Player* AEnemy::target() const { return m_target.get(); }

void AEnemy::onStart() {
    if (!ApplicationManager::isInitialized()) {
        m_disabledByShell = true;
        // onUpdate tests m_disabledByShell as well, so nothing runs on an enemy that was never set
        // up.
        sceneObject().removeComponent(*this);
        return;
    }
    // Has to precede setLife, which takes m_maxLife both as the starting life and as the full
    // length of the bar.
    ScaleDifficulty();
    setLife(m_maxLife);
    m_direction = eng::mathf::direction(m_startAngle);
    if (eng::Body2D* b = rigidbody()) b->velocity = m_direction * (m_speed * m_speedMultiplier);
    m_invincible = true;
}

void AEnemy::onUpdate() {
    if (m_disabledByShell) return;
    if (m_invincible && !m_isDead) updateInvincibility();
    // Dead enemies skip this, otherwise the curves would overwrite the falling velocity that
    // OnDied sets.
    if (m_controledByCurves && !m_isDead) UpdateDirection();
    CheckDeathLimits();
}

void AEnemy::updateInvincibility() {
    eng::Body2D* b = rigidbody();
    eng::Vec2 v = b ? b->velocity : m_direction;
    eng::Vec3 p = transform().position();
    // Only the axis of the faster movement counts. An enemy going straight down from y = 6 turns
    // vulnerable once y is under 5.5, wherever its x is; equal speeds use y.
    float coordinate = std::fabs(v.x) > std::fabs(v.y) ? p.x : p.y;
    if (std::fabs(coordinate) < std::fabs(m_invicibilityDistance)) m_invincible = false;
}

void AEnemy::CheckDeathLimits() {
    eng::Vec3 p = transform().position();
    const float d = m_distanceToDestroy;
    // d is negative: with -5 the enemy goes below y = -5 or beyond x = -5 or 5. The top has no
    // limit, so enemies can wait above the field before they enter.
    if (!(p.y < d || p.x < d || p.x > -d)) return;
    if (sceneObject().isPendingDestroy()) return;
    m_isDead = true;
    raiseDeathNotices();
    world().destroy(sceneObject());
}

// The multiplier scales both the speed and the pace through the curves, so a faster enemy follows
// much the same path in less time. The curves are read before the time advances, so the first
// frame uses time 0.
void AEnemy::UpdateDirection() {
    float angle = m_angleCurve.Evaluate(m_timeDelta);
    m_direction = {std::cos(angle), std::sin(angle)};
    if (eng::Body2D* b = rigidbody()) b->velocity = m_direction * (m_speedMultiplier * m_speedCurve.Evaluate(m_timeDelta));
    m_timeDelta += world().time().deltaTime * m_speedMultiplier;
}

void AEnemy::ScaleDifficulty() {
    const ApplicationManager* app = ApplicationManager::instance();
    const int L = app ? app->datas().level() : 0;
    const EnemySettings& s = app ? app->config().game.enemySettings : EnemySettings{};
    float f = 1;
    if (!s.ignoreStageScale) {
        // With multipliers 0.5 and 3, halfway through the stage gives 1.75. The first two levels
        // cap the factor at 0.5 and 0.7, however far the stage has gone.
        f = eng::mathf::lerp(m_stageMinLifeMulitplier, m_stageMaxLifeMultiplier, m_waveMultiplier);
        if (L == 1) f = std::min(f, 0.7f);
        if (L == 0) f = std::min(f, 0.5f);
    }
    int a = 0, b = 0;
    if (!s.ignoreLevelScale) {
        // Draws a whole number from L - 1 to L + 1, never under 1: level 4 gives 3 to 5, level 0
        // gives 1. The damage below uses the level itself, without a draw.
        a = std::max(world().random().gameplay.range(L - 1, L + 2), 1);
        if (L == 1) a = std::min(a, 2);
        if (L == 0) a = std::min(a, 1);
        b = L;
    }
    // For base life 3, scale 1, f = 1.75 and a = 4 this is 1.75 * 7 = 12.25.
    m_maxLife = f * (m_baseLife + m_lifeLevelScale * float(a));
    m_damages = m_baseDamages + float(b) * m_damagesLevelScale;
}

// The bar's scale is clamped to 0..1 but m_life is not, so it can fall below zero or exceed the
// maximum. m_isDead is set before OnDied runs, so a nested call cannot start the death again.
void AEnemy::setLife(float value) {
    m_life = value;
    if (eng::SceneObject* fill = m_lifeBarFill.get()) {
        eng::Vec3 s = fill->transform().localScale();
        s.x = eng::mathf::clamp01(m_maxLife > 0 ? m_life / m_maxLife : 0);
        fill->transform().setLocalScale(s);
    }
    if (m_life <= 0 && !m_isDead) {
        m_isDead = true;
        OnDied(2);
    }
}

void AEnemy::trigger(const char* name) {
    if (eng::Animator* a = m_animator.get()) a->setTrigger(name);
}

void AEnemy::TakeDamages(float d, eng::SceneObject* damager) {
    if (m_isDead || m_invincible) return;
    // Stored before setLife, because that call may run OnDied, and an override such as BombEnemy's
    // reads damager().
    m_damager = damager;
    setLife(m_life - d);
    trigger("Hit");
    if (m_life <= 0 && damager)
        if (Player* p = damager->getComponent<Player>()) p->AddKill(m_score);
}

// Kills outright and leaves m_life as it was, so isDead(), not life(), tells whether the enemy is
// gone.
void AEnemy::Destroy(Player* damager) {
    if (m_isDead || m_invincible) return;
    m_isDead = true;
    if (damager) {
        m_damager = &damager->sceneObject();
        damager->AddKill(m_score);
    }
    OnDied(4);
}

void AEnemy::onTriggerEnter(eng::Collider2D& other) {
    // Goes straight to setLife, so a bomb also kills an enemy that is still invincible, and no
    // kill is credited here.
    if (other.sceneObject().compareTag(eng::Tag(tags::kBomb)) && !m_isDead) setLife(0);
}

void AEnemy::PlayAttackAnimation() { trigger("Attack"); }

void AEnemy::DropCoinsFromAnimation() {
    DropCoins(m_coinsToDrop);
    // Cleared so that the loot dropped at death does not pay the same coins again.
    m_coinsToDrop = 0;
}

void AEnemy::setLifeBarVisible(bool v) {
    if (eng::SceneObject* bar = m_lifeBar.get()) bar->setActive(v);
}

void AEnemy::raiseDeathNotices() {
    if (m_deathNoticed) return;
    // Set before the signals go out, so a handler that leads back here does not repeat them.
    m_deathNoticed = true;
    onDied()(*this);
    onDiedLocal();
}

void AEnemy::spawnDeathEffect(eng::SceneObject* parent) {
    if (!deathEffect) return;
    const ApplicationManager* app = ApplicationManager::instance();
    if (!app) return;
    eng::SceneObject* fx = GameAssets::find(world(), app->assets().deathParticlePrefab);
    if (!fx) return;
    eng::SceneObject& e =
        world().instantiate(*fx, transform().position(), eng::Quat{}, parent ? &parent->transform() : nullptr);
    world().destroy(e, 6);
}

eng::SceneObject* AEnemy::instantiateDrop(const std::string& templateName, eng::Vec3 at) {
    eng::SceneObject* t = GameAssets::find(world(), templateName);
    if (!t) return nullptr;
    return &world().instantiate(*t, at, eng::Quat{}, EntitiesParents::money());
}

void AEnemy::dropLoot() {
    bool skipCoins = false;
    if (m_canDropPowerUp) {
        const ApplicationManager* app = ApplicationManager::instance();
        eng::Random& random = world().random().gameplay;
        const Player* p = target();
        const float w = p ? float(p->weaponsLevel()) : 0.0f;
        // Stage progress is weighed against weapon levels, five levels counting as a whole stage.
        // Zero or more means the player is behind and may get a weapon upgrade; below zero a
        // power-up is rolled instead. Without a target w is 0, so the upgrade branch is taken.
        const float s = std::max(m_waveMultiplier, 0.1f) - w / 5.0f;
        if (s >= 0) {
            // Late in a stage with few weapon levels the range is empty: the
            // draw is then 0, so any positive chance gives the upgrade.
            int r = random.range(0, int(100.0f - 200.0f * s));
            if (r < m_powerUpLootChance) {
                if (app) instantiateDrop(app->assets().canonUpgradePrefab, transform().position());
                skipCoins = true;
            }
        } else {
            // At progress 0.5 the range is 125, so a chance of 20 wins 16% of the time. A miss
            // costs the coins too, unless the chance is 50 or more.
            int r = random.range(0, int(m_waveMultiplier * 50.0f) + 100);
            if (r < m_powerUpLootChance) {
                if (app) instantiateDrop(app->assets().powerUpPrefab, transform().position());
                skipCoins = true;
            } else if (m_powerUpLootChance < 50) {
                skipCoins = true;
            }
        }
    }
    if (!skipCoins && m_shouldDropCoins) DropCoins(m_coinsToDrop);
}

void AEnemy::OnDied(float time) {
    m_isDead = true;
    if (eng::Body2D* b = rigidbody()) b->velocity = {0, -3};
    setLifeBarVisible(false);
    trigger("Die");
    setLayerRecursive(sceneObject(), layers::kDead);
    // The effect hangs on the body when there is one, so it moves along with it.
    spawnDeathEffect(bodytransform ? bodytransform.get() : &sceneObject());
    raiseDeathNotices();
    // Comes after the notices, so a handler can still change the payout through setCoinsToDrop.
    dropLoot();
    m_canDamagePlayer = false;
    world().destroy(sceneObject(), time);
}

// Differs from OnDied in its loot: a plain roll out of 100, where a chance of 20 means 20%,
// regardless of progress, weapon levels and m_canDropPowerUp. The velocity is left alone.
void AEnemy::OnChestDied(float time) {
    m_isDead = true;
    setLifeBarVisible(false);
    trigger("Die");
    setLayerRecursive(sceneObject(), layers::kDead);
    spawnDeathEffect(&sceneObject());
    raiseDeathNotices();
    bool skipCoins = false;
    int r = world().random().gameplay.range(0, 100);
    if (r < m_powerUpLootChance) {
        if (const ApplicationManager* app = ApplicationManager::instance())
            instantiateDrop(app->assets().powerUpPrefab, transform().position());
        skipCoins = true;
    }
    if (!skipCoins && m_shouldDropCoins) DropCoins(m_coinsToDrop);
    m_canDamagePlayer = false;
    world().destroy(sceneObject(), time);
}

void AEnemy::DropCoins(int n) {
    const ApplicationManager* app = ApplicationManager::instance();
    if (!app) return;
    const std::vector<std::string>& coins = app->assets().coinsPrefabs;
    if (coins.empty()) return;
    eng::Random& random = world().random().gameplay;
    const eng::Vec3 at = transform().position();
    while (n > 0) {
        // The second template counts for five coins and is picked 75 times in 100 while at least
        // five remain. Seven coins may fall as one five and two singles, or as seven singles if
        // the rolls miss.
        const bool five = n >= 5 && coins.size() > 1 && random.range(0, 100) <= 74;
        eng::Vec3 p = at;
        p.x += random.range(-0.5f, 0.5f);
        instantiateDrop(coins[five ? 1 : 0], p);
        n -= five ? 5 : 1;
    }
}

}  // namespace sw
