/*
 * Keeps a bar button's highlights, tooltips and badge in step with three flags.
 * SetUpgradeIndicator, SetNew and a tap change flags and then call Refresh, which redraws from
 * them, while the locked face and the alpha are written straight to their objects. Code that sets
 * hasUpgradeTutorial must call Refresh itself for the change to show.
 */
#include "progression/bottom_button.h"

#include "engine/scene/clone_map.h"
#include "engine/ui/canvas_group.h"
#include "progression/shown.h"

namespace rs {

void BottomButton::onCreate() {
    if (auto* button = sceneObject().getComponent<eng::ui::Button>()) {
        eng::Ref<BottomButton> self(this);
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
    setShown(buttonUnlocked, status);
    setShown(buttonLocked, !status);
    if (eng::ui::Text* t = lockedTxt.get()) t->setText(lockedText);
}

void BottomButton::SetAlpha(bool on) {
    if (auto* group = sceneObject().getComponent<eng::ui::CanvasGroup>()) group->setAlpha(on ? kOnAlpha : kOffAlpha);
}

// A locked button ignores the tap and keeps its flags; hasUpgradeTutorial survives a tap in either
// case.
void BottomButton::OnTap() {
    if (!interactable) return;
    hasUpgradeIndicator = false;
    hasNew = false;
    Refresh();
}

void BottomButton::Refresh() {
    // Everything is hidden first because BlueHighlight serves two flags: with both hasNew and
    // hasUpgradeTutorial set, both tooltips show with the one highlight.
    setShown(BlueHighlight, false);
    setShown(blueTooltip, false);
    setShown(BlueTooltipUpgrade, false);
    setShown(indicator_upgrade, false);
    if (hasNew) {
        setShown(BlueHighlight, true);
        setShown(blueTooltip, true);
    }
    if (hasUpgradeTutorial) {
        setShown(BlueHighlight, true);
        setShown(BlueTooltipUpgrade, true);
    }
    if (hasUpgradeIndicator) setShown(indicator_upgrade, true);
}

}  // namespace rs
