/*
 * Shows the level-cleared splash and starts a routine that asks for the advert after a delay;
 * hiding the splash does not cancel that routine.
 */
#include "ui/victory_splash_control.h"

#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "progression/shown.h"

namespace rs {

void VictorySplashControl::ShowSplash() {
    setShown(splash, true);
    // Showing again within the delay restarts the wait, so one request follows, not two.
    stopRoutine(later_);
    later_ = startRoutine(interstitialLater());
}

bool VictorySplashControl::shown() const {
    const eng::SceneObject* s = splash.get();
    return s && s->activeSelf();
}

void VictorySplashControl::HideSplash() { setShown(splash, false); }

eng::Task VictorySplashControl::interstitialLater() {
    co_await eng::seconds(kInterstitialDelay);
    if (askInterstitial) askInterstitial();
}

void VictorySplashControl::remapReferences(const eng::CloneMap& map) { map.remap(splash); }

}  // namespace rs
