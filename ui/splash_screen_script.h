#pragma once
// The studio splash over the menu at launch: the image fades in, holds,
// fades out, then its backdrop fades and what it covered is shown.
#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng::ui {
class Image;
}

namespace rs {

class SplashScreenScript : public eng::ComponentT<SplashScreenScript> {
public:
    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr float kHoldSeconds = 2;
    static constexpr float kFadeOutSeconds = 0.5f;
    static constexpr float kBackdropSeconds = 0.25f;

    eng::Ref<eng::ui::Image> splashImage;
    eng::Ref<eng::ui::Image> splashBg;
    eng::Ref<eng::SceneObject> enableOnComplete;

    bool finished() const { return finished_; }

    void onCreate() override;
    void onStart() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    eng::Task sequence();
    bool finished_ = false;
};

}  // namespace rs
