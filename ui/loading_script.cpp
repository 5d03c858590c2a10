/*
 * Runs the loading screen as one coroutine beside a bar that is refreshed on physics steps. The
 * coroutine stores its two load operations in uiAo and mainAo, and the bar reads them through
 * GetProgress, so neither side calls the other.
 */
#include "ui/loading_script.h"

#include <algorithm>

#include "engine/scene/clone_map.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_await.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "ui/fades.h"

namespace rs {
namespace {

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// A load not yet started counts as 0. One at 0.45 counts as 0.5, since 0.9 is taken as full.
float loaded(const std::shared_ptr<eng::AsyncOperation>& op) {
    return op ? clamp01(op->progress / LoadingScript::kReadyProgress) : 0.0f;
}

}  // namespace

void LoadingScript::remapReferences(const eng::CloneMap& map) {
    map.remap(loadingProgressFill);
    map.remap(fadeOutGroup);
}

// With the interface at 0.9 and the world at 0.45 this gives 0.5 * (1 + 0.5) = 0.75.
float LoadingScript::GetProgress() const { return clamp01(0.5f * (loaded(uiAo) + loaded(mainAo))); }

void LoadingScript::onStart() { startRoutine(sequence()); }

eng::Task LoadingScript::sequence() {
    eng::SceneManager& scenes = world().scenes();
    uiAo = scenes.loadAsync(kUiScene, eng::LoadMode::Additive);
    // Held at once, before the load can finish and activate by itself.
    uiAo->allowSceneActivation = false;
    {
        // The local copy keeps the operation alive while the condition polls its raw pointer.
        auto ui = uiAo;
        co_await eng::whilst([op = ui.get()] { return op->progress < kReadyProgress; });
    }
    uiAo->allowSceneActivation = true;
    mainAo = scenes.loadAsync(kMainScene, eng::LoadMode::Additive);
    {
        auto main = mainAo;
        co_await eng::whilst([op = main.get()] { return op->progress < kReadyProgress; });
        // This load is not held, so it goes on to activate; the scene must be done before it is
        // made active below.
        co_await eng::until([op = main.get()] { return op->isDone; });
    }
    scenes.setActiveScene(kMainScene);
    if (eng::ui::CanvasGroup* g = fadeOutGroup.get()) {
        // Everything is there: a finger may reach the menu through the fading screen.
        g->blocksRaycasts = false;
        eng::Tween fade = fadeTo(*g, 0, kFadeSeconds);
        co_await eng::waitFor(fade);
    }
    // Set before the unload, which takes this component's own scene away.
    finished_ = true;
    scenes.unloadAsync(kLoadScene);
    co_await eng::nextFrame();
}

void LoadingScript::onPhysicsStep() {
    eng::ui::Image* fill = loadingProgressFill.get();
    if (!fill) return;
    // Jumps the previous tween to its end, so two never drive the bar at once and the new one
    // starts from the last target.
    fill_.complete();
    eng::Ref<eng::ui::Image> ref(fill);
    fill_ = eng::tween::floatTo(
        world().tweens(), fill->sceneObject().id(), [ref] { return ref ? ref->fillAmount() : 0.0f; },
        [ref](float f) {
            if (eng::ui::Image* i = ref.get()) i->setFillAmount(f);
        },
        GetProgress(), kFillSeconds);
}

}  // namespace rs
