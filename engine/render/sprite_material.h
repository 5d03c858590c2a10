#pragma once
// The "Sprites/Extended" material: the sprite (A, its sample × `_Color`)
// composited with a secondary texture (B, its sample × `_SecondaryColor`),
// each with its own offset and tiling, by one of eight fusion modes.
//
// There are no shaders: the result is computed on the CPU into a cached
// texture, again only when a parameter (or a source sprite's pixels)
// changed, so a material at rest costs nothing per frame. The renderer's
// colour multiplies the cached result at draw time, so tint tweens stay cheap.
//
// Game code may drive it by the shader's property names: textures
// "_MainTex" and "_SecondaryTex" (setTexture, setTextureOffset,
// setTextureScale), colours "_Color" and "_SecondaryColor", "_FusionMode"
// (setInt / setFloat with the enum's value), "PixelSnap" (0 or 1) and
// "_DefaultMaterial" (a mark its owner may set: 1 for a material it created),
// and the keywords "SECONDARY_TEXTURE" and "PIXELSNAP_ON".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec.h"
#include "engine/render/texture.h"

namespace eng {

struct Sprite;

// A = main, B = secondary. Porter-Duff over/in/out in both orders on
// straight-alpha colours; Additive = A + B per channel, clamped;
// AdditiveInA = A + B × A.alpha in colour, with A's alpha.
enum class FusionMode : uint8_t { BOverA, AOverB, AInB, AOutB, BInA, BOutA, Additive, AdditiveInA };
inline constexpr int kFusionModeCount = 8;

Color fuse(Color a, Color b, FusionMode mode);

struct TextureTiling {
    Vec2 offset{0, 0};
    Vec2 tiling{1, 1};
    constexpr bool operator==(const TextureTiling&) const = default;
};

class SpriteMaterial {
public:
    static constexpr const char* kShaderName = "Sprites/Extended";

    SpriteMaterial() = default;
    SpriteMaterial(const SpriteMaterial&) = delete;
    SpriteMaterial& operator=(const SpriteMaterial&) = delete;

    // A material of the named shader; null (and a warning) for a shader there is none of.
    static std::shared_ptr<SpriteMaterial> create(std::string_view shader);
    // A new material with every parameter, keyword and the name of this one
    // (not its cached pixels).
    std::shared_ptr<SpriteMaterial> clone() const;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const char* shaderName() const { return kShaderName; }
    int defaultMaterial() const { return defaultMaterial_; }
    void setDefaultMaterial(int v) { defaultMaterial_ = v; }

    // Typed parameters.
    Color color() const { return color_; }
    void setColor(Color c) { change(color_, c); }
    TextureTiling mainTiling() const { return main_; }
    void setMainTiling(TextureTiling t) { change(main_, t); }
    const Sprite* secondaryTexture() const { return secondary_; }
    void setSecondaryTexture(const Sprite* s) { change(secondary_, s); }
    TextureTiling secondaryTiling() const { return secondaryTiling_; }
    void setSecondaryTiling(TextureTiling t) { change(secondaryTiling_, t); }
    Color secondaryColor() const { return secondaryColor_; }
    void setSecondaryColor(Color c) { change(secondaryColor_, c); }
    FusionMode fusionMode() const { return mode_; }
    void setFusionMode(FusionMode m) { change(mode_, m); }
    bool secondaryEnabled() const { return secondaryOn_; }
    void setSecondaryEnabled(bool on) { change(secondaryOn_, on); }
    // Round the drawn corners to whole screen pixels (a draw-time flag only).
    bool pixelSnap() const { return pixelSnap_; }
    void setPixelSnap(bool on) { pixelSnap_ = on; }

    // By property name. False (and a warning) for an unknown name or a
    // property of another kind.
    bool setTexture(std::string_view property, const Sprite* sprite);
    bool setTexture(std::string_view property, std::string_view spriteName);
    bool setTextureOffset(std::string_view property, Vec2 offset);
    bool setTextureScale(std::string_view property, Vec2 tiling);
    bool setColor(std::string_view property, Color c);
    bool setFloat(std::string_view property, float v);
    bool setInt(std::string_view property, int v);
    std::optional<Color> getColor(std::string_view property) const;
    std::optional<float> getFloat(std::string_view property) const;
    bool hasProperty(std::string_view property) const;
    void enableKeyword(std::string_view keyword) { setKeyword(keyword, true); }
    void disableKeyword(std::string_view keyword) { setKeyword(keyword, false); }
    bool isKeywordEnabled(std::string_view keyword) const;

    // The composited pixels for `main` (the renderer's sprite), at the
    // sprite's pixel size. A `_MainTex` set by name replaces `main`.
    const Texture& textureFor(const Sprite& main);
    // How many times pixels were composited since construction.
    uint64_t computeCount() const { return computeCount_; }
    // Bumps on every effective parameter change.
    uint64_t version() const { return version_; }

private:
    template <class T>
    void change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        ++version_;
    }
    bool setKeyword(std::string_view keyword, bool on);
    void compute(const Sprite& main, Texture& out);

    std::string name_;
    int defaultMaterial_ = 0;
    Color color_ = Color::white();
    TextureTiling main_;
    const Sprite* mainOverride_ = nullptr;
    const Sprite* secondary_ = nullptr;
    TextureTiling secondaryTiling_;
    Color secondaryColor_ = Color::white();
    FusionMode mode_ = FusionMode::BOverA;
    bool secondaryOn_ = false;  // the "SECONDARY_TEXTURE" keyword
    bool pixelSnap_ = false;
    uint64_t version_ = 1;

    struct CacheEntry {
        const Sprite* sprite;
        uint64_t paramsVersion;
        uint64_t mainPixels, secondaryPixels;  // source texture id and version, folded
        TexturePtr texture;
    };
    std::vector<CacheEntry> cache_;
    uint64_t computeCount_ = 0;
};

using SpriteMaterialPtr = std::shared_ptr<SpriteMaterial>;

}  // namespace eng
