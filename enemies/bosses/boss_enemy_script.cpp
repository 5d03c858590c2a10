/*
 * Drives a boss from its walk-in to its death. onCreate empties the phase cycle, and onStart finds
 * the hero, hooks the boss's own damage signal, publishes the starting life and fills the cycle.
 * From then on onUpdate sets the pull toward the resting point, lets the base enemy update run,
 * and then advances the phases. Damage takes a separate path, through OnTakeDamageAction to
 * UpdateBossHealth, which fires the threshold signals and feeds the life shown. The rest is a
 * toolbox of wiring and shot, drop and summon patterns that work through the animator, the sibling
 * shooter and the enemy manager.
 */
#include "enemies/bosses/boss_enemy_script.h"

#include <algorithm>
#include <cmath>

#include "core/float_variable.h"
#include "util/sound_manager.h"
#include "enemies/bosses/animator_event_dispatcher.h"
#include "enemies/new_enemy_manager.h"
#include "enemies/run_links.h"
#include "enemies/shooting_enemy.h"
#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/random.h"
#include "engine/tween/transform_tweens.h"
#include "map/parents.h"

namespace rs {

namespace mf = eng::mathf;

// ------------------------------------------------------------- lifecycle

void BossEnemyScript::onCreate() {
    EnemyScript::onCreate();
    // An empty cycle keeps HandlePhases idle until onStart fills it with this object's own phase
    // functions.
    phaseOrder.clear();
}

void BossEnemyScript::onEnable() {
    // The base goes first, so that the two flags below have the last word at each enabling.
    EnemyScript::onEnable();
    // Hits never slow a boss, and it can be hit while still above the view.
    pushBackOnHit = false;
    canReceiveDamage = true;
}

void BossEnemyScript::onStart() {
    // The common first activation (full health, alive) ran in onEnable; the
    // rest waits until every part of the boss exists and the spawner has placed it.
    if (!plr) plr = world().findFirst<PlayerScript>();
    subscribeOwnDamage();
    // Taking the current life as the previous one first means the update below can cross no
    // threshold; it only publishes the value.
    previousHealth = GetHealthProgress();
    UpdateBossHealth();
    // These are copies of phase1 and phase2, so changing those members after this point does not
    // alter the running cycle.
    phaseOrder = {phase1, phase1, phase2};
    currentPhaseIndex = 0;
    phaseTimer = 0;
}

void BossEnemyScript::subscribeOwnDamage() {
    // The listener holds a Ref and not a bare pointer, so a signal that outlives the boss finds
    // null and does nothing.
    eng::Ref<BossEnemyScript> self(this);
    OnTakeDamageAction += [self](EnemyScript& e) {
        if (BossEnemyScript* b = self.get()) b->OnBossTakeDamage(e);
    };
}

void BossEnemyScript::onUpdate() {
    eng::Vec3 at = transform().position();
    float gap = walkToPos.y - at.y;
    // The pull shrinks with the gap, and near the resting point a frame's step
    // falls below float precision: the boss would hover a hair away for ever
    // and never count as arrived. So it steps onto the point instead.
    if (gap != 0 && std::fabs(gap) <= kRestSnap) {
        at.y = walkToPos.y;
        transform().setPosition(at);
        gap = 0;
    }
    // The pull equals the gap, capped at 1.5 either way: 4 units above the point gives -1.5, half
    // a unit above gives -0.5, so the boss brakes as it arrives. It is set before the base update
    // so that the base sees this frame's value.
    speedAdd = {0, mf::clamp(gap, -kWalkPullLimit, kWalkPullLimit)};
    EnemyScript::onUpdate();
    HandlePhases();
}

// Feeds the running phase its elapsed seconds and moves on when it answers true. The index goes 0,
// 1, 2 and back to 0, and each phase starts again from zero seconds. An unset phase function never
// finishes, so the cycle would stay on it.
void BossEnemyScript::HandlePhases() {
    // While the hero is dead the cycle stands still and keeps its time.
    if (CantShoot() || phaseOrder.empty()) return;
    phaseTimer += world().time().deltaTime;
    const PhaseFunction& phase = phaseOrder[static_cast<size_t>(currentPhaseIndex)];
    if (phase && phase(phaseTimer)) {
        phaseTimer = 0;
        currentPhaseIndex = (currentPhaseIndex + 1) % kPhaseCount;
        ++phasesDone;
    }
}

int BossEnemyScript::CurrentPhase() const { return currentPhaseIndex == kPhaseCount - 1 ? 2 : 1; }

std::string BossEnemyScript::BossKind() const { return sceneObject().name(); }

void BossEnemyScript::ReadFields(const BossFields&) {}

// -------------------------------------------------------------- movement

eng::Vec3 BossEnemyScript::GetVelocity() const {
    // The corpse is carried away by the ground.
    if (isDead) return {0, -mapScrollSpeed(), 0};
    return EnemyScript::GetVelocity();
}

// Compares squared lengths, so a speed under 0.00001 counts as arrived; the snap in onUpdate
// brings the pull to exactly zero.
bool BossEnemyScript::IsMoving() const { return speedAdd.sqrMagnitude() >= kMovingEpsilonSqr; }

// A missing hero does not count as a dead one, so without a hero the phases keep running.
bool BossEnemyScript::CantShoot() const {
    const PlayerScript* p = plr.get();
    return isDead || (p && p->isDead);
}

// ---------------------------------------------------------------- damage

void BossEnemyScript::HitFlash(float) {
    EnemyScript::HitFlash(kHitFlashIntensity);
    trigger("Hit");
}

void BossEnemyScript::SlowEnemy(float) {}

void BossEnemyScript::OnBossTakeDamage(EnemyScript&) { UpdateBossHealth(); }

// Fires a threshold signal when life passes its line between two calls: 0.7 to 0.6 fires two
// thirds, 0.8 to 0.2 fires both. Since previousHealth follows life upward too, healing back over a
// line lets it fire again.
void BossEnemyScript::UpdateBossHealth() {
    const float p = GetHealthProgress();
    if (p < kTwoThirds && previousHealth > kTwoThirds) {
        twoThirdsCrossed = true;
        TwoThirdHealthAction();
    }
    // One heavy hit can cross both lines: two thirds first, then one third.
    if (p < kOneThird && previousHealth > kOneThird) {
        oneThirdCrossed = true;
        OneThirdHealthAction();
    }
    previousHealth = p;
    if (bossHealth) bossHealth->SetValue(p);
}

// Replaces the base death handling without calling it. The object is only scheduled for
// destruction, which leaves the "Die" clip time to play, and OnDeathAction goes last, so listeners
// run after the effect and the destruction are set up.
void BossEnemyScript::OnDied() {
    trigger("Die");
    SoundManager::PlaySound(SFXType::BossDeath);
    if (deathFx) {
        // The effect goes under the movable entities when that parent exists, otherwise it is
        // created without a parent.
        Parents* parents = Parents::instance.get();
        eng::SceneObject& fx = world().instantiate(*deathFx, transform().position(), eng::Quat::identity(),
                                                   parents ? parents->movableEntities : nullptr);
        fx.transform().setLocalScale(eng::Vec3::one() * deathFxScale);
    }
    world().destroy(sceneObject(), kDestroyDelayAfterDeath);
    const PlayerScript* p = plr.get();
    if (p && !p->isDead) shakeCamera(kDeathShakeTime, kDeathShakeStrength);
    OnDeathAction(*this);
}

// ---------------------------------------------------------------- wiring

ShootingEnemy* BossEnemyScript::takeShooter(std::function<void(eng::SceneObject&)> onShot) {
    ShootingEnemy* gun = sceneObject().getComponent<ShootingEnemy>();
    if (!gun) return nullptr;
    gun->shootManually = true;
    if (!gun->player) gun->player = plr;
    if (onShot) gun->onShoot += std::move(onShot);
    return gun;
}

// The dispatcher beside the animator wins, and the boss's own object is the fallback.
AnimatorEventDispatcher* BossEnemyScript::dispatcher() const {
    if (const eng::Animator* a = m_animator.get())
        if (auto* d = a->sceneObject().getComponent<AnimatorEventDispatcher>()) return d;
    return sceneObject().getComponent<AnimatorEventDispatcher>();
}

void BossEnemyScript::bindAttack(int index, std::function<void()> attack) {
    if (AnimatorEventDispatcher* d = dispatcher()) d->Bind(index, std::move(attack));
}

NewEnemyManager* BossEnemyScript::findEnemyManager() const {
    if (NewEnemyManager* m = runEnemyManager()) return m;
    return world().findFirst<NewEnemyManager>();
}

void BossEnemyScript::trigger(const char* name) const {
    if (eng::Animator* a = m_animator.get()) a->setTrigger(name);
}

void BossEnemyScript::setAnimBool(const char* name, bool value) const {
    if (eng::Animator* a = m_animator.get()) a->setBool(name, value);
}

// -------------------------------------------------------------- patterns

float BossEnemyScript::fanAngle(int i, int n, float cone, float center) {
    return center - cone / 2 + (cone / static_cast<float>(n)) * (static_cast<float>(i) + 0.5f);
}

float BossEnemyScript::aimAngleFrom(eng::Vec3 from) const {
    const PlayerScript* p = plr.get();
    if (!p) return kDownward;
    const eng::Vec2 d = p->transform().position().xy() - from.xy();
    // A hero exactly on the point gives no direction, so that case also falls back to straight
    // down.
    return d.sqrMagnitude() > 0 ? mf::angleOf(d) : kDownward;
}

eng::Vec3 BossEnemyScript::muzzlePoint(const ShootingEnemy& gun) {
    const eng::SceneObject* m = gun.shootingPosition.get();
    return m ? m->transform().position() : gun.transform().position();
}

void BossEnemyScript::shootAt(ShootingEnemy& gun, eng::Vec3 from, float degrees) {
    const eng::Vec2 d = mf::direction(degrees);
    gun.Shoot(from, {d.x, d.y, 0});
}

void BossEnemyScript::instantFan(ShootingEnemy& gun, eng::Vec3 from, int n, float cone, float center) {
    for (int i = 0; i < n; ++i) shootAt(gun, from, fanAngle(i, n, cone, center));
}

eng::Task BossEnemyScript::sweptFan(eng::Ref<ShootingEnemy> gun, eng::Vec3 from, int n, float cone, float center,
                                    bool reverse) {
    for (int k = 0; k < n; ++k) {
        if (k > 0) co_await eng::seconds(kSweptFanStep);
        ShootingEnemy* g = gun.get();
        if (!g) co_return;
        shootAt(*g, from, fanAngle(reverse ? n - 1 - k : k, n, cone, center));
    }
}

eng::Task BossEnemyScript::aimedSeries(eng::Ref<ShootingEnemy> gun, int k, float gap) {
    for (int i = 0; i < k; ++i) {
        if (i > 0) co_await eng::seconds(gap);
        if (ShootingEnemy* g = gun.get()) g->ShootPlayer();
    }
}

eng::SceneObject* BossEnemyScript::drop(const eng::SceneObject* prefab, eng::Vec2 xRange, eng::Vec2 yRange) {
    Parents* parents = Parents::instance.get();
    // These checks come before the draws, so a drop that fails uses up no gameplay random numbers.
    if (!prefab || !parents || !parents->enemyBullets) return nullptr;
    eng::Random& rng = world().random().gameplay;
    const float x = rng.range(xRange.x, xRange.y);
    const float y = rng.range(yRange.x, yRange.y);
    return &world().instantiate(*prefab, {x, y, 0}, eng::Quat::identity(), parents->enemyBullets);
}

EnemyScript* BossEnemyScript::wallSlot(const eng::SceneObject* wall, int slot, float scale) {
    NewEnemyManager* m = findEnemyManager();
    if (!m || !wall) return nullptr;
    // The cast comes before the division, since whole numbers would turn slots 1 and 2 into 0.
    // With scale 1 the slots fall at 0, 1/3, 2/3 and 1.
    return m->SpawnNormalEnemy(wall, static_cast<float>(slot) / static_cast<float>(kWallSlots - 1) * scale);
}

// The lists are taken by value because the routine goes on after its caller has returned.
eng::Task BossEnemyScript::summonList(std::vector<SpawnedEnemy> list, eng::Vec2 gap,
                                      std::vector<eng::Ref<eng::SceneObject>> at) {
    bool first = true;
    for (const SpawnedEnemy& entry : list) {
        for (int i = 0; i < entry.count; ++i) {
            // The wait separates creations across entries too, and only the very first has none.
            // Turns that end up creating nothing still cost their delay.
            if (!first) co_await eng::seconds(world().random().gameplay.range(gap.x, gap.y));
            first = false;
            NewEnemyManager* m = findEnemyManager();
            if (!m || !entry.enemyPrefab) continue;
            if (at.empty()) {
                m->SpawnNormalEnemy(entry.enemyPrefab);
                continue;
            }
            const int pick = world().random().gameplay.range(0, static_cast<int>(at.size()));
            // A spot destroyed meanwhile uses up the turn without a spawn.
            if (const eng::SceneObject* spot = at[static_cast<size_t>(pick)].get()) {
                const eng::Vec3 p = spot->transform().position();
                m->SpawnNormalEnemy(entry.enemyPrefab, p.x, p.y);
            }
        }
    }
}

void BossEnemyScript::scaleInShot(eng::SceneObject& shot) {
    eng::Transform& t = shot.transform();
    // The full size must be read before the shrink, as it is the tween's target. When combined
    // with takeMuzzleLook, call that one first, or the tween would pull the shot back to its
    // earlier size.
    const eng::Vec3 full = t.localScale();
    t.setLocalScale(eng::Vec3::one() * kShotScaleInFrom);
    eng::tween::scaleTo(t, full, kShotScaleInSeconds).ease(eng::Ease::OutSine);
}

void BossEnemyScript::takeMuzzleLook(eng::SceneObject& shot, const eng::SceneObject* muzzle) {
    if (!muzzle) return;
    shot.transform().setLocalScale(muzzle->transform().lossyScale());
    shot.transform().setRotation(muzzle->transform().rotation());
}

}  // namespace rs
