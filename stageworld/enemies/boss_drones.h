#pragma once
// Helpers a boss brings along: the drone manager sends side drones in on a
// chance that grows with the boss's lost life and the time since the last
// drone fell; a drone descends and shoots; a valkyrie flies in and fires
// in time with its animation.
#include <string>

#include "engine/math/vec.h"
#include "stageworld/enemies/boss_object.h"

namespace eng {
class Body2D;
class Task;
}  // namespace eng

namespace sw {

class BossDrone;
class EnemyBasicsCanon;
class ShooterEnemy;

class BossDroneManager : public eng::ComponentT<BossDroneManager, BossObject> {
public:
    static constexpr float kSideX = 2.73f;
    static constexpr float kSpawnY = 6;

    std::string m_dronePrefab;
    eng::Ref<BossDrone> m_leftDrone, m_rightDrone;
    int m_stageDifficulty = 1;
    float m_timeSinceLastChance = 0;
    float m_bossHealth = 0;                // 0..33.3
    float m_timeSinceLastDroneKilled = 0;  // seconds, 0..33

    // The value the roll is against.
    float chanceValue() const { return m_bossHealth + float(m_stageDifficulty) + m_timeSinceLastDroneKilled; }
    // Whether a roll of r (a whole number 0..99) brings a drone with `alive` drones out.
    static bool rollSucceeds(float chance, int alive, int r);
    int dronesAlive() const;
    int dronesSpawned() const { return m_spawned; }

    // A drone of this manager went (killed, or gone by itself).
    void DroneDied(BossDrone& drone);
    void Die() override;
    void Boss_OnDied() override { Die(); }

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void roll();
    void spawn(bool left);
    int m_spawned = 0;
    bool m_dying = false;
};

class BossDrone : public eng::ComponentT<BossDrone, BossObject> {
public:
    static constexpr float kStopY = 1;

    eng::Ref<ShooterEnemy> shooterEnemy;
    eng::Ref<eng::Body2D> rigidbody;

    BossDroneManager* manager() const { return m_manager.get(); }
    bool dying() const { return m_dying; }
    void Setup(eng::SceneObject& ownerObject, BossDroneManager& manager);
    void ManagerDied() { Die(); }
    void Die() override;
    void Boss_OnDied() override { Die(); }

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    eng::Ref<BossDroneManager> m_manager;
    bool m_dying = false;
};

class ValkyrieDrone : public eng::ComponentT<ValkyrieDrone, BossObject> {
public:
    static constexpr float kAttackY = -1;
    static constexpr float kDiveTime = 0.6f;

    eng::Ref<EnemyBasicsCanon> canon;

    bool attacking() const { return m_attacking; }
    void Animation_OnSpawnEnd();
    void Die() override;
    void Boss_OnDied() override { Die(); }

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    void refreshCadency();
    bool m_attacking = false;
    bool m_dying = false;
};

}  // namespace sw
