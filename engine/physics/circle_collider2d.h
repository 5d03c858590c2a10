#pragma once
// Circle trigger. World radius = radius × the larger of |lossyScale.x|, |lossyScale.y|.
#include "engine/physics/collider2d.h"

namespace eng {

class CircleCollider2D : public ComponentT<CircleCollider2D, Collider2D> {
public:
    float radius = 0.5f;

    Shape2D worldShape() const override;
};

}  // namespace eng
