#pragma once
// Decor piece that may shift within a radius, may be left out (showing an
// alternative `other` in its place) and may wear one of several sprites.
// Nothing happens unless `spriteSwap` is set.
#include <vector>

#include "engine/math/vec.h"
#include "engine/scene/object.h"
#include "map/decor_randomizer.h"

namespace eng {
class SceneObject;
}

namespace rs {

class EnvironementRandomizer : public eng::ComponentT<EnvironementRandomizer, DecorRandomizer> {
public:
    eng::Ref<eng::SpriteRenderer> m_renderer;  // own renderer when unset
    bool randomizePosition = false;
    float radius = 0;
    bool randomizePresence = false;
    float presenceChance = 0;  // percent
    eng::Ref<eng::SceneObject> other;  // shown exactly when this piece is left out
    bool randomizeSprite = false;
    std::vector<const eng::Sprite*> sprites;
    bool colorSwap = false;  // authored but unused
    bool spriteSwap = false;  // run the randomisation at all

    void Randomize() override;
    void Reroll() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    void capture();

    bool captured_ = false;
    bool hidden_ = false;
    eng::Vec3 basePosition_;
    const eng::Sprite* baseSprite_ = nullptr;
};

}  // namespace rs
