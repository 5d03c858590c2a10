#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/sprite_library.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_node.h"

namespace eng::ui {

namespace {

// The largest rect of `aspect` (width / height) inside r, placed by the pivot.
Rect fitAspect(const Rect& r, float aspect, Vec2 pivot) {
    if (r.height <= 0 || aspect <= 0) return r;
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) * pivot.x, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * pivot.y, r.width, h};
}

}  // namespace

void Image::setSprite(std::string name) { sprite_ = std::move(name); }

const Sprite* Image::resolvedSprite() const {
    // The library owns its sprites for the process, so the lookup could be cached;
    // a name that is not there yet may be added later, so misses are retried.
    return sprite_.empty() ? nullptr : SpriteLibrary::shared().find(sprite_);
}

bool Image::setNativeSize() {
    const Sprite* s = resolvedSprite();
    RectTransform* rt = sceneObject().getComponent<RectTransform>();
    if (!s || !rt) return false;
    rt->setSizeDelta({float(s->width), float(s->height)});
    return true;
}

void Image::draw(const UiNode& node, const UiDrawContext& ctx, RenderList& list) {
    const Sprite* sp = resolvedSprite();
    Rect r = node.rect;
    if (preserveAspect && sp && sp->height > 0 && type != Type::Sliced)
        r = fitAspect(r, float(sp->width) / float(sp->height), node.rectTransform ? node.rectTransform->pivot() : Vec2{0.5f, 0.5f});
    if (r.width <= 0 || r.height <= 0) return;

    DrawItem base = uiDrawItem(node, *this, ctx);
    base.texture = sp ? sp->texture.get() : nullptr;
    Vec2 uv0 = sp ? sp->uvMin() : Vec2{0, 0};  // top left
    Vec2 uv1 = sp ? sp->uvMax() : Vec2{1, 1};  // bottom right
    if (material_ && sp) {
        // The composited texture is the sprite alone, at its pixel size.
        base.texture = &material_->textureFor(*sp);
        base.pixelSnap = base.pixelSnap || material_->pixelSnap();
        uv0 = {0, 0};
        uv1 = {1, 1};
    }
    // Normalised point of the sprite (y up) to texture coordinates (y down).
    auto uvAt = [&](Vec2 n) { return Vec2{uv0.x + n.x * (uv1.x - uv0.x), uv1.y + n.y * (uv0.y - uv1.y)}; };
    auto emit = [&](const FillPiece& piece, Rect area, Rect uvArea) {
        DrawItem d = base;
        for (int k = 0; k < 4; ++k) {
            const Vec2 n = piece.c[k];
            d.corners[k] = canvasToScreen(node, ctx, Vec2{area.x + n.x * area.width, area.y + n.y * area.height});
        }
        auto uvOf = [&](Vec2 n) { return uvAt({uvArea.x + n.x * uvArea.width, uvArea.y + n.y * uvArea.height}); };
        d.uvMin = uvOf(piece.c[0]);
        d.uvMax = uvOf(piece.c[2]);
        list.add(d);
    };
    const FillPiece whole{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
    const Rect unit{0, 0, 1, 1};

    if (type == Type::Filled) {
        FillPiece pieces[kMaxFillPieces];
        const int n = fillPieces(fillMethod, fillOrigin, fillClockwise, fillAmount_, pieces);
        for (int i = 0; i < n; ++i) emit(pieces[i], r, unit);
        return;
    }
    if (type == Type::Sliced && sp && sp->border.any() && sp->width > 0 && sp->height > 0) {
        // Borders keep their size (one sprite pixel per canvas unit), shrunk only when the rect is too small.
        const SpriteBorder& b = sp->border;
        const float kx = std::min(1.0f, r.width / std::max(1e-6f, b.left + b.right));
        const float ky = std::min(1.0f, r.height / std::max(1e-6f, b.bottom + b.top));
        const float px[4] = {0, b.left * kx / r.width, 1 - b.right * kx / r.width, 1};
        const float py[4] = {0, b.bottom * ky / r.height, 1 - b.top * ky / r.height, 1};
        const float ux[4] = {0, b.left / sp->width, 1 - b.right / sp->width, 1};
        const float uy[4] = {0, b.bottom / sp->height, 1 - b.top / sp->height, 1};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                if (px[i + 1] <= px[i] || py[j + 1] <= py[j]) continue;
                const Rect area{r.x + px[i] * r.width, r.y + py[j] * r.height, (px[i + 1] - px[i]) * r.width,
                                (py[j + 1] - py[j]) * r.height};
                emit(whole, area, Rect{ux[i], uy[j], ux[i + 1] - ux[i], uy[j + 1] - uy[j]});
            }
        return;
    }
    emit(whole, r, unit);
}

}  // namespace eng::ui
