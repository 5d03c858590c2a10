/*
 * Turns a label's string into textured quads for the render list. Drawing asks for a layout in
 * screen pixels, places the resulting block in the node's rect by alignment, then maps each quad
 * through local and canvas units to the screen. Measuring and drawing share one cached layout, so
 * a request with another pixel size or wrap width replaces the one before.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_node.h"

namespace eng::ui {

namespace {
TextAlign horizontal(Text::Align a) {
    switch (a) {
        case Text::Align::TopLeft: case Text::Align::Left: case Text::Align::BottomLeft: return TextAlign::Left;
        case Text::Align::TopRight: case Text::Align::Right: case Text::Align::BottomRight: return TextAlign::Right;
        default: return TextAlign::Center;
    }
}
// 0 top, 0.5 middle, 1 bottom.
float vertical(Text::Align a) {
    switch (a) {
        case Text::Align::TopLeft: case Text::Align::Top: case Text::Align::TopRight: return 0;
        case Text::Align::BottomLeft: case Text::Align::Bottom: case Text::Align::BottomRight: return 1;
        default: return 0.5f;
    }
}
}  // namespace

const TextLayout& Text::layoutFor(int pixelSize, float wrapPixels) {
    TextStyle style;
    style.size = pixelSize;
    style.color = Color::white();  // the label's colour is applied per quad
    style.align = horizontal(alignment);
    style.wrapWidth = wrapPixels;
    style.lineSpacing = lineSpacing;
    style.richText = richText;
    // Colour is left out of the comparison because it is always white here. The returned reference
    // is to the shared cache, so a later call with other inputs changes what it shows.
    const bool same = laidOut_ && laidText_ == text_ && laidStyle_.size == style.size &&
                      laidStyle_.align == style.align && laidStyle_.wrapWidth == style.wrapWidth &&
                      laidStyle_.lineSpacing == style.lineSpacing && laidStyle_.richText == style.richText;
    if (!same) {
        layoutText(text_, style, layout_);
        laidText_ = text_;
        laidStyle_ = style;
        laidOut_ = true;
    }
    return layout_;
}

Vec2 Text::preferredSize() {
    const int px = static_cast<int>(std::lround(fontSize_));
    // One pixel per canvas unit and no wrapping, so the pixel size needs no conversion.
    return layoutFor(px, 0).size;
}

void Text::draw(const UiNode& node, const UiDrawContext& ctx, RenderList& list) {
    if (text_.empty()) return;
    // Laid out in whole screen pixels at the canvas's scale (sharp glyphs); the node's own
    // scale only moves the quads.
    const float sf = node.scaleFactor;
    const Rect& local = node.space.rect;
    const int px = std::max(1, static_cast<int>(std::lround(fontSize_ * sf)));
    const TextLayout& l = layoutFor(px, wrap ? local.width * sf : 0);
    const Vec2 block{l.size.x / sf, l.size.y / sf};  // local units
    const float left = horizontal(alignment) == TextAlign::Left    ? local.x
                       : horizontal(alignment) == TextAlign::Right ? local.xMax() - block.x
                                                                   : local.x + (local.width - block.x) * 0.5f;
    // The block's top edge, y up: in a rect from y 0 to 100, a block 40 high and centred starts at
    // 100 - 60 * 0.5 = 70.
    const float top = local.yMax() - (local.height - block.y) * vertical(alignment);

    const DrawItem base = uiDrawItem(node, *this, ctx);
    auto pass = [&](Vec2 offset, const Color* tint) {
        for (const TextQuad& q : l.quads) {
            DrawItem d = base;
            d.texture = q.texture;
            d.uvMin = q.uvMin;
            d.uvMax = q.uvMax;
            // A shadow replaces the glyph's rgb but keeps both alphas, so it fades with the label:
            // 0.5 shadow alpha on a half-transparent label gives 0.25 for an opaque glyph.
            d.color = tint ? Color{tint->r, tint->g, tint->b, tint->a * base.color.a * q.color.a} : base.color * q.color;
            const Vec2 c[4] = {{q.rect.x, q.rect.y}, {q.rect.xMax(), q.rect.y}, {q.rect.xMax(), q.rect.yMax()}, {q.rect.x, q.rect.yMax()}};
            for (int i = 0; i < 4; ++i) {
                // Layout y runs down from the block's top, hence the subtraction.
                const Vec2 p{left + c[i].x / sf + offset.x, top - c[i].y / sf + offset.y};
                d.corners[i] = canvasToScreen(node, ctx, node.space.toCanvas(p));
            }
            list.add(d);
        }
    };
    if (shadowColor.a > 0) pass(shadowOffset, &shadowColor);
    pass({0, 0}, nullptr);
}

}  // namespace eng::ui
