#pragma once
// A background tile of the scrolling map (a biome tile or a transition
// between two biomes). The map stacks tiles by `size` and tells transition
// tiles apart by `isTransition`.
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace eng {
class SceneObject;
}

namespace rs {

class Background : public eng::ComponentT<Background> {
public:
    static constexpr int kDefaultSize = 15;
    static constexpr float kDisappearBelowY = -22;   // raises onBackgroundDisapear every frame below it
    static constexpr float kTransitionEnterAtY = 5;  // a transition tile announces itself here, once

    // Shared by every tile; raised each frame a tile is below kDisappearBelowY.
    static inline eng::Signal<Background&> onBackgroundDisapear;

    int size = kDefaultSize;  // height in world units
    eng::Signal<> onTransitionEnter;
    int m_environement = 0;
    bool isTransition = false;

    // The template this tile was copied from (null for transition tiles), so
    // the map can hand a scrolled-out tile back to the right pool.
    const eng::SceneObject* source = nullptr;

    void onUpdate() override;
};

}  // namespace rs
