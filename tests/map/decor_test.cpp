/*
 * Checks the random dressing of map pieces: whether a piece is kept, where it stands and which
 * sprite it shows. The fixture makes a switched-off piece with a known position and sprite, a test
 * sets up a randomizer on it, and switching it on and running one frame makes the roll. Outcomes
 * of chance are judged over many pieces, by bounds or by the set of sprites seen. The last test
 * builds a tile from layer data and checks the randomizers wired into it and into a copy.
 */
#include <cmath>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/services/random.h"
#include "engine/testing/test_world.h"
#include "map/background.h"
#include "map/environement_randomizer.h"
#include "map/random_sprite.h"
#include "map/sprite_randomizer.h"
#include "map/tile_template.h"

namespace rs {
namespace {

struct PresenceCase {
    float chance;
    int kept;  // of the draws 0..99
};

TEST(DecorPresence, KeepsThePieceUnlessTheChanceIsBelowTheDraw) {
    // A draw n is kept when n <= chance: 50 keeps 0..50, which is 51 draws, 49.5 keeps 0..49,
    // which is 50, and -1 keeps none.
    const PresenceCase cases[] = {{50, 51}, {0, 1}, {99, 100}, {100, 100}, {-1, 0}, {49.5f, 50}};
    for (const PresenceCase& c : cases) {
        int kept = 0;
        for (int n = 0; n < 100; ++n) kept += presenceKeeps(n, c.chance);
        EXPECT_EQ(kept, c.kept) << "chance " << c.chance;
    }
}

TEST(DecorPresence, DrawsCoverZeroToNinetyNine) {
    eng::Random r(5);
    // A chance of 0 keeps only the draw 0, so about one roll in a hundred.
    int kept = 0;
    for (int i = 0; i < 20000; ++i) kept += rollPresence(r, 0);
    // 20000 rolls at one in a hundred give about 200; the bounds leave wide room for the spread of
    // chance.
    EXPECT_GT(kept, 120);
    EXPECT_LT(kept, 290);
}

// Sprites standing for art, compared by address only.
struct FakeSprites {
    eng::Sprite a, b, c, base;
    // Points into this object, so the list is good only while the fixture lives. base is left out,
    // which lets a test tell a picked sprite from an untouched one.
    std::vector<const eng::Sprite*> list() const { return {&a, &b, &c}; }
};

struct Decor : ::testing::Test {
    eng::testing::TestWorld tw;
    FakeSprites sprites;
    eng::SceneObject& piece(const char* name = "Piece") {
        eng::SceneObject& o = tw.world().create(name);
        // Kept off until the test has set its randomizer's fields; a roll made earlier would use
        // the defaults.
        o.setActive(false);
        o.transform().setLocalPosition({2, 3, 0.5f});
        o.addComponent<eng::SpriteRenderer>().setSprite(&sprites.base);
        return o;
    }
    const eng::Sprite* spriteOf(eng::SceneObject& o) { return o.getComponent<eng::SpriteRenderer>()->sprite(); }
};

TEST_F(Decor, EnvironementRandomizerDoesNothingWithoutSpriteSwap) {
    eng::SceneObject& o = piece();
    auto& e = o.addComponent<EnvironementRandomizer>();
    e.randomizePosition = true;
    e.radius = 2;
    e.randomizePresence = true;
    e.presenceChance = -1;  // would always hide
    e.randomizeSprite = true;
    e.sprites = sprites.list();
    o.setActive(true);
    tw.frame();
    // The roll counts as made even though spriteSwap is off and the other settings were ignored.
    EXPECT_TRUE(e.rolled());
    EXPECT_TRUE(o.activeSelf());
    EXPECT_EQ(o.transform().localPosition(), (eng::Vec3{2, 3, 0.5f}));
    EXPECT_EQ(spriteOf(o), &sprites.base);
}

TEST_F(Decor, EnvironementRandomizerShiftsWithinItsRadiusAndPicksFromItsSprites) {
    std::set<const eng::Sprite*> picked;
    float farthest = 0;
    for (int i = 0; i < 200; ++i) {
        eng::SceneObject& o = piece();
        auto& e = o.addComponent<EnvironementRandomizer>();
        e.spriteSwap = true;
        e.randomizePosition = true;
        e.radius = 0.75f;
        e.randomizeSprite = true;
        e.sprites = sprites.list();
        o.setActive(true);
        tw.frame();
        const eng::Vec3 p = o.transform().localPosition();
        // Measured from the authored spot (2, 3), so it is the length of the random shift.
        const float d = std::hypot(p.x - 2, p.y - 3);
        EXPECT_LE(d, 0.75f + 1e-5f);
        EXPECT_EQ(p.z, 0.5f) << "depth is left alone";
        farthest = std::max(farthest, d);
        picked.insert(spriteOf(o));
    }
    EXPECT_GT(farthest, 0.6f);
    // Equal sets mean that each of the three came up and that base was replaced in every piece.
    EXPECT_EQ(picked, (std::set<const eng::Sprite*>{&sprites.a, &sprites.b, &sprites.c}));
}

TEST_F(Decor, ALeftOutPieceShowsItsAlternativeAndOnlyThen) {
    int hidden = 0;
    for (int i = 0; i < 200; ++i) {
        eng::SceneObject& o = piece();
        eng::SceneObject& alt = tw.world().create("Alt");
        auto& e = o.addComponent<EnvironementRandomizer>();
        e.spriteSwap = true;
        e.randomizePresence = true;
        e.presenceChance = 50;
        e.other = &alt;
        o.setActive(true);
        tw.frame();
        // The test never switches alt off, so a kept piece must have done it.
        EXPECT_NE(o.activeSelf(), alt.activeSelf());
        hidden += !o.activeSelf();
    }
    // A chance of 50 leaves out 49 of 100 draws, so about 98 of 200 pieces are hidden.
    EXPECT_GT(hidden, 70);
    EXPECT_LT(hidden, 130);
}

TEST_F(Decor, SpriteRandomizerLeavesOutAndSwapsButNeverMoves) {
    int hidden = 0;
    std::set<const eng::Sprite*> picked;
    for (int i = 0; i < 200; ++i) {
        eng::SceneObject& o = piece();
        auto& s = o.addComponent<SpriteRandomizer>();
        s.randomizePresence = true;
        s.presenceChance = 24;  // kept for n = 0..24
        s.randomizeSprite = true;
        s.sprites = {&sprites.a, &sprites.b};
        o.setActive(true);
        tw.frame();
        EXPECT_EQ(o.transform().localPosition(), (eng::Vec3{2, 3, 0.5f}));
        hidden += !o.activeSelf();
        // Hidden pieces are recorded too. As base is missing from the final set, a piece gets its
        // new sprite even when it is left out.
        picked.insert(spriteOf(o));
    }
    EXPECT_GT(hidden, 130);
    EXPECT_LT(hidden, 170);
    EXPECT_EQ(picked, (std::set<const eng::Sprite*>{&sprites.a, &sprites.b}));
}

TEST_F(Decor, RandomSpriteKeepsItsSpriteWithAnEmptyList) {
    eng::SceneObject& empty = piece();
    empty.addComponent<RandomSprite>();
    eng::SceneObject& full = piece();
    // With one sprite to choose from, the pick is certain.
    full.addComponent<RandomSprite>().sprites = {&sprites.c};
    empty.setActive(true);
    full.setActive(true);
    tw.frame();
    EXPECT_EQ(spriteOf(empty), &sprites.base);
    EXPECT_EQ(spriteOf(full), &sprites.c);
}

TEST_F(Decor, RerollRestoresTheAuthoredPieceBeforeRollingAgain) {
    eng::SceneObject& o = piece();
    eng::SceneObject& alt = tw.world().create("Alt");
    auto& e = o.addComponent<EnvironementRandomizer>();
    e.spriteSwap = true;
    e.randomizePosition = true;
    e.radius = 1;
    e.randomizePresence = true;
    e.presenceChance = 50;
    e.other = &alt;
    o.setActive(true);
    tw.frame();
    for (int i = 0; i < 100; ++i) {
        // Each call must start again from (2, 3): a hundred shifts added one to another would soon
        // wander past the radius of 1.
        e.Reroll();
        const eng::Vec3 p = o.transform().localPosition();
        EXPECT_LE(std::hypot(p.x - 2, p.y - 3), 1 + 1e-5f) << "offsets never pile up";
        EXPECT_NE(o.activeSelf(), alt.activeSelf());
    }
}

TEST_F(Decor, AnAuthoredTileBuildsItsLayersAndRandomisers) {
    TileTemplate d;
    d.kind = TileTemplate::Kind::Tile;
    d.size = 12;
    DecorLayer ground;
    ground.scale = {10, 10};
    ground.order = -10;
    DecorLayer tree;
    tree.at = {1.5f, -2};
    tree.order = 5;
    tree.randomizer = DecorLayer::Randomizer::Environment;
    tree.radius = 0.5f;
    tree.presenceChance = 70;
    // An index into d.layers: 2 is the bush, which becomes the tree's alternative.
    tree.other = 2;
    DecorLayer bush;
    bush.randomizer = DecorLayer::Randomizer::RandomSprite;
    d.layers = {ground, tree, bush};
    // The builder holds d by reference and may run as late as the get below, so d has to be
    // complete by then and stay alive.
    tw.world().templates().registerBuilder("tile", [&d](eng::SceneObject& root, const eng::Json&) {
        buildTileTemplate(root, d);
    });
    eng::SceneObject* t = tw.world().templates().get("tile");
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->getComponent<Background>(), nullptr);
    EXPECT_EQ(t->getComponent<Background>()->size, 12);
    ASSERT_EQ(t->transform().childCount(), 3);
    eng::SceneObject& g = t->transform().child(0).sceneObject();
    EXPECT_EQ(g.transform().localScale(), (eng::Vec3{10, 10, 1}));
    EXPECT_EQ(g.getComponent<eng::SpriteRenderer>()->sortingOrder(), -10);
    eng::SceneObject& treeObject = t->transform().child(1).sceneObject();
    EXPECT_EQ(treeObject.transform().localPosition(), (eng::Vec3{1.5f, -2, 0}));
    auto* env = treeObject.getComponent<EnvironementRandomizer>();
    ASSERT_NE(env, nullptr);
    EXPECT_TRUE(env->spriteSwap && env->randomizePosition && env->randomizePresence);
    EXPECT_EQ(env->other.get(), &t->transform().child(2).sceneObject());
    EXPECT_NE(t->transform().child(2).sceneObject().getComponent<RandomSprite>(), nullptr);

    // A copy's alternative is the copy's own piece.
    eng::SceneObject& copy = tw.world().instantiate(*t);
    auto* copied = copy.transform().child(1).sceneObject().getComponent<EnvironementRandomizer>();
    EXPECT_EQ(copied->other.get(), &copy.transform().child(2).sceneObject());
}

}  // namespace
}  // namespace rs
