#pragma once
// Enemies that leave something behind: the bomb enemy's blast, the boss
// bomb that fires a weapon once low enough, the tunnel enemy's blast area,
// the chest; and the blast itself, which wipes out the enemies it touches.
#include <string>

#include "engine/math/vec.h"
#include "stageworld/enemies/a_enemy.h"

namespace eng {
class ParticleSystem;
}

namespace sw {

class BombEnemy : public eng::ComponentT<BombEnemy, AEnemy> {
public:
    float m_bombDamages = 0;  // not read
    float m_bombRadius = 1;
    void OnDied(float time) override;
};

class BossBombEnemy : public eng::ComponentT<BossBombEnemy, AEnemy> {
public:
    std::string m_weaponPrefab;  // a template carrying an EnemyWeapon
    float m_altitudeToDetonate = -5;
    bool detonated() const { return m_detonated; }
    void onUpdate() override;
    void OnDied(float time) override;

private:
    bool m_detonated = false;
};

class TonnelEnemy : public eng::ComponentT<TonnelEnemy, AEnemy> {
public:
    std::string AoePrefab;
    void OnDied(float time) override;
};

class Chest : public eng::ComponentT<Chest, AEnemy> {
public:
    void OnDied(float /*time*/) override { OnChestDied(2); }
};

// A boss of its own kind with nothing added to the common enemy.
class BossBouboule : public eng::ComponentT<BossBouboule, AEnemy> {};

// The blast's collider, tagged "Bomb"; `damager` is credited with it.
class Bomb : public eng::ComponentT<Bomb> {
public:
    eng::Ref<eng::SceneObject> damager;
};

// A blast that grows from nothing to its full size, then goes.
class BombFX : public eng::ComponentT<BombFX> {
public:
    float m_destructionDelay = 0.5f;
    float m_growth = 4;  // of the full size per second
    eng::Ref<Bomb> bomb;
    float time() const { return m_time; }
    void onStart() override;
    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    float m_time = 0;
};

// The tunnel enemy's blast area: makes a blast where it is, then goes.
class ExplosionTonnel : public eng::ComponentT<ExplosionTonnel> {
public:
    float m_bombDamages = 0;  // not read
    float m_bombRadius = 1;
    void onStart() override;
};

class ExplosionFX : public eng::ComponentT<ExplosionFX> {
public:
    float m_destructionDelay = 0.5f;
    eng::Ref<eng::ParticleSystem> particles;
    void Configure(eng::Color color);
    void onStart() override;
    void remapReferences(const eng::CloneMap& map) override;
};

// Fires the cannon beside it as it appears and keeps ticking it until it goes.
class DestoyAfterSpawn : public eng::ComponentT<DestoyAfterSpawn> {
public:
    float timerDestroy = 0.5f;
    void onStart() override;
    void onUpdate() override;
};

// A blast of the world's bomb-effect template at `at`, `radius` across, credited to `damager`.
eng::SceneObject* spawnBombFX(eng::World& world, eng::Vec3 at, float radius, eng::SceneObject* damager);

}  // namespace sw
