/*
 * Reads the live interface for automation and taps it through the world's input. visibleButtons
 * takes the UI nodes collected for the current screen size, filters them and tests the survivors
 * with a raycast; findVisibleButton searches that list by name, and uiReport puts the same list in
 * its JSON beside the menu and run state. Positions come out in two units: a normalised rect, and
 * a centre in pixels, the point the raycast is made at.
 */
#include "ui/ui_automation.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_node.h"
#include "progression/bottom_button.h"
#include "progression/bottom_menu.h"
#include "ui/loading_script.h"
#include "core/float_variable.h"
#include "ui/popup_script.h"
#include "ui/splash_screen_script.h"
#include "ui/ui_library.h"
#include "ui/ui_manager.h"
#include "ui/viking_slideshow.h"

namespace rs {
namespace {

// Nodes at or below this opacity count as hidden.
constexpr float kShownAlpha = 0.01f;

// True when the object hit at the point leads to this very button as its pointer handler. Another
// handler on top gives false, as does a world without an event system.
bool reaches(eng::ui::EventSystem* events, const eng::ui::Button& button, eng::Vec2 screen) {
    if (!events) return false;
    eng::SceneObject* hit = events->raycast(screen);
    return eng::ui::findPointerHandler(hit, eng::ui::kPointerDown | eng::ui::kPointerClick) == &button;
}

}  // namespace

std::vector<UiButtonInfo> visibleButtons(eng::World& world) {
    std::vector<UiButtonInfo> out;
    const eng::Vec2 screen = world.input().screenSize();
    // A screen without size shows no buttons, and normalising the rects would divide by zero.
    if (screen.x <= 0 || screen.y <= 0) return out;
    eng::ui::UiScene scene;
    eng::ui::collectUiScene(world, screen, scene);
    eng::ui::EventSystem* events = world.findFirst<eng::ui::EventSystem>();
    for (const eng::ui::UiNode& n : scene.nodes) {
        const eng::ui::Button* button = n.object->getComponent<eng::ui::Button>();
        if (!button || !button->isActiveAndEnabled() || n.alpha <= kShownAlpha) continue;
        const float sf = n.scaleFactor;
        // Node rects are in canvas units with y up, pixels here have y down. With factor 0.5 on a
        // 960 high screen, a node at y 100 and 200 high has its top at 300, so px.y = 960 - 150 =
        // 810, about 0.84 once normalised.
        const eng::Rect px{n.rect.x * sf, screen.y - n.rect.yMax() * sf, n.rect.width * sf, n.rect.height * sf};
        // A button that only touches an edge from outside is dropped; one cut by the edge stays.
        if (px.xMax() <= 0 || px.yMax() <= 0 || px.x >= screen.x || px.y >= screen.y) continue;
        UiButtonInfo info;
        info.name = n.object->name();
        info.rect = {px.x / screen.x, px.y / screen.y, px.width / screen.x, px.height / screen.y};
        info.centre = px.center();
        // Bottom bar buttons carry an interactable flag of their own, which must be set as well.
        const BottomButton* bar = n.object->getComponent<BottomButton>();
        info.interactable = button->isInteractable() && (!bar || bar->interactable) &&
                            reaches(events, *button, info.centre);
        out.push_back(std::move(info));
    }
    return out;
}

std::optional<UiButtonInfo> findVisibleButton(eng::World& world, std::string_view name) {
    for (UiButtonInfo& b : visibleButtons(world))
        if (b.name == name) return std::move(b);
    return std::nullopt;
}

bool injectTap(eng::World& world, eng::Vec2 screen) {
    eng::Input& input = world.input();
    for (int id = eng::Input::kMaxPointers - 1; id >= 0; --id) {
        if (input.pointer(id)) continue;
        input.pointerDown(id, screen);
        input.pointerUp(id, screen);
        return true;
    }
    return false;
}

eng::Json uiReport(eng::World& world) {
    eng::Json ui = eng::Json::object();
    const UIManager* manager = UIManager::instance.get();
    const LoadingScript* loading = world.findFirst<LoadingScript>();
    const SplashScreenScript* splash = world.findFirst<SplashScreenScript>();
    // Without a manager the state is "loading", even while the panel below may say "splash".
    ui["state"] = !manager ? "loading" : UIManager::gameState == UIManager::LevelStatus::Game ? "game" : "menu";
    eng::Json popup = nullptr;
    if (manager) {
        // A current popup that is no longer IsActive is passed over; then the exit confirmation
        // and the try-out popup are tried in that order.
        if (const PopupScript* p = manager->currentPopup.get(); p && p->IsActive) popup = p->sceneObject().name();
        else if (manager->IsExitConfirmShown()) popup = "popup_exitConfirm";
        else if (const UILibrary* lib = UILibrary::instance.get(); lib && lib->popup_tryout && lib->popup_tryout->activeSelf())
            popup = lib->popup_tryout->name();
    }
    ui["popup"] = popup;
    const char* panel = "menu";
    // The first match wins: an unfinished loading screen outranks the splash, and the reward and
    // loss screens outrank a state that is still Game.
    if (loading && !loading->finished()) panel = "loading";
    else if (splash && !splash->finished()) panel = "splash";
    else if (!manager) panel = "loading";
    else if (manager->rewardScreenShown()) panel = "reward";
    else if (manager->lossScreenShown()) panel = "loss";
    else if (UIManager::gameState == UIManager::LevelStatus::Game) panel = "game";
    ui["panel"] = panel;
    if (manager && manager->endOfRunShown) {
        const UILibrary* lib = UILibrary::instance.get();
        // The countdown carries a number only while a revive is on offer.
        ui["endOfRun"] = {{"collected", manager->rewardCollected},
                          {"reviveCountdown", manager->reviveOnOffer() ? eng::Json(manager->timerRevive) : eng::Json()},
                          {"revivesLeft", manager->revivesToUse},
                          {"wheelGauge", lib && lib->gatheredWheelOfFortune ? lib->gatheredWheelOfFortune->Value : 0.0f}};
    } else {
        ui["endOfRun"] = nullptr;
    }
    eng::Json buttons = eng::Json::array();
    for (const UiButtonInfo& b : visibleButtons(world))
        buttons.push_back({{"name", b.name},
                           {"rect", {b.rect.x, b.rect.y, b.rect.width, b.rect.height}},
                           {"interactable", b.interactable}});
    ui["buttons"] = std::move(buttons);
    // With no manager or slideshow the carousel key is left out, whereas endOfRun stays present as
    // null when there is nothing to tell.
    if (const VikingSlideshow* slides = manager ? manager->GetVikingSlideshow() : nullptr) {
        eng::Json carousel = {{"index", slides->currentIndex},
                              {"count", slides->howManyCharactersWeHave},
                              {"playAllowed", slides->playAllowed()}};
        const BottomMenu* heroPanel = slides->bottomDetails.get();
        eng::Json face = nullptr;
        if (heroPanel && heroPanel->sceneObject().activeInHierarchy()) {
            // Video wins when both menus are active; a missing or hidden hero panel leaves the
            // face null.
            if (heroPanel->adMenu && heroPanel->adMenu->activeSelf()) face = "video";
            else if (heroPanel->lockedMenu && heroPanel->lockedMenu->activeSelf()) face = "locked";
            else face = "normal";
        }
        carousel["heroPanel"] = face;
        ui["carousel"] = std::move(carousel);
    }
    return ui;
}

}  // namespace rs
