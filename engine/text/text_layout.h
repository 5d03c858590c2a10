#pragma once
// Lays rich or plain text out into quads in pixels (origin at the top left of
// the text block, y down): alignment, greedy wrapping at spaces and between
// CJK characters, explicit newlines, and inline sprites scaled to the line
// height. The UI toolkit turns the quads into screen-space DrawItems;
// TextRenderer turns them into world-space ones.
#include <string_view>
#include <vector>

#include "engine/math/vec.h"

namespace eng {

class Texture;
class FontLibrary;

enum class TextAlign : uint8_t { Left, Center, Right };

struct TextStyle {
    int size = 32;                 // pixels
    Color color = Color::white();  // where no <color> applies
    TextAlign align = TextAlign::Left;
    float wrapWidth = 0;           // pixels; 0 never wraps
    float lineSpacing = 1;         // times the font's line height
    bool richText = true;          // false shows tags as typed
};

struct TextQuad {
    const Texture* texture = nullptr;
    Rect rect;          // pixels in the block, top left origin
    Vec2 uvMin, uvMax;  // top-left and bottom-right texture coordinates
    Color color;
};

struct TextLayout {
    std::vector<TextQuad> quads;
    Vec2 size;          // block width and height in pixels
    int lineCount = 0;
    float lineHeight = 0;
};

// Fonts from `fonts` (FontLibrary::shared() when null); sprites from SpriteLibrary::shared().
void layoutText(std::string_view text, const TextStyle& style, TextLayout& out, FontLibrary* fonts = nullptr);

}  // namespace eng
