/*
 * Shows the active missions as rows and pays a row's reward when it is collected. OnInit hands
 * mission i to row i, and Fill copies that mission's state into the widgets. Collect pays through
 * CollectMission and then runs Fill again, so the look of a row follows from the mission's own
 * state. Rows keep bare pointers taken from GameData's active list, so a mission must stay alive
 * as long as its row can use it.
 */
#include "ui/dailies/missions_popup.h"

#include "engine/scene/clone_map.h"
#include "engine/ui/canvas_group.h"
#include "progression/dailies/mission_collect.h"
#include "progression/game_data.h"
#include "ui/custom_button.h"
#include "ui/dailies/dailies_ui.h"
#include "ui/int_extension.h"
#include "ui/ui_library.h"
#include "util/ui_sounds.h"

namespace rs {

void PanelDailyMission::Fill(DailyMission* mission) {
    currentMission = mission;
    sceneObject().setActive(mission != nullptr);
    if (!mission) return;
    if (eng::ui::Text* t = goalText.get()) t->setText(mission->title);
    if (eng::ui::Text* t = progressText.get())
        t->setText(IntExtension::FormatToLetterNotation(mission->GetCurrentCounter()) + " / " +
                   IntExtension::FormatToLetterNotation(mission->GetMaxCounter()));
    // Kept for display. Collect does not pay this number: it passes the current coin value to
    // CollectMission and shows the amount that returns.
    giftValue = MissionGift(*mission, dailies::coinValue());
    // A mission without a reward counts as type 0, which shows the coin icon.
    giftType = mission->reward ? mission->reward->currencyType : 0;
    if (eng::ui::Text* t = rewardNumberText.get()) t->setText(IntExtension::FormatToLetterNotation(giftValue));
    dailies::setShown(coinIcon, giftType == 0);
    dailies::setShown(energyIcon, giftType == 1);
    dailies::setShown(gemIcon, giftType == 2);
    if (eng::ui::Image* bar = barFill.get()) bar->setFillAmount(mission->GetProgress());
    if (CustomButton* b = collectBtn.get()) {
        // The button and the checkmark below follow the same flag in opposite directions, so they
        // replace each other. An unfinished mission keeps its button visible, but at half opacity
        // and not interactable.
        b->sceneObject().setActive(!mission->isRewardClaimed);
        b->interactable = CanCollectMission(*mission);
        if (auto* g = b->sceneObject().getComponent<eng::ui::CanvasGroup>()) g->setAlpha(b->interactable ? 1.0f : 0.5f);
    }
    dailies::setShown(checkmarkImage, mission->isRewardClaimed);
}

void PanelDailyMission::Collect() {
    if (!currentMission) return;
    const int paid = CollectMission(*currentMission, dailies::coinValue(), dailies::payEvents(), dailies::prefs());
    // When nothing was paid the row stays as it is, with no sound and no flying icons.
    if (paid <= 0) return;
    UISounds::PlayCollectButtonSound();
    const CustomButton* from = collectBtn.get();
    dailies::flyIcons(giftType, from ? &from->sceneObject() : &sceneObject(), paid);
    Fill(currentMission);
}

// currentMission is left out because it points to game data and not to an object of the cloned
// scene.
void PanelDailyMission::remapReferences(const eng::CloneMap& map) {
    for (auto* t : {&goalText, &progressText, &rewardNumberText}) map.remap(*t);
    for (auto* o : {&gemIcon, &energyIcon, &coinIcon, &checkmarkImage}) map.remap(*o);
    map.remap(barFill);
    map.remap(collectBtn);
}

void DailyMissionsPopup::OnInit() {
    const UILibrary* lib = UILibrary::instance.get();
    const GameData* data = lib ? lib->gameData : nullptr;
    for (size_t i = 0; i < panels.size(); ++i) {
        PanelDailyMission* row = panels[i].get();
        if (!row) continue;
        // With two active missions, rows 0 and 1 are filled and row 2 gets null, which makes Fill
        // hide it. Missions beyond the last row are not shown.
        DailyMission* m = data && i < data->dailyMissionData.activeMissions.size()
                              ? data->dailyMissionData.activeMissions[i]
                              : nullptr;
        row->Fill(m);
    }
}

void DailyMissionsPopup::remapReferences(const eng::CloneMap& map) {
    PopupScript::remapReferences(map);
    for (auto& p : panels) map.remap(p);
}

}  // namespace rs
