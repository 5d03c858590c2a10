#pragma once
// A bolt that strikes the marked spot half a second after its warning has
// appeared, hurts for a tenth of a second, then clears away with its strike
// object.
#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class ParticleSystem;
}

namespace rs {

class LighteningStrikeScript : public eng::ComponentT<LighteningStrikeScript> {
public:
    static constexpr float kDelaySeconds = 0.5f;   // from Fire to the bolt
    static constexpr float kDamageSeconds = 0.1f;  // the damage area is live this long
    static constexpr float kLingerSeconds = 1;

    eng::Ref<eng::SceneObject> areaDmg;
    eng::Ref<eng::ParticleSystem> particleFx;

    void Fire();

    void remapReferences(const eng::CloneMap& map) override;

private:
    eng::Task strike();
};

}  // namespace rs
