#pragma once
// What the executable tells the SDK layer about the device it runs on: the
// parts of the platform the defaults answer from (identifier, device and
// network kind, safe area, the private data folder, how to quit).
#include <functional>
#include <string>
#include <vector>

#include "engine/math/vec.h"
#include "sdk/sdk_types.h"

namespace rs {

struct SdkPlatform {
    // Stable per installation; the profile's role id and the default user ids.
    std::string deviceUniqueId = "desktop-device";
    DeviceType deviceType = DeviceType::UnKnown;
    bool internetReachable = true;
    // Empty: the whole screen.
    eng::Rect safeArea;
    // The app's private data folder (beside the preference store); empty when
    // nothing is kept on disk.
    std::string persistentDataPath;
    // How the application leaves, and the name the exit default logs.
    std::function<void()> quit;
    std::string quitCallName = "AppContext.quitRequested";
    // The packaged asset listing of an Android build; unset elsewhere.
    std::function<std::vector<std::string>(const std::string& dir)> listAssets;
};

}  // namespace rs
