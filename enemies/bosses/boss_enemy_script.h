#pragma once
// The part every boss shares: it walks down to its resting point, cycles its
// attack phases (phase 1, phase 1, phase 2, for the whole fight), hands out
// power-ups at two thirds and one third of its life, shows its life to the
// interface, ignores slow-downs and dies harder than a common enemy.
//
// A concrete boss sets `phase1` and `phase2` in its onCreate (so a copy of a
// template points its phases at itself) and binds its
// attacks to the animator's event dispatcher in its onStart. A phase
// function gets the seconds since the phase began and answers true when the
// phase is done (usually: its cadence has run out and it started an attack).
// The attack itself lands when the clip calls the dispatcher.
#include <functional>
#include <string>
#include <vector>

#include "enemies/enemy_script.h"
#include "engine/core/signal.h"
#include "engine/math/vec.h"
#include "engine/routine/task.h"

namespace eng {
class SceneObject;
}

namespace rs {

class AnimatorEventDispatcher;
class BossFields;
class FloatVariable;
class NewEnemyManager;
class ShootingEnemy;

// One entry of a boss's summon list.
struct SpawnedEnemy {
    const eng::SceneObject* enemyPrefab = nullptr;
    int count = 1;
};

class BossEnemyScript : public eng::ComponentT<BossEnemyScript, EnemyScript> {
public:
    using PhaseFunction = std::function<bool(float secondsInPhase)>;

    static constexpr float kWalkPullLimit = 1.5f;        // units per second toward the resting point
    static constexpr float kTwoThirds = 0.66f;
    static constexpr float kOneThird = 0.33f;
    static constexpr float kHitFlashIntensity = 0.5f;
    static constexpr float kDeathShakeTime = 0.1f;
    static constexpr float kDeathShakeStrength = 0.1f;
    static constexpr float kMovingEpsilonSqr = 1e-10f;
    static constexpr float kRestSnap = 0.02f;             // units (2 pixels) from the resting point that count as on it
    static constexpr int kPhaseCount = 3;                // phase 1, phase 1, phase 2
    // Shared attack patterns.
    static constexpr float kSweptFanStep = 0.05f;       // seconds between the shots of a swept fan
    static constexpr float kDownward = -90;              // degrees
    static constexpr float kShotScaleInFrom = 0.1f;
    static constexpr float kShotScaleInSeconds = 0.2f;
    static constexpr int kWallSlots = 4;                 // slots 0..3 across the spawn line

    FloatVariable* bossHealth = nullptr;  // life 0..1 for the interface, optional
    eng::Vec2 walkToPos;                  // only y is used
    float walkToPosOffset = 0;
    eng::Signal<> OneThirdHealthAction;
    eng::Signal<> TwoThirdHealthAction;
    float previousHealth = 1;
    PhaseFunction phase1;
    PhaseFunction phase2;
    std::vector<PhaseFunction> phaseOrder;
    int currentPhaseIndex = 0;
    float phaseTimer = 0;
    // For reports: phases finished and thresholds crossed since the fight began.
    int phasesDone = 0;
    bool twoThirdsCrossed = false;
    bool oneThirdCrossed = false;

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    eng::Vec3 GetVelocity() const override;
    void OnDied() override;
    void HitFlash(float intensity) override;
    void SlowEnemy(float time) override;

    void OnBossTakeDamage(EnemyScript& enemy);
    void UpdateBossHealth();
    void HandlePhases();
    // The boss or the hero is dead.
    bool CantShoot() const;
    // Still walking toward the resting point.
    bool IsMoving() const;
    // The phase running now: 1 or 2.
    int CurrentPhase() const;
    // Short kind name for reports ("AxeTroll"); the template's name by default.
    virtual std::string BossKind() const;

    // Template values of the concrete boss (cadences, muzzles, shot and drop
    // templates); called by the template builder once the object tree exists.
    virtual void ReadFields(const BossFields& fields);

protected:
    // --- wiring, for the concrete bosses' onStart
    // The sibling shooter switched to manual, with `onShot` on its onShoot.
    ShootingEnemy* takeShooter(std::function<void(eng::SceneObject&)> onShot = {});
    AnimatorEventDispatcher* dispatcher() const;
    void bindAttack(int index, std::function<void()> attack);
    NewEnemyManager* findEnemyManager() const;
    void trigger(const char* name) const;
    void setAnimBool(const char* name, bool value) const;
    bool bothAlive() const { return !CantShoot(); }

    // --- shared attack patterns
    // Degrees of shot i of an n-shot fan of `cone` degrees about `center`.
    static float fanAngle(int i, int n, float cone, float center);
    // From `from` to the hero, straight down without one.
    float aimAngleFrom(eng::Vec3 from) const;
    static eng::Vec3 muzzlePoint(const ShootingEnemy& gun);
    static void shootAt(ShootingEnemy& gun, eng::Vec3 from, float degrees);
    static void instantFan(ShootingEnemy& gun, eng::Vec3 from, int n, float cone, float center);
    // One shot every kSweptFanStep; `reverse` runs from the last slot to the first.
    eng::Task sweptFan(eng::Ref<ShootingEnemy> gun, eng::Vec3 from, int n, float cone, float center, bool reverse);
    // k aimed shots, `gap` seconds apart.
    eng::Task aimedSeries(eng::Ref<ShootingEnemy> gun, int k, float gap);
    // A copy of the template under the enemy-shot parent at a random spot of the ranges.
    eng::SceneObject* drop(const eng::SceneObject* prefab, eng::Vec2 xRange, eng::Vec2 yRange);
    // A wall enemy at slot k (0..3) of the spawn line; the slots span `scale` of its width.
    EnemyScript* wallSlot(const eng::SceneObject* wall, int slot, float scale);
    // Every entry `count` times through the wave director, a random delay in
    // `gap` between creations; at a random transform of `at` when given.
    eng::Task summonList(std::vector<SpawnedEnemy> list, eng::Vec2 gap, std::vector<eng::Ref<eng::SceneObject>> at);
    // The new shot grows from a speck to its size.
    static void scaleInShot(eng::SceneObject& shot);
    // The new shot takes the muzzle's world scale and rotation.
    static void takeMuzzleLook(eng::SceneObject& shot, const eng::SceneObject* muzzle);

private:
    void subscribeOwnDamage();
};

}  // namespace rs
