#pragma once
// Sways a physics body from side to side: its x velocity runs back and forth
// over a range while its y velocity is left alone.
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class Body2D;
}

namespace rs {

class Zigzag : public eng::ComponentT<Zigzag> {
public:
    float m_movingTime = 0;
    eng::Ref<eng::Body2D> rb;  // the body on the same object, taken when created
    float m_moveRange = 3;
    float m_moveSpeed = 1;

    void onCreate() override;
    void onUpdate() override;
};

}  // namespace rs
