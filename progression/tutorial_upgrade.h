#pragma once
// The upgrade tutorial overlay. Past the level at which the upgrade menu
// opens, the remote tuning picks its variant: the small one without the
// mask, the complete one with it. Popups dim and undim its dimming layer so
// it never covers them.
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"

namespace rs {

class AppData;

class TutorialUpgrade : public eng::ComponentT<TutorialUpgrade> {
public:
    // The tuning's tutorial variants.
    static constexpr int kSmall = 0;
    static constexpr int kComplete = 1;

    eng::Ref<eng::SceneObject> tutorial;
    eng::Ref<eng::SceneObject> tutorialMask;
    eng::Ref<eng::SceneObject> tutorialDimContainer;

    AppData* appData = nullptr;  // the player's level and the upgrade menu's level
    // The remote tuning's tutorial question: calls back with a variant, or
    // never. Unset: no answer, the tutorial stays hidden.
    std::function<void(std::function<void(int)>)> askForTutorial;

    void RequestTutorial();
    void HideTutorial();
    void DimTutorial();
    void UnDimTutorial();

    void remapReferences(const eng::CloneMap& map) override;

private:
    void showVariant(int variant);
};

}  // namespace rs
