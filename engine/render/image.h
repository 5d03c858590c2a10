#pragma once
// CPU pixels: 8-bit RGBA, straight (not premultiplied) alpha, rows top to
// bottom. Everything the renderer draws starts as one of these.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vec.h"

namespace eng {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

// Rounds and clamps each channel of a float colour to a byte.
Rgba8 toRgba8(Color c);
constexpr Color toColor(Rgba8 p) { return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f}; }

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h) * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    Rgba8 at(int x, int y) const {
        const uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    void set(int x, int y, Rgba8 c) {
        uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
        p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
    }
    bool operator==(const Image&) const = default;
};

// Copies `src` into `dst` with its top-left corner at (x, y), clipped.
void blitCopy(const Image& src, Image& dst, int x, int y);
// Copies the rectangle (sx, sy, w, h) of `src` to (dx, dy) of `dst`, clipped.
void blitRect(const Image& src, int sx, int sy, int w, int h, Image& dst, int dx, int dy);

// PNG through SDL2_image. Errors are logged; false on failure.
bool savePng(const Image& image, const std::string& path);
bool loadPng(const std::string& path, Image& out);

// Pixels whose channels differ by more than `tolerance` in any channel.
size_t countDifferentPixels(const Image& a, const Image& b, int tolerance = 0);

}  // namespace eng
