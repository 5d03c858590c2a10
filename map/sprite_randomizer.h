#pragma once
// Decor piece that may be left out and may wear one of several sprites.
#include <vector>

#include "engine/scene/object.h"
#include "map/decor_randomizer.h"

namespace rs {

class SpriteRandomizer : public eng::ComponentT<SpriteRandomizer, DecorRandomizer> {
public:
    eng::Ref<eng::SpriteRenderer> m_renderer;  // own renderer when unset
    bool randomizePresence = false;
    float presenceChance = 0;  // percent
    bool randomizeSprite = false;
    std::vector<const eng::Sprite*> sprites;

    void Randomize() override;
    void Reroll() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    bool captured_ = false;
    bool hidden_ = false;
    const eng::Sprite* baseSprite_ = nullptr;
};

}  // namespace rs
