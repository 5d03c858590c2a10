/*
 * Rasterises characters on first request, trims them to their inked rectangle, packs them into
 * atlas pages and caches the result by code point. A character comes from the main face if it is
 * there, otherwise from the fallback, otherwise a replacement character is drawn. The cache lives
 * in this object, so a returned glyph reference must not outlive it.
 */
#include "engine/text/font.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace eng {

Font::Font(TTF_Font* face, TTF_Font* fallback, int size) : face_(face), fallback_(fallback), size_(size) {
    if (face_) {
        lineHeight_ = TTF_FontHeight(face_);
        ascent_ = TTF_FontAscent(face_);
    }
}

int Font::kerning(char32_t previous, char32_t c) const {
    // Zero for previous means there is no left neighbour. Pairs are looked up in the main face
    // alone, even when a glyph was drawn from the fallback.
    if (!face_ || !previous) return 0;
    return TTF_GetFontKerningSizeGlyphs32(face_, Uint32(previous), Uint32(c));
}

const Glyph& Font::glyph(char32_t c) {
    auto it = glyphs_.find(c);
    if (it != glyphs_.end()) return it->second;
    // Map nodes do not move, so references handed out earlier survive later insertions. Blank
    // results from failures are cached as well.
    return glyphs_.emplace(c, rasterise(c)).first->second;
}

Glyph Font::rasterise(char32_t c) {
    Glyph g;
    TTF_Font* f = face_;
    if (f && !TTF_GlyphIsProvided32(f, Uint32(c)) && fallback_ && TTF_GlyphIsProvided32(fallback_, Uint32(c)))
        f = fallback_;
    if (!f) return g;
    if (!TTF_GlyphIsProvided32(f, Uint32(c))) c = TTF_GlyphIsProvided32(f, 0xFFFD) ? 0xFFFD : U'?';
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(f, Uint32(c), &minx, &maxx, &miny, &maxy, &advance) != 0) return g;
    // Set before rendering, so a character that has no ink or fails to render still moves the pen.
    g.advance = advance;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f, Uint32(c), SDL_Color{255, 255, 255, 255});
    if (!s) return g;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return g;

    // Trim the transparent margin so the atlas holds only ink.
    int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
    auto alpha = [&](int x, int y) { return static_cast<const uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3]; };
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            if (alpha(x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // x1 stays -1 when no pixel has ink, as for a space, and the glyph then keeps its null
    // texture.
    if (x1 >= x0) {
        int w = x1 - x0 + 1, h = y1 - y0 + 1;
        ShelfPacker::Placement p = packer_.insert(w, h);
        while (int(pages_.size()) <= p.page)
            pages_.push_back(std::make_shared<Texture>(Image(kAtlasSize, kAtlasSize)));
        Texture& page = *pages_[size_t(p.page)];
        Image& img = page.pixelsForWrite();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (p.x + x < img.width && p.y + y < img.height)
                    img.set(p.x + x, p.y + y, {255, 255, 255, alpha(x0 + x, y0 + y)});
        page.markChanged();
        // Growing pages_ moves only the shared pointers, not the textures, so this address stays
        // good.
        g.texture = &page;
        g.x = p.x;
        g.y = p.y;
        g.width = w;
        g.height = h;
        // The rendered surface starts at the glyph's left bearing when negative.
        g.offsetX = x0 + std::min(0, minx);
        // A fallback face has its own ascent; put it on this face's baseline.
        g.offsetY = y0 + (f == face_ ? 0 : ascent_ - TTF_FontAscent(f));
    }
    SDL_FreeSurface(rgba);
    return g;
}

}  // namespace eng
