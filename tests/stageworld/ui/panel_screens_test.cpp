// Every panel of the stage world drawn by the headless renderer and compared
// byte for byte with its committed image in tests/stageworld/ui/golden/.
//
// After an intended change of the look: RUNESTORM_UPDATE_GOLDEN=1, run, then
// look at every rewritten image before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/headless_platform.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "stageworld/enemies/a_boss.h"
#include "stageworld/player/player.h"
#include "stageworld/shell/main_scene_manager.h"
#include "stageworld/spawn/enemy_manager.h"
#include "stageworld/ui/framework/ui_manager.h"
#include "stageworld/ui/game_panel.h"
#include "stageworld/ui/menu_panels.h"
#include "tests/engine/render_test_support.h"
#include "tests/stageworld/play_scene_support.h"

namespace sw::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kGolden = fs::path(__FILE__).parent_path() / "golden";
constexpr int kWidth = 360, kHeight = 640;

struct PanelScreens : PlaySceneFixture {
    PanelScreens() {
        (void)eng::testing::kHeadlessSdl;
        world().input().setScreenSize({kWidth, kHeight});
    }
    UIManager& ui() { return *UIManager::current; }
    void bootWith(int coins, int diamonds, int power) {
        SavedDatas s;
        s.coins = coins;
        s.diamonds = diamonds;
        s.bestScore = 4321;
        s.unlockedCharacters[0].powerLevel = power;
        s.unlockedCharacters[0].lifeLevel = 3;
        datas().replaceSaved(s);
        datas().SaveDatas();
        ASSERT_TRUE(boot());
    }
    // Draws the world and compares it with golden/<name>.png (or rewrites it).
    void expectScreen(const std::string& name) {
        eng::HeadlessPlatform platform(kWidth, kHeight);
        ASSERT_TRUE(platform.ok());
        eng::Renderer renderer(platform.sdlRenderer());
        renderer.renderWorld(world());
        eng::Image actual;
        ASSERT_TRUE(renderer.readPixels(actual));
        eng::testing::expectGoldenImage(actual, kGolden / (name + ".png"), "stage_" + name);
    }
};

TEST_F(PanelScreens, Menus) {
    bootWith(12345, 7, 4);
    tw.advance(1);
    expectScreen("main");
    ui().OpenPanel("character");
    tw.advance(0.5f);
    expectScreen("character");
    ui().get<CharacterPanel>()->Next();
    tw.advance(0.7f);
    expectScreen("character_locked");
    ui().Back();
    ui().OpenPanel("upgrades");
    tw.advance(0.5f);
    expectScreen("upgrades");
    ui().Back();
    ui().OpenPanel("shop");
    tw.advance(0.5f);
    expectScreen("shop");
}

TEST_F(PanelScreens, ARunAndItsEnd) {
    bootWith(0, 1, 2);
    play();
    fingerDown();
    tw.advance(1);
    expectScreen("game_start");
    player().GiveMoney(12);
    tw.world().input().pressKey(eng::Key::Escape);
    tw.frame();
    expectScreen("pause");
    ui().get<PausePopup>()->m_cancelButton->onClick();
    tw.advance(0.5f);
    // The boss's way in fills its bar and puts its phase markers on the gauge.
    if (eng::SceneObject* t = GameAssets::find(world(), content->assets.bosses[0])) {
        eng::SceneObject& b = world().instantiate(*t, {0, 7, 0}, eng::Quat{}, EntitiesParents::enemies());
        b.getComponent<ABoss>()->SetTarget(&player());
    }
    tw.advance(4);
    expectScreen("game_boss");
    player().TakeDamages(1000);
    tw.advance(4.5f);
    expectScreen("revive");
    ui().get<GamePanel>()->BackAction();
    tw.advance(1);
    expectScreen("summary");
}

}  // namespace
}  // namespace sw::testing
