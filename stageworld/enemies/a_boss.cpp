/*
 * Drives a boss from its entry to its death. Until it reaches the stop line it is invincible;
 * Arrive then lifts that, sets up the phases and begins the first. Later updates compare its
 * health with the next phase's threshold, switch if needed and run the current phase. Death starts
 * a routine that drops coins over time before the base class finishes the job. The signals are
 * shared by all bosses, so a listener hears every one of them.
 */
#include "stageworld/enemies/a_boss.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/physics/body2d.h"
#include "engine/routine/task.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "stageworld/common/layers.h"
#include "stageworld/player/player.h"
#include "stageworld/shell/application_manager.h"

namespace sw {

// A function-local static is built on first use, so listeners can connect without depending on the
// order of static initialisation. TakeDamages sends the current life, then the maximum.
eng::Signal<float, float>& ABoss::onBossLifeChange() {
    static eng::Signal<float, float> s;
    return s;
}
eng::Signal<ABoss&>& ABoss::onBossDied() {
    static eng::Signal<ABoss&> s;
    return s;
}
eng::Signal<ABoss&>& ABoss::onBegin() {
    static eng::Signal<ABoss&> s;
    return s;
}
eng::Signal<int>& ABoss::onPhaseBegin() {
    static eng::Signal<int> s;
    return s;
}
eng::Signal<int>& ABoss::onPhaseEnd() {
    static eng::Signal<int> s;
    return s;
}
eng::Signal<int, int>& ABoss::onPatternBegin() {
    static eng::Signal<int, int> s;
    return s;
}
eng::Signal<int, int>& ABoss::onPatternEnd() {
    static eng::Signal<int, int> s;
    return s;
}

void ABoss::remapReferences(const eng::CloneMap& map) {
    AEnemy::remapReferences(map);
    map.remap(m_bossAnimator);
}

float ABoss::arrivalDuration() const {
    const eng::Body2D* b = rigidbody();
    const float vy = b ? std::fabs(b->velocity.y) : 0.0f;
    // A boss that does not move vertically has nothing to wait for.
    if (vy < 1e-4f) return 0;
    // Distance over speed, whatever the direction: at y 9 with the stop line at 3 and a velocity
    // of -2, it gives 3 seconds.
    return std::fabs(transform().position().y - m_distToStop) / vy;
}

void ABoss::onStart() {
    AEnemy::onStart();
    if (m_disabledByShell) return;
    m_invincible = true;
    // Phases are numbered before onBegin is raised, so listeners already see their indices.
    for (size_t i = 0; i < m_phases.size(); ++i) m_phases[i].setIndex(int(i));
    onBegin()(*this);
}

void ABoss::onUpdate() {
    if (m_disabledByShell) return;
    if (!m_arrived) {
        // Invincible the whole way in: the enemies' entry rule does not apply.
        if (!m_isDead && transform().position().y <= m_distToStop) {
            if (eng::Body2D* b = rigidbody()) b->velocity = {0, 0};
            // Set before Arrive runs, so the entry branch cannot be taken again. Phases are first
            // updated on the next frame, because this branch returns.
            m_arrived = true;
            Arrive();
        }
        CheckDeathLimits();
        return;
    }
    if (m_controledByCurves && !m_isDead) UpdateDirection();
    CheckDeathLimits();
    const Player* t = target();
    // Without a living target the phases pause and cannot change, though the death limits above
    // are still checked.
    if (m_isDead || !t || t->isDead() || m_phases.empty()) return;
    const int count = int(m_phases.size());
    const int next = std::min(m_currentPhase + 1, count - 1);
    // Thresholds are percentages: if the next phase has 50, a health of 0.49 moves on, while
    // exactly 0.5 does not. In the last phase `next` equals the current one, so nothing switches.
    // At most one phase is passed per frame, even if a hit crosses two thresholds.
    if (next != m_currentPhase && m_phases[size_t(next)].lifePercentage > HealthPercent() * 100.0f) NextPhase();
    m_phases[size_t(m_currentPhase)].Update(world().time().deltaTime);
}

void ABoss::Arrive() {
    m_invincible = false;
    eng::SceneObject* targetObject = target() ? &target()->sceneObject() : nullptr;
    if (m_startingPattern) {
        m_startingPattern->setBoss(this);
        m_startingPattern->Setup(sceneObject());
        m_startingPattern->Begin();
    }
    // Every phase is set up now, later ones included, with the target as it is on arrival; that
    // may be null.
    for (Phase& p : m_phases) p.Setup(*this, targetObject, m_bossAnimator.get());
    if (m_phases.empty()) return;
    m_currentPhase = 0;
    m_phases.front().Begin();
    onPhaseBegin()(0);
}

void ABoss::NextPhase() {
    if (m_phases.empty()) return;
    Phase& current = m_phases[size_t(m_currentPhase)];
    // Tried again next frame.
    if (current.locked()) return;
    current.End();
    onPhaseEnd()(m_currentPhase);
    // The index stops at the last phase. Calling this there ends and restarts that same phase:
    // with three phases, index 2 stays 2.
    m_currentPhase = std::min(m_currentPhase + 1, int(m_phases.size()) - 1);
    m_phases[size_t(m_currentPhase)].Begin();
    onPhaseBegin()(m_currentPhase);
    eng::Log::info("ABOSS - New Phase : " + std::to_string(m_currentPhase));
}

void ABoss::TakeDamages(float d, eng::SceneObject* damager) {
    // Ignored hits leave before the signal, so listeners are not told of a life change.
    if (m_isDead || m_invincible) return;
    AEnemy::TakeDamages(d, damager);
    onBossLifeChange()(m_life, m_maxLife);
}

void ABoss::OnDied(float) {
    m_isDead = true;
    if (eng::Body2D* b = rigidbody()) b->velocity = {0, 0};
    if (!m_spawnOnDeath.empty())
        if (eng::SceneObject* t = GameAssets::find(world(), m_spawnOnDeath))
            world().instantiate(*t, transform().position(), eng::Quat{}, sceneObject().transform().parent());
    startRoutine(Die());
}

eng::Task ABoss::Die() {
    if (eng::Animator* a = m_bossAnimator.get()) a->setBool("Dead", true);
    onBossDied()(*this);
    raiseDeathNotices();
    if (eng::Body2D* b = rigidbody()) b->velocity = {0, -3};
    setLayerRecursive(sceneObject(), layers::kDead);
    // Each burst is a tenth of what remains, rounded down: 100 coins give bursts of 10, 9, 8, 7
    // and so on. Above 10 a burst is at least 1, so the count keeps falling; the last ten or fewer
    // are left in m_coinsToDrop for the base class.
    while (m_coinsToDrop > 10) {
        const int burst = m_coinsToDrop / 10;
        DropCoins(burst);
        m_coinsToDrop -= burst;
        co_await eng::seconds(0.1f);
    }
    // The explicit base call is needed: a virtual one would enter ABoss::OnDied and start this
    // routine again.
    AEnemy::OnDied(4);
}

void BasicBoss::onStart() {
    ABoss::onStart();
    // ScaleDifficulty sets only the maximum, so the life is filled up to it here.
    if (!m_disabledByShell) setLife(m_maxLife);
}

void BasicBoss::ScaleDifficulty() {
    const ApplicationManager* app = ApplicationManager::instance();
    const int L = app ? app->datas().level() : 0;
    const bool ignore = app && app->config().game.enemySettings.ignoreLevelScale;
    // Ignoring the scale works like level 0. A base life of 100 with a scale of 20 gives 160 at
    // level 3, or 100 when ignored.
    const int a = ignore ? 0 : L;
    m_maxLife = m_baseLife + float(a) * m_lifeLevelScale;
    m_damages = m_baseDamages + float(a) * m_damagesLevelScale;
    eng::Log::info(sceneObject().name() + " - hp : " + std::to_string(m_maxLife) + " ; dmg " + std::to_string(m_damages));
}

void BasicBoss::Arrive() {
    // Reset first, so the time is already zero when the base begins the first phase.
    m_movingTime = 0;
    ABoss::Arrive();
}

}  // namespace sw
