#pragma once
// A named rectangle of an atlas texture, with the pivot and the nine-slice
// borders. Sizes in the world follow from 100 pixels per unit.
#include <string>

#include "engine/math/vec.h"
#include "engine/render/texture.h"

namespace eng {

inline constexpr float kPixelsPerUnit = 100.0f;

// Nine-slice borders in pixels of the sprite.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
    constexpr bool operator==(const SpriteBorder&) const = default;
};

struct Sprite {
    std::string name;
    TexturePtr texture;
    int x = 0, y = 0, width = 0, height = 0;  // pixel rectangle inside the texture, origin top left
    Vec2 pivot{0.5f, 0.5f};                   // (0, 0) bottom left, (1, 1) top right
    SpriteBorder border;

    Vec2 worldSize() const { return {width / kPixelsPerUnit, height / kPixelsPerUnit}; }
    // Texture coordinates of the top-left and bottom-right corners.
    Vec2 uvMin() const;
    Vec2 uvMax() const;
    // The sprite's pixel (px, py), origin at its own top left.
    Rgba8 pixel(int px, int py) const { return texture->image().at(x + px, y + py); }
};

}  // namespace eng
