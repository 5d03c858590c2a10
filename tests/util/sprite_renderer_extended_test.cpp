// The extended sprite renderer: tile sheets, the mask, the animated mirrors
// and who owns which material.
#include <memory>

#include <gtest/gtest.h>

#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/testing/test_world.h"
#include "engine/ui/image.h"
#include "util/sprite_renderer_extended.h"

namespace rs::testing {
namespace {

// Checks how SpriteRendererExtended turns its fields into material settings: the tile picked from
// a sheet, the mask and its fusion mode, and whether a material is owned or shared. Test sprites
// are plain fills kept in the shared SpriteLibrary; the first call with a name creates the sprite
// and later calls return that one whatever size or colour they ask for, so a name must go with the
// same arguments throughout. Renderers are set up while inactive, because activation reads the
// fields and prepares the material and the cells.
const eng::Sprite& testSprite(const char* name, int w, int h, eng::Rgba8 fill) {
    if (const eng::Sprite* s = eng::SpriteLibrary::shared().find(name)) return *s;
    eng::Image pixels(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels.set(x, y, fill);
    eng::SpriteLibrary::shared().add({eng::SpriteImage{name, pixels, {0.5f, 0.5f}, {}, {}}});
    return eng::SpriteLibrary::shared().get(name);
}

struct Extended : ::testing::Test {
    eng::testing::TestWorld tw;
    // An inactive object is wired first; activating it runs the set-up.
    SpriteRendererExtended& make(const eng::Sprite& sprite, bool tileSet = false, Pixel cell = {}) {
        eng::SceneObject& o = tw.world().create("figure");
        o.setActive(false);
        o.addComponent<eng::SpriteRenderer>().setSprite(&sprite);
        auto& ext = o.addComponent<SpriteRendererExtended>();
        // These fields must be in place before the activation below, which works out the cells
        // from them.
        if (tileSet) {
            ext.m_textureMode = SpriteRendererExtended::TextureMode::TileSet;
            ext.m_tileSize = cell;
        }
        o.setActive(true);
        return ext;
    }
};

TEST_F(Extended, ATileSheetOfFourByTwoCellsCountsRowsFromTheTop) {
    const eng::Sprite& sheet = testSprite("srx_sheet_256x128", 256, 128, {255, 255, 255, 255});
    auto& ext = make(sheet, true, {64, 64});
    // 256 / 64 = 4 columns and 128 / 64 = 2 rows give 8 cells, each 0.25 wide and 0.5 high in
    // texture units.
    ASSERT_EQ(ext.tilesOffsets.size(), 8u);
    EXPECT_EQ(ext.tilesScale, (eng::Vec2{0.25f, 0.5f}));
    // Texture y grows upwards, so the top row, where counting begins, starts at 0.5. Cell 5 is the
    // second in the second row, at x 0.25 and y 0.
    EXPECT_EQ(ext.tilesOffsets[0], (eng::Vec2{0, 0.5f}));
    EXPECT_EQ(ext.tilesOffsets[5], (eng::Vec2{0.25f, 0}));
    const eng::SpriteMaterialPtr m = ext.material();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->mainTiling().tiling, (eng::Vec2{0.25f, 0.5f}));
    // Past the end the index wraps: 8 gives 0 and 9 gives 1. Below zero the remainder is taken off
    // the last index, 7, so -1 and -9 both give 6, while -8 has no remainder and gives 0.
    const struct {
        int index, cell;
    } picks[] = {{0, 0}, {5, 5}, {7, 7}, {8, 0}, {9, 1}, {-1, 6}, {-8, 0}, {-9, 6}};
    for (const auto& p : picks) {
        ext.setTileIndex(p.index);
        EXPECT_EQ(m->mainTiling().offset, ext.tilesOffsets[static_cast<size_t>(p.cell)]) << p.index;
        EXPECT_EQ(m->mainTiling().tiling, ext.tilesScale) << p.index;
    }
}

TEST_F(Extended, OffsetAndSpacingShiftTheCellsAndASheetSmallerThanACellHasNone) {
    const eng::Sprite& sheet = testSprite("srx_sheet_100x50", 100, 50, {255, 255, 255, 255});
    eng::SceneObject& o = tw.world().create("spaced");
    o.setActive(false);
    o.addComponent<eng::SpriteRenderer>().setSprite(&sheet);
    auto& ext = o.addComponent<SpriteRendererExtended>();
    ext.m_textureMode = SpriteRendererExtended::TextureMode::TileSet;
    ext.m_tileSize = {20, 20};
    ext.m_tileOffset = {4, 2};
    ext.m_tileSpacing = {4, 4};
    o.setActive(true);
    // (100 + 4 - 4) div 24 = 4 columns, (50 + 4 - 2) div 24 = 2 rows.
    ASSERT_EQ(ext.tilesOffsets.size(), 8u);
    // Cell 5 is column 1, row 1. Its left edge is 4 + 24 = 28; its top is 2 + 24 = 26 pixels down
    // and its bottom 46, which measured from below is 1 - 46/50 = 0.08.
    EXPECT_FLOAT_EQ(ext.tilesOffsets[5].x, 28.0f / 100);
    EXPECT_FLOAT_EQ(ext.tilesOffsets[5].y, 1 - 46.0f / 50);

    auto& tiny = make(testSprite("srx_sheet_16x16", 16, 16, {255, 255, 255, 255}), true, {64, 64});
    // 16 div 64 is 0, so there are no columns or rows, and an index must not be looked up in the
    // empty list.
    EXPECT_TRUE(tiny.tilesOffsets.empty());
    const eng::Vec2 before = tiny.material()->mainTiling().offset;
    tiny.setTileIndex(3);  // no cell to pick: nothing moves
    EXPECT_EQ(tiny.material()->mainTiling().offset, before);
}

TEST_F(Extended, AnimatedMirrorsApplyAfterTheFrameTruncated) {
    const eng::Sprite& sheet = testSprite("srx_sheet_256x128", 256, 128, {255, 255, 255, 255});
    auto& ext = make(sheet, true, {64, 64});
    ext.setMask(&testSprite("srx_mask", 8, 8, {255, 0, 0, 255}));
    // The animated values are floats and lose their fraction when applied: 2.9 picks tile 2, and
    // 6.7 picks mode 6, which is Additive. Rounding would give 3 and 7.
    ext.m_tileIdx = 2.9f;
    ext.m_fusionModeValue = 6.7f;
    // Writing the fields does nothing by itself; the frame carries them over to the material.
    tw.frame();
    EXPECT_EQ(ext.m_tileIndex, 2);
    EXPECT_EQ(ext.material()->mainTiling().offset, ext.tilesOffsets[2]);
    EXPECT_EQ(ext.m_fusionMode, eng::FusionMode::Additive);
    EXPECT_EQ(ext.material()->fusionMode(), eng::FusionMode::Additive);
    ext.m_fusionModeValue = 9;  // past the last mode: left as it was
    tw.frame();
    EXPECT_EQ(ext.material()->fusionMode(), eng::FusionMode::Additive);
}

TEST_F(Extended, TheMaskTurnsItsKeywordOnAndOffAndFollowsThePrimaryWhenLinked) {
    auto& ext = make(testSprite("srx_body", 32, 32, {200, 100, 50, 255}));
    const eng::SpriteMaterialPtr m = ext.material();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name(), "Sprite-Extended");
    EXPECT_EQ(m->getFloat("_DefaultMaterial"), 1.0f);
    EXPECT_FALSE(m->isKeywordEnabled("SECONDARY_TEXTURE"));
    const eng::Sprite& mask = testSprite("srx_mask", 8, 8, {255, 0, 0, 255});
    // The fields are written directly, past the setters, so the material sees nothing of them
    // until OnValidate pushes them all.
    ext.m_secondarySprite = &mask;
    ext.m_secondaryColor = {0, 0, 0, 1};
    ext.m_fusionMode = eng::FusionMode::BInA;
    ext.m_linkWithPrimary = true;
    ext.m_primaryOffset = {0.5f, 0.25f};
    ext.m_primaryTiling = {2, 2};
    ext.m_pixelPerfect = true;
    ext.OnValidate();
    EXPECT_TRUE(m->isKeywordEnabled("SECONDARY_TEXTURE"));
    EXPECT_TRUE(m->isKeywordEnabled("PIXELSNAP_ON"));
    EXPECT_EQ(m->secondaryTexture(), &mask);
    // While linked, the mask takes the primary's offset and tiling and its own are not used.
    EXPECT_EQ(m->secondaryTiling(), (eng::TextureTiling{{0.5f, 0.25f}, {2, 2}}));
    EXPECT_EQ(m->getFloat("_FusionMode"), float(int(eng::FusionMode::BInA)));
    // The animated mirror takes the new mode as well, so the two fields agree.
    EXPECT_EQ(ext.m_fusionModeValue, float(int(eng::FusionMode::BInA)));
    ext.m_linkWithPrimary = false;
    ext.m_secondaryOffset = {0.1f, 0.2f};
    ext.OnValidate();
    // Unlinked, the mask is back on its own values: the new offset, and the tiling of 1 that was
    // never changed.
    EXPECT_EQ(m->secondaryTiling(), (eng::TextureTiling{{0.1f, 0.2f}, {1, 1}}));

    ext.setMask(nullptr);
    EXPECT_FALSE(m->isKeywordEnabled("SECONDARY_TEXTURE"));
    EXPECT_EQ(m->secondaryTexture(), nullptr);
}

TEST_F(Extended, ABlackMaskInsideTheSpriteMakesItsSilhouette) {
    auto& ext = make(testSprite("srx_body", 32, 32, {200, 100, 50, 255}));
    // A plain white mask leaves the result to the mask colour alone, with the body giving only the
    // shape.
    ext.setMask(&eng::SpriteLibrary::shared().white());
    ext.setMaskColor({0.1f, 0.1f, 0.15f, 1});
    ext.setFusionMode(eng::FusionMode::BInA);
    const eng::Sprite& body = eng::SpriteLibrary::shared().get("srx_body");
    const eng::Rgba8 p = ext.material()->textureFor(body).image().at(16, 16);
    // The mask's red of 0.1 is about 25 of 255, while the body's own is 200, so a value under 40
    // shows that the body's colour is gone; full alpha shows that its shape is kept.
    EXPECT_LT(p.r, 40);
    EXPECT_EQ(p.a, 255);
}

TEST_F(Extended, ClonesGetMaterialsOfTheirOwnAndOwnedOnesGoWithTheirObject) {
    const eng::Sprite& body = testSprite("srx_body", 32, 32, {200, 100, 50, 255});
    auto& original = make(body);
    eng::World& w = tw.world();
    // A copy must not keep pointing at the original's material, or a change to one figure would
    // show on the others.
    eng::SceneObject& a = w.instantiate(original.sceneObject());
    eng::SceneObject& b = w.instantiate(original.sceneObject());
    auto matA = a.getComponent<SpriteRendererExtended>()->material();
    auto matB = b.getComponent<SpriteRendererExtended>()->material();
    ASSERT_TRUE(matA && matB);
    EXPECT_NE(matA, original.material());
    EXPECT_NE(matA, matB);
    EXPECT_EQ(matA->name(), "Sprite-Extended");

    // A material shared by hand stays shared and outlives one of its users.
    auto shared = eng::SpriteMaterial::create(eng::SpriteMaterial::kShaderName);
    eng::SceneObject& c = w.create("c");
    // Kept inactive until the material is assigned, so that the set-up finds it there and takes it
    // over instead of making one.
    c.setActive(false);
    c.addComponent<eng::SpriteRenderer>().setSprite(&body);
    c.getComponent<eng::SpriteRenderer>()->setMaterial(shared);
    c.addComponent<SpriteRendererExtended>();
    c.setActive(true);
    EXPECT_EQ(c.getComponent<SpriteRendererExtended>()->material(), shared);
    EXPECT_FALSE(c.getComponent<SpriteRendererExtended>()->ownsMaterial());

    std::weak_ptr<eng::SpriteMaterial> ownedA = matA;
    std::weak_ptr<eng::SpriteMaterial> sharedRef = shared;
    // The test's own references have to go first; while they are held, the weak pointers below
    // cannot expire.
    matA.reset();
    shared.reset();
    w.destroy(a);
    w.destroy(c);
    // The destroyed objects are given a frame to be really gone before the pointers are checked.
    tw.frame();
    EXPECT_TRUE(ownedA.expired());
    EXPECT_TRUE(sharedRef.expired());  // its last holder went with c
    EXPECT_TRUE(matB);
}

TEST_F(Extended, DrivesAnInterfaceImageAndReportsAMissingRenderer) {
    // The image below looks its sprite up by name, so it is registered here in case this test runs
    // alone.
    testSprite("srx_body", 32, 32, {200, 100, 50, 255});
    eng::SceneObject& o = tw.world().create("ui figure");
    o.setActive(false);
    auto& image = o.addComponent<eng::ui::Image>();
    image.setSprite("srx_body");
    auto& ext = o.addComponent<SpriteRendererExtended>();
    o.setActive(true);
    ASSERT_TRUE(image.material());
    // The image and the component hold the same material, so a change made through one shows in
    // the other.
    EXPECT_EQ(ext.material(), image.material());

    eng::SceneObject& bare = tw.world().create("bare");
    auto& none = bare.addComponent<SpriteRendererExtended>();
    EXPECT_FALSE(none.material());
    // The capture starts after the component was added, so the message found comes from
    // setMaterial, which has no renderer to give the material to.
    eng::LogCapture log;
    none.setMaterial(eng::SpriteMaterial::create(eng::SpriteMaterial::kShaderName));
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "No renderer shared material"));
}

// The negative number shows that the sign is kept and no spaces are put in.
TEST(PixelText, ReadsAsBracketedPair) { EXPECT_EQ((Pixel{64, -3}).ToString(), "[64:-3]"); }

}  // namespace
}  // namespace rs::testing
