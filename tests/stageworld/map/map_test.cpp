// The ground: three tiles moving down, recycled to the top, a transition
// tile slipped in when the stage's biome changes and announced when it comes
// into view; the camera's follow.
#include <gtest/gtest.h>

#include <set>

#include "engine/render/camera.h"
#include "stageworld/map/background.h"
#include "stageworld/map/biome.h"
#include "stageworld/map/map_manager.h"
#include "stageworld/map/player_camera.h"
#include "tests/stageworld/stage_test_support.h"

namespace sw::testing {
namespace {

// A map over three biomes, with a listener that records each announced biome name. Tests change
// the stage level, run frames and read the tiles through tiles().
struct MapFixture : StageFixture {
    MapManager* map = nullptr;
    std::vector<std::string> announced;
    uint32_t announceId = 0;

    MapFixture() {
        for (const char* n : {"a0", "a1", "b0", "aFrom", "bTo"}) {
            std::string name = n;
            addTemplate(name, [name](eng::SceneObject& root) {
                // Two-character names (a0, a1, b0) are whole tiles and get a Background; aFrom and
                // bTo are the halves of a transition and get none, so tiles() never takes them for
                // tiles.
                if (name.size() == 2) root.addComponent<Background>();
                root.setName(name);
            });
        }
        // A has two backgrounds, so recycling can show both; C shares b0 with B and names no
        // transition pieces.
        content->stageTable.read(eng::parseJson(R"({"biomes": [
            {"name": "A", "biomeId": 1, "backgrounds": ["a0", "a1"], "transitionFrom": "aFrom", "transitionTo": "aTo"},
            {"name": "B", "biomeId": 2, "backgrounds": ["b0"], "transitionFrom": "bFrom", "transitionTo": "bTo"},
            {"name": "C", "biomeId": 3, "backgrounds": ["b0"]}],
            "stages": [{"biome": "A"}, {"biome": "B"}, {"biome": "C"}]})").value());
        content->stageTable.setLevel(0);
        buildShell();
        map = &world().create("Map").addComponent<MapManager>();
        tw.frame();
        // The id is kept because the listener captures this fixture and has to be taken off again.
        announceId = MapManager::onBiomeChanged().add([this](const Biome& b) { announced.push_back(b.name); });
    }
    // The event is reached through a static call and does not belong to the fixture, so a listener
    // left on it would call into a destroyed object in a later test.
    ~MapFixture() override { MapManager::onBiomeChanged().remove(announceId); }

    // Empty references and anything that is not a Background are skipped, so the result can be
    // shorter than the map's own list.
    std::vector<Background*> tiles() {
        std::vector<Background*> out;
        for (auto& r : map->backgrounds())
            if (auto* b = dynamic_cast<Background*>(r.get())) out.push_back(b);
        return out;
    }
};

TEST_F(MapFixture, ThreeTilesMoveDownAndAreRecycledToTheTop) {
    ASSERT_EQ(tiles().size(), 3u);
    const float y0 = tiles()[0]->transform().position().y;
    // At 3 units a second, a frame of 1/60 s moves a tile 0.05, just inside the tolerance.
    EXPECT_NEAR(y0, 0, 0.06f);  // one frame has gone by
    // The list starts in order from the bottom up, so the third tile is two spacings above the
    // first.
    EXPECT_FLOAT_EQ(tiles()[2]->transform().position().y - y0, 2 * map->m_distBetweenBackgrounds);
    tw.advance(1);
    EXPECT_NEAR(tiles()[0]->transform().position().y - y0, -3, 0.01f);  // 3 units a second
    std::set<std::string> used;
    for (int i = 0; i < 60 * 60; ++i) {
        tw.frame();
        // Checked on every frame, because a tile made without an old one being given up would show
        // here even if the count were right again at the end.
        ASSERT_LE(tiles().size(), 3u);
        for (Background* b : tiles()) used.insert(b->sceneObject().name());
    }
    EXPECT_EQ(tiles().size(), 3u);
    EXPECT_EQ(used, (std::set<std::string>{"a0", "a1"}));  // both of the biome's tiles
    // More than ten placements from at most six tiles made can only come from reuse.
    EXPECT_GT(map->tilesPlaced(), 10);
    EXPECT_LE(map->tilesMade(), 6);  // tiles out of view are used again
    // They stay a tile apart.
    std::vector<float> ys;
    for (Background* b : tiles()) ys.push_back(b->transform().position().y);
    // Sorting by height keeps the spacing check independent of the order in which the list holds
    // recycled tiles.
    std::sort(ys.begin(), ys.end());
    EXPECT_NEAR(ys[1] - ys[0], map->m_distBetweenBackgrounds, 0.01f);
}

// The level change switches the current biome and leaves a transition pending at once, but the
// announcement waits until the transition tile has come down to its entry height.
TEST_F(MapFixture, AStageChangeSlipsInOneTransitionAndAnnouncesTheBiomeWhenItComesIntoView) {
    content->stageTable.setLevel(1);
    EXPECT_TRUE(map->transitionPending());
    EXPECT_EQ(map->currentBiome()->name, "B");
    EXPECT_TRUE(announced.empty());
    Background* transition = nullptr;
    // Stops on the frame of the announcement, so the height checked below is the one at that
    // moment; the frame limit ends the loop if nothing is announced.
    for (int i = 0; i < 60 * 30 && announced.empty(); ++i) {
        tw.frame();
        for (Background* b : tiles())
            if (b->isTransition) transition = b;
    }
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->sceneObject().name(), "Transition_A_B");
    EXPECT_EQ(announced, (std::vector<std::string>{"B"}));
    EXPECT_LE(transition->transform().position().y, Background::kTransitionEnterY);
    // Its halves: the old biome's way out and the new one's way in.
    std::set<std::string> parts;
    for (eng::Transform* c : transition->transform().children()) parts.insert(c->sceneObject().name());
    EXPECT_EQ(parts, (std::set<std::string>{"aFrom", "bTo"}));
    // Later tiles are of the new biome.
    for (int i = 0; i < 60 * 20; ++i) tw.frame();
    // Twenty more seconds at 3 units a second scroll 60 units, to carry the old biome's tiles out.
    // A transition tile still in the list is skipped, as its name is not a background's.
    for (Background* b : tiles())
        if (!b->isTransition) {
            EXPECT_EQ(b->sceneObject().name(), "b0");
        }
    // Still one entry, so later recycling does not announce the same biome again.
    EXPECT_EQ(announced.size(), 1u);
}

// No frame runs between the two changes, so no tile of B is ever placed. The transition still
// leads from B, the biome before the latest change, and B itself is never announced.
TEST_F(MapFixture, TwoChangesBeforeARecyclePlaceOneTransitionFromTheLatestBiome) {
    content->stageTable.setLevel(1);
    content->stageTable.setLevel(2);
    int transitions = 0;
    std::string name;
    for (int i = 0; i < 60 * 30 && announced.empty(); ++i) {
        tw.frame();
        // Reset each frame, so the final value counts the transition tiles present together on the
        // last frame, not a sum over frames.
        transitions = 0;
        for (Background* b : tiles())
            if (b->isTransition) {
                ++transitions;
                name = b->sceneObject().name();
            }
    }
    EXPECT_EQ(transitions, 1);
    EXPECT_EQ(name, "Transition_B_C");
    EXPECT_EQ(announced, (std::vector<std::string>{"C"}));
}

// A quarter of a second in, the factor lies strictly between 1 and 2; at 0.55 s the tween is over
// and it is exactly 2.
TEST_F(MapFixture, TheSpeedFactorIsTweenedOverHalfASecond) {
    map->SetSpeedMultiplier(2);
    tw.advance(0.25f);
    EXPECT_GT(map->speedMultiplier(), 1);
    EXPECT_LT(map->speedMultiplier(), 2);
    tw.advance(0.3f);
    EXPECT_FLOAT_EQ(map->speedMultiplier(), 2);
}

TEST(PlayerCameraFollow, TheRigHeadsPastTheDeadZoneUpToTheFieldsEdge) {
    eng::testing::TestWorld tw;
    tw.world().input().setScreenSize({540, 960});
    eng::SceneObject& rig = tw.world().create("Rig");
    PlayerCamera& follow = rig.addComponent<PlayerCamera>();
    eng::SceneObject& cam = tw.world().create("Cam", &rig.transform());
    eng::Camera& camera = cam.addComponent<eng::Camera>();
    camera.setOrthographicSize(5);
    follow.m_camera = &camera;
    tw.frame();
    // The view's half width is its orthographic size times the aspect, 540 / 960 = 0.5625, so
    // 2.8125. A field reaching 5 to each side leaves 5 - 2.8125 = 2.1875 for the rig to move.
    const float edge = 5 - 0.5625f * 5;
    EXPECT_NEAR(follow.maxOffset(), edge, 1e-4f);
    struct Case { float x, target; };
    // The target stays 0 up to 1.5 and then rises evenly to the edge at 3: 2.25 is halfway, giving
    // 1.09375. Past 3 it is held at the edge, and the left side mirrors the right.
    for (Case c : {Case{0, 0}, Case{1.4f, 0}, Case{-1.5f, 0}, Case{2.25f, edge / 2}, Case{-2.25f, -edge / 2},
                   Case{3, edge}, Case{4, edge}})
        EXPECT_NEAR(follow.targetX(c.x), c.target, 1e-4f) << c.x;
    // A view as wide as the field stays in the middle (it used to head the wrong way).
    camera.setOrthographicSize(9);
    // Run again so the follower measures the new view. Its half width is 9 * 0.5625 = 5.0625,
    // which makes the offset -0.0625, and a negative offset has to give a target of 0 rather than
    // a reversed one.
    follow.onStart();
    EXPECT_LT(follow.maxOffset(), 0);
    EXPECT_EQ(follow.targetX(3), 0.0f);
    // A dead zone as wide as the follow span still follows.
    follow.m_deadZone = 3;
    camera.setOrthographicSize(5);
    follow.onStart();
    EXPECT_EQ(follow.targetX(3.1f), edge);
    EXPECT_EQ(follow.targetX(2.9f), 0.0f);
}

}  // namespace
}  // namespace sw::testing
