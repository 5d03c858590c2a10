/*
 * Turns a sprite and its transform into textured quads in the render list: one quad in the simple
 * case, up to nine when sliced. localRect supplies the unflipped rectangle around the pivot, and
 * both worldBounds and collect start from it. collect first rejects what is invisible or outside
 * the camera view, then picks the texture, and last maps each quad's corners to world space.
 * Sliced drawing falls back to a single quad when the sprite has no border.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/render/sorting_layers.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/transform.h"

namespace eng {

namespace {
struct Frame {
    // The world position of local (0, 0) and the world steps for one local unit along x and y.
    // Three transformPoint calls build it, and map then places every corner with plain arithmetic.
    Vec2 origin, ax, ay;
    Vec2 map(float x, float y) const { return origin + ax * x + ay * y; }
};

Frame frameOf(const Transform& t) {
    Vec3 o = t.transformPoint({0, 0, 0});
    return {o.xy(), (t.transformPoint({1, 0, 0}) - o).xy(), (t.transformPoint({0, 1, 0}) - o).xy()};
}

// The comparisons are inclusive, so rectangles that only share an edge still overlap.
bool overlaps(const Rect& a, const Rect& b) {
    return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax();
}
}  // namespace

void SpriteRenderer::setSprite(std::string_view name) {
    const Sprite* s = SpriteLibrary::shared().find(name);
    if (!s) SpriteLibrary::shared().get(name);  // warns once
    sprite_ = s;
}

const std::string& SpriteRenderer::sortingLayerName() const { return SortingLayers::nameOf(layer_); }

void SpriteRenderer::setSortingLayer(std::string_view name) { layer_ = SortingLayers::indexOf(name); }

// Returns false, leaving the outputs unset, without a sprite or with a size that is not positive.
// A 2 by 1 size with pivot (0.5, 0.5) gives (-1, -0.5) to (1, 0.5).
bool SpriteRenderer::localRect(float& x0, float& y0, float& x1, float& y1) const {
    if (!sprite_) return false;
    Vec2 sz = mode_ == SpriteDrawMode::Sliced ? size_ : sprite_->worldSize();
    if (sz.x <= 0 || sz.y <= 0) return false;
    x0 = -sprite_->pivot.x * sz.x;
    y0 = -sprite_->pivot.y * sz.y;
    x1 = x0 + sz.x;
    y1 = y0 + sz.y;
    return true;
}

Rect SpriteRenderer::worldBounds() const {
    float x0, y0, x1, y1;
    if (!localRect(x0, y0, x1, y1)) return {};
    Frame f = frameOf(transform());
    Vec2 c[4] = {f.map(x0, y0), f.map(x1, y0), f.map(x1, y1), f.map(x0, y1)};
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vec2& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void SpriteRenderer::collect(RenderList& list, const CameraView& view) {
    float x0, y0, x1, y1;
    if (!localRect(x0, y0, x1, y1) || color_.a <= 0) return;
    // Culling comes before the material is asked for pixels, so a sprite out of view causes no
    // compositing.
    if (!overlaps(worldBounds(), view.worldBounds())) return;

    const Texture* tex = sprite_->texture.get();
    Vec2 uv0 = sprite_->uvMin(), uv1 = sprite_->uvMax();
    if (material_) {
        tex = &material_->textureFor(*sprite_);
        // The composited texture holds just this sprite, so its coordinates span the whole image
        // instead of the sprite's region in the source texture.
        uv0 = {0, 0};
        uv1 = {1, 1};
    }

    DrawItem item;
    item.texture = tex;
    item.color = color_;
    item.sortingLayer = layer_;
    item.order = order_;
    item.blend = additive_ ? BlendMode::Additive : BlendMode::Alpha;
    item.space = DrawSpace::World;
    item.pixelSnap = material_ && material_->pixelSnap();

    Frame f = frameOf(transform());
    float sx = flipX_ ? -1.0f : 1.0f, sy = flipY_ ? -1.0f : 1.0f;
    // Mirroring the geometry about the pivot (not the texture coordinates)
    // flips around the pivot, whatever the slicing.
    auto emit = [&](float qx0, float qy0, float qx1, float qy1, float u0, float v0, float u1, float v1) {
        item.corners[0] = f.map(qx0 * sx, qy1 * sy);
        item.corners[1] = f.map(qx1 * sx, qy1 * sy);
        item.corners[2] = f.map(qx1 * sx, qy0 * sy);
        item.corners[3] = f.map(qx0 * sx, qy0 * sy);
        item.uvMin = {u0, v0};
        item.uvMax = {u1, v1};
        list.add(item);
    };

    const SpriteBorder& b = sprite_->border;
    if (mode_ == SpriteDrawMode::Simple || !b.any()) {
        emit(x0, y0, x1, y1, uv0.x, uv0.y, uv1.x, uv1.y);
        return;
    }
    // Nine slices. Borders keep their pixel size; when the size is smaller
    // than both borders together they shrink in proportion.
    float w = x1 - x0, h = y1 - y0;
    float l = b.left / kPixelsPerUnit, r = b.right / kPixelsPerUnit;
    float bo = b.bottom / kPixelsPerUnit, t = b.top / kPixelsPerUnit;
    // Borders of 0.3 and 0.1 in a width of 0.2 give k = 0.5, so they become 0.15 and 0.05 and
    // leave no middle column.
    if (l + r > w) {
        float k = w / (l + r);
        l *= k;
        r *= k;
    }
    if (bo + t > h) {
        float k = h / (bo + t);
        bo *= k;
        t *= k;
    }
    float xs[4] = {x0, x0 + l, x1 - r, x1};
    float ys[4] = {y0, y0 + bo, y1 - t, y1};  // bottom to top
    float du = (uv1.x - uv0.x) / float(sprite_->width), dv = (uv1.y - uv0.y) / float(sprite_->height);
    // These use the full border widths even when the geometry shrank, so a squeezed border still
    // shows its whole image. With uv 0 to 1, width 100 and a left border of 10, the second entry
    // is 0.1.
    float us[4] = {uv0.x, uv0.x + b.left * du, uv1.x - b.right * du, uv1.x};
    float vs[4] = {uv1.y, uv1.y - b.bottom * dv, uv0.y + b.top * dv, uv0.y};  // bottom to top in image space
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] - xs[col] <= 0 || ys[row + 1] - ys[row] <= 0) continue;
            emit(xs[col], ys[row], xs[col + 1], ys[row + 1], us[col], vs[row + 1], us[col + 1], vs[row]);
        }
}

}  // namespace eng
