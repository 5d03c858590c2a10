/*
 * Converts a sprite's pixel rectangle to texture coordinates: x 2 and width 8 on a 12 pixel wide
 * page give 1/6 and 5/6.
 */
#include "engine/render/sprite.h"

namespace eng {

Vec2 Sprite::uvMin() const {
    if (!texture || texture->width() == 0) return {};
    return {float(x) / float(texture->width()), float(y) / float(texture->height())};
}

Vec2 Sprite::uvMax() const {
    if (!texture || texture->width() == 0) return {1, 1};
    return {float(x + width) / float(texture->width()), float(y + height) / float(texture->height())};
}

}  // namespace eng
