/*
 * Runs a boss phase's patterns one after another, driven by Update. When a pattern's time is up,
 * NextPatern ends it, picks another and begins it, with a signal for each end and begin. If the
 * pattern is locked, the same method is handed to Pattern::End as a callback and does its work on
 * that later call.
 */
#include "stageworld/enemies/phase.h"

#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/services/random.h"
#include "stageworld/enemies/a_boss.h"

namespace sw {

void Phase::Setup(ABoss& boss, eng::SceneObject* target, eng::Animator* a) {
    m_boss = &boss;
    m_target = target;
    animator = a;
    for (Pattern& p : patterns) {
        p.setBoss(&boss);
        p.Setup(boss.sceneObject());
    }
}

Pattern* Phase::currentPattern() {
    if (m_currentPatternIndex < 0 || m_currentPatternIndex >= int(patterns.size())) return nullptr;
    return &patterns[size_t(m_currentPatternIndex)];
}

bool Phase::locked() const {
    if (m_currentPatternIndex < 0 || m_currentPatternIndex >= int(patterns.size())) return false;
    return patterns[size_t(m_currentPatternIndex)].locked();
}

void Phase::Begin() {
    // A random phase keeps the index it had, so its first pattern is not drawn here.
    if (!randomPhase) m_currentPatternIndex = 0;
    m_timer = 0;
    if (Pattern* p = currentPattern()) {
        p->Begin();
        ABoss::onPatternBegin()(m_index, m_currentPatternIndex);
    }
}

void Phase::Update(float deltaTime) {
    Pattern* p = currentPattern();
    if (!p) return;
    // Past the pattern's time: its change waits for a lock.
    if (m_timer > p->time_) return;
    m_timer += deltaTime;
    if (m_timer > p->time_) NextPatern();
    // Looked up again because NextPatern may have moved on; a new pattern gets its first tick in
    // the same frame.
    if (Pattern* now = currentPattern()) now->Tick();
}

void Phase::NextPatern() {
    Pattern* p = currentPattern();
    if (!p) return;
    if (p->locked()) {
        eng::Log::info("NEXT PATTERN LOCK");
        p->End([this] { NextPatern(); });
        // The index and timer stay as they are, so Update returns early until the callback comes.
        return;
    }
    p->End();
    ABoss::onPatternEnd()(m_index, m_currentPatternIndex);
    const int count = int(patterns.size());
    if (randomPhase && m_boss) m_currentPatternIndex = m_boss->world().random().gameplay.range(0, count);
    else m_currentPatternIndex = (m_currentPatternIndex + 1) % count;
    if (Pattern* next = currentPattern()) {
        next->Begin();
        ABoss::onPatternBegin()(m_index, m_currentPatternIndex);
    }
    m_timer = 0;
}

void Phase::End() {
    Pattern* p = currentPattern();
    if (!p) return;
    if (p->locked()) {
        p->End([this] { End(); });
        return;
    }
    p->End();
    ABoss::onPatternEnd()(m_index, m_currentPatternIndex);
}

}  // namespace sw
