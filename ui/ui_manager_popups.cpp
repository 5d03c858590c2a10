// UIManager: popups (one at a time, flying in from and out to one point) and
// the back key.
#include "core/game_event.h"
#include "core/typed_events.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/fades.h"
#include "ui/popup_script.h"
#include "ui/popup_tryout.h"
#include "ui/ui_library.h"
#include "ui/ui_manager.h"

namespace rs {
namespace {

eng::ui::CanvasGroup& groupOf(eng::SceneObject& o) {
    if (auto* g = o.getComponent<eng::ui::CanvasGroup>()) return *g;
    return o.addComponent<eng::ui::CanvasGroup>();
}

void fadeGroup(eng::SceneObject& o, float to, float seconds, eng::Ease ease) { fadeTo(groupOf(o), to, seconds).ease(ease); }

eng::Tween moveY(eng::World& w, eng::ui::RectTransform& rt, float to, float seconds, eng::Ease ease) {
    eng::Ref<eng::ui::RectTransform> ref(&rt);
    return eng::tween::floatTo(
               w.tweens(), rt.sceneObject().id(), [ref] { return ref ? ref->anchoredPosition().y : 0.0f; },
               [ref](float y) {
                   if (eng::ui::RectTransform* r = ref.get()) r->setAnchoredPosition({r->anchoredPosition().x, y});
               },
               to, seconds)
        .ease(ease)
        .unscaled();
}

float markerY(const eng::Ref<eng::SceneObject>& marker) {
    const eng::SceneObject* m = marker.get();
    const eng::ui::RectTransform* rt = m ? m->getComponent<eng::ui::RectTransform>() : nullptr;
    return rt ? rt->anchoredPosition().y : -2400.0f;
}

}  // namespace

void UIManager::ShowPopup(PopupScript* popup) {
    if (!popup) return;
    if (gameState == LevelStatus::Game && !popup->canShowDuringGame) return;
    if (!canTransitionScreens) return;  // a screen change is running: the request is dropped
    canTransitionScreens = false;
    MoveToCenterPopup(*popup);
}

void UIManager::MoveToCenterPopup(PopupScript& popup) {
    currentPopup = &popup;
    popup.Show();
    eng::SceneObject& o = popup.sceneObject();
    world().tweens().killTweensOf(o.id());
    o.setActive(true);
    popup.Init();
    groupOf(o).setAlpha(0);
    fadeGroup(o, 1, kPopupInSeconds, eng::Ease::OutCubic);
    if (auto* rt = o.getComponent<eng::ui::RectTransform>()) {
        rt->setAnchoredPosition({rt->anchoredPosition().x, markerY(MarkerTargetPopupHide)});
        moveY(world(), *rt, 0, kPopupInSeconds, eng::Ease::OutCubic);
    }
}

void UIManager::MoveToSidePopup(PopupScript* popup) {
    if (!popup || !popup->IsActive) return;
    popup->Hide();
    if (gameState == LevelStatus::Menu) canTransitionScreens = true;
    eng::SceneObject& o = popup->sceneObject();
    world().tweens().killTweensOf(o.id());
    fadeGroup(o, 0, kPopupOutSeconds, eng::Ease::InCubic);
    eng::Ref<eng::SceneObject> ref(&o);
    if (auto* rt = o.getComponent<eng::ui::RectTransform>())
        moveY(world(), *rt, markerY(MarkerTargetPopupHide), kPopupOutSeconds, eng::Ease::InCubic).onComplete([ref] {
            if (eng::SceneObject* obj = ref.get()) obj->setActive(false);
        });
    else
        o.setActive(false);
}

void UIManager::ClosePopups() {
    if (UILibrary* lib = library(); lib && lib->OnDailyMissionsUnlocked) lib->OnDailyMissionsUnlocked->Raise(true);
    MoveToSidePopup(currentPopup.get());
    currentPopup = eng::Ref<PopupScript>();
}

bool UIManager::IsExitConfirmShown() const {
    const UILibrary* lib = library();
    const eng::SceneObject* exit = lib ? lib->popup_exitConfirm.get() : nullptr;
    return exit && exit->activeSelf();
}

void UIManager::HideExitConfirm() {
    if (UILibrary* lib = library())
        if (eng::SceneObject* exit = lib->popup_exitConfirm.get()) exit->setActive(false);
}

// The back key stopped a run under way before it got here; closing a popup
// instead of asking to leave must let the run go on, so it answers "stay".
void UIManager::HidePopupOrExit() {
    UILibrary* lib = library();
    if (!lib) return;
    if (PopupScript* open = currentPopup.get(); open && open->IsActive) {
        ClosePopups();
        if (exitPopupChoiceStay) exitPopupChoiceStay->Raise();
        return;
    }
    // The tryout offer after a death: the back key declines it, on to the revive screen.
    if (eng::SceneObject* tryout = lib->popup_tryout.get(); tryout && tryout->activeSelf()) {
        if (PopupTryout* offer = tryout->getComponent<PopupTryout>()) offer->OnClose();
        if (exitPopupChoiceStay) exitPopupChoiceStay->Raise();
        return;
    }
    if (IsExitConfirmShown()) return;
    eng::SceneObject* exit = lib->popup_exitConfirm.get();
    if (!exit) return;
    // Over a stopped run the dialog's backdrop lets fingers through to the
    // run's touch surface (nothing of the menu is there to press), so "stay"
    // finds the finger as it is; over the menu or the end-of-run screens it
    // blocks the buttons below.
    const bool blocks = gameState == LevelStatus::Menu || endOfRunShown;
    for (eng::ui::Image* backdrop : exit->getComponentsInChildren<eng::ui::Image>(true))
        if (backdrop->sceneObject().name() == kExitBackdrop) backdrop->raycastTarget = blocks;
    exit->setActive(true);
}

void UIManager::CloseGame() {
    if (exitPopupChoiceExit) exitPopupChoiceExit->Raise();
    else if (quitApplication) quitApplication();
}

}  // namespace rs
