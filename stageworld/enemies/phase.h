#pragma once
// A boss phase: its patterns, played in turn (or at random) for their time
// each; a pattern whose animation still holds a lock is ended as soon as it
// lets go.
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "stageworld/enemies/pattern.h"

namespace eng {
class Animator;
class SceneObject;
}  // namespace eng

namespace sw {

class ABoss;

class Phase {
public:
    std::string name;
    float lifePercentage = 100;  // the phase starts once life falls below this
    float time_ = 0;
    std::vector<Pattern> patterns;
    bool randomPhase = false;

    void Setup(ABoss& boss, eng::SceneObject* target, eng::Animator* animator);
    void Begin();
    void Update(float deltaTime);
    void NextPatern();
    void End();
    bool locked() const;

    int currentPatternIndex() const { return m_currentPatternIndex; }
    Pattern* currentPattern();
    float timer() const { return m_timer; }
    int index() const { return m_index; }
    void setIndex(int i) { m_index = i; }

private:
    ABoss* m_boss = nullptr;
    eng::Ref<eng::SceneObject> m_target;
    eng::Ref<eng::Animator> animator;
    int m_currentPatternIndex = 0;
    float m_timer = 0;
    int m_index = 0;
};

}  // namespace sw
