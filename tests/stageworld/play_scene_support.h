#pragma once
// The stage world's real scenes on the shipped data, headless: the shell,
// the play scene with its spawner, map, camera and touch input, and a
// player; helpers to start a run and to touch the slide area.
#include <gtest/gtest.h>

#include <memory>

#include "engine/testing/test_world.h"
#include "stageworld/shell/stage_content.h"

namespace sw {
class EnemyManager;
class MainSceneManager;
class MapManager;
class Player;
}  // namespace sw

namespace sw::testing {

struct PlaySceneFixture : ::testing::Test {
    std::unique_ptr<StageContent> content;  // outlives the world
    eng::testing::TestWorld tw;

    // The save in memory, or in `storage` (a folder of the test's own, to read it again).
    explicit PlaySceneFixture(std::unique_ptr<SaveStorage> storage = nullptr);
    ~PlaySceneFixture() override;

    eng::World& world() { return tw.world(); }
    GameDatas& datas() { return *content->datas; }
    // Loads the shell and the play scene; true once the play scene is ready.
    bool boot(int stageLevel = 0);
    MainSceneManager& scene();
    Player& player();
    EnemyManager& spawner();
    MapManager& map();
    void play();
    // A finger on the slide area (normalised screen coordinates).
    void fingerDown(eng::Vec2 at = {0.5f, 0.7f});
    void fingerMove(eng::Vec2 to);
    void fingerUp();

private:
    eng::Vec2 m_finger;
};

}  // namespace sw::testing
