/*
 * Places a Background tile at a chosen height, steps the world a few frames and counts what it
 * raises. Two notices are told apart: one held by the tile itself, raised once on entering, and
 * one shared by the whole class, raised in each frame that the tile is far enough down.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/testing/test_world.h"
#include "map/background.h"

namespace rs {
namespace {

struct TileAt {
    float y;
    bool disappearing;  // raises the shared notice this frame
    bool entering;      // a transition tile announces itself (once)
};

TEST(Background, BelowTheLineTilesAnnounceThemselvesAndTransitionsEnterOnce) {
    // The heights close in on both limits: 5.01 is too high to enter and 5 is not, while the
    // shared notice starts somewhere between -21.9 and -22.1.
    const TileAt cases[] = {{12, false, false}, {5.01f, false, false}, {5, false, true}, {0, false, true},
                            {-21.9f, false, true}, {-22.1f, true, true}};
    for (const TileAt& c : cases) {
        SCOPED_TRACE(c.y);
        eng::testing::TestWorld tw;
        Background& tile = tw.world().create("Tile").addComponent<Background>();
        tile.isTransition = true;
        tile.transform().setPosition({0, c.y, 0});
        int entered = 0, gone = 0;
        tile.onTransitionEnter += [&] { ++entered; };
        const auto id = Background::onBackgroundDisapear.add([&](Background& b) {
            EXPECT_EQ(&b, &tile);
            ++gone;
        });
        tw.frames(3);
        // The shared list outlives this pass, and the handler refers to locals of the loop body,
        // so it must go before they do.
        Background::onBackgroundDisapear.remove(id);
        EXPECT_EQ(gone, c.disappearing ? 3 : 0) << "every frame while below";
        EXPECT_EQ(entered, c.entering ? 1 : 0);
        EXPECT_EQ(tile.onTransitionEnter.empty(), c.entering) << "cleared once raised";
    }
}

TEST(Background, OrdinaryTilesNeverRaiseTheTransitionNotice) {
    eng::testing::TestWorld tw;
    Background& tile = tw.world().create("Tile").addComponent<Background>();
    tile.transform().setPosition({0, -3, 0});
    int entered = 0;
    tile.onTransitionEnter += [&] { ++entered; };
    tw.frames(2);
    EXPECT_EQ(entered, 0);
    EXPECT_EQ(tile.size, 15);
}

}  // namespace
}  // namespace rs
