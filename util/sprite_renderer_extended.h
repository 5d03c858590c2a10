#pragma once
// Drives the material of the sprite beside it (a world sprite or an
// interface image) past what a plain sprite does: one cell of a regular tile
// sheet, chosen by index and animatable; scrolling and tiling of the sprite;
// a second texture (the mask) laid over it with its own tint, offset and
// tiling, combined by one of eight fusion modes.
//
// Materials: a renderer without one gets a new "Sprites/Extended" material
// marked "_DefaultMaterial" = 1. A copy of an object (a template's clone)
// copies such a material, or any material when m_instantiateMaterialOnAwake
// is set, so clones never share one; a material shared by hand stays shared.
// The material this component made or copied is released when it goes.
//
// After changing fields directly, call OnValidate(); the setters push at once.
// The float mirrors m_tileIdx and m_fusionModeValue are for tweens: they are
// applied after the frame's animation, when they moved.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vec.h"
#include "engine/render/sprite_material.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class SpriteRenderer;
struct Sprite;
namespace ui {
class Image;
}
}  // namespace eng

namespace rs {

// A size or offset in texels; text form "[x:y]".
struct Pixel {
    int x = 0;
    int y = 0;
    std::string ToString() const { return "[" + std::to_string(x) + ":" + std::to_string(y) + "]"; }
    constexpr bool operator==(const Pixel&) const = default;
};

class SpriteRendererExtended : public eng::ComponentT<SpriteRendererExtended> {
public:
    enum class TextureMode : int32_t { Full = 0, TileSet = 1 };
    using FusionMode = eng::FusionMode;

    static constexpr const char* k_defaultMaterialName = "Sprite-Extended";

    int64_t m_instanceID = 0;  // the component that last set the material up
    eng::Ref<eng::SpriteRenderer> m_renderer;  // either this one...
    eng::Ref<eng::ui::Image> m_image;          // ...or an interface image; found on the object when empty
    bool m_pixelPerfect = false;
    bool m_instantiateMaterialOnAwake = false;
    TextureMode m_textureMode = TextureMode::Full;
    eng::Vec2 m_primaryOffset{0, 0};
    eng::Vec2 m_primaryTiling{1, 1};
    int m_tileIndex = 0;
    Pixel m_tileSize, m_tileOffset, m_tileSpacing;
    const eng::Sprite* m_secondarySprite = nullptr;
    eng::Color m_secondaryColor = eng::Color::white();
    FusionMode m_fusionMode = FusionMode::BOverA;
    bool m_linkWithPrimary = false;
    eng::Vec2 m_secondaryOffset{0, 0};
    eng::Vec2 m_secondaryTiling{1, 1};
    float m_fusionModeValue = 0;
    float m_tileIdx = 0;
    // Run time.
    std::vector<eng::Vec2> tilesOffsets;  // texture offset of every cell, row by row from the top
    eng::Vec2 tilesScale{0, 0};
    eng::Vec2 offsetBuf{0, 0};
    eng::Vec2 tilingBuf{0, 0};

    // Properties: each setter stores the value and pushes it to the material.
    eng::SpriteMaterialPtr material() const;
    void setMaterial(eng::SpriteMaterialPtr m);
    eng::Vec2 offset() const { return m_primaryOffset; }
    void setOffset(eng::Vec2 v);
    eng::Vec2 tiling() const { return m_primaryTiling; }
    void setTiling(eng::Vec2 v);
    int TileIndex() const { return m_tileIndex; }
    void setTileIndex(int index);
    const eng::Sprite* mask() const { return m_secondarySprite; }
    void setMask(const eng::Sprite* sprite);
    eng::Color maskColor() const { return m_secondaryColor; }
    void setMaskColor(eng::Color c);
    FusionMode fusionMode() const { return m_fusionMode; }
    void setFusionMode(FusionMode m);
    eng::Vec2 maskOffset() const { return m_secondaryOffset; }
    void setMaskOffset(eng::Vec2 v);
    eng::Vec2 maskTiling() const { return m_secondaryTiling; }
    void setMaskTiling(eng::Vec2 v);
    void setTilesOffsets(std::vector<eng::Vec2> table) { tilesOffsets = std::move(table); }

    // After direct edits of the fields.
    void OnValidate();
    // After something moved the float mirrors (m_tileIdx, m_fusionModeValue).
    void OnDidApplyAnimationProperties();
    // The identity a copy of this component does not share.
    int64_t identity() const { return static_cast<int64_t>(sequence()); }
    // Whether this component made or copied the material (and so releases it).
    bool ownsMaterial() const;

    void onCreate() override;
    void onLateUpdate() override;
    void onDestroy() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    const eng::Sprite* sprite() const;
    bool hasRenderer() const;
    void setup();
    void createDefaultMaterial();
    void buildTileTable();
    void selectTile(int index);
    void previewTile(int index);
    void pushMask(eng::SpriteMaterial& m);
    float appliedTileIdx_ = 0;
    float appliedFusionValue_ = 0;
};

}  // namespace rs
