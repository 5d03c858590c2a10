#pragma once
// A rock that falls onto the spot its warning marked and stays there: its
// damage area remains on after the impact. A landed rock lies on the ground,
// so it moves down with it and is removed once it has left the field below.
#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class ParticleSystem;
}

namespace rs {

class RockStrikeScript : public eng::ComponentT<RockStrikeScript> {
public:
    static constexpr float kShakeTime = 0.1f;
    static constexpr float kShakeStrength = 0.2f;

    static constexpr float kGoneBelowView = 1.5f;  // this far under the view's bottom edge it is gone

    float fallTime = 0.7f;
    eng::Ref<eng::SceneObject> areaDmg;
    eng::Ref<eng::SceneObject> meteor;          // the rock; falls to local height 0
    eng::Ref<eng::ParticleSystem> explosionFx;  // optional

    void Fire();
    bool landed() const { return landed_; }

    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    eng::Task strike();
    bool landed_ = false;
};

}  // namespace rs
