/*
 * Converts between local and world space by recursing up the chain of parents. Nothing is cached,
 * so a change to a parent shows in its children at the next read. At each level a point is scaled,
 * rotated, then moved; the inverse undoes these steps from the root down. The world setters solve
 * for the local value under the current parent. unrotated_ and unscaled_ describe the local values
 * and have to be refreshed after a write to rotation or scale, since the shortcuts rely on them.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/math/mathf.h"
#include "engine/scene/scene_object.h"

namespace eng {
namespace {

// Rotating a vector by the identity quaternion, or multiplying a quaternion
// by it, gives back the same bits exactly when no component is -0 (the sums
// with the zero terms may turn it into +0) or non-finite (0 × inf is NaN).
bool passesThrough(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    // 0x80000000 is -0, and an exponent field of all ones is infinity or NaN. 1.0f, stored as
    // 0x3f800000, passes both tests.
    return bits != 0x80000000u && (bits & 0x7f800000u) != 0x7f800000u;
}
bool passesThrough(Vec3 v) { return passesThrough(v.x) && passesThrough(v.y) && passesThrough(v.z); }
bool passesThrough(const Quat& q) {
    return passesThrough(q.x) && passesThrough(q.y) && passesThrough(q.z) && passesThrough(q.w);
}

}  // namespace

Vec3 Transform::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 p) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
}

Quat Transform::rotation() const {
    if (!parent_) return localRotation_;
    const Quat p = parent_->rotation();
    return unrotated_ && passesThrough(p) ? p : p * localRotation_;
}

void Transform::setRotation(Quat q) {
    // Takes out the parent's turn: for a world angle of 90 under a parent turned by 30 about z,
    // the local angle becomes 60.
    localRotation_ = (parent_ ? parent_->rotation().inverse() * q : q).normalized();
    refreshPlain();
}

void Transform::setZAngle(float deg) {
    Vec3 e = eulerAngles();
    setRotation(Quat::euler({e.x, e.y, deg}));
}

void Transform::setLocalZAngle(float deg) {
    Vec3 e = localEulerAngles();
    setLocalRotation(Quat::euler({e.x, e.y, deg}));
}

Vec3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    return unscaled_ ? parent_->lossyScale() : scaleMul(parent_->lossyScale(), localScale_);  // × 1 is exact
}

void Transform::setUp(Vec3 dir) {
    Vec3 d = dir.normalized();
    if (d.sqrMagnitude() == 0) return;
    // In the plane: rotate (0, 1) onto dir about z.
    float deg = mathf::angleOf({d.x, d.y}) - 90.0f;
    // Up starts at 90 degrees: dir (1, 0) has angle 0 and gives -90, which turns (0, 1) onto (1,
    // 0).
    setRotation(Quat::fromZ(deg));
}

Vec3 Transform::transformPoint(Vec3 local) const {
    // × 1 is exact, and so is the identity rotation where it passes through.
    Vec3 p = unrotated_ && unscaled_ && passesThrough(local) ? local + localPosition_
                                                            : localRotation_ * scaleMul(localScale_, local) + localPosition_;
    return parent_ ? parent_->transformPoint(p) : p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
    const Vec3 d = p - localPosition_;
    if (unrotated_ && unscaled_ && passesThrough(d)) return d;  // ÷ 1 is exact
    Vec3 r = localRotation_.inverse() * d;
    // An axis scaled to zero has no inverse and gives 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDiv(r.x, localScale_.x), safeDiv(r.y, localScale_.y), safeDiv(r.z, localScale_.z)};
}

void Transform::setParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->isChildOf(*this))) return;  // no cycles
    // World values have to be read before the links change, since they are composed through the
    // old parent.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    if (parent_) {
        auto& c = parent_->children_;
        c.erase(std::find(c.begin(), c.end(), this));
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        setPosition(wp);
        setRotation(wr);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
        // A world scale of 2 under a parent scale of 4 gives a local scale of 0.5.
        localScale_ = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)};
        refreshPlain();
    }
    owner_->onParentChanged();
}

Transform* Transform::find(std::string_view name, bool recursive) const {
    // Direct children win over deeper ones. Below that the search goes child by child, so a deep
    // match under the first child comes before a shallower one under the second.
    for (Transform* c : children_)
        if (c->owner_->name() == name) return c;
    if (recursive)
        for (Transform* c : children_)
            if (Transform* f = c->find(name, true)) return f;
    return nullptr;
}

bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* p = parent_; p; p = p->parent_)
        if (p == &other) return true;
    return false;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& c = parent_->children_;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& c = parent_->children_;
    c.erase(std::find(c.begin(), c.end(), this));
    // Clamped after the removal: of three children two remain, so an index of 5 becomes 2, the
    // last place.
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

}  // namespace eng
