/*
 * Feeds a body's sideways speed from a back-and-forth wave centred on zero: with range 3, the
 * speed runs between -1.5 and 1.5.
 */
#include "player/zigzag.h"

#include "engine/math/mathf.h"
#include "engine/physics/body2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace rs {

void Zigzag::onCreate() {
    if (!rb) rb = sceneObject().getComponent<eng::Body2D>();
}

void Zigzag::onUpdate() {
    m_movingTime += world().time().deltaTime * m_moveSpeed;
    if (eng::Body2D* body = rb.get())
        body->velocity.x = eng::mathf::pingPong(m_movingTime, m_moveRange) - m_moveRange / 2;
}

}  // namespace rs
