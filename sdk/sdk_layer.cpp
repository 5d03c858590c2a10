/*
 * Assembles the SDK objects in a fixed order: setting, optional desktop host, facade, admanager,
 * and OrvaneManager last, because activating it starts the login. Observers from the options are
 * attached on the way, so they are in place before that activation. The returned SdkLayer holds
 * plain pointers to what was made, with host left null when no desktop host was wanted or the
 * channel is NoAd.
 */
#include "sdk/sdk_layer.h"

#include "core/game_time_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "sdk/ads/admanager.h"
#include "sdk/ads/orvane_manager.h"
#include "sdk/orvane_sdk.h"
#include "sdk/pell/desktop/desktop_pell_host.h"
#include "sdk/pell/pell_sdk_manager.h"

namespace rs {

SdkLayer buildSdkLayer(eng::World& world, const eng::AssetDb& db, const SdkLayerOptions& options) {
    SdkLayer layer;
    eng::SceneObject& setting = world.create("GameSetting");
    world.dontDestroyOnLoad(setting);
    setting.addComponent<GameSetting>().appChannelType = options.channelType;

    // The host is the current activity before anything asks for it.
    if (options.desktopHost && options.channelType != ChannelType::NoAd) {
        eng::SceneObject& h = world.create(DesktopPellHost::kObjectName);
        world.dontDestroyOnLoad(h);
        // Kept inactive until configure has handed over the script and archive path, so the host
        // never goes live without them.
        h.setActive(false);
        layer.host = &h.addComponent<DesktopPellHost>();
        layer.host->configure(options.hostScript, options.hostArchivePath);
        h.setActive(true);
    }

    layer.sdk = &OrvaneSdk::Instance(world, options.platform);

    eng::SceneObject& ads = world.create("admanager");
    layer.ads = &ads.addComponent<admanager>();
    layer.ads->Bind(db);
    if (options.onRewardDispatched) layer.ads->onRewardDispatched += options.onRewardDispatched;
    if (options.onVideoResult) PellSDKManager::Instance(world).onVideoResult += options.onVideoResult;

    // Made last, inactive until observed: it initialises and logs in at once.
    eng::SceneObject& manager = world.create("OrvaneManager");
    manager.setActive(false);
    layer.manager = &manager.addComponent<OrvaneManager>();
    if (options.onLogin) layer.manager->onLoginResult += options.onLogin;
    manager.setActive(true);
    return layer;
}

void holdTimeDuringVideos(GameTimeManager& timeManager) {
    std::function<bool()> inner = timeManager.isGameStopped;
    // Wraps the earlier predicate, captured by copy, instead of replacing it; it may be empty,
    // hence the test. A predicate assigned after this call would discard the video check.
    timeManager.isGameStopped = [inner] { return PellSDKManager::VideoPlaying() || (inner && inner()); };
}

}  // namespace rs
