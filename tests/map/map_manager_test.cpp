/*
 * Runs the scrolling map in a simulated world and checks the stack of ground tiles in
 * map->backgrounds, which is ordered from the lowest tile to the highest. Each test calls build,
 * then steps time and looks at the stack: it must cover the view, reuse tiles that scrolled out,
 * and put a transition tile between two biomes. Others check that the ground and the objects bound
 * to it share one speed, and that stopping and resuming ease that speed. A biome changes when a
 * test sets level->Value and calls UpdateCurrentBiome.
 */
#include <cmath>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/services/log.h"
#include "engine/tween/ease.h"
#include "map/biome.h"
#include "tests/map/map_test_support.h"

namespace rs::testing {
namespace {

using Map = MapFixture;

TEST_F(Map, FillsTheViewWithAContiguousStackAndKeepsItFilledWhileScrolling) {
    build();
    const float viewTop = kHalfView, viewBottom = -kHalfView, pad = map->backgroundFillPadding;
    // Thirty seconds at 3 units each is 90 units, or six tiles of 15, so the bottom is trimmed and
    // the top refilled several times.
    for (int second = 0; second <= 30; ++second) {
        SCOPED_TRACE(second);
        ASSERT_FALSE(map->backgrounds.empty());
        EXPECT_GE(topEdge(), viewTop + pad);
        // The lowest tile leaves once its top edge passes the bottom of the view minus the padding.
        const Background* low = map->backgrounds.front().get();
        EXPECT_GE(low->transform().position().y + low->size * 0.5f, viewBottom - pad - 0.1f);
        EXPECT_LE(bottomEdge(), viewBottom);
        const auto t = tiles();
        for (size_t i = 1; i < t.size(); ++i)
            EXPECT_NEAR(t[i]->transform().position().y - t[i - 1]->transform().position().y, 15.0f, 1e-3f);
        for (const Background* b : t) EXPECT_EQ(b->transform().position().x, 0.0f);
        tw.advance(1);
    }
}

TEST_F(Map, ScrolledOutTilesAreReusedNotRebuilt) {
    build();
    std::set<const Background*> seen;
    for (int i = 0; i < 60 * 60; ++i) {  // a minute: twelve tiles' worth of ground
        for (const Background* b : tiles()) seen.insert(b);
        tw.frame();
    }
    const size_t live = map->backgrounds.size();
    // Without reuse, a minute of scrolling would show about twelve new addresses beyond the live
    // ones.
    EXPECT_LE(seen.size(), live + 4) << "a handful of copies serve the whole minute";
    EXPECT_GT(map->pooledTileCount(), 0);
    std::set<const Background*> liveTiles;
    for (const auto& ref : map->backgrounds) {
        EXPECT_TRUE(ref->sceneObject().activeInHierarchy());
        liveTiles.insert(ref.get());
    }
    std::vector<Background*> all;
    // true takes in switched-off objects; the waiting tiles would be missed without it.
    tw.world().findAll(all, true);
    int waiting = 0;
    for (const Background* b : all)
        if (!liveTiles.count(b)) {
            ++waiting;
            EXPECT_FALSE(b->sceneObject().activeSelf()) << "a waiting tile is switched off";
        }
    EXPECT_EQ(waiting, map->pooledTileCount());
}

TEST_F(Map, GroundAndMapBoundObjectsMoveDownAtTheScrollSpeed) {
    build();
    eng::SceneObject& onGround = tw.world().create("Crate", parents->movableEntities);
    onGround.transform().setLocalPosition({1.5f, 4, 0.25f});
    // Shares the crate's parent but is switched off, and so is passed over by the scrolling.
    eng::SceneObject& asleep = tw.world().create("Asleep", parents->movableEntities);
    asleep.transform().setLocalPosition({0, 4, 0});
    asleep.setActive(false);
    eng::SceneObject& elsewhere = tw.world().create("Loose");
    elsewhere.transform().setPosition({0, 4, 0});
    Background* tile = map->backgrounds.front().get();
    const float tileY = tile->transform().position().y;

    EXPECT_FLOAT_EQ(map->GetScrollSpeed(), 3);
    tw.frames(30);
    // 3 units a second for 30 frames of 1/60 second is 1.5, so the crate goes from 4 to 2.5.
    const float moved = 3 * 30 * kFrame;
    EXPECT_NEAR(onGround.transform().localPosition().y, 4 - moved, 1e-4f);
    EXPECT_EQ(onGround.transform().localPosition().x, 1.5f);
    EXPECT_EQ(onGround.transform().localPosition().z, 0.25f);
    EXPECT_EQ(asleep.transform().localPosition().y, 4);
    EXPECT_EQ(elsewhere.transform().position().y, 4);
    EXPECT_NEAR(tile->transform().position().y, tileY - moved, 1e-4f);
}

TEST_F(Map, SlowMotionScrollsByScaledTime) {
    build();
    eng::SceneObject& crate = tw.world().create("Crate", parents->movableEntities);
    tw.world().setTimeScale(0.1f);
    tw.frames(60);
    // 60 frames are one second, or 0.1 when scaled: 3 * 0.1 = 0.3 units down from the parent's
    // origin.
    EXPECT_NEAR(crate.transform().localPosition().y, -0.3f, 1e-4f);
}

TEST_F(Map, StopGlidesToAHaltAndResumeRunsBackUpOverASecond) {
    build();
    map->Stop();
    EXPECT_TRUE(map->isStopped);
    tw.advance(0.5f);
    // OutSine at one half is sin(pi / 4), about 0.707, so roughly 0.293 of the speed is left; the
    // early part of the glide slows the most.
    const float half = 1 - eng::evaluateEase(eng::Ease::OutSine, 0.5f);
    EXPECT_NEAR(map->scrollingSpeedMul, half, 0.02f);
    // This makes 1.1 seconds in total, past the end of the one-second glide, so the multiplier is
    // exactly 0 and not merely close to it.
    tw.advance(0.6f);
    EXPECT_EQ(map->scrollingSpeedMul, 0);
    EXPECT_EQ(map->GetScrollSpeed(), 0);
    const float y = map->backgrounds.front()->transform().position().y;
    tw.frames(10);
    EXPECT_EQ(map->backgrounds.front()->transform().position().y, y) << "a stopped ground stays put";

    map->Resume();
    EXPECT_FALSE(map->isStopped);
    tw.advance(0.5f);
    EXPECT_NEAR(map->scrollingSpeedMul, eng::evaluateEase(eng::Ease::OutSine, 0.5f), 0.02f);
    tw.advance(0.6f);
    EXPECT_EQ(map->scrollingSpeedMul, 1);
}

TEST_F(Map, StopAndResumeIgnoreRepeatsAndTheLatestWinsMidGlide) {
    build();
    map->Resume();  // not stopped: nothing
    tw.advance(0.5f);
    EXPECT_EQ(map->scrollingSpeedMul, 1);

    map->Stop();
    tw.advance(0.5f);
    const float mid = map->scrollingSpeedMul;
    map->Stop();  // already stopped: the glide goes on from where it is
    // One frame is enough: a glide begun anew from full speed would now be above mid.
    tw.frame();
    EXPECT_LT(map->scrollingSpeedMul, mid);

    map->Resume();  // half-way down: run back up, and nothing pulls it down again
    // Longer than what was left of the stop glide, which would have dragged the speed to 0 had it
    // kept running.
    tw.advance(1.2f);
    EXPECT_EQ(map->scrollingSpeedMul, 1);
    EXPECT_FALSE(map->isStopped);
}

TEST_F(Map, ABiomeChangePutsOneTransitionTileBetweenTheTwoLandscapes) {
    build();
    EXPECT_EQ(map->currentBiome->name(), "biomeA");
    const size_t before = map->backgrounds.size();

    level->Value = 2;  // same biome
    EXPECT_FALSE(map->UpdateCurrentBiome(false));
    level->Value = 3;
    EXPECT_TRUE(map->UpdateCurrentBiome(false));
    EXPECT_EQ(map->currentBiome->name(), "biomeB");
    EXPECT_FALSE(map->UpdateCurrentBiome(false)) << "asking again changes nothing";

    // 36 units of scrolling, more than two tiles, give time for the transition to be laid.
    tw.advance(12);
    std::vector<std::string> names;
    for (const Background* b : tiles()) names.push_back(sourceName(*b));
    auto at = std::find(names.begin(), names.end(), "Transition_biomeA_biomeB");
    ASSERT_NE(at, names.end());
    EXPECT_EQ(std::count(names.begin(), names.end(), "Transition_biomeA_biomeB"), 1);
    for (auto it = names.begin(); it != at; ++it) EXPECT_EQ(it->substr(0, 5), "tileA");
    for (auto it = at + 1; it != names.end(); ++it) EXPECT_EQ(*it, "tileB1");
    EXPECT_GT(before, 0u);

    // tiles() runs in the order of map->backgrounds, so the position among the names is also the
    // index there.
    const Background* transition = map->backgrounds[size_t(at - names.begin())].get();
    EXPECT_TRUE(transition->isTransition);
    EXPECT_EQ(transition->size, 15);
    EXPECT_EQ(transition->sceneObject().parentObject(), map->backgroundParent.get());
    std::vector<std::string> pieces;
    for (eng::Transform* c : transition->transform().children()) pieces.push_back(c->sceneObject().name());
    EXPECT_EQ(pieces, (std::vector<std::string>{"fromA", "toB"}));
}

TEST_F(Map, TwoChangesBeforeTheTransitionIsBuiltGiveOneTransitionFromTheLastTileBiome) {
    build();
    level->Value = 3;
    ASSERT_TRUE(map->UpdateCurrentBiome(false));
    // biomeB is current for a moment but no tile of it was laid, so the transition starts from
    // biomeA, the biome of the last tile.
    level->Value = 4;
    ASSERT_TRUE(map->UpdateCurrentBiome(false));
    tw.advance(12);
    int transitions = 0;
    for (const Background* b : tiles())
        if (b->isTransition) {
            ++transitions;
            EXPECT_EQ(b->sceneObject().name(), "Transition_biomeA_biomeC");
        }
    EXPECT_EQ(transitions, 1);
    EXPECT_EQ(sourceName(*map->backgrounds.back()).substr(0, 5), "tileC");
}

TEST_F(Map, TransitionTilesLeaveForGoodWhileBiomeTilesAreKept) {
    build();
    level->Value = 3;
    map->UpdateCurrentBiome(false);
    tw.advance(40);
    for (const Background* b : tiles()) EXPECT_FALSE(b->isTransition);
    // Searching switched-off objects as well shows that the transition is gone from the world and
    // not waiting in the pool.
    EXPECT_EQ(tw.world().findByName("Transition_biomeA_biomeB", true), nullptr);
}

TEST_F(Map, ATallViewHoldsAtMostTwentyTiles) {
    build(400);
    // Twenty tiles of 15 units reach 300 units, too few for this view.
    EXPECT_EQ(map->backgrounds.size(), size_t(CMapManager::kMaxTiles));
    EXPECT_LT(topEdge(), 400.0f) << "the cap wins over covering the view";
    tw.advance(1);
    EXPECT_LE(map->backgrounds.size(), size_t(CMapManager::kMaxTiles));
}

struct ChoiceCase {
    const char* level;  // a level of the biome under test
    int levelNumber;
    std::set<std::string> drawn;
};

TEST_F(Map, SingleTilesAreDrawnFromAllButTheLastTemplate) {
    // biomeA: three templates, the third never drawn; biomeB: its only one; biomeC: only the first of two.
    const ChoiceCase cases[] = {{"levelA", 1, {"tileA1", "tileA2"}}, {"levelB", 3, {"tileB1"}}, {"levelC", 4, {"tileC1"}}};
    build();
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.level);
        level->Value = c.levelNumber;
        map->UpdateCurrentBiome(true);
        std::set<std::string> drawn;
        // Two minutes are 360 units, about 24 new tiles, enough for each template that can be
        // drawn to turn up.
        for (int i = 0; i < 60 * 120; ++i) {
            tw.frame();
            const Background* top = map->backgrounds.back().get();
            // Index 5 of "levelA" is its letter, giving "tileA". The match leaves out tiles of the
            // former biome that are still on top.
            if (!top->isTransition && top->source && top->source->name().substr(0, 5) == std::string("tile") + c.level[5])
                drawn.insert(top->source->name());
        }
        EXPECT_EQ(drawn, c.drawn);
    }
}

TEST_F(Map, AMissingTileTemplateIsReportedOnceAndNothingIsFilled) {
    biomes["biomeBroken"] = {{"backgrounds", {"noSuchTile"}}};
    levels.push_back({"levelBroken", 5, "biomeBroken"});
    build();
    eng::LogCapture log;
    level->Value = 5;
    ASSERT_TRUE(map->UpdateCurrentBiome(true));
    tw.advance(20);  // the transition is built; then no tiles are available
    for (const Background* b : tiles()) EXPECT_NE(sourceName(*b), "noSuchTile");
    size_t missing = 0;
    // Counts the lines that name the template: repeated attempts during the 20 seconds must still
    // add up to one.
    for (const eng::LogLine& l : log.lines()) missing += l.text.find("noSuchTile") != std::string::npos;
    EXPECT_EQ(missing, 1u);
}

}  // namespace
}  // namespace rs::testing
