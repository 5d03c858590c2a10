#pragma once
// Decor piece that wears one sprite of its list, chosen at random.
#include <vector>

#include "engine/scene/object.h"
#include "map/decor_randomizer.h"

namespace rs {

class RandomSprite : public eng::ComponentT<RandomSprite, DecorRandomizer> {
public:
    eng::Ref<eng::SpriteRenderer> spriteRenderer;  // own renderer when unset
    std::vector<const eng::Sprite*> sprites;

    void Randomize() override;
    void Reroll() override { Randomize(); }
    void remapReferences(const eng::CloneMap& map) override;
};

}  // namespace rs
