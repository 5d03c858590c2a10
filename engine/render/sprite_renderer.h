#pragma once
// Draws one sprite at its transform: tint, flips, sorting layer and order,
// additive blending, simple or nine-sliced drawing, and an optional
// SpriteMaterial. Simple sprites are their pixel size at 100 pixels per unit
// times the transform's scale; sliced ones take `size` (world units) and keep
// their borders at pixel size.
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/renderable.h"
#include "engine/render/sprite_material.h"

namespace eng {

struct Sprite;

enum class SpriteDrawMode : uint8_t { Simple, Sliced };

class SpriteRenderer : public ComponentT<SpriteRenderer, Renderable> {
public:
    const Sprite* sprite() const { return sprite_; }
    void setSprite(const Sprite* s) { sprite_ = s; }
    // By name from SpriteLibrary::shared(); an unknown name clears the sprite (and warns once).
    void setSprite(std::string_view name);

    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool f) { flipX_ = f; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool f) { flipY_ = f; }

    const std::string& sortingLayerName() const;
    int sortingLayer() const { return layer_; }
    void setSortingLayer(std::string_view name);
    void setSortingLayerIndex(int index) { layer_ = index; }
    int sortingOrder() const { return order_; }
    void setSortingOrder(int order) { order_ = order; }

    bool additive() const { return additive_; }
    void setAdditive(bool a) { additive_ = a; }

    SpriteDrawMode drawMode() const { return mode_; }
    void setDrawMode(SpriteDrawMode m) { mode_ = m; }
    // Sliced size in world units (before the transform's scale).
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }

    // Shared between renderers that are given the same pointer; copies of the
    // object share it too.
    const SpriteMaterialPtr& material() const { return material_; }
    void setMaterial(SpriteMaterialPtr m) { material_ = std::move(m); }

    // Axis-aligned world bounds of what is drawn (empty when nothing is).
    Rect worldBounds() const;

    void collect(RenderList& list, const CameraView& view) override;

private:
    // Local rectangle before flips, in world units.
    bool localRect(float& x0, float& y0, float& x1, float& y1) const;

    const Sprite* sprite_ = nullptr;
    Color color_ = Color::white();
    bool flipX_ = false, flipY_ = false;
    int layer_ = 1;  // "Default" in the standard list
    int order_ = 0;
    bool additive_ = false;
    SpriteDrawMode mode_ = SpriteDrawMode::Simple;
    Vec2 size_{1, 1};
    SpriteMaterialPtr material_;
};

}  // namespace eng
