/*
 * Lays text out in three passes: runs become items with an advance each, items are split greedily
 * into lines, and lines become textured quads. Advances are settled in the first pass, so wrapping
 * and alignment work on numbers alone. Line pitch comes from the regular face, so bold text and
 * sprites do not change it. The quads, size and line count are cleared first and stay so when no
 * regular font opens.
 */
#include "engine/text/text_layout.h"

#include <cmath>

#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/text/font_library.h"
#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"

namespace eng {

namespace {

struct Item {
    char32_t code = 0;         // 0 for a sprite
    const Sprite* sprite = nullptr;
    Font* font = nullptr;
    Color color;
    float advance = 0;
    bool space = false;
    bool newline = false;
    bool breakAfter = false;   // a line may end after this item
};

struct Line {
    // Half-open range; a newline item falls between two lines and belongs to neither.
    size_t begin, end;  // items; trailing spaces excluded from `width`
    float width;
};

}  // namespace

void layoutText(std::string_view text, const TextStyle& style, TextLayout& out, FontLibrary* fonts) {
    out.quads.clear();
    out.size = {};
    out.lineCount = 0;
    FontLibrary& lib = fonts ? *fonts : FontLibrary::shared();
    Font* regular = lib.font(style.size, false);
    if (!regular) return;
    float lineHeight = float(regular->lineHeight()) * style.lineSpacing;
    out.lineHeight = lineHeight;

    std::vector<RichRun> runs;
    if (style.richText) runs = parseRichText(text);
    else runs.push_back({RichRun::Kind::Text, std::string(text), std::nullopt, false});

    // Items with their advances.
    std::vector<Item> items;
    std::vector<char32_t> codes;
    for (const RichRun& run : runs) {
        // A <color> replaces the colour; alphas multiply.
        Color color = run.color ? run.color->withAlpha(run.color->a * style.color.a) : style.color;
        if (run.kind == RichRun::Kind::Sprite) {
            Item it;
            it.sprite = SpriteLibrary::shared().find(run.text);
            if (!it.sprite) continue;
            // Scaled to the line height with proportions kept: a 64 by 32 sprite at height 20
            // advances 40. A sprite height of zero falls back to a square.
            float h = float(regular->lineHeight());
            it.advance = it.sprite->height > 0 ? h * float(it.sprite->width) / float(it.sprite->height) : h;
            it.color = Color::white().withAlpha(style.color.a);
            it.breakAfter = true;
            items.push_back(it);
            continue;
        }
        Font* font = run.bold ? lib.font(style.size, true) : regular;
        if (!font) font = regular;
        codes.clear();
        decodeUtf8(run.text, codes);
        // Starts afresh for each run, so no kerning crosses a change of style.
        char32_t prev = 0;
        for (char32_t c : codes) {
            Item it;
            it.code = c;
            it.font = font;
            it.color = color;
            if (c == U'\n') {
                it.newline = true;
                items.push_back(it);
                prev = 0;
                continue;
            }
            it.advance = float(font->glyph(c).advance + font->kerning(prev, c));
            it.space = c == U' ' || c == U'\t' || c == 0x3000;
            it.breakAfter = it.space || breaksAnywhere(c);
            // Such a character also allows a break before it, recorded on its left neighbour.
            if (!items.empty() && breaksAnywhere(c)) items.back().breakAfter = true;
            items.push_back(it);
            prev = c;
        }
    }

    // Greedy lines.
    std::vector<Line> lines;
    auto widthOf = [&](size_t b, size_t e) {
        while (e > b && items[e - 1].space) --e;  // trailing spaces do not count
        float w = 0;
        for (size_t k = b; k < e; ++k) w += items[k].advance;
        return w;
    };
    size_t begin = 0;
    float x = 0;
    size_t lastBreak = SIZE_MAX;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        if (it.newline) {
            lines.push_back({begin, i, widthOf(begin, i)});
            begin = i + 1;
            x = 0;
            lastBreak = SIZE_MAX;
            continue;
        }
        // Requiring i > begin keeps an item wider than the limit from leaving an empty line before
        // it. Spaces may hang past the edge, since trailing ones do not count.
        if (style.wrapWidth > 0 && x + it.advance > style.wrapWidth && i > begin && !it.space) {
            // Cut after the last break, or mid-word when there is none. With a limit of 50 and 10
            // per character, "abc defg" overflows at e: lastBreak is the space at 3, so the line
            // holds items 0 to 3 with width 30.
            size_t cut = lastBreak != SIZE_MAX ? lastBreak + 1 : i;
            lines.push_back({begin, cut, widthOf(begin, cut)});
            begin = cut;
            while (begin < items.size() && items[begin].space && begin < i) ++begin;  // spaces vanish at a wrap
            // Items carried over already take up room: in that example x restarts at 10, for the
            // d.
            x = 0;
            for (size_t k = begin; k < i; ++k) x += items[k].advance;
            lastBreak = SIZE_MAX;
            for (size_t k = begin; k < i; ++k)
                if (items[k].breakAfter) lastBreak = k;
        }
        x += it.advance;
        if (it.breakAfter) lastBreak = i;
    }
    // Added even when empty, so empty text counts as one line and a final newline opens another.
    lines.push_back({begin, items.size(), widthOf(begin, items.size())});

    float blockWidth = 0;
    for (const Line& l : lines) blockWidth = std::max(blockWidth, l.width);
    if (style.wrapWidth > 0 && style.align != TextAlign::Left) blockWidth = std::max(blockWidth, style.wrapWidth);

    // Quads.
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        float top = float(li) * lineHeight;
        float pen = style.align == TextAlign::Left     ? 0
                    : style.align == TextAlign::Center ? std::floor((blockWidth - l.width) * 0.5f)
                                                       : blockWidth - l.width;
        for (size_t k = l.begin; k < l.end; ++k) {
            const Item& it = items[k];
            if (it.newline) continue;
            if (it.sprite) {
                const Sprite& s = *it.sprite;
                out.quads.push_back({s.texture.get(), {pen, top, it.advance, float(regular->lineHeight())}, s.uvMin(),
                                     s.uvMax(), it.color});
            } else {
                const Glyph& g = it.font->glyph(it.code);
                if (g.texture && g.width > 0) {
                    float tw = float(g.texture->width()), th = float(g.texture->height());
                    // The difference is the kerning: glyph advance 10 with kerning -1 gives item
                    // advance 9, so the ink shifts one pixel left.
                    float gx = pen + (it.advance - float(g.advance)) + float(g.offsetX);
                    out.quads.push_back({g.texture,
                                         {gx, top + float(g.offsetY), float(g.width), float(g.height)},
                                         {float(g.x) / tw, float(g.y) / th},
                                         {float(g.x + g.width) / tw, float(g.y + g.height) / th},
                                         it.color});
                }
            }
            pen += it.advance;
        }
    }
    out.lineCount = int(lines.size());
    // Height counts full pitches: two lines of a 20 pixel face at spacing 1.5 give 60.
    out.size = {blockWidth, float(lines.size()) * lineHeight};
}

}  // namespace eng
