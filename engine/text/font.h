#pragma once
// One typeface at one pixel size and style, with its glyphs rasterised on
// demand (SDL2_ttf) into glyph atlas textures. Glyphs the main face lacks come
// from the fallback face, aligned on the same baseline.
#include <map>
#include <vector>

#include "engine/render/shelf_packer.h"
#include "engine/render/texture.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

struct Glyph {
    const Texture* texture = nullptr;  // null for blank glyphs (spaces)
    int x = 0, y = 0, width = 0, height = 0;  // rectangle in the texture
    int offsetX = 0, offsetY = 0;             // from the pen position and the line top
    int advance = 0;
};

class Font {
public:
    static constexpr int kAtlasSize = 1024;

    // Takes no ownership of the faces.
    Font(TTF_Font* face, TTF_Font* fallback, int size);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int size() const { return size_; }
    int lineHeight() const { return lineHeight_; }
    int ascent() const { return ascent_; }
    const Glyph& glyph(char32_t c);
    int kerning(char32_t previous, char32_t c) const;
    // Atlas pages so far (they grow as new characters appear).
    const std::vector<TexturePtr>& pages() const { return pages_; }

private:
    Glyph rasterise(char32_t c);

    TTF_Font* face_;
    TTF_Font* fallback_;
    int size_;
    int lineHeight_ = 0, ascent_ = 0;
    std::map<char32_t, Glyph> glyphs_;
    std::vector<TexturePtr> pages_;
    ShelfPacker packer_{kAtlasSize, kAtlasSize, 1};
};

}  // namespace eng
