// The popups canvas: the back key's exit dialog, the new hero and the tryout
// popups, and the point popups fly in from and out to.
#include "core/game_event.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "progression/app_data.h"
#include "ui/custom_button.h"
#include "ui/layout/popup_kit.h"
#include "ui/new_hero_popup.h"
#include "ui/pop_in.h"
#include "ui/popup_tryout.h"
#include "ui/ui_library.h"
#include "ui/ui_manager.h"

namespace rs::layout {
namespace {

using namespace uib;
using eng::Vec2;

constexpr float kOffScreenY = -2400;  // below every screen shape
constexpr eng::Color kDim = kPopupDim;

// A plain popup: the whole screen dimmed and blocked, a framed panel that pops in.
eng::SceneObject& plainPopup(const Kit& k, eng::SceneObject& canvas, const std::string& name, Vec2 size,
                             eng::SceneObject*& box) {
    // The caller's `box` is set here, so it may be null going in. Both the panel and its frame
    // take `size`.
    eng::World& w = k.w;
    eng::SceneObject& o = fill(w, canvas, name);
    // The dim is a child of the popup itself, so switching the popup on or off takes the dim with
    // it. popupFrame instead puts its dim on the canvas and hands it to the script.
    backdrop(w, o, "Dim", kPopupDim, true);
    box = &rect(w, o, "Panel", kCentre, size);
    // PopIn sits on the panel rather than the root, so the scaling leaves the full-screen dim
    // alone.
    box->addComponent<PopIn>();
    panel(w, *box, "Frame", "panel_frame", kCentre, size);
    return o;
}

// A plain object with no PopupScript: its two buttons just raise events, and closing the dialog or
// leaving is up to whoever listens.
void buildExit(const Kit& k, eng::SceneObject& canvas) {
    eng::World& w = k.w;
    eng::SceneObject* panelBox = nullptr;
    eng::SceneObject& exit = plainPopup(k, canvas, "popup_exitConfirm", {860, 520}, panelBox);
    eng::SceneObject& box = *panelBox;
    label(w, box, "Title", "Leave the game?", kTop, {780, 110}, {0, -60}, style(70, kGoldText));
    label(w, box, "Text", "Your progress is saved.", kTop, {780, 80}, {0, -170}, style(44, kCream));
    // The two buttons stand 400 apart and are 340 wide, which leaves a gap of 60 between them.
    CustomButton& stay = wideButton(k, box, "btn_stay", "ui_blue", "STAY", kBottom, {-200, 60});
    CustomButton& leave = wideButton(k, box, "btn_leave", "ui_red", "LEAVE", kBottom, {200, 60});
    // The handlers keep the pointers read here, so both events must be on the UIManager before the
    // popups are built. One assigned later is not picked up, and its button does nothing.
    GameEvent* stayEvent = k.ui.exitPopupChoiceStay;
    GameEvent* exitEvent = k.ui.exitPopupChoiceExit;
    stay.onClick.add([stayEvent] {
        if (stayEvent) stayEvent->Raise();
    });
    leave.onClick.add([exitEvent] {
        if (exitEvent) exitEvent->Raise();
    });
    exit.setActive(false);
    k.lib.popup_exitConfirm = &exit;
}

void buildNewHero(const Kit& k, eng::SceneObject& canvas) {
    eng::World& w = k.w;
    eng::SceneObject* box = nullptr;
    auto& popup = popupFrame<NewHeroPopup>(k, canvas, "popup_newHero", {880, 1000}, box);
    eng::SceneObject& o = popup.sceneObject();
    label(w, *box, "Title", "NEW HERO!", kTop, {800, 110}, {0, -50}, style(76, kGoldText));
    eng::SceneObject& slot = rect(w, *box, "Slot", kCentre, {360, 432}, {0, 40});
    // SetCharacter hangs the hero's figure under this slot and would use the popup's own object
    // without it. The name below stays empty until that call too.
    popup.vikingSlot = &slot;
    popup.nameText = &label(w, *box, "Name", "", kBottom, {800, 90}, {0, 200}, style(64, kCream));
    CustomButton& take = wideButton(k, *box, "btn_acceptHero", "ui_green", "TAKE", kBottom, {0, 50});
    // The handler looks the popup up through a Ref at each tap, so a tap after the popup is gone
    // does nothing.
    eng::Ref<NewHeroPopup> ref(&popup);
    take.onClick.add([ref] {
        if (NewHeroPopup* p = ref.get()) p->AcceptHero();
    });
    o.setActive(false);
    k.lib.popup_newHero = &popup;
}

// Like the exit dialog, this is stored in the library as a scene object, with PopupTryout on its
// root. No click handler is added here: the script receives both buttons as fields.
void buildTryout(const Kit& k, eng::SceneObject& canvas) {
    eng::World& w = k.w;
    eng::SceneObject* panelBox = nullptr;
    eng::SceneObject& o = plainPopup(k, canvas, "popup_tryout", {880, 1060}, panelBox);
    eng::SceneObject& box = *panelBox;
    label(w, box, "Title", "TRY A LEGEND", kTop, {800, 110}, {0, -50}, style(72, kGoldText));
    label(w, box, "Text", "Play this level again with", kTop, {800, 70}, {0, -150}, style(42, kCream));
    auto& tryout = o.addComponent<PopupTryout>();
    tryout.appData = k.lib.appData;
    // Read once, at build time: the hero current at that moment, or null when the app data or its
    // loaded data is missing. The library's appData must therefore be set before this runs.
    tryout.currentVikingData = k.lib.appData && k.lib.appData->data ? k.lib.appData->data->playerData.currentViking : nullptr;
    tryout.content = &rect(w, box, "Figure", kCentre, {330, 396}, {0, 30});
    tryout.textName = &label(w, box, "Name", "", kBottom, {800, 90}, {0, 250}, style(62, kGoldText));
    CustomButton& tryButton = wideButton(k, box, "btn_tryout", "ui_green", "TRY", kBottom, {-190, 70});
    image(w, tryButton.sceneObject(), "Video", "icon_video", kLeft, {70, 70}, {20, 0});
    tryout.btn_tryout = &tryButton;
    tryout.btn_cancel = &wideButton(k, box, "btn_cancel", "ui_blue", "NO", kBottom, {190, 70});
    o.setActive(false);
    k.lib.popup_tryout = &o;
}

}  // namespace

// The size is fixed at 340 by 140, so callers place neighbours by that width. The caption is a
// child of the button and moves with it.
CustomButton& wideButton(const Kit& k, eng::SceneObject& parent, const std::string& name, const char* sprite,
                         const std::string& caption, Vec2 anchor, Vec2 position) {
    CustomButton& b = button(k.w, parent, name, sprite, anchor, {340, 140}, position);
    label(k.w, b.sceneObject(), "Caption", caption, kCentre, {320, 110}, {0, 4}, style(54, kCream));
    return b;
}

CustomButton& closeButton(const Kit& k, eng::SceneObject& box, const std::string& name) {
    // The positive offset from the top right corner pushes the button 30 right and 30 up, so it
    // overhangs the panel's edge.
    CustomButton& b = button(k.w, box, name, "ui_red", kTopRight, {110, 110}, {30, 30});
    label(k.w, b.sceneObject(), "Caption", "X", kCentre, {100, 100}, {0, 4}, style(60, kCream));
    eng::Ref<UILibrary> lib(&k.lib);
    // The event is read from the library at the tap, unlike those of the exit dialog, so it may be
    // assigned after the button is built.
    b.onClick.add([lib] {
        if (UILibrary* l = lib.get()) raiseIfSet(l->RequestClosePopupsEvent);
    });
    return b;
}

// Needs the kit's UIManager and UILibrary to hold their events and app data already, since some
// builders copy them. Each popup is left inactive and registered in the library.
eng::SceneObject& buildPopups(const Kit& k) {
    eng::SceneObject& canvas = uib::canvas(k.w, nullptr, "PopupCanvas", kPopupCanvasOrder);
    eng::SceneObject& marker = rect(k.w, canvas, "MarkerTargetPopupHide", kCentre, {10, 10}, {0, kOffScreenY});
    k.ui.MarkerTargetPopupHide = &marker;
    buildExit(k, canvas);
    buildNewHero(k, canvas);
    buildTryout(k, canvas);
    buildSmallPopups(k, canvas);
    buildDailyPopups(k, canvas);
    return canvas;
}

}  // namespace rs::layout
