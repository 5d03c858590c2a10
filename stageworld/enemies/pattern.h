#pragma once
// One attack pattern of a boss phase: a behaviour graph that runs for `time_`
// seconds before the phase moves on.
#include "stageworld/behaviour/entity_behaviour_graph.h"

namespace sw {

class ABoss;

class Pattern : public EntityBehaviourGraph {
public:
    float time_ = 5;  // seconds the pattern runs
    ABoss* boss() const { return m_boss; }
    void setBoss(ABoss* b) { m_boss = b; }

    struct EnemyPattern {
        float time_ = 0;
        int line = 0;
        int type = 0;
    };

private:
    ABoss* m_boss = nullptr;
};

}  // namespace sw
