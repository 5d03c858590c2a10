// The menus on the SDK layer with the desktop host playing the native side:
// the video unlock of a hero, the tryout's video, the more-games button, the
// bottom banner and the upgrade tutorial's tuned variant.
#include <optional>
#include <string>

#include "engine/scene/scene_object.h"
#include "progression/tutorial_upgrade.h"
#include "progression/upgrade_data.h"
#include "sdk/ads/orvane_manager.h"
#include "sdk/pell/desktop/desktop_pell_host.h"
#include "sdk/sdk_layer.h"
#include "sdk/tuning/game_tune_data.h"
#include "sdk/toast_gui.h"
#include "tests/ui/ui_test_support.h"
#include "ui/menu_sdk.h"
#include "ui/popup_tryout.h"

namespace rs::testing {
namespace {

constexpr int kVideoHero = 3;  // the first hero a video unlocks, past level 10

struct MenuSdk : MenuFixture {
    SdkLayer layer;

    // The SDK layer under the scenes, its host scripted by `host`.
    void bootOn(const std::string& host, int level = 1) {
        beforeScenes = [this, host] {
            std::string error;
            std::optional<PellHostScript> s = parsePellHostScript(host, true, &error);
            ASSERT_TRUE(s) << error;
            SdkLayerOptions o;
            o.hostScript = *s;
            layer = buildSdkLayer(tw.world(), tw.assets(), o);
        };
        boot(level);
    }
    eng::Json host() { return layer.host->report(); }
    const Assets::Characters& hero(int i) { return lib().appData->assets->characters[size_t(i)]; }
    bool playable() { return button("btn_play") && button("btn_play")->interactable; }
    // Runs until the host has closed the advert it shows (or `seconds` pass).
    void watchOut(float seconds = 8) {
        tw.advance(0.2f);
        for (float t = 0; t < seconds && layer.host->advertShowing(); t += 0.1f) tw.advance(0.1f);
    }
};

std::string oneVideo(const std::string& answer) {
    return R"({"adverts": {"video": {"loadDelay": 0}}, "rewardedVideo": [{"answer": ")" + answer +
           R"(", "seconds": 1, "closeAfter": 0.5}]})";
}

struct VideoAnswer : MenuSdk, ::testing::WithParamInterface<const char*> {
    bool watched() const { return std::string(GetParam()) == "watch"; }
};

TEST_P(VideoAnswer, TheVideoUnlockFreesTheHeroOnlyWhenWatchedToTheEnd) {
    bootOn(oneVideo(GetParam()), 11);
    tw.advance(0.5f);  // logged in, the video loaded
    slides().ChangeViking(kVideoHero - slides().currentIndex);
    tw.frames(2);
    ASSERT_FALSE(playable());
    ASSERT_TRUE(tap("btn_adUnlock"));
    watchOut();
    EXPECT_EQ(lib().appData->IsAdWatched(hero(kVideoHero)), watched());
    EXPECT_EQ(playable(), watched());
    EXPECT_EQ(host()["videosWatched"], watched() ? 1 : 0);
    EXPECT_EQ(tw.world().timeScale(), 1.0f);
}

TEST_P(VideoAnswer, TheTryoutVideoLendsTheHeroForARetryAndOtherwiseKeepsTheMenu) {
    bootOn(oneVideo(GetParam()));
    tw.advance(0.5f);
    PopupTryout* tryout = tw.world().findFirst<PopupTryout>(true);
    ASSERT_NE(tryout, nullptr);
    tryout->sceneObject().setActive(true);
    tw.frames(2);
    ASSERT_TRUE(tap("btn_tryout"));
    watchOut();
    EXPECT_EQ(UIManager::gameState, watched() ? UIManager::LevelStatus::Game : UIManager::LevelStatus::Menu);
    EXPECT_EQ(ui().currentVikingData->Value, watched() ? tryout->lentHero() : 0);
    EXPECT_EQ(tryout->sceneObject().activeSelf(), !watched());
}

INSTANTIATE_TEST_SUITE_P(Answers, VideoAnswer, ::testing::Values("watch", "close", "showFail"));

struct Channel : MenuSdk, ::testing::WithParamInterface<int> {};

TEST_P(Channel, TheMoreGamesButtonComesWithTheChannelThatHasThePage) {
    const bool page = GetParam() == 1007;
    bootOn(R"({"channelValue": )" + std::to_string(GetParam()) + "}", 4);
    ASSERT_EQ(shown("moreGameButton"), page);
    if (!page) return;
    ASSERT_TRUE(tap("moreGameButton"));
    EXPECT_EQ(host()["toasts"].size(), 1u);  // the host's page opens as a toast
    EXPECT_TRUE(ToastGUI::Instance(tw.world()).playing());
}

INSTANTIATE_TEST_SUITE_P(Channels, Channel, ::testing::Values(1007, 0));

TEST_F(MenuSdk, TheBannerWaitsForTheLoginAndLeavesTheScreenToARun) {
    bootOn(R"({"adverts": {"banner": {"loadDelay": 0}}, "login": [{"answer": "fail"}, {"answer": "success", "delay": 1}]})");
    MenuBanner* banner = ui().sceneObject().getComponent<MenuBanner>();
    ASSERT_NE(banner, nullptr);
    tw.advance(2);  // the first login was refused; the retry is still waiting
    EXPECT_FALSE(OrvaneManager::IsLogin);
    EXPECT_FALSE(host()["bannerShown"].get<bool>());
    const float playTop = button("btn_play")->rect.y;
    tw.advance(3);  // asked again at 3.3 s, answered a second later
    ASSERT_TRUE(OrvaneManager::IsLogin);
    EXPECT_TRUE(banner->showing());
    EXPECT_TRUE(host()["bannerShown"].get<bool>());
    // The bottom bar rises by a 320x50 banner's height at the screen's width.
    EXPECT_NEAR(playTop - button("btn_play")->rect.y, 540.0f * 50 / 320 / 960, 1e-3f);
    ASSERT_TRUE(tap("btn_play"));
    tw.frames(2);
    ASSERT_EQ(UIManager::gameState, UIManager::LevelStatus::Game);
    EXPECT_FALSE(host()["bannerShown"].get<bool>());
    ui().EnterMenu();
    tw.frames(2);
    EXPECT_TRUE(host()["bannerShown"].get<bool>());
    EXPECT_EQ(host()["adverts"]["banner"]["shown"], 2);
}

struct TutorialCase {
    const char* variant;  // the stored alternative of the tutorial question
    int level;
};
struct TutorialVariant : MenuSdk, ::testing::WithParamInterface<TutorialCase> {};

// The hero panel asks for the tutorial through ShowTutorialEvent; the
// tuning's stored alternative decides which one shows, above the level at
// which the upgrade menu opens.
TEST_P(TutorialVariant, TheUpgradeTutorialShowsTheTunedVariant) {
    const TutorialCase& c = GetParam();
    const bool shows = c.level > 4;
    tw.prefs().setString("GameTuneTutorialType", c.variant);
    bootOn("{}", c.level);
    TutorialUpgrade* tutorial = tw.world().findFirst<TutorialUpgrade>(true);
    ASSERT_NE(tutorial, nullptr);
    tutorial->HideTutorial();
    lib().ShowTutorialEvent->Raise();
    EXPECT_EQ(tutorial->tutorial->activeSelf(), shows);
    if (shows) {
        EXPECT_EQ(tutorial->tutorialMask->activeSelf(), std::string(c.variant) == "complete");
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, TutorialVariant,
                         ::testing::Values(TutorialCase{"small", 5}, TutorialCase{"complete", 5},
                                           TutorialCase{"complete", 4}));

}  // namespace
}  // namespace rs::testing
