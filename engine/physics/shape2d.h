#pragma once
// World-space trigger shapes and the overlap tests between them. Overlap is
// strict everywhere: shapes that exactly touch do not overlap.
#include <cmath>
#include <cstdint>

#include "engine/math/vec.h"

namespace eng {

struct Shape2D {
    enum class Kind : uint8_t { Circle, Box };
    Kind kind = Kind::Circle;
    Vec2 center;
    float radius = 0;      // circle
    Vec2 axisX{1, 0};      // box: unit x axis; its y axis is the left perpendicular
    Vec2 halfExtents;      // box

    static Shape2D circle(Vec2 center, float radius) {
        Shape2D s;
        s.center = center;
        s.radius = radius;
        return s;
    }
    static Shape2D box(Vec2 center, Vec2 halfExtents, Vec2 axisX = {1, 0}) {
        Shape2D s;
        s.kind = Kind::Box;
        s.center = center;
        s.axisX = axisX;
        s.halfExtents = halfExtents;
        return s;
    }
    Vec2 axisY() const { return {-axisX.y, axisX.x}; }
};

struct Aabb {
    Vec2 min, max;
};

inline Aabb aabbOf(const Shape2D& s) {
    Vec2 e{s.radius, s.radius};
    if (s.kind == Shape2D::Kind::Box) {
        Vec2 ax = s.axisX, ay = s.axisY();
        e = {s.halfExtents.x * std::fabs(ax.x) + s.halfExtents.y * std::fabs(ay.x),
             s.halfExtents.x * std::fabs(ax.y) + s.halfExtents.y * std::fabs(ay.y)};
    }
    return {s.center - e, s.center + e};
}
bool overlaps(const Shape2D& a, const Shape2D& b);
bool containsPoint(const Shape2D& s, Vec2 p);

}  // namespace eng
