#pragma once
// Geometry of a partly filled image. Pieces are in normalised rect
// coordinates ((0, 0) bottom left, (1, 1) top right) and each is either an
// axis-aligned rectangle or a right triangle (its fourth corner repeats the
// third), with corners ordered so that c0-c1 and c2-c3 are horizontal and
// c1-c2 vertical: texture coordinates then follow from the corners with one
// uv rectangle per piece, as the renderer's quads want.
#include <cstdint>

#include "engine/math/vec.h"

namespace eng::ui {

enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };
// Horizontal fills honour Left and Right (others mean Left), vertical ones Bottom
// and Top (others mean Bottom); a radial fill starts at the middle of that edge.
enum class FillOrigin : uint8_t { Bottom, Right, Top, Left };

struct FillPiece {
    Vec2 c[4];
};

inline constexpr int kMaxFillPieces = 8;

// Fills `out` (room for kMaxFillPieces) and returns how many pieces cover `amount` (0..1).
int fillPieces(FillMethod method, FillOrigin origin, bool clockwise, float amount, FillPiece* out);

}  // namespace eng::ui
