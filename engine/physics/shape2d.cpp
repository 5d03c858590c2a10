#include "engine/physics/shape2d.h"

#include <cmath>

namespace eng {
namespace {

bool circleCircle(const Shape2D& a, const Shape2D& b) {
    float r = a.radius + b.radius;
    return (b.center - a.center).sqrMagnitude() < r * r;
}

bool circleBox(const Shape2D& c, const Shape2D& box) {
    // Closest point of the box to the circle's centre, in the box's frame.
    Vec2 d = c.center - box.center;
    Vec2 local{dot(d, box.axisX), dot(d, box.axisY())};
    Vec2 h = box.halfExtents;
    // A centre inside the box clamps to itself, giving distance 0. With half extents (2, 1), local
    // (3, 0) clamps to (2, 0), so radius 1 just misses.
    Vec2 clamped{std::fmax(-h.x, std::fmin(local.x, h.x)), std::fmax(-h.y, std::fmin(local.y, h.y))};
    return (local - clamped).sqrMagnitude() < c.radius * c.radius;
}

// Half the width of the box's shadow on `axis`.
float projectedRadius(const Shape2D& box, Vec2 axis) {
    return box.halfExtents.x * std::fabs(dot(box.axisX, axis)) + box.halfExtents.y * std::fabs(dot(box.axisY(), axis));
}

bool boxBox(const Shape2D& a, const Shape2D& b) {
    // Separating axis test over the four face normals.
    Vec2 d = b.center - a.center;
    const Vec2 axes[4] = {a.axisX, a.axisY(), b.axisX, b.axisY()};
    // One axis with a gap proves the boxes apart; opposite faces share a normal, so two per box
    // suffice.
    for (Vec2 axis : axes)
        if (std::fabs(dot(d, axis)) >= projectedRadius(a, axis) + projectedRadius(b, axis)) return false;
    return true;
}

}  // namespace

bool overlaps(const Shape2D& a, const Shape2D& b) {
    using K = Shape2D::Kind;
    if (a.kind == K::Circle) return b.kind == K::Circle ? circleCircle(a, b) : circleBox(a, b);
    return b.kind == K::Circle ? circleBox(b, a) : boxBox(a, b);
}

bool containsPoint(const Shape2D& s, Vec2 p) {
    Vec2 d = p - s.center;
    if (s.kind == Shape2D::Kind::Circle) return d.sqrMagnitude() < s.radius * s.radius;
    return std::fabs(dot(d, s.axisX)) < s.halfExtents.x && std::fabs(dot(d, s.axisY())) < s.halfExtents.y;
}

}  // namespace eng
