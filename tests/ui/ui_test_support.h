#pragma once
// Interface tests on the shipped data: the three scenes loaded in a
// TestWorld the way the game starts (no splash), run until the menu is up,
// with helpers that press the interface's buttons through the input.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/app.h"
#include "core/automation.h"
#include "core/core_data.h"
#include "core/int_variable.h"
#include "core/string_variable.h"
#include "engine/anim/animator.h"
#include "engine/scene/world.h"
#include "engine/testing/test_world.h"
#include "tests/core/core_test_support.h"
#include "ui/game_scenes.h"
#include "ui/loading_script.h"
#include "ui/ui_automation.h"
#include "ui/ui_library.h"
#include "ui/ui_manager.h"
#include "ui/viking_slideshow.h"

namespace rs::testing {

struct MenuFixture : ::testing::Test {
    static constexpr int kMaxBootFrames = 120;

    eng::testing::TestWorld tw;
    eng::Vec2 screen{540, 960};
    bool splash = false;
    // A player who already had today's daily gifts, unless a test is about them.
    bool giftsTakenToday = true;
    // Runs once the data is loaded, before the scenes are made (the SDK layer goes here).
    std::function<void()> beforeScenes;

    // The level the menu opens at (not stored), and the player's energy.
    void boot(int level = 1, int energy = -1) {
        start(level, energy);
        for (int i = 0; i < kMaxBootFrames && !menuUp(); ++i) tw.frame();
        ASSERT_TRUE(menuUp()) << "the menu did not come up";
    }
    // Only the first scene, at once; frames bring the rest.
    void start(int level = 1, int energy = -1) {
        tw.world().input().setScreenSize(screen);
        ASSERT_TRUE(loadCoreData(tw.assets(), dataDir(), &tw.prefs(), &tw.clock()));
        if (level > 1) {
            ASSERT_TRUE(setCurrentLevelForRun(tw.assets(), level));
        }
        if (energy >= 0) var("energy").Value = energy;
        if (giftsTakenToday) {
            const std::string today = tw.clock().nowLocal().toText();
            for (const char* stamp : {"lastDailyGemBonusTime", "lastCalendarRewardTime", "lastFreeMagnetTime"})
                tw.assets().get<StringVariable>(stamp)->SetValue(today);
        }
        if (beforeScenes) beforeScenes();
        GameScenesOptions o;
        o.ui.dataDir = dataDir();
        o.ui.splash = splash;
        o.run.clips = &musicClips();
        o.run.dataDir = dataDir();
        registerGameScenes(tw.world(), tw.assets(), o);
        startGameScenes(tw.world());
    }
    bool menuUp() {
        const LoadingScript* loading = tw.world().findFirst<LoadingScript>(true);
        return UIManager::instance && App::instance && App::instance->readyToStart &&
               UIManager::gameState == UIManager::LevelStatus::Menu && (!loading || loading->finished());
    }

    UIManager& ui() { return *UIManager::instance; }
    UILibrary& lib() { return *UILibrary::instance; }
    VikingSlideshow& slides() { return *ui().GetVikingSlideshow(); }
    IntVariable& var(const std::string& name) { return *tw.assets().get<IntVariable>(name); }
    App& app() { return *App::instance; }

    std::optional<UiButtonInfo> button(const std::string& name) { return findVisibleButton(tw.world(), name); }
    bool shown(const std::string& name) { return button(name).has_value(); }
    // Presses the button like a finger, then lets `frames` frames run.
    bool tap(const std::string& name, int frames = 2) {
        std::optional<UiButtonInfo> b = button(name);
        if (!b || !injectTap(tw.world(), b->centre)) return false;
        tw.frames(frames);
        return true;
    }
    void back() {
        tw.pressKey(eng::Key::Back);
        tw.frames(2);
    }
    int status(const eng::Ref<eng::Animator>& group) { return group ? group->getInt(UIManager::kLevelStatus) : -1; }
};

}  // namespace rs::testing
