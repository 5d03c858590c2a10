#pragma once
// The heal effect of an enemy: a particle burst and a ring that shows for a
// second. A heal while it is still showing changes nothing.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tween/sequence.h"

namespace eng {
class ParticleSystem;
class SpriteRenderer;
}  // namespace eng

namespace rs {

class EnemyFXScript : public eng::ComponentT<EnemyFXScript> {
public:
    static constexpr float kRingFadeSeconds = 0.1f;
    static constexpr float kRingHoldSeconds = 1;

    eng::Ref<eng::ParticleSystem> healedFx;
    eng::Ref<eng::SpriteRenderer> healRing;

    void PlayHeal();
    bool IsPlaying() const;

    void remapReferences(const eng::CloneMap& map) override;

private:
    eng::Sequence ring_;
};

}  // namespace rs
