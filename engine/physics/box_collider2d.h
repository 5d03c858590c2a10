#pragma once
// Box trigger, turned by the transform's z rotation and stretched by |lossyScale|.
#include "engine/physics/collider2d.h"

namespace eng {

class BoxCollider2D : public ComponentT<BoxCollider2D, Collider2D> {
public:
    Vec2 size{1, 1};

    Shape2D worldShape() const override;
};

}  // namespace eng
