/*
 * Connects the interface to adverts, the more-games page and tuning by filling in std::function
 * hooks, so the screens never call those layers directly. wireMenuSdk sets the hooks once and
 * attaches MenuBanner. From then on the banner's coroutine decides when it shows, and its late
 * update resizes the room to match.
 */
#include "ui/menu_sdk.h"

#include "engine/assets/asset_db.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "progression/tutorial_upgrade.h"
#include "sdk/ads/admanager.h"
#include "sdk/ads/orvane_manager.h"
#include "sdk/ads/reward_keys.h"
#include "sdk/orvane_sdk.h"
#include "sdk/tuning/game_tune_data.h"
#include "ui/ui_manager.h"

namespace rs {
namespace {

// A rewarded video for the interface. The hero unlock asks without a reward
// key and the tryout with key -1: the caller grants when told it was watched.
// Every other key is paid by admanager's dispatch (its targets are the
// screens), so nothing is called back and nothing is paid twice.
void showVideo(int rewardKey, std::function<void(bool)> done) {
    admanager* ads = admanager::instance.get();
    if (!ads) {
        // Without an admanager every request fails at once, even for keys that otherwise get no
        // answer.
        if (done) done(false);
        return;
    }
    if (rewardKey == UIManager::kHeroUnlockVideo) {
        ads->ShowVideAd("", [done] { if (done) done(true); }, [done] { if (done) done(false); });
        return;
    }
    if (rewardKey == UIManager::kTryoutVideo) {
        // Only success is reported here: a tryout video that is not watched brings no call to
        // `done`.
        ads->ShowRewardedVideAdGeneric(RewardKey::None, [done] { if (done) done(true); });
        return;
    }
    ads->ShowRewardedVideAdGeneric(rewardKey, nullptr);
}

// The instance is tested first, so the login flag is not consulted before the manager exists.
bool menuLoggedIn() { return OrvaneManager::Instance && OrvaneManager::IsLogin; }
bool inMenu() { return UIManager::gameState == UIManager::LevelStatus::Menu; }

}  // namespace

void MenuBanner::onStart() { startRoutine(follow()); }

float MenuBanner::bannerHeight() const {
    const eng::ui::RectTransform* rt = room.get();
    const eng::ui::Canvas* canvas = rt ? rt->sceneObject().getComponentInParent<eng::ui::Canvas>(true) : nullptr;
    if (!canvas) return 0;
    const float scale = canvas->scaleFactor();
    // Pixels divided by the canvas scale give canvas units: a banner 120 pixels high at scale 1.5
    // takes 80. No room, no canvas or a scale of zero gives 0.
    return scale > 0 ? world().input().screenSize().x * OrvaneManager::kBannerHeightPerWidth / scale : 0;
}

// Every frame: the screen may change shape under the banner.
void MenuBanner::onLateUpdate() {
    eng::ui::RectTransform* rt = room.get();
    if (!rt) return;
    const float h = showing_ ? bannerHeight() : 0;
    // With a centred pivot and stretched anchors the top edge stays put and the bottom rises by h:
    // for 80, the centre goes up 40 and the height shrinks by 80.
    rt->setAnchoredPosition({0, h / 2});
    rt->setSizeDelta({0, -h});
}

void MenuBanner::remapReferences(const eng::CloneMap& map) { map.remap(room); }

// Loops for the component's life, once per visit to the menu. Login is awaited only before
// showing; after that, only leaving the menu takes the banner down.
eng::Task MenuBanner::follow() {
    for (;;) {
        co_await eng::until([] { return menuLoggedIn() && inMenu(); });
        if (admanager* ads = admanager::instance.get()) ads->ShowBanner();
        showing_ = true;
        co_await eng::until([] { return !inMenu(); });
        if (admanager* ads = admanager::instance.get()) ads->HideBanner();
        showing_ = false;
    }
}

void wireMenuSdk(UIManager& ui, eng::SceneObject& menu, const eng::AssetDb& db) {
    ui.showRewardedVideo = showVideo;
    ui.hasMoreGamesPage = [] {
        OrvaneSdk* sdk = OrvaneSdk::Current();
        return sdk && sdk->HasMoreGame();
    };
    ui.openMoreGamesPage = [] {
        if (OrvaneSdk* sdk = OrvaneSdk::Current()) sdk->OpenMoreGame();
    };
    if (GameTuneData* tune = db.get<GameTuneData>("gameTune"))
        for (TutorialUpgrade* t : menu.getComponentsInChildren<TutorialUpgrade>(true))
            t->askForTutorial = [tune](std::function<void(int)> answer) {
                tune->AskForTutorial([answer](TutorialType type) { answer(static_cast<int>(type)); });
            };
    MenuBanner* banner = ui.sceneObject().getComponent<MenuBanner>();
    // An existing banner is reused, so a second call does not start a second loop. If several
    // containers bear the room's name, the last one found is used.
    if (!banner) banner = &ui.sceneObject().addComponent<MenuBanner>();
    for (eng::ui::RectTransform* rt : menu.getComponentsInChildren<eng::ui::RectTransform>(true))
        if (rt->sceneObject().name() == MenuBanner::kRoomName) banner->room = rt;
}

}  // namespace rs
