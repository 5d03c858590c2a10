/*
 * Runs the player through a stage. Each frame counts down power-up timers, moves the player after
 * the finger, ticks the weapons and bends the world's time scale, while trigger contacts become
 * damage. Life is written only in setLife, which tells listeners and calls Die at zero; Die
 * freezes world time, and Resurect refills life and lets time run again. The weapon list keeps the
 * base weapon in front, and a separate total counts the upgrades over all weapons.
 */
#include "stageworld/player/player.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/physics/body2d.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/routine/task.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/format.h"
#include "engine/services/log.h"
#include "stageworld/common/layers.h"
#include "stageworld/enemies/a_enemy.h"
#include "stageworld/shots/enemy_bullet.h"
#include "stageworld/player/input_manager.h"
#include "stageworld/player/player_shield.h"
#include "stageworld/shell/application_manager.h"
#include "stageworld/weapons/weapon.h"

namespace sw {

// The static inside the function is built on first call and shared by all players, so a listener
// can connect before a player exists.
#define SW_SIGNAL(name, ...)                      \
    eng::Signal<__VA_ARGS__>& Player::name() {    \
        static eng::Signal<__VA_ARGS__> s;        \
        return s;                                 \
    }
SW_SIGNAL(onStartGame, Player&)
SW_SIGNAL(onDied, Player&)
SW_SIGNAL(onScoreChange, int)
SW_SIGNAL(onLifeChange, float, float)
SW_SIGNAL(onCoinsChange, int)
SW_SIGNAL(onMovingStateChange, bool)
SW_SIGNAL(onWeaponUpgrade, int, int)
SW_SIGNAL(onWeaponDownGrade, int, int)
SW_SIGNAL(onPowerUpBegin, int)
SW_SIGNAL(onPowerUpEnd, int)
#undef SW_SIGNAL

namespace {
// A finger's way on the slide area (canvas units) moves the player this far
// per unit, before the sensitivity: the default setting then follows the
// finger about one to one.
constexpr float kDragScale = 1.0f / 2.2f;

// Null when there is no shell, so callers check it or fall back to a default.
ApplicationManager* app() { return ApplicationManager::instance(); }
int stageLevel() { return app() ? app()->datas().level() : 0; }
}  // namespace

void Player::remapReferences(const eng::CloneMap& map) {
    map.remap(m_skinParent);
    map.remap(m_shield);
    map.remap(m_magnet);
    map.remap(m_animator);
    map.remap(m_archerAnimator);
    map.remap(m_rigidbody);
}

// Gives null for an index out of range, for a reference whose weapon is gone and for a component
// of another type.
APlayerWeapon* Player::weapon(int index) const {
    if (index < 0 || index >= int(m_weapons.size())) return nullptr;
    return dynamic_cast<APlayerWeapon*>(m_weapons[size_t(index)].get());
}

void Player::onCreate() {
    m_rigidbody = sceneObject().getComponent<eng::Body2D>();
    // An animator assigned beforehand wins; the lookup only fills an empty reference.
    if (!m_animator) m_animator = sceneObject().getComponent<eng::Animator>();
    m_powerUpsTimers.fill(0);
}

void Player::onStart() {
    m_score = 0;
    m_coins = 0;
    diamonds = 0;
    // The maximum must be known before setLife, which clamps to it.
    UpdateMaxHP();
    setLife(m_maxLife);
    m_currentUsedBullet = 0;
    for (auto& w : m_weapons)
        if (eng::Component* c = w.get()) world().destroy(c->sceneObject());
    // The list has to be empty before AddWeapon runs, because that is how it recognises the base
    // weapon.
    m_weapons.clear();
    m_weaponsLevel = 0;
    // Added directly rather than through UpgradeWeapon, so the base weapon does not count towards
    // the total level.
    AddWeapon(int(APlayerWeapon::EWeaponID::Green));
    // At stage level 0 the player also gets Blue; it is not in the list yet, so it is added at
    // level 1 and the total becomes 1.
    if (stageLevel() <= 0) UpgradeWeapon(int(APlayerWeapon::EWeaponID::Blue));
    // The body the play scene dressed it in stays (dressing it in character 0
    // here would undo the player's choice).
    Setup(m_skinId);
}

void Player::Setup(int skinId) {
    // The id alone is not enough: m_skinId starts at 0, so without m_dressed the first Setup(0)
    // would return and leave the player without a body.
    if (m_dressed && skinId == m_skinId) return;
    m_skinId = skinId;
    eng::SceneObject* parent = m_skinParent ? m_skinParent.get() : &sceneObject();
    if (!m_skinParent) return;
    for (eng::Transform* c : parent->transform().children()) world().destroy(c->sceneObject());
    // Cleared before the lookup, so that an early return below does not keep a reference into the
    // old body.
    m_archerAnimator = nullptr;
    const ApplicationManager* a = app();
    eng::SceneObject* skin = a ? GameAssets::find(world(), a->assets().skinsPrefab, skinId) : nullptr;
    // An id without a template falls back to skin 0, while m_skinId keeps the id that was asked
    // for.
    if (!skin && a) skin = GameAssets::find(world(), a->assets().skinsPrefab, 0);
    if (!skin) return;
    eng::SceneObject& body = world().instantiate(*skin, &parent->transform());
    m_dressed = true;
    m_archerAnimator = body.getComponentInChildren<eng::Animator>(true);
}

// Changes only the maximum: current life stays as it is and no signal is raised, so onStart
// follows it with setLife. With a base of 100, 10 per upgrade and level 3 the maximum is 130.
void Player::UpdateMaxHP() {
    const ApplicationManager* a = app();
    if (!a) return;
    const PlayerSettings& s = a->config().game.playerSettings;
    m_maxLife = s.baseHP + s.hpPerUpgrade * float(a->datas().GetSelectedCharacterDatas().lifeLevel);
}

// ------------------------------------------------------------------ weapons

APlayerWeapon* Player::findWeapon(int id, bool last) const {
    // With last set the loop runs to the end and a later match replaces an earlier one. Upgrades
    // take the first weapon of an id, downgrades and removals the last.
    APlayerWeapon* found = nullptr;
    for (const auto& w : m_weapons)
        if (auto* pw = dynamic_cast<APlayerWeapon*>(w.get()); pw && int(pw->id()) == id) {
            found = pw;
            if (!last) return found;
        }
    return found;
}

// Creates the weapon as a child of the player and lists it. The total level and the signal are
// left to UpgradeWeapon.
void Player::AddWeapon(int id) {
    const ApplicationManager* a = app();
    eng::SceneObject* t = a ? GameAssets::find(world(), a->assets().playerWeapons, id) : nullptr;
    if (!t) {
        eng::Log::error("Player - no weapon template for id " + std::to_string(id));
        return;
    }
    eng::SceneObject& o = world().instantiate(*t, &sceneObject().transform());
    o.transform().setLocalPosition({0, 0, 0});
    auto* w = o.getComponent<APlayerWeapon>();
    if (!w) return;
    // Must be read before the new weapon goes into the list.
    const bool first = m_weapons.empty();
    m_weapons.emplace_back(w);
    // Extra weapons begin at 1 because DowngradeWeapon removes them at that level; the base weapon
    // keeps its template's level.
    if (!first) w->setLevel(1);
    w->Setup(&sceneObject());
    w->damageMultiplier = a ? float(a->datas().GetSelectedCharacterDatas().powerLevel) : 1.0f;
}

// The cap applies to the total over all weapons, not to one weapon. With Green at 0, Blue at 1 and
// a total of 1, upgrading Green gives Green 1 and a total of 2.
void Player::UpgradeWeapon(int id) {
    if (m_weaponsLevel >= kMaxWeaponsLevel) return;
    if (APlayerWeapon* w = findWeapon(id, false)) {
        w->setLevel(w->level() + 1);
    } else {
        // AddWeapon returns nothing, so an unchanged list size is the sign that it failed.
        const size_t before = m_weapons.size();
        AddWeapon(id);
        if (m_weapons.size() == before) return;  // no such weapon: no level either
    }
    ++m_weaponsLevel;
    if (!onWeaponUpgrade().empty()) onWeaponUpgrade()(id, m_weaponsLevel);
}

// Takes one level off the last weapon with this id. An extra weapon at level 2 drops to 1 and the
// next call removes it, while the base weapon stops at 0 and stays in the list.
void Player::DowngradeWeapon(int id) {
    if (m_weaponsLevel <= 0) return;
    APlayerWeapon* w = findWeapon(id, true);
    if (!w) return;
    // Compares the object and not the id, so a second weapon with the base weapon's id still
    // counts as an extra.
    const bool first = !m_weapons.empty() && m_weapons.front().get() == w;
    if (first) {
        if (w->level() <= 0) return;
        w->setLevel(w->level() - 1);
    } else if (w->level() <= 1) {
        RemoveWeapon(id);
    } else {
        w->setLevel(w->level() - 1);
    }
    m_weaponsLevel = std::max(m_weaponsLevel - 1, 0);
    onWeaponDownGrade()(id, m_weaponsLevel);
}

// Leaves the total level alone; DowngradeWeapon lowers it after calling this.
void Player::RemoveWeapon(int id) {
    APlayerWeapon* w = findWeapon(id, true);
    if (!w) return;
    // Erasing by pointer keeps other weapons of the same id.
    std::erase_if(m_weapons, [w](const eng::Ref<eng::Component>& r) { return r.get() == w; });
    world().destroy(w->sceneObject());
}

void Player::ResetWeaponLevel() {
    while (m_weapons.size() > 1) {
        // Fetched before pop_back, which discards the reference needed to destroy the object.
        eng::Component* w = m_weapons.back().get();
        m_weapons.pop_back();
        if (w) world().destroy(w->sceneObject());
    }
    APlayerWeapon* first = weapon(0);
    if (first) first->setLevel(0);
    m_weaponsLevel = 0;
    if (first) onWeaponDownGrade()(int(first->id()), 0);
}

// ----------------------------------------------------------------- power-ups

void Player::GetPowerUp(PowerUpType kind, float duration) {
    // A new duration replaces the time left and is not added to it: 4 seconds left and a pickup of
    // 10 give 10. Zero or less leaves the timer as it was.
    if (duration > 0) m_powerUpsTimers[size_t(kind)] = duration;
    startPowerUp(kind, duration);
}

void Player::InvincibilityAfterRespawn(float time) {
    m_powerUpsTimers[size_t(PowerUpType::Invincibility)] = time;
    startPowerUp(PowerUpType::Invincibility, time);
}

void Player::startPowerUp(PowerUpType kind, float duration) {
    // Without a duration of its own the effect gets the time still left on the kind's timer.
    const float span = duration > 0 ? duration : m_powerUpsTimers[size_t(kind)];
    switch (kind) {
        case PowerUpType::PowerDrink:
            m_damageMultiplier = 3;
            m_currentUsedBullet = 1;
            break;
        case PowerUpType::Magnet:
            // The magnet and the shield count down by themselves, so they are given the same span
            // as the timer here.
            if (PlayerMagnet* m = m_magnet.get()) m->Activate(span);
            break;
        case PowerUpType::Invincibility:
            m_isInvincible = true;
            if (PlayerShield* s = m_shield.get()) s->Activate(span);
            break;
        // Works at once: with a maximum of 10 it adds 2 points, and setLife cuts off what goes
        // over the maximum.
        case PowerUpType::LifePotion: setLife(m_life + 0.2f * m_maxLife); break;
        default: break;
    }
    onPowerUpBegin()(int(kind));
}

// Called by onUpdate when a timer runs out. The magnet needs no case because it switches itself
// off.
void Player::endPowerUp(PowerUpType kind) {
    switch (kind) {
        case PowerUpType::PowerDrink:
            m_damageMultiplier = 1;
            m_currentUsedBullet = 0;
            break;
        case PowerUpType::Invincibility: m_isInvincible = false; break;
        default: break;
    }
    onPowerUpEnd()(int(kind));
}

// ------------------------------------------------------------- life, takings

void Player::setLife(float value) {
    // The inner max keeps the upper bound from falling below zero, since std::clamp needs its low
    // bound not above the high one.
    m_life = std::clamp(value, 0.0f, std::max(m_maxLife, 0.0f));
    onLifeChange()(m_life, m_maxLife);
    // Listeners have already been told of zero life when Die runs, and Die ignores repeated calls.
    if (m_life <= 0) Die();
}

void Player::TakeDamages(float d) {
    if (m_destroyed) return;
    const float after = m_life - d;
    // Logs the value before clamping: life 3 and damage 5 log -2, although life becomes 0.
    eng::Log::info("Player - TakeDamages : " + eng::formatGeneral(d) + "  hp : " + eng::formatGeneral(after));
    setLife(after);
    // setLife may just have killed the player, and then the death animation must not be followed
    // by a hit.
    if (!m_destroyed) animate(m_animator.get(), "Hit");
}

void Player::Heal() {
    const ApplicationManager* a = app();
    if (!a) return;
    const std::vector<int>& heal = a->config().game.healPerLevel;
    if (heal.empty()) return;
    // Levels past the end of the table use its last entry: with three entries level 5 reads index
    // 2. The entry is a percentage of maximum life. The empty check above keeps the upper bound
    // from being -1.
    const int level = std::clamp(a->datas().GetPowerUpLevel(int(PowerUpType::LifePotion)), 0, int(heal.size()) - 1);
    setLife(m_life + m_maxLife * float(heal[size_t(level)]) / 100.0f);
}

void Player::AddKill(int score) {
    ++m_killCount;
    // Stage levels count from 0, hence the one added: 10 points at level 2 score 30.
    m_score += score * (stageLevel() + 1);
    onScoreChange()(m_score);
}

void Player::GiveMoney(int value) {
    // Counts the coins of this player only; the shell's own coins are not touched here.
    m_coins += value;
    onCoinsChange()(m_coins);
}

void Player::DoubleCoins() {
    m_coins *= 2;
    onCoinsChange()(m_coins);
}

void Player::animate(eng::Animator* a, const char* trigger) {
    if (a) a->setTrigger(trigger);
}

void Player::Die() {
    if (m_destroyed) return;
    isPlaying = false;
    // The time scale drops to 0 below, which would stop an animator running on scaled time before
    // the death is shown.
    if (eng::Animator* a = m_archerAnimator.get()) a->updateMode = eng::Animator::UpdateMode::Unscaled;
    animate(m_archerAnimator.get(), "Die");
    animate(m_animator.get(), "Die");
    // Set before onDied, so that handlers see a dead player and a nested call to Die returns at
    // once.
    m_destroyed = true;
    world().setTimeScale(0);
    onDied()(*this);
}

void Player::Resurect() {
    isPlaying = true;
    animate(m_archerAnimator.get(), "Revive");
    m_destroyed = false;
    setLife(m_maxLife);
    sceneObject().setActive(true);
    // These 3 seconds run on world time, which still stands at 0, so they are not used up during
    // the real second that resurrection waits.
    InvincibilityAfterRespawn(3);
    startRoutine(resurrection());
}

eng::Task Player::resurrection() {
    // Has to be real time: a wait on world time would not end while the scale is 0.
    co_await eng::realSeconds(1);
    world().setTimeScale(1);
    if (eng::Animator* a = m_archerAnimator.get()) a->updateMode = eng::Animator::UpdateMode::Scaled;
}

// ------------------------------------------------------------------- frames

void Player::developerKeys() {
    const ApplicationManager* a = app();
    if (!a || !a->config().application.developerShortcuts) return;
    const eng::Input& in = world().input();
    for (auto [key, id] : {std::pair{eng::Key::Q, APlayerWeapon::EWeaponID::Blue}, {eng::Key::S, APlayerWeapon::EWeaponID::Green}}) {
        if (!in.getKeyDown(key)) continue;
        // Alt raises and Shift lowers a level; with both held Alt wins.
        if (in.getKey(eng::Key::LeftAlt)) UpgradeWeapon(int(id));
        else if (in.getKey(eng::Key::LeftShift)) DowngradeWeapon(int(id));
    }
}

void Player::followFinger() {
    const InputManager* input = InputManager::instance();
    if (!input) return;
    const eng::Vec2 d = input->moveDelta();
    if (d.x == 0 && d.y == 0) return;
    // Canvas units to world units: the view's width over the canvas's.
    float unit = 0.0052f;
    if (eng::Camera* cam = eng::Camera::main(world())) {
        const eng::Rect view = cam->viewBounds();
        // Without a camera or slide area the fixed factor stays. A view 5.4 units wide gives 0.005
        // per canvas unit, so a drag of 220 moves the player 220 * 0.005 / 2.2 = 0.5.
        if (input->m_slideArea) unit = view.width / 1080.0f;
    }
    eng::Vec3 p = transform().position();
    // Each axis is clamped on its own, so at an edge the player still slides along it.
    p.x = std::clamp(p.x + d.x * unit * kDragScale, m_minPosition.x, m_maxPosition.x);
    p.y = std::clamp(p.y + d.y * unit * kDragScale, m_minPosition.y, m_maxPosition.y);
    transform().setPosition(p);
}

void Player::onUpdate() {
    developerKeys();
    // forceShooting gets past this test, so weapons can fire even when the player is dead or not
    // playing.
    const bool alivePlaying = world().timeScale() > 0 && !m_destroyed && isPlaying;
    if (!alivePlaying && !forceShooting) return;
    const float dt = world().time().deltaTime;
    for (int k = 0; k < kPowerUpTypeCount; ++k) {
        float& t = m_powerUpsTimers[size_t(k)];
        if (t <= 0) continue;
        t -= dt;
        // Happens once per run, as the timer is now at or below zero and is skipped next frame.
        // Timers use scaled time, so slow motion stretches the power-ups.
        if (t <= 0) endPowerUp(PowerUpType(k));
    }
    followFinger();
    const InputManager* input = InputManager::instance();
    const bool moving = (input && input->isMoving()) || forceShooting;
    const float unscaled = world().time().unscaledDeltaTime;
    if (moving) {
        if (!m_bMoving) {
            m_bMoving = true;
            onMovingStateChange()(true);
        }
        // Speeds up by 4 per real second, from 0.05 to 1 in about 0.24 seconds. Scaled time would
        // make the climb crawl at low scales.
        if (world().timeScale() < 1) world().setTimeScale(std::min(1.0f, world().timeScale() + 4 * unscaled));
        for (size_t i = 0; i < m_weapons.size(); ++i)
            if (auto* w = dynamic_cast<AWeapon*>(m_weapons[i].get()); w && w->Tick()) {
                ++m_shotsFired;
                animate(m_archerAnimator.get(), "Shoot");
            }
    } else {
        // Slows down by 2 per real second and stops at 0.05. At 0 the test at the top of onUpdate
        // would fail and a new touch could not speed time up again.
        if (world().timeScale() > 0.05f) world().setTimeScale(std::max(0.05f, world().timeScale() - 2 * unscaled));
        if (m_bMoving) {
            m_bMoving = false;
            onMovingStateChange()(false);
        }
    }
}

void Player::onTriggerEnter(eng::Collider2D& other) {
    if (m_destroyed) return;
    eng::SceneObject& o = other.sceneObject();
    if (o.compareTag(eng::Tag(tags::kEnemy))) {
        eng::Body2D* body = other.attachedBody();
        // A collider attached to a body is resolved through that body's object, others through
        // their parents.
        AEnemy* enemy = body ? body->sceneObject().getComponent<AEnemy>() : o.getComponentInParent<AEnemy>();
        if (!enemy || enemy->isDead()) return;
        // Tested before m_canDamagePlayer, so an invincible player also destroys enemies that
        // could not hurt it.
        if (m_isInvincible) {
            enemy->Destroy(this);
            return;
        }
        if (!enemy->m_canDamagePlayer) return;
        // Read before the hit lowers it. The enemy takes the player's whole life as damage: with
        // player life 10, an enemy that had 25 is then destroyed outright, while for one that had
        // 4 the player plays the hit. The player's own damage comes last because the comparison
        // needs m_life from before it.
        const float before = enemy->life();
        enemy->TakeDamages(std::max(m_life, 0.0f), &sceneObject());
        if (before > m_life) enemy->Destroy(this);
        else animate(m_animator.get(), "Hit");
        TakeDamages(enemy->damages());
    } else if (o.compareTag(eng::Tag(tags::kEnemyBullet))) {
        EnemyBullet* shot = o.getComponentInParent<EnemyBullet>();
        if (!shot || shot->destroyed() || m_isInvincible) return;
        // TakeDamages plays the hit only for a survivor, so the fatal shot gets it here.
        if (shot->damages >= m_life) animate(m_animator.get(), "Hit");
        TakeDamages(shot->damages);
        if (!shot->m_persist) shot->Destroy();
    } else if (o.compareTag(eng::Tag(tags::kPlayerKiller))) {
        // Goes straight to setLife, so the death comes without the hit animation or the damage
        // log.
        if (!m_isInvincible) setLife(0);
        else world().destroy(o);
    }
}

}  // namespace sw
