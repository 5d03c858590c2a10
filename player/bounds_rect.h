#pragma once
// The visible play area as a rectangle in world units, centred on its
// object's position. The camera keeps it in step with the view; steering
// clamps the hero to it.
#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace rs {

class BoundsRect : public eng::ComponentT<BoundsRect> {
public:
    eng::Vec2 size{0, 0};

    float width() const { return size.x; }
    float height() const { return size.y; }
};

}  // namespace rs
