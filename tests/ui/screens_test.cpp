// Every screen of the interface drawn by the headless renderer and compared
// byte for byte with its committed image in tests/ui/golden/.
//
// After an intended change of the look: RUNESTORM_UPDATE_GOLDEN=1, run, then
// look at every rewritten image before committing it.
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/platform/headless_platform.h"
#include "engine/render/art/art_builder.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "progression/app_data.h"
#include "sdk/ads/orvane_manager.h"
#include "sdk/sdk_layer.h"
#include "tests/engine/render_test_support.h"
#include "tests/ui/screen_test_support.h"
#include "tests/ui/ui_test_support.h"
#include "core/game_manager.h"
#include "player/player_script.h"
#include "ui/new_hero_popup.h"
#include "ui/popup_script.h"
#include "ui/victory_splash_control.h"

namespace rs::testing {
namespace {

TEST_F(Screens, LoadingAndSplash) {
    // Must be set before start(), which this test calls in place of boot() to catch the screens
    // that come before the menu.
    splash = true;
    start();
    tw.frames(2);
    expectScreen("loading");
    tw.advance(1.2f);
    expectScreen("splash");
}

TEST_F(Screens, MenusAtTheirLevels) {
    const struct {
        const char* name;
        // The hero is a step from index 0, so it equals the index: at level 12, hero 3 is the
        // video one and hero 4 is locked.
        int level, hero, energy;
    } menus[] = {{"menu_level1", 1, 0, -1}, {"menu_level12", 12, 0, -1}, {"menu_video_hero", 12, 3, -1},
                 {"menu_locked_hero", 12, 4, -1}, {"menu_no_energy", 5, 0, 0}};
    for (const auto& m : menus) {
        SCOPED_TRACE(m.name);
        tw.restart();
        boot(m.level, m.energy);
        slides().ChangeViking(m.hero);
        // Without energy the tap starts no run but brings the tip and the shop, and that is the
        // picture wanted here.
        if (m.energy == 0) tap("btn_play");
        tw.frames(30);
        expectScreen(m.name);
    }
}

TEST_F(Screens, MenuOnATallAndAWideScreen) {
    // Width to height is about 0.46 and 0.75, on both sides of the usual 360 by 640 with 0.56.
    for (eng::Vec2 shape : {eng::Vec2{300, 650}, eng::Vec2{480, 640}}) {
        tw.restart();
        // Set before boot so that the menu is built for this shape. expectScreen takes the size of
        // its picture from the same field.
        screen = shape;
        boot(6);
        tw.frames(10);
        expectScreen(shape.x == 300 ? "menu_tall" : "menu_wide");
    }
}

// On the SDK layer, logged in: the banner under the menu and the bottom bar
// above it, the more-games button on the sub-channel that has the page.
TEST_F(Screens, MenuOverTheBanner) {
    // Has to be assigned before boot(), since the SDK layer goes into the world ahead of the
    // scenes.
    beforeScenes = [this] {
        std::string error;
        std::optional<PellHostScript> host = parsePellHostScript(R"({"channelValue": 1007})", true, &error);
        // A failed ASSERT leaves only this lambda, not the test. The login check after the boot is
        // what stops the test if the layer was never built.
        ASSERT_TRUE(host) << error;
        SdkLayerOptions o;
        o.hostScript = *host;
        buildSdkLayer(tw.world(), tw.assets(), o);
    };
    boot(12);
    tw.advance(1.5f);  // logged in at 0.3 s, the banner loaded at 1 s
    ASSERT_TRUE(OrvaneManager::IsLogin);
    tw.frames(30);
    expectScreen("menu_banner");
}

TEST_F(Screens, Popups) {
    boot(3);
    // With no popup open, the back key brings up the question whether to leave. It is answered
    // with stay, so that it doesn't cover the next pictures.
    back();
    expectScreen("popup_exit");
    ASSERT_TRUE(tap("btn_stay"));
    auto& hero = static_cast<NewHeroPopup&>(*lib().popup_newHero);
    // The hero is filled in before the popup is shown.
    hero.SetCharacter(lib().appData->assets->characters[1]);
    ui().ShowPopup(&hero);
    tw.frames(30);
    expectScreen("popup_new_hero");
    ui().ClosePopups();
    tw.frames(30);
    // Switched on directly and not through ShowPopup, so the previous popup is closed and given 30
    // frames to leave first.
    lib().popup_tryout->setActive(true);
    tw.frames(30);
    expectScreen("popup_tryout");
}

TEST_F(Screens, RunDisplays) {
    const struct {
        const char* name;
        int level;
        const char* button;
    } runs[] = {{"run_level", 2, "btn_play"}, {"run_boss", 5, "btn_play"}, {"run_infinite", 50, "btn_infiniteMode"}};
    for (const auto& r : runs) {
        SCOPED_TRACE(r.name);
        tw.restart();
        boot(r.level);
        ASSERT_TRUE(tap(r.button));
        // The finger stays down while the time passes, because a run without one pauses. On the
        // usual screen it rests at (180, 512).
        tw.world().input().pointerDown(0, {screen.x * 0.5f, screen.y * 0.8f});
        tw.advance(3);
        expectScreen(r.name);
    }
}

TEST_F(Screens, SmallPopups) {
    boot(3);
    for (const char* name : {"popup_options", "popup_rateUs", "popup_shop"}) {
        SCOPED_TRACE(name);
        // Comparing with a std::string compares the characters, where two const char* would
        // compare addresses. A name that matches neither of the first two falls through to the
        // shop.
        PopupScript* popup = name == std::string("popup_options") ? lib().popup_options.get()
                             : name == std::string("popup_rateUs") ? lib().popup_rateUs.get()
                                                                     : lib().popup_shop.get();
        ASSERT_NE(popup, nullptr);
        // Opened directly because the menu has no shop button at level 3.
        ui().ShowPopup(popup);
        tw.frames(40);
        expectScreen(name);
        ui().ClosePopups();
        tw.frames(30);
    }
}

TEST_F(Screens, EndOfRun) {
    // Steps frame by frame until the condition holds, for at most 1200 frames. A failed ASSERT
    // inside ends only this lambda, so the test goes on to the next picture.
    auto scaledUntil = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 60 * 20 && !done(); ++i) tw.frame();
        ASSERT_TRUE(done());
    };
    boot(2);
    ASSERT_TRUE(tap("btn_play"));
    tw.advance(2.5f);  // no finger: the run pauses
    expectScreen("run_paused");
    tw.world().input().pointerDown(0, {screen.x * 0.5f, screen.y * 0.8f});
    tw.advance(0.5f);
    // Set before the level completes, so that the end screens show a known amount and not whatever
    // the run collected.
    var("coinsRun").SetValue(1234);
    app().game->CompleteLevel();
    scaledUntil([&] { return ui().endOfRunShown || tw.world().findFirst<VictorySplashControl>()->shown(); });
    tw.advance(0.6f);
    expectScreen("end_victory");
    scaledUntil([&] { return shown("btn_gotoMain"); });
    tw.advance(0.6f);
    expectScreen("end_reward");

    tw.restart();
    boot(6);
    ASSERT_TRUE(tap("btn_play"));
    tw.world().input().pointerDown(0, {screen.x * 0.5f, screen.y * 0.8f});
    tw.advance(1);
    // With no tryout left, the death leads to the revive screen.
    ui().tryoutToUse = 0;
    app().game->player->DieIfCan();
    // Waiting for a fixed count of the timer keeps the digit in the picture the same on each run.
    scaledUntil([&] { return ui().timerRevive == 3; });
    expectScreen("end_revive");
}

}  // namespace
}  // namespace rs::testing
