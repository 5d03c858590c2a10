#pragma once
// A boss: flies in to its stop line (invincible until it gets there), runs its
// starting pattern and then its phases, moving to the next phase when its life
// falls below that phase's threshold; its death drops its coins in bursts.
#include <optional>
#include <string>
#include <vector>

#include "stageworld/enemies/a_enemy.h"
#include "stageworld/enemies/phase.h"

namespace eng {
class Task;
}

namespace sw {

class ABoss : public eng::ComponentT<ABoss, AEnemy> {
public:
    static eng::Signal<float, float>& onBossLifeChange();
    static eng::Signal<ABoss&>& onBossDied();
    static eng::Signal<ABoss&>& onBegin();
    static eng::Signal<int>& onPhaseBegin();
    static eng::Signal<int>& onPhaseEnd();
    static eng::Signal<int, int>& onPatternBegin();
    static eng::Signal<int, int>& onPatternEnd();

    float m_distToStop = 3;  // the y at which the boss stops arriving
    eng::Ref<eng::Animator> m_bossAnimator;
    std::optional<Pattern> m_startingPattern;
    std::string m_spawnOnDeath;  // template, may be empty
    std::vector<Phase> m_phases;

    bool arrived() const { return m_arrived; }
    int currentPhase() const { return m_currentPhase; }
    const std::vector<Phase>& phases() const { return m_phases; }
    float arrivalDuration() const;

    virtual void Arrive();
    void NextPhase();
    void OnDied(float time) override;
    void TakeDamages(float damages, eng::SceneObject* damager) override;

    void onStart() override;
    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

protected:
    virtual eng::Task Die();
    bool m_arrived = false;
    int m_currentPhase = 0;
};

// The plain boss: its life and damage grow with the stage level alone.
class BasicBoss : public eng::ComponentT<BasicBoss, ABoss> {
public:
    int m_shootCount = 0;
    float m_movingTime = 2.5f;
    float m_moveRange = 3;
    float m_moveSpeed = 1;

    void ScaleDifficulty() override;
    void Arrive() override;
    void onStart() override;
};

}  // namespace sw
