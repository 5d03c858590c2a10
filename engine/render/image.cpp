/*
 * Moves 8-bit RGBA pixels between memory and PNG files, and copies, converts and compares them on
 * the CPU. Saving and loading both pass through an SDL surface in the same byte order as Image, so
 * whole rows move without reordering channels. Failures are logged and returned as false, and
 * every surface is freed before returning.
 */
#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>

#include "engine/services/log.h"

namespace eng {

namespace {
// PNG support may be loaded on demand; ask for it once.
void ensurePngSupport() {
    // The static initialiser runs once; the comma discards IMG_Init's result, so missing support
    // shows up as a failed load or save.
    static bool done = (IMG_Init(IMG_INIT_PNG), true);
    (void)done;
}

// Clamping comes first so the cast cannot wrap; 0.5 becomes 127.5 and rounds to 128.
uint8_t toByte(float v) {
    float c = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<uint8_t>(std::lround(c * 255.0f));
}
}  // namespace

Rgba8 toRgba8(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

void blitRect(const Image& src, int sx, int sy, int w, int h, Image& dst, int dx, int dy) {
    // Clip against both images.
    if (sx < 0) { dx -= sx; w += sx; sx = 0; }
    // A negative start on one side moves the other side's start by the same amount, keeping pixels
    // paired: sy = -3, h = 10, dy = 5 becomes sy = 0, h = 7, dy = 8.
    if (sy < 0) { dy -= sy; h += sy; sy = 0; }
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    w = std::min({w, src.width - sx, dst.width - dx});
    h = std::min({h, src.height - sy, dst.height - dy});
    // A rectangle wholly outside either image ends up with no width or height here.
    if (w <= 0 || h <= 0) return;
    for (int row = 0; row < h; ++row) {
        const uint8_t* s = &src.pixels[(size_t(sy + row) * size_t(src.width) + size_t(sx)) * 4];
        uint8_t* d = &dst.pixels[(size_t(dy + row) * size_t(dst.width) + size_t(dx)) * 4];
        std::memcpy(d, s, size_t(w) * 4);
    }
}

void blitCopy(const Image& src, Image& dst, int x, int y) { blitRect(src, 0, 0, src.width, src.height, dst, x, y); }

bool savePng(const Image& image, const std::string& path) {
    if (image.empty()) {
        Log::error("savePng: empty image for " + path);
        return false;
    }
    ensurePngSupport();
    // The surface borrows the image's pixels without copying them, so the image must outlive it;
    // freeing it leaves them alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                                        image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::error(std::string("savePng: ") + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log::error("savePng: cannot write " + path + ": " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

bool loadPng(const std::string& path, Image& out) {
    ensurePngSupport();
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::error("loadPng: cannot read " + path + ": " + IMG_GetError());
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::error(std::string("loadPng: ") + SDL_GetError());
        return false;
    }
    // Replaced only once decoding has succeeded, so a failed load leaves `out` untouched.
    out = Image(rgba->w, rgba->h);
    // Row by row, because the surface's pitch may exceed width * 4 while Image rows are tightly
    // packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&out.pixels[size_t(y) * size_t(rgba->w) * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    size_t(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return true;
}

size_t countDifferentPixels(const Image& a, const Image& b, int tolerance) {
    // Images of different sizes count as wholly different, by the larger pixel count.
    if (a.width != b.width || a.height != b.height) return size_t(std::max(a.width * a.height, b.width * b.height));
    size_t n = 0;
    for (size_t i = 0; i < a.pixels.size(); i += 4) {
        bool differs = false;
        for (size_t c = 0; c < 4; ++c)
            if (std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c])) > tolerance) differs = true;
        n += differs ? 1 : 0;
    }
    return n;
}

}  // namespace eng
