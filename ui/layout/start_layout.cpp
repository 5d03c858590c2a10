// The loading screen of the "_Load" scene.
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "ui/layout/layout_kit.h"
#include "ui/loading_script.h"
#include "ui/ui_scene.h"

namespace rs {

// Only builds the screen and hands its parts to LoadingScript, which starts the loads in onStart.
LoadingScript& buildLoadingScreen(eng::World& w) {
    using namespace uib;
    eng::SceneObject& canvas = uib::canvas(w, nullptr, "LoadingCanvas", layout::kLoadingCanvasOrder);
    auto& loading = canvas.addComponent<LoadingScript>();
    // The group is on the canvas itself, so fading it takes the whole screen, and clearing its
    // blocksRaycasts lets touches through all of it.
    loading.fadeOutGroup = &group(canvas);
    backdrop(w, canvas, "Backdrop", hex("#0D0B10"), true);
    eng::SceneObject& art = fill(w, canvas, "Art");
    art.addComponent<eng::ui::Image>().setSprite("ui_loading_back");
    // The backdrop already catches touches, so the art over it need not.
    art.getComponent<eng::ui::Image>()->raycastTarget = false;
    image(w, canvas, "Emblem", "ui_logo", kCentre, {520, 520}, {0, 260});
    label(w, canvas, "Title", "RUNESTORM", kCentre, {1000, 160}, {0, -80}, style(120, layout::kGoldText));
    eng::ui::Image& fillImage = fillBar(w, canvas, "Bar", kBottom, {760, 64}, {0, 300}, 16).fill;
    // LoadingScript tweens from the bar's current amount, so it has to start empty.
    fillImage.setFillAmount(0);
    loading.loadingProgressFill = &fillImage;
    label(w, canvas, "Loading", "LOADING", kBottom, {600, 70}, {0, 200}, style(44, layout::kMuted));
    canvas.setActive(true);
    return loading;
}

}  // namespace rs
