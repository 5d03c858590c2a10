/*
 * Computes, on the CPU, a sprite's picture tinted and optionally fused with a second one, and
 * caches the result as a texture per sprite. The string-based setters map shader property names to
 * fields, and textureFor() compares the settings version and the source textures' keys with those
 * of the cached entry. On a difference compute() samples both sources for each output pixel, fuses
 * them and marks the texture changed. Colours travel between the helpers with straight alpha and
 * are premultiplied only inside sums.
 */
#include "engine/render/sprite_material.h"

#include <cmath>
#include <set>
#include <string>

#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/services/log.h"

namespace eng {

namespace {

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Straight colour of a premultiplied sum, transparent black when alpha is 0.
Color unpremultiply(float r, float g, float b, float a) {
    if (a <= 0) return Color::clear();
    return {clamp01(r / a), clamp01(g / a), clamp01(b / a), clamp01(a)};
}

// Weights each colour by the alpha it contributes, then divides by the total. Half-transparent red
// over opaque blue gives alpha 0.5 + 1 * 0.5 = 1 and the colour (0.5, 0, 0.5).
Color over(Color top, Color bottom) {
    float a = top.a + bottom.a * (1 - top.a);
    return unpremultiply(top.r * top.a + bottom.r * bottom.a * (1 - top.a),
                         top.g * top.a + bottom.g * bottom.a * (1 - top.a),
                         top.b * top.a + bottom.b * bottom.a * (1 - top.a), a);
}

// Drops the colour along with the alpha, so fully transparent results are all the same value.
Color withAlphaOrClear(Color c, float a) { return a > 0 ? Color{c.r, c.g, c.b, a} : Color::clear(); }

float frac(float v) { return v - std::floor(v); }

// C++ keeps the sign of the dividend in %, so -1 % 4 is -1 and has to be moved up to 3. n must be
// positive.
int wrap(int i, int n) {
    int r = i % n;
    return r < 0 ? r + n : r;
}

// Bilinear sample with repeat wrapping; (u, v) with v up, as shaders have it.
Color sample(const Sprite& s, float u, float v) {
    // Texel centres lie at half steps, hence the 0.5. With width 4, u = 0.125 gives x = 0 and hits
    // texel 0 exactly, while u = 0 gives x = -0.5 and blends texels 3 and 0 half and half across
    // the wrapped edge.
    float x = frac(u) * float(s.width) - 0.5f;
    float y = (1 - frac(v)) * float(s.height) - 0.5f;
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = x - float(x0), fy = y - float(y0);
    // Wrapping happens inside the sprite's own rectangle, so repeats never read a neighbour on the
    // atlas page.
    auto texel = [&](int px, int py) { return toColor(s.pixel(wrap(px, s.width), wrap(py, s.height))); };
    // Interpolate premultiplied, so transparent texels do not darken edges.
    Color c[4] = {texel(x0, y0), texel(x0 + 1, y0), texel(x0, y0 + 1), texel(x0 + 1, y0 + 1)};
    float w[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    float r = 0, g = 0, b = 0, a = 0;
    for (int i = 0; i < 4; ++i) {
        if (w[i] == 0) continue;
        r += c[i].r * c[i].a * w[i];
        g += c[i].g * c[i].a * w[i];
        b += c[i].b * c[i].a * w[i];
        a += c[i].a * w[i];
    }
    return unpremultiply(r, g, b, a);
}

// Identifies the texture and its version, not the rectangle: two sprites on one page share a key,
// so a switch between them can be noticed only through version_. Zero stands for no pixels.
uint64_t pixelsKey(const Sprite* s) {
    if (!s || !s->texture) return 0;
    return (s->texture->id() << 32) ^ s->texture->version();
}

void warnOnce(std::string_view what, std::string_view name) {
    static std::set<std::string, std::less<>> reported;
    // The name is part of the key, so each distinct bad name is logged once for the whole process,
    // whichever material met it.
    std::string key = std::string(what) + " '" + std::string(name) + "'";
    if (reported.insert(key).second) Log::warn("SpriteMaterial: " + key);
}

}  // namespace

// The In and Out modes keep one input's colour and scale its alpha by the other's coverage or by
// the rest of it: AOutB with alphas 0.8 and 0.25 gives 0.8 * 0.75 = 0.6. Additive adds the
// straight colours without weighting by alpha, whereas AdditiveInA weights b by a's alpha and
// leaves that alpha alone.
Color fuse(Color a, Color b, FusionMode mode) {
    switch (mode) {
        case FusionMode::BOverA: return over(b, a);
        case FusionMode::AOverB: return over(a, b);
        case FusionMode::AInB: return withAlphaOrClear(a, a.a * b.a);
        case FusionMode::AOutB: return withAlphaOrClear(a, a.a * (1 - b.a));
        case FusionMode::BInA: return withAlphaOrClear(b, b.a * a.a);
        case FusionMode::BOutA: return withAlphaOrClear(b, b.a * (1 - a.a));
        case FusionMode::Additive:
            return {clamp01(a.r + b.r), clamp01(a.g + b.g), clamp01(a.b + b.b), clamp01(a.a + b.a)};
        case FusionMode::AdditiveInA:
            return {clamp01(a.r + b.r * a.a), clamp01(a.g + b.g * a.a), clamp01(a.b + b.b * a.a), a.a};
    }
    return a;
}

std::shared_ptr<SpriteMaterial> SpriteMaterial::create(std::string_view shader) {
    if (shader != kShaderName) {
        warnOnce("no shader", shader);
        return nullptr;
    }
    return std::make_shared<SpriteMaterial>();
}

// Copies settings only; cached textures and the compute count are not carried over, so the clone
// makes its own pictures. A new setting has to be added here as well.
std::shared_ptr<SpriteMaterial> SpriteMaterial::clone() const {
    auto m = std::make_shared<SpriteMaterial>();
    m->name_ = name_;
    m->defaultMaterial_ = defaultMaterial_;
    m->color_ = color_;
    m->main_ = main_;
    m->mainOverride_ = mainOverride_;
    m->secondary_ = secondary_;
    m->secondaryTiling_ = secondaryTiling_;
    m->secondaryColor_ = secondaryColor_;
    m->mode_ = mode_;
    m->secondaryOn_ = secondaryOn_;
    m->pixelSnap_ = pixelSnap_;
    return m;
}

// ---------------------------------------------------------------- by name

bool SpriteMaterial::setTexture(std::string_view property, const Sprite* sprite) {
    if (property == "_SecondaryTex") {
        setSecondaryTexture(sprite);
        return true;
    }
    if (property == "_MainTex") {
        // Null removes the override, and textureFor() then uses the sprite it is given.
        change(mainOverride_, sprite);
        return true;
    }
    warnOnce("unknown texture property", property);
    return false;
}

bool SpriteMaterial::setTexture(std::string_view property, std::string_view spriteName) {
    const Sprite* s = SpriteLibrary::shared().find(spriteName);
    if (!s) warnOnce("unknown sprite", spriteName);
    // An unknown sprite is passed on as null. The result tells whether the property is known, not
    // whether the sprite was found.
    return setTexture(property, s);
}

bool SpriteMaterial::setTextureOffset(std::string_view property, Vec2 offset) {
    TextureTiling* t = property == "_MainTex" ? &main_ : property == "_SecondaryTex" ? &secondaryTiling_ : nullptr;
    if (!t) {
        warnOnce("unknown texture property", property);
        return false;
    }
    // The edit is made on a copy so that change() receives the complete new value; the tiling is
    // kept.
    TextureTiling n = *t;
    n.offset = offset;
    change(*t, n);
    return true;
}

bool SpriteMaterial::setTextureScale(std::string_view property, Vec2 tiling) {
    TextureTiling* t = property == "_MainTex" ? &main_ : property == "_SecondaryTex" ? &secondaryTiling_ : nullptr;
    if (!t) {
        warnOnce("unknown texture property", property);
        return false;
    }
    TextureTiling n = *t;
    n.tiling = tiling;
    change(*t, n);
    return true;
}

bool SpriteMaterial::setColor(std::string_view property, Color c) {
    if (property == "_Color") setColor(c);
    else if (property == "_SecondaryColor") setSecondaryColor(c);
    else {
        warnOnce("unknown colour property", property);
        return false;
    }
    return true;
}

bool SpriteMaterial::setFloat(std::string_view property, float v) {
    if (property == "_FusionMode") {
        // Rounds to the nearest mode, so 1.6 selects mode 2. A value outside the enum is refused
        // and the current mode stays.
        int m = int(std::lround(v));
        if (m < 0 || m >= kFusionModeCount) {
            warnOnce("fusion mode out of range", std::to_string(m));
            return false;
        }
        setFusionMode(FusionMode(m));
        return true;
    }
    if (property == "PixelSnap") {
        setPixelSnap(v != 0);
        return true;
    }
    if (property == "_DefaultMaterial") {
        // Assigned without change(), since neither textureFor() nor compute() reads it.
        defaultMaterial_ = int(std::lround(v));
        return true;
    }
    warnOnce("unknown float property", property);
    return false;
}

bool SpriteMaterial::setInt(std::string_view property, int v) { return setFloat(property, float(v)); }

std::optional<Color> SpriteMaterial::getColor(std::string_view property) const {
    if (property == "_Color") return color_;
    if (property == "_SecondaryColor") return secondaryColor_;
    return std::nullopt;
}

std::optional<float> SpriteMaterial::getFloat(std::string_view property) const {
    if (property == "_FusionMode") return float(int(mode_));
    if (property == "PixelSnap") return pixelSnap_ ? 1.0f : 0.0f;
    if (property == "_DefaultMaterial") return float(defaultMaterial_);
    return std::nullopt;
}

bool SpriteMaterial::hasProperty(std::string_view p) const {
    return p == "_MainTex" || p == "_SecondaryTex" || p == "_Color" || p == "_SecondaryColor" || p == "_FusionMode" ||
           p == "PixelSnap" || p == "_DefaultMaterial";
}

bool SpriteMaterial::setKeyword(std::string_view keyword, bool on) {
    if (keyword == "SECONDARY_TEXTURE") setSecondaryEnabled(on);
    else if (keyword == "PIXELSNAP_ON") setPixelSnap(on);
    else {
        warnOnce("unknown keyword", keyword);
        return false;
    }
    return true;
}

bool SpriteMaterial::isKeywordEnabled(std::string_view keyword) const {
    if (keyword == "SECONDARY_TEXTURE") return secondaryOn_;
    if (keyword == "PIXELSNAP_ON") return pixelSnap_;
    return false;
}

// ---------------------------------------------------------------- compositing

const Texture& SpriteMaterial::textureFor(const Sprite& mainSprite) {
    const Sprite& main = mainOverride_ ? *mainOverride_ : mainSprite;
    uint64_t mainKey = pixelsKey(&main);
    // Zero while the second texture is off, so changes to its pixels cause no recomputation then.
    uint64_t secondaryKey = secondaryOn_ ? pixelsKey(secondary_) : 0;
    CacheEntry* entry = nullptr;
    for (CacheEntry& e : cache_)
        if (e.sprite == &mainSprite) entry = &e;
    if (!entry) {
        cache_.push_back({&mainSprite, 0, 0, 0, std::make_shared<Texture>(Image(main.width, main.height))});
        entry = &cache_.back();
    }
    // The texture is rewritten in place, so a reference returned earlier shows the new pixels
    // after a recomputation.
    if (entry->paramsVersion != version_ || entry->mainPixels != mainKey || entry->secondaryPixels != secondaryKey) {
        compute(main, *entry->texture);
        entry->paramsVersion = version_;
        entry->mainPixels = mainKey;
        entry->secondaryPixels = secondaryKey;
    }
    return *entry->texture;
}

void SpriteMaterial::compute(const Sprite& main, Texture& out) {
    ++computeCount_;
    Image& img = out.pixelsForWrite();
    // An override of another size can take effect after the entry was made, so the output follows
    // the current source's size.
    if (img.width != main.width || img.height != main.height) img = Image(main.width, main.height);
    const Sprite* second = secondaryOn_ ? secondary_ : nullptr;
    for (int py = 0; py < main.height; ++py) {
        // Rows run downwards but v runs upwards. With height 4, row 0 gets v = 0.875, which
        // sample() turns back into y = 0; with tiling 1 and no offset each pixel therefore reads
        // its own texel unblended.
        float v = 1 - (float(py) + 0.5f) / float(main.height);
        for (int px = 0; px < main.width; ++px) {
            float u = (float(px) + 0.5f) / float(main.width);
            Color a = sample(main, u * main_.tiling.x + main_.offset.x, v * main_.tiling.y + main_.offset.y) * color_;
            Color result = a;
            if (second) {
                // Uses the main sprite's u and v, so at tiling 1 the second sprite stretches over
                // the whole main one whatever its size, and at tiling 2 it repeats twice. Both
                // colours are tinted before they are fused.
                Color b = sample(*second, u * secondaryTiling_.tiling.x + secondaryTiling_.offset.x,
                                 v * secondaryTiling_.tiling.y + secondaryTiling_.offset.y) *
                          secondaryColor_;
                result = fuse(a, b, mode_);
            }
            img.set(px, py, toRgba8(result));
        }
    }
    // Comes after the last pixel is written, because the renderer uploads a texture again when its
    // version changes.
    out.markChanged();
}

}  // namespace eng
