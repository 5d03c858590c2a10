#pragma once
// The splash that greets a cleared level, and the interstitial advert a
// second after it (`askInterstitial`, set by the advert layer).
#include <functional>

#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace rs {

class VictorySplashControl : public eng::ComponentT<VictorySplashControl> {
public:
    static constexpr float kInterstitialDelay = 1;  // scaled seconds

    eng::Ref<eng::SceneObject> splash;
    std::function<void()> askInterstitial;

    void ShowSplash();
    void HideSplash();
    bool shown() const;

    void remapReferences(const eng::CloneMap& map) override;

private:
    eng::Task interstitialLater();
    eng::RoutineHandle later_;
};

}  // namespace rs
