#pragma once
// An impact effect. Effects live in named pools (one per effect kind): taken
// from its pool the effect plays once and goes back after its particles'
// lifetime.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "util/simple_pool.h"

namespace eng {
class ParticleSystem;
class CloneMap;
}  // namespace eng

namespace rs {

class BulletFxScript : public eng::ComponentT<BulletFxScript> {
public:
    eng::Ref<eng::ParticleSystem> mainEffect;
    std::string specialPoolName;  // empty: the shot's default pool

    // Plays once, not looping, and returns to `pool` after the particles'
    // constant start lifetime (scaled seconds).
    void PlayFromPool(SimplePool<BulletFxScript>& pool);
    float returnsIn() const { return returnIn_; }

    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    SimplePool<BulletFxScript>* returnPool_ = nullptr;
    float returnIn_ = 0;
};

}  // namespace rs
