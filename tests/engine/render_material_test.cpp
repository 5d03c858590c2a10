// SpriteMaterial: each fusion mode against the compositing formulas, the
// parameters by shader property name, and the cache that recomputes only
// after a change.
#include <gtest/gtest.h>

#include "engine/render/sprite_material.h"
#include "tests/engine/render_test_support.h"

namespace eng {
namespace {

using testing::solidSprite;

struct FuseCase {
    FusionMode mode;
    Rgba8 a, b, expected;
};

// A = (255,0,0,128) ≈ red at 0.502, B = (0,0,255,204) = blue at 0.8.
// Hand-computed from the Porter-Duff definitions on straight colours:
//   over:  αo = αs + αd(1-αs), c = (cs·αs + cd·αd(1-αs)) / αo
//   in:    αo = αs·αd, c = cs;  out: αo = αs(1-αd), c = cs
constexpr Rgba8 kA{255, 0, 0, 128}, kB{0, 0, 255, 204};
const FuseCase kFuseCases[] = {
    // B over A: αo = .8 + .502·.2 = .9004; r = .502·.2/.9004 = .1115 → 28; b = .8/.9004 = .8885 → 227
    {FusionMode::BOverA, kA, kB, {28, 0, 227, 230}},
    // A over B: αo = .502 + .8·.498 = .9004; r = .502/.9004 → 142; b = .3984/.9004 → 113
    {FusionMode::AOverB, kA, kB, {142, 0, 113, 230}},
    // A in B: α = .502·.8 = .4016 → 102
    {FusionMode::AInB, kA, kB, {255, 0, 0, 102}},
    // A out B: α = .502·.2 = .1004 → 26
    {FusionMode::AOutB, kA, kB, {255, 0, 0, 26}},
    // B in A: α = .8·.502 → 102
    {FusionMode::BInA, kA, kB, {0, 0, 255, 102}},
    // B out A: α = .8·.498 = .3984 → 102
    {FusionMode::BOutA, kA, kB, {0, 0, 255, 102}},
    // Additive: (1, 0, 1, min(1, .502 + .8))
    {FusionMode::Additive, kA, kB, {255, 0, 255, 255}},
    // Additive in A: rgb = A + B·αa = (1, 0, .502), alpha = αa
    {FusionMode::AdditiveInA, kA, kB, {255, 0, 128, 128}},
    // Fully transparent results are transparent black.
    {FusionMode::AInB, kA, {0, 0, 255, 0}, {0, 0, 0, 0}},
    // An opaque source over anything is itself.
    {FusionMode::AOverB, {10, 200, 30, 255}, kB, {10, 200, 30, 255}},
    // Additive clamps each channel.
    {FusionMode::Additive, {200, 100, 0, 255}, {100, 200, 50, 255}, {255, 255, 50, 255}},
};

void expectNear(Rgba8 got, Rgba8 want, const std::string& where) {
    EXPECT_NEAR(got.r, want.r, 1) << where;
    EXPECT_NEAR(got.g, want.g, 1) << where;
    EXPECT_NEAR(got.b, want.b, 1) << where;
    EXPECT_NEAR(got.a, want.a, 1) << where;
}

TEST(render_SpriteMaterial, EveryFusionModeMatchesItsFormulaOnEveryPixel) {
    SpriteLibrary lib;
    int n = 0;
    for (const FuseCase& c : kFuseCases) {
        std::string id = std::to_string(n++);
        const Sprite& a = solidSprite(lib, "a" + id, 5, 3, c.a);
        const Sprite& b = solidSprite(lib, "b" + id, 4, 4, c.b);
        SpriteMaterial m;
        m.setSecondaryTexture(&b);
        m.setSecondaryEnabled(true);
        m.setFusionMode(c.mode);
        const Texture& out = m.textureFor(a);
        ASSERT_EQ(out.width(), 5);
        ASSERT_EQ(out.height(), 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                expectNear(out.image().at(x, y), c.expected,
                           "case " + id + " mode " + std::to_string(int(c.mode)) + " pixel " + std::to_string(x) + "," +
                               std::to_string(y));
    }
}

TEST(render_SpriteMaterial, MainTintOffsetAndTilingMoveTheSamples) {
    SpriteLibrary lib;
    // Four texels in a row: red, green, blue, white.
    Image img(4, 1);
    img.set(0, 0, {255, 0, 0, 255});
    img.set(1, 0, {0, 255, 0, 255});
    img.set(2, 0, {0, 0, 255, 255});
    img.set(3, 0, {255, 255, 255, 255});
    std::vector<SpriteImage> batch;
    batch.push_back({"row", img, {0.5f, 0.5f}, {}, {}});
    lib.add(std::move(batch));
    const Sprite& row = *lib.find("row");

    SpriteMaterial m;
    EXPECT_EQ(m.textureFor(row).image(), img) << "a default material is the sprite itself";

    m.setMainTiling({{0.25f, 0}, {1, 1}});  // one texel to the right, wrapping
    const Image& shifted = m.textureFor(row).image();
    EXPECT_EQ(shifted.at(0, 0), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(shifted.at(3, 0), (Rgba8{255, 0, 0, 255}));

    // Twice across: pixel centres now fall between texels, and the sampling is bilinear.
    m.setMainTiling({{0, 0}, {2, 1}});
    const Image& tiled = m.textureFor(row).image();
    EXPECT_EQ(tiled.at(1, 0), (Rgba8{128, 128, 255, 255})) << "between blue and white";
    EXPECT_EQ(tiled.at(2, 0), (Rgba8{128, 128, 0, 255})) << "wrapped: between red and green";

    m.setMainTiling({});
    m.setColor({0.5f, 1, 1, 0.5f});  // A = sample × tint
    EXPECT_EQ(m.textureFor(row).image().at(0, 0), (Rgba8{128, 0, 0, 128}));
}

TEST(render_SpriteMaterial, SecondaryTextureSamplesWithItsOwnOffsetAndColor) {
    SpriteLibrary lib;
    const Sprite& main = solidSprite(lib, "main", 2, 1, {0, 0, 0, 0});
    Image two(2, 1);
    two.set(0, 0, {255, 255, 255, 255});
    two.set(1, 0, {0, 0, 0, 0});
    std::vector<SpriteImage> batch;
    batch.push_back({"two", two, {0.5f, 0.5f}, {}, {}});
    lib.add(std::move(batch));

    SpriteMaterial m;
    m.setSecondaryTexture(lib.find("two"));
    m.setSecondaryEnabled(true);
    m.setSecondaryColor({0, 1, 0, 1});
    m.setFusionMode(FusionMode::BOverA);
    const Image& out = m.textureFor(main).image();
    EXPECT_EQ(out.at(0, 0), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(out.at(1, 0).a, 0);
    m.setSecondaryTiling({{0.5f, 0}, {1, 1}});
    const Image& moved = m.textureFor(main).image();
    EXPECT_EQ(moved.at(0, 0).a, 0);
    EXPECT_EQ(moved.at(1, 0), (Rgba8{0, 255, 0, 255}));
}

TEST(render_SpriteMaterial, PropertiesByShaderName) {
    SpriteLibrary& lib = SpriteLibrary::shared();  // names resolve through the shared library
    const Sprite& a = solidSprite(lib, "test_material_a", 2, 2, {255, 0, 0, 128});
    solidSprite(lib, "test_material_b", 2, 2, {0, 0, 255, 204});

    SpriteMaterial m;
    EXPECT_TRUE(m.setTexture("_SecondaryTex", "test_material_b"));
    EXPECT_TRUE(m.setColor("_SecondaryColor", {1, 1, 1, 1}));
    EXPECT_TRUE(m.setInt("_FusionMode", int(FusionMode::AInB)));
    EXPECT_EQ(m.textureFor(a).image().at(0, 0), (Rgba8{255, 0, 0, 128})) << "SECONDARY_TEXTURE is off by default";
    m.enableKeyword("SECONDARY_TEXTURE");
    EXPECT_TRUE(m.isKeywordEnabled("SECONDARY_TEXTURE"));
    expectNear(m.textureFor(a).image().at(1, 1), {255, 0, 0, 102}, "A in B by name");
    EXPECT_TRUE(m.setFloat("_FusionMode", 6.0f));
    EXPECT_EQ(m.fusionMode(), FusionMode::Additive);
    EXPECT_EQ(m.getFloat("_FusionMode"), 6.0f);
    EXPECT_EQ(m.getColor("_SecondaryColor"), Color::white());

    EXPECT_FALSE(m.pixelSnap());
    m.enableKeyword("PIXELSNAP_ON");
    EXPECT_TRUE(m.pixelSnap());
    m.disableKeyword("PIXELSNAP_ON");
    EXPECT_FALSE(m.isKeywordEnabled("PIXELSNAP_ON"));

    LogCapture log;
    EXPECT_FALSE(m.setColor("_Tint", Color::white()));
    EXPECT_FALSE(m.setInt("_FusionMode", 8)) << "out of range";
    EXPECT_FALSE(m.setTextureOffset("_BumpMap", {1, 1}));
    EXPECT_FALSE(m.hasProperty("_Tint"));
    EXPECT_TRUE(m.hasProperty("_SecondaryTex"));
    EXPECT_EQ(m.fusionMode(), FusionMode::Additive) << "a refused value changes nothing";
}

TEST(render_SpriteMaterial, RecomputesOnlyAfterAChange) {
    SpriteLibrary lib;
    const Sprite& a = solidSprite(lib, "a", 8, 8, {255, 0, 0, 255});
    const Sprite& b = solidSprite(lib, "b", 8, 8, {0, 255, 0, 128});
    SpriteMaterial m;
    m.setSecondaryTexture(&b);
    m.setSecondaryEnabled(true);
    m.textureFor(a);
    EXPECT_EQ(m.computeCount(), 1u);
    for (int i = 0; i < 10; ++i) m.textureFor(a);
    EXPECT_EQ(m.computeCount(), 1u) << "a material at rest costs nothing";

    uint64_t version = m.textureFor(a).version();
    m.setFusionMode(m.fusionMode());        // same value
    m.setSecondaryColor(Color::white());    // same value
    m.textureFor(a);
    EXPECT_EQ(m.computeCount(), 1u);

    m.setSecondaryColor({1, 1, 1, 0.5f});
    EXPECT_GT(m.textureFor(a).version(), version) << "the renderer re-uploads after a change";
    EXPECT_EQ(m.computeCount(), 2u);

    // A source sprite whose pixels change is a change too.
    b.texture->markChanged();
    m.textureFor(a);
    EXPECT_EQ(m.computeCount(), 3u);

    // Each sprite drawn with a shared material has its own cached result.
    const Sprite& c = solidSprite(lib, "c", 4, 4, {0, 0, 255, 255});
    m.textureFor(c);
    m.textureFor(a);
    m.textureFor(c);
    EXPECT_EQ(m.computeCount(), 4u);
}

}  // namespace
}  // namespace eng
