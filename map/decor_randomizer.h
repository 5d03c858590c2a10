#pragma once
// Common base of the decor randomisers. Each varies its decor once per
// placement: when first activated, and again whenever the map reuses the
// tile it sits on (Reroll puts the authored state back first, so a recycled
// tile looks like a fresh copy). Draws come from the visual stream: decor
// never shifts gameplay randomness.
#include <vector>

#include "engine/scene/component.h"

namespace eng {
class Random;
class SpriteRenderer;
struct Sprite;
}  // namespace eng

namespace rs {

class DecorRandomizer : public eng::Component {
public:
    // Varies the decor now, from whatever state it is in.
    virtual void Randomize() = 0;
    // Back to the authored state, then Randomize.
    virtual void Reroll() = 0;

    bool rolled() const { return rolled_; }
    void onStart() override {
        if (!rolled_) Randomize();
    }

protected:
    bool rolled_ = false;
};

// Whether a piece stays for the draw n (0..99): unless `presenceChance` < n,
// so a chance of 50 keeps 51 cases out of 100.
constexpr bool presenceKeeps(int n, float presenceChance) { return !(presenceChance < static_cast<float>(n)); }
// Draws n uniform in 0..99 and answers presenceKeeps.
bool rollPresence(eng::Random& random, float presenceChance);
// A uniformly chosen sprite; null for an empty list (nothing is drawn then).
const eng::Sprite* pickSprite(eng::Random& random, const std::vector<const eng::Sprite*>& sprites);
// `preferred` if set, else the first sprite renderer on `self`'s object.
eng::SpriteRenderer* rendererOr(eng::SpriteRenderer* preferred, const eng::Component& self);

}  // namespace rs
