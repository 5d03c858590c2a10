#pragma once
// A rock that falls onto the spot its warning marked and stays there: its
// damage area remains on after the impact, and the strike object is not
// removed by this sequence.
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

    float fallTime = 0.7f;
    eng::Ref<eng::SceneObject> areaDmg;
    eng::Ref<eng::SceneObject> meteor;          // the rock; falls to local height 0
    eng::Ref<eng::ParticleSystem> explosionFx;  // optional

    void Fire();

    void remapReferences(const eng::CloneMap& map) override;

private:
    eng::Task strike();
};

}  // namespace rs
