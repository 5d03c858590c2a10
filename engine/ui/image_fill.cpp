#include "engine/ui/image_fill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng::ui {

namespace {

FillPiece rectPiece(Vec2 a, Vec2 b) {
    const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    const float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    return {{{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}}};
}

// Right angle at `corner`; `a` and `b` each differ from it along one axis.
FillPiece rightTriangle(Vec2 corner, Vec2 a, Vec2 b) {
    const Vec2 level = a.y == corner.y ? a : b;  // shares the corner's y
    const Vec2 plumb = a.y == corner.y ? b : a;  // shares its x
    return {{level, corner, plumb, plumb}};
}

Vec2 direction(FillOrigin o) {
    switch (o) {
        case FillOrigin::Bottom: return {0, -1};
        case FillOrigin::Right: return {1, 0};
        case FillOrigin::Top: return {0, 1};
        case FillOrigin::Left: return {-1, 0};
    }
    return {0, -1};
}

}  // namespace

int fillPieces(FillMethod method, FillOrigin origin, bool clockwise, float amount, FillPiece* out) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return 0;
    if (method == FillMethod::Horizontal) {
        out[0] = origin == FillOrigin::Right ? rectPiece({1 - amount, 0}, {1, 1}) : rectPiece({0, 0}, {amount, 1});
        return 1;
    }
    if (method == FillMethod::Vertical) {
        out[0] = origin == FillOrigin::Top ? rectPiece({0, 1 - amount}, {1, 1}) : rectPiece({0, 0}, {1, amount});
        return 1;
    }
    // Radial: four quarters around the centre, starting at the origin edge's middle.
    const Vec2 centre{0.5f, 0.5f};
    Vec2 s = direction(origin);
    int n = 0;
    for (int q = 0; q < 4; ++q) {
        const float part = std::clamp(amount * 4 - float(q), 0.0f, 1.0f);
        if (part <= 0) break;
        // The next edge direction, 90 degrees on in the fill direction (y up).
        const Vec2 next = clockwise ? Vec2{s.y, -s.x} : Vec2{-s.y, s.x};
        const Vec2 edge = centre + s * 0.5f;                 // middle of the starting edge
        const Vec2 corner = centre + (s + next) * 0.5f;
        const Vec2 nextEdge = centre + next * 0.5f;
        if (part >= 1) {
            out[n++] = rectPiece(centre, corner);
        } else {
            const float theta = part * std::numbers::pi_v<float> * 0.5f;
            if (theta <= std::numbers::pi_v<float> * 0.25f) {
                const Vec2 p = edge + next * (0.5f * std::tan(theta));  // on the starting edge
                out[n++] = rightTriangle(edge, centre, p);
            } else {
                const Vec2 p = nextEdge + s * (0.5f / std::tan(theta));  // on the next edge
                const Vec2 q2 = p + (edge - corner);                     // same line as the centre, level with p
                out[n++] = rectPiece(corner, q2);
                out[n++] = rightTriangle(q2, p, centre);
            }
        }
        s = next;
    }
    return n;
}

}  // namespace eng::ui
