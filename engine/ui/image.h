#pragma once
// A sprite (by name, from SpriteLibrary::shared()) or, with no sprite, a
// solid rectangle of its colour. Filled images show `fillAmount` of the
// sprite horizontally, vertically or radially; sliced ones stretch the
// middle and keep the sprite's borders. An optional SpriteMaterial draws the
// sprite composited by it, as on a world sprite (shared by copies).
#include <string>

#include "engine/render/sprite_material.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image_fill.h"

namespace eng {
struct Sprite;
}

namespace eng::ui {

class Image : public ComponentT<Image, Graphic> {
public:
    enum class Type : uint8_t { Simple, Sliced, Filled };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Bottom;
    bool fillClockwise = true;
    bool preserveAspect = false;  // fit the sprite's shape inside the rect, about the pivot

    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string name);  // empty: solid colour
    const Sprite* resolvedSprite() const;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f) { fillAmount_ = f < 0 ? 0 : (f > 1 ? 1 : f); }

    const SpriteMaterialPtr& material() const { return material_; }
    void setMaterial(SpriteMaterialPtr m) { material_ = std::move(m); }

    // Size the rect to the sprite's pixels (one pixel per canvas unit). False for an unknown sprite.
    bool setNativeSize();

    void draw(const UiNode& node, const UiDrawContext& ctx, RenderList& list) override;

private:
    std::string sprite_;
    float fillAmount_ = 1;
    SpriteMaterialPtr material_;
};

}  // namespace eng::ui
