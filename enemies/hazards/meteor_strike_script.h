#pragma once
// A meteor that falls onto the spot its warning marked, hurts for a moment
// where it lands, then clears away with its whole strike object.
#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class ParticleSystem;
}

namespace rs {

class MeteorStrikeScript : public eng::ComponentT<MeteorStrikeScript> {
public:
    static constexpr float kDamageSeconds = 0.2f;  // the damage area is live this long
    static constexpr float kLingerSeconds = 1;     // before the strike object goes

    float fallTime = 0.7f;
    eng::Ref<eng::SceneObject> areaDmg;  // the damaging collider's object
    eng::Ref<eng::SceneObject> meteor;   // falls to local height 0
    eng::Ref<eng::ParticleSystem> explosionFx;

    void Fire();

    void remapReferences(const eng::CloneMap& map) override;

private:
    eng::Task strike();
};

}  // namespace rs
