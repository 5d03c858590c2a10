#pragma once
// A shield that lights up white and fades when a hit is refused.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class SpriteRenderer;
}

namespace rs {

class EnemyShieldFX : public eng::ComponentT<EnemyShieldFX> {
public:
    static constexpr float kFadeSeconds = 0.2f;

    std::vector<eng::Ref<eng::SpriteRenderer>> spriteRenderers;

    void Flash();

    void remapReferences(const eng::CloneMap& map) override;
};

}  // namespace rs
