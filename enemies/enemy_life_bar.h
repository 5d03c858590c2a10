#pragma once
// A small bar over an enemy: hidden until the first hit, the fill drops at
// once and a white trail follows it down a moment later; gone at zero.
// Fills are the x scale of the `fill` and `white` sprites (pivot on their
// left edge).
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class SpriteRenderer;
}

namespace rs {

class EnemyScript;

class EnemyLifeBar : public eng::ComponentT<EnemyLifeBar> {
public:
    static constexpr float kShowSeconds = 0.1f;
    static constexpr float kTrailDelay = 0.3f;
    static constexpr float kTrailPerFrame = 0.3f;  // share of the gap closed per 1/60 s

    eng::Ref<eng::SpriteRenderer> background;
    eng::Ref<eng::SpriteRenderer> white;
    eng::Ref<eng::SpriteRenderer> fill;
    bool notVisible = true;
    float timeToTween = 0;
    float fillAmount = 1;
    float whiteAmount = 1;

    void onStart() override;
    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    void onHealthChanged(EnemyScript& enemy);
    void applyFills();
};

}  // namespace rs
