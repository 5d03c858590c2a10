/*
 * Small behaviours that each adjust their own object every frame. Bouncing and acceleration
 * rewrite the velocity of a physics body, while snake parts, growth and the chase write the
 * transform directly. Bodies are looked up on creation when none was wired. A snake is a chain of
 * references: each part follows the next one and goes away when that one does.
 */
#include "stageworld/obstacles/movers.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/physics/body2d.h"
#include "engine/routine/task.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/random.h"

namespace sw {

namespace {

// A wired reference wins; otherwise the object's own body is stored in it. The result may be null,
// which callers check.
eng::Body2D* ownBody(eng::Ref<eng::Body2D>& ref, eng::SceneObject& o) {
    if (!ref) ref = o.getComponent<eng::Body2D>();
    return ref.get();
}

}  // namespace

// ------------------------------------------------------------ border bounce

int BorderBounce::bounceOffset(int amplitude, eng::Random& random) {
    // [-a, a - 1] is empty for a <= 0: no offset then.
    return amplitude > 0 ? random.range(-amplitude, amplitude) : 0;
}

void BorderBounce::remapReferences(const eng::CloneMap& map) { map.remap(rigidbody); }

void BorderBounce::onCreate() {
    ownBody(rigidbody, sceneObject());
    // With 6 bounces and an amplitude of 2 the offset is -2 to 1, so the object gets 4 to 7
    // bounces.
    m_remainingBounces = m_totalBounces + bounceOffset(m_randomAmplitude, world().random().gameplay);
}

void BorderBounce::onUpdate() {
    eng::Body2D* b = rigidbody.get();
    // Once the bounces are used up the object flies on past the borders.
    if (!b || m_remainingBounces <= 0) return;
    const eng::Vec3 p = transform().position();
    eng::Vec2 v = b->velocity;
    // Negating the z angle turns the object to match its reflected path.
    auto mirror = [this] {
        eng::Vec3 e = transform().localEulerAngles();
        e.z = -e.z;
        transform().setLocalEulerAngles(e);
    };
    auto horizontal = [&](float sign) {
        v.x = std::fabs(v.x) * sign;
        --m_remainingBounces;
        mirror();
    };
    auto vertical = [&](float sign) {
        v.y = std::fabs(v.y) * sign;
        eng::Vec3 s = transform().localScale();
        // The y scale takes the sign opposite to the new vertical direction: positive after a
        // bounce downwards, negative after one upwards.
        s.y = -std::fabs(s.y) * sign;
        transform().setLocalScale(s);
        --m_remainingBounces;
        mirror();
    };
    // A border of 0 is switched off. Requiring outward velocity stops a second bounce while the
    // object is still beyond the line, and the count is tested again per border because a corner
    // can use two bounces in one update.
    if (m_rightBorder != 0 && p.x > m_rightBorder && v.x > 0 && m_remainingBounces > 0) horizontal(-1);
    if (m_leftBorder != 0 && p.x < m_leftBorder && v.x < 0 && m_remainingBounces > 0) horizontal(1);
    if (m_topBorder != 0 && p.y > m_topBorder && v.y > 0 && m_remainingBounces > 0) vertical(-1);
    if (m_bottomBorder != 0 && p.y < m_bottomBorder && v.y < 0 && m_remainingBounces > 0) vertical(1);
    b->velocity = v;
}

// --------------------------------------------------------------- snake part

void SnakePart::remapReferences(const eng::CloneMap& map) {
    map.remap(rigidbody);
    map.remap(m_nextObject);
    map.remap(m_nextPart);
}

eng::Transform* SnakePart::nextPart() const {
    eng::SceneObject* o = m_nextPart.get();
    // A part already marked for destruction counts as gone, so its follower does not trail it.
    return o && !o->isPendingDestroy() ? &o->transform() : nullptr;
}

void SnakePart::onCreate() {
    // Out of the head's hierarchy, but kept in its group so a cleared run takes it.
    eng::Transform* parent = transform().parent();
    transform().setParent(parent ? parent->parent() : nullptr, true);
    m_nextPart = m_nextObject;
    // A part is moved by its follow step, so any velocity of its own is cleared.
    if (eng::Body2D* b = ownBody(rigidbody, sceneObject())) b->velocity = {0, 0};
}

void SnakePart::onUpdate() {
    eng::Transform* next = nextPart();
    // Losing the next part destroys this one, which in turn leaves the part behind it without a
    // lead, so the loss travels down the tail.
    if (!next) {
        world().destroy(sceneObject());
        return;
    }
    const eng::Vec3 self = transform().position();
    const eng::Vec3 n = next->position();
    const eng::Vec2 away{self.x - n.x, self.y - n.y};
    // Two parts on the same spot give no direction to turn or pull along.
    if (away.sqrMagnitude() <= 0) return;
    eng::Vec3 e = transform().localEulerAngles();
    e.z = -eng::mathf::signedAngle(away, {0, 1});
    transform().setLocalEulerAngles(e);
    // The link works like a slack rope: closer parts stay put. With length 1, a next part at (0,
    // 0) and this one at (0, 3), it is pulled to (0, 1).
    if (away.magnitude() > m_partLength) {
        const eng::Vec2 at = eng::Vec2{n.x, n.y} + away.normalized() * m_partLength;
        transform().setPosition({at.x, at.y, self.z});
    }
}

// ---------------------------------------------------------------- modifiers

void SpeedModifier::remapReferences(const eng::CloneMap& map) { map.remap(rigidbody); }

void SpeedModifier::onCreate() { ownBody(rigidbody, sceneObject()); }

void SpeedModifier::onUpdate() {
    eng::Body2D* b = rigidbody.get();
    if (!b || b->velocity.sqrMagnitude() <= 0) return;
    // Adds speed along the current heading: (0, -10) with a modifier of 2 becomes (0, -10.2) after
    // 0.1 seconds.
    b->velocity = b->velocity + b->velocity.normalized() * (m_speedModifier * world().time().deltaTime);
}

void ScaleModifier::onUpdate() {
    const eng::Vec3 s = transform().localScale();
    if (s.sqrMagnitude() <= 0) return;
    // The growth follows the scale's own direction, so its proportions are kept.
    transform().setLocalScale(s + s.normalized() * (m_scaleModifier * world().time().deltaTime));
}

// ------------------------------------------------------------ follow target

void FollowTarget::onStart() { startRoutine(follow()); }

eng::Task FollowTarget::follow() {
    for (float t = 0; t < kDuration; t += world().time().deltaTime) {
        // Looked up again each frame, since the target can vanish during the chase.
        if (eng::SceneObject* o = target.get()) {
            eng::Vec3 p = transform().position();
            p.x = eng::mathf::lerp(p.x, o->transform().position().x, world().time().deltaTime * m_multiplier);
            transform().setPosition(p);
        }
        co_await eng::endOfFrame();
    }
}

}  // namespace sw
