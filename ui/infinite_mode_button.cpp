/*
 * Checks that the button may be used, then either starts the run or shows the locked tip.
 */
#include "ui/infinite_mode_button.h"

#include "engine/scene/scene_object.h"
#include "progression/bottom_button.h"
#include "ui/tip_popup.h"
#include "ui/ui_manager.h"
#include "ui/viking_slideshow.h"

namespace rs {

void InfiniteModeButton::OnClick() {
    UIManager* ui = UIManager::instance.get();
    const BottomButton* button = sceneObject().getComponent<BottomButton>();
    VikingSlideshow* slides = ui ? ui->GetVikingSlideshow() : nullptr;
    // An object without a BottomButton counts as usable; only one marked not interactable blocks
    // the click.
    if (!ui || (button && !button->interactable) || !slides) return;
    if (slides->IsCurCharacterUnlocked()) {
        ui->BeforePlayBtnClicked(true);
        return;
    }
    if (TipPopup* tip = ui->tip_noInfiniteTries.get()) {
        // Switching off first makes a tip already showing be enabled afresh.
        tip->sceneObject().setActive(false);
        tip->SetText(UIManager::kHeroLockedText);
        tip->sceneObject().setActive(true);
    }
}

}  // namespace rs
