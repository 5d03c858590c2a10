#pragma once
// Drives the animators of the decorative minions around a boss: the boss's
// clips call StartPhase, StartPattern, EndPhase and EndPattern, and every
// minion plays the matching reaction.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class Animator;
class Transform;
}  // namespace eng

namespace rs {

class BossMinions : public eng::ComponentT<BossMinions> {
public:
    std::vector<eng::Ref<eng::Animator>> m_minions_animator;
    eng::Ref<eng::SceneObject> m_target;

    void Configure(eng::SceneObject& target) { m_target = &target; }
    void StartPhase();
    void StartPattern();
    void EndPhase();
    void EndPattern();

    // Listens to the animator on the same object (or a parent).
    void onCreate() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    void fire(const char* trigger);
};

}  // namespace rs
