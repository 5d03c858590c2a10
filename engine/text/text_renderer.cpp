/*
 * Places a laid-out text block in the world and emits one draw item per quad. Text and style
 * setters only mark the layout stale, and the next layout(), size() or collect() rebuilds it, so
 * several changes in a row cost one layout. Pivot, sorting layer and order are applied while
 * collecting and never force a new layout.
 */
#include "engine/text/text_renderer.h"

#include "engine/render/sorting_layers.h"
#include "engine/render/sprite.h"
#include "engine/scene/transform.h"

namespace eng {

void TextRenderer::setText(std::string_view t) {
    if (t == text_) return;
    text_ = t;
    dirty_ = true;
}

void TextRenderer::setStyle(const TextStyle& s) {
    style_ = s;
    dirty_ = true;
}

void TextRenderer::setFontSize(int px) {
    if (style_.size == px) return;
    style_.size = px;
    dirty_ = true;
}

// Each quad stores its own colour, so even a colour change needs a new layout.
void TextRenderer::setColor(Color c) {
    if (style_.color == c) return;
    style_.color = c;
    dirty_ = true;
}

void TextRenderer::setAlign(TextAlign a) {
    if (style_.align == a) return;
    style_.align = a;
    dirty_ = true;
}

void TextRenderer::setWrapWidth(float units) {
    style_.wrapWidth = units * kPixelsPerUnit;
    dirty_ = true;
}

void TextRenderer::setSortingLayer(std::string_view name) { layer_ = SortingLayers::indexOf(name); }

// The reference is to the cached member, so a later rebuild changes what it shows.
const TextLayout& TextRenderer::layout() {
    if (dirty_) {
        layoutText(text_, style_, layout_);
        dirty_ = false;
    }
    return layout_;
}

Vec2 TextRenderer::size() { return layout().size / kPixelsPerUnit; }

void TextRenderer::collect(RenderList& list, const CameraView&) {
    const TextLayout& l = layout();
    if (l.quads.empty()) return;
    // Transforming the origin and two unit points yields world axes that already hold rotation and
    // scale; their z is dropped.
    Vec3 o = transform().transformPoint({0, 0, 0});
    Vec2 ax = (transform().transformPoint({1, 0, 0}) - o).xy();
    Vec2 ay = (transform().transformPoint({0, 1, 0}) - o).xy();
    // A centred 200 x 100 block gives left = -100 and top = 50, so its top-left pixel maps to (-1,
    // 0.5) units; subtracting py turns y-down pixels into y-up units.
    float left = -pivot_.x * l.size.x, top = (1 - pivot_.y) * l.size.y;
    auto map = [&](float px, float py) {
        float lx = (left + px) / kPixelsPerUnit, ly = (top - py) / kPixelsPerUnit;
        return o.xy() + ax * lx + ay * ly;
    };
    DrawItem item;
    item.sortingLayer = layer_;
    item.order = order_;
    for (const TextQuad& q : l.quads) {
        item.texture = q.texture;
        item.color = q.color;
        item.corners[0] = map(q.rect.x, q.rect.y);
        item.corners[1] = map(q.rect.xMax(), q.rect.y);
        item.corners[2] = map(q.rect.xMax(), q.rect.yMax());
        item.corners[3] = map(q.rect.x, q.rect.yMax());
        item.uvMin = q.uvMin;
        item.uvMax = q.uvMax;
        list.add(item);
    }
}

}  // namespace eng
