/*
 * Asks for a tutorial variant once the level is high enough and shows the overlay when the answer
 * arrives. Dimming switches a separate object, so it can change while the overlay itself stays as
 * it is.
 */
#include "progression/tutorial_upgrade.h"

#include "engine/scene/clone_map.h"
#include "progression/app_data.h"

namespace rs {
namespace {

void show(const eng::Ref<eng::SceneObject>& o, bool on) {
    if (eng::SceneObject* obj = o.get()) obj->setActive(on);
}

}  // namespace

void TutorialUpgrade::RequestTutorial() {
    if (!appData || !appData->data || !appData->data->currentLevel || !appData->config) return;
    // With LevelShowUpgrade at 3, level 3 still returns here and level 4 is the first to ask.
    if (appData->data->currentLevel->Value <= appData->config->tutorialConfig.LevelShowUpgrade) return;
    if (!askForTutorial) return;
    // The answer may come after this component is gone, so the callback checks a Ref instead of
    // using a bare pointer.
    eng::Ref<TutorialUpgrade> self(this);
    askForTutorial([self](int variant) {
        if (TutorialUpgrade* t = self.get()) t->showVariant(variant);
    });
}

void TutorialUpgrade::showVariant(int variant) {
    if (variant != kSmall && variant != kComplete) return;
    show(tutorial, true);
    // Written for both variants, so the small one also clears a mask left by an earlier complete
    // one.
    show(tutorialMask, variant == kComplete);
}

void TutorialUpgrade::HideTutorial() { show(tutorial, false); }
void TutorialUpgrade::DimTutorial() { show(tutorialDimContainer, false); }
void TutorialUpgrade::UnDimTutorial() { show(tutorialDimContainer, true); }

void TutorialUpgrade::remapReferences(const eng::CloneMap& map) {
    map.remap(tutorial);
    map.remap(tutorialMask);
    map.remap(tutorialDimContainer);
}

}  // namespace rs
