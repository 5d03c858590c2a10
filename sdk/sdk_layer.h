#pragma once
// Builds the SDK layer of a game world: the platform setting, on the desktop
// the Pell host that plays the native side, the facade, admanager and
// OrvaneManager (which starts the SDK and logs in), on objects kept across
// scene loads. Menus and popups then reach them through admanager::instance
// and OrvaneManager::Instance.
#include <functional>
#include <string>

#include "engine/scene/object.h"
#include "sdk/pell/desktop/pell_host_script.h"
#include "sdk/sdk_platform.h"
#include "sdk/tuning/game_setting.h"

namespace eng {
class World;
class AssetDb;
}  // namespace eng

namespace rs {

class OrvaneSdk;
class OrvaneManager;
class admanager;
class DesktopPellHost;
class GameTimeManager;

struct SdkLayerOptions {
    SdkPlatform platform;
    ChannelType channelType = ChannelType::Android;
    // The desktop host (Android interface only): its script and archive file
    // (empty: kept in memory).
    bool desktopHost = true;
    PellHostScript hostScript = PellHostScript::defaults(true);
    std::string hostArchivePath;
    // Observers, attached before the first login is asked for (the automation log).
    std::function<void(bool loggedIn)> onLogin;
    std::function<void(int key)> onRewardDispatched;
    std::function<void(int result)> onVideoResult;  // 1 watched, 0 not, -1 neither
};

struct SdkLayer {
    OrvaneSdk* sdk = nullptr;
    OrvaneManager* manager = nullptr;
    admanager* ads = nullptr;
    DesktopPellHost* host = nullptr;
};

SdkLayer buildSdkLayer(eng::World& world, const eng::AssetDb& db, const SdkLayerOptions& options);

// The run's time manager leaves the scale alone while a rewarded video holds
// the game frozen.
void holdTimeDuringVideos(GameTimeManager& timeManager);

}  // namespace rs
