/*
 * Checks on every update whether a calendar gift waits and mirrors the answer to the marker. The
 * popup is shown the first time all conditions hold; until then a failed check just leaves the
 * next update to try again.
 */
#include "ui/dailies/calendar_auto_open.h"

#include "core/app.h"
#include "engine/scene/world.h"
#include "progression/dailies/calendar_gift.h"
#include "progression/game_data.h"
#include "ui/dailies/calendar_popup.h"
#include "ui/dailies/dailies_ui.h"
#include "ui/loading_script.h"
#include "ui/splash_screen_script.h"
#include "ui/ui_manager.h"

namespace rs {

bool CalendarAutoOpen::menuUp() const {
    if (!App::instance || !App::instance->readyToStart) return false;
    if (UIManager::gameState != UIManager::LevelStatus::Menu) return false;
    const LoadingScript* loading = world().findFirst<LoadingScript>(true);
    // A world without a LoadingScript counts as loaded.
    if (loading && !loading->finished()) return false;
    return world().findFirst<SplashScreenScript>(false) == nullptr;
}

void CalendarAutoOpen::onUpdate() {
    CalendarScript* calendar = popup.get();
    UIManager* ui = UIManager::instance.get();
    if (!calendar || !gameData || !ui) return;
    const bool waiting = CalendarRewardAvailable(gameData->calendarData);
    dailies::setShown(calendar->marker_available, waiting);
    if (opened || !waiting) return;
    if (!ui->btn_calendar || !ui->btn_calendar->activeInHierarchy() || !ui->canTransitionScreens) return;
    // Only over a quiet menu: no run, no screen change, no other popup.
    if (PopupScript* open = ui->currentPopup.get(); open && open->IsActive) return;
    // This test searches the world for components, so the cheaper ones stand before it.
    if (!menuUp()) return;
    // Nothing in this class clears the flag, so closing the popup does not bring it back.
    opened = true;
    ui->ShowPopup(calendar);
}

}  // namespace rs
