/*
 * Shows the upgrade overlay once the level allows it and the tuning has answered through a
 * callback.
 */
#include "progression/tutorial_upgrade.h"

#include "engine/scene/clone_map.h"
#include "progression/app_data.h"
#include "progression/shown.h"

namespace rs {

void TutorialUpgrade::RequestTutorial() {
    if (!appData || !appData->data || !appData->data->currentLevel || !appData->config) return;
    // The level must be past the threshold: with LevelShowUpgrade at 3, level 3 asks nothing and
    // level 4 asks.
    if (appData->data->currentLevel->Value <= appData->config->tutorialConfig.LevelShowUpgrade) return;
    if (!askForTutorial) return;
    // The answer may arrive after this component is destroyed, so the callback holds a reference
    // it can test.
    eng::Ref<TutorialUpgrade> self(this);
    askForTutorial([self](int variant) {
        if (TutorialUpgrade* t = self.get()) t->showVariant(variant);
    });
}

void TutorialUpgrade::showVariant(int variant) {
    if (variant != kSmall && variant != kComplete) return;
    setShown(tutorial, true);
    // Set both ways, so the small variant clears a mask left showing.
    setShown(tutorialMask, variant == kComplete);
}

void TutorialUpgrade::HideTutorial() { setShown(tutorial, false); }
void TutorialUpgrade::DimTutorial() { setShown(tutorialDimContainer, false); }
void TutorialUpgrade::UnDimTutorial() { setShown(tutorialDimContainer, true); }

void TutorialUpgrade::remapReferences(const eng::CloneMap& map) {
    map.remap(tutorial);
    map.remap(tutorialMask);
    map.remap(tutorialDimContainer);
}

}  // namespace rs
