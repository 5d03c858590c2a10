/*
 * Keeps three highlight flags and redraws the button's objects from them. The setters and a tap
 * change flags and then call Refresh, the one place the highlight objects are switched;
 * SetUnlockedStatus handles the two faces apart from it. Code that writes hasUpgradeTutorial
 * directly must call Refresh itself.
 */
#include "progression/bottom_button.h"

#include "engine/scene/clone_map.h"
#include "engine/ui/canvas_group.h"

namespace rs {
namespace {

void show(const eng::Ref<eng::SceneObject>& o, bool on) {
    if (eng::SceneObject* obj = o.get()) obj->setActive(on);
}

}  // namespace

void BottomButton::onCreate() {
    if (auto* button = sceneObject().getComponent<eng::ui::Button>()) {
        eng::Ref<BottomButton> self(this);
        // The handler looks the component up through a Ref on each click instead of keeping a raw
        // this.
        button->onClick.add([self] {
            if (BottomButton* b = self.get()) b->OnTap();
        });
    }
}

void BottomButton::remapReferences(const eng::CloneMap& map) {
    for (auto* object : {&indicator_upgrade, &BlueHighlight, &blueTooltip, &BlueTooltipUpgrade, &buttonUnlocked,
                         &buttonLocked})
        map.remap(*object);
    map.remap(lockedTxt);
}

void BottomButton::SetUpgradeIndicator(bool state) {
    hasUpgradeIndicator = state;
    Refresh();
}

void BottomButton::SetNew(bool state) {
    hasNew = state;
    Refresh();
}

void BottomButton::SetUnlockedStatus(bool status, std::string_view lockedText) {
    interactable = status;
    show(buttonUnlocked, status);
    show(buttonLocked, !status);
    if (eng::ui::Text* t = lockedTxt.get()) t->setText(lockedText);
}

void BottomButton::SetAlpha(bool on) {
    if (auto* group = sceneObject().getComponent<eng::ui::CanvasGroup>()) group->setAlpha(on ? kOnAlpha : kOffAlpha);
}

void BottomButton::OnTap() {
    if (!interactable) return;
    // hasUpgradeTutorial is left as it is, so a tap does not end the tutorial highlight.
    hasUpgradeIndicator = false;
    hasNew = false;
    Refresh();
}

void BottomButton::Refresh() {
    // All off first, because BlueHighlight serves two flags and must stay lit while either is set.
    show(BlueHighlight, false);
    show(blueTooltip, false);
    show(BlueTooltipUpgrade, false);
    show(indicator_upgrade, false);
    if (hasNew) {
        show(BlueHighlight, true);
        show(blueTooltip, true);
    }
    if (hasUpgradeTutorial) {
        show(BlueHighlight, true);
        show(BlueTooltipUpgrade, true);
    }
    if (hasUpgradeIndicator) show(indicator_upgrade, true);
}

}  // namespace rs
