/*
 * Plays the splash as one routine, started by onStart, that awaits each fade before the next. With
 * both images present it runs about 0.5 + 2 + 0.5 + 0.25 = 3.25 seconds; a missing image just
 * drops its own steps.
 */
#include "ui/splash_screen_script.h"

#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_await.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "ui/fades.h"

namespace rs {

void SplashScreenScript::remapReferences(const eng::CloneMap& map) {
    map.remap(splashImage);
    map.remap(splashBg);
    map.remap(enableOnComplete);
}

void SplashScreenScript::onCreate() {
    // Starts clear, so the image does not flash up before the first fade.
    if (eng::ui::Image* image = splashImage.get()) image->setAlpha(0);
}

void SplashScreenScript::onStart() { startRoutine(sequence()); }

// Real time: the splash does not care what the game's clock does.
eng::Task SplashScreenScript::sequence() {
    if (eng::ui::Image* image = splashImage.get()) co_await eng::waitFor(fadeTo(*image, 1, kFadeInSeconds));
    co_await eng::realSeconds(kHoldSeconds);
    if (eng::ui::Image* image = splashImage.get()) co_await eng::waitFor(fadeTo(*image, 0, kFadeOutSeconds));
    if (eng::ui::Image* bg = splashBg.get()) co_await eng::waitFor(fadeTo(*bg, 0, kBackdropSeconds));
    // Set before the object below is enabled, so code run by that already sees finished() as true.
    finished_ = true;
    if (eng::SceneObject* shown = enableOnComplete.get()) shown->setActive(true);
    if (eng::ui::Image* image = splashImage.get())
        if (eng::SceneObject* parent = image->sceneObject().parentObject()) parent->setActive(false);
}

}  // namespace rs
