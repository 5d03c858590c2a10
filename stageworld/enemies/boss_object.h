#pragma once
// Something a boss's behaviour creates beside it (a drone manager, a drone,
// a turret) that lives and dies with the boss: it hears the boss's death,
// phases and patterns, and goes when the player dies while the boss lives.
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace eng {
class Animator;
}

namespace sw {

class ABoss;
class AShooter;
class Player;

class BossObject : public eng::Component {
public:
    ABoss* owner() const;
    eng::Animator* animator() const;
    AShooter* shooter() const;

    // `ownerObject` carries the boss this object serves.
    virtual void Setup(eng::SceneObject& ownerObject);
    virtual void Die() {}
    virtual void Boss_OnDied() {}
    virtual void Boss_OnPhaseBegin(int) {}
    virtual void Boss_OnPhaseEnd(int) {}
    virtual void Boss_OnPatternBegin(int, int) {}
    virtual void Boss_OnPatternEnd(int, int) {}

    void onCreate() override;
    void onDestroy() override;

protected:
    virtual void onPlayerDied(Player& player);

    eng::Ref<ABoss> m_owner;
    eng::Ref<eng::Animator> m_animator;
    eng::Ref<eng::Component> m_shooter;

private:
    bool m_subscribed = false;
    uint32_t m_diedId = 0, m_phaseBeginId = 0, m_phaseEndId = 0, m_patternBeginId = 0, m_patternEndId = 0,
             m_playerDiedId = 0, m_lifetimeId = 0;
};

}  // namespace sw
