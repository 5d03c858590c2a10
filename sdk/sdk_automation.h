#pragma once
// How the automation drives the SDK layer and reads it back: the game events
// an input script raises to ask for adverts (data/assets/sdk_events.json),
// and the report's "sdk" object.
#include "engine/services/json.h"

namespace eng {
class World;
}

namespace rs {

struct SdkAutomation {
    // IntEvent: a rewarded video with this reward key, as a placement asks.
    static constexpr const char* kShowRewardedVideo = "sdkShowRewardedVideo";
    static constexpr const char* kShowInterstitial = "sdkShowInterstitial";
    static constexpr const char* kShowBanner = "sdkShowBanner";
    static constexpr const char* kHideBanner = "sdkHideBanner";

    // {"channel", "login": {"state", "userId", "attempts"}, "sent": [...],
    // "received": [...]}; null when the layer was never built.
    static eng::Json report(const eng::World& world);
};

}  // namespace rs
