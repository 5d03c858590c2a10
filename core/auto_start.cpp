/*
 * Polls for the menu's play button each update and taps it at most once per menu visit.
 */
#include "core/auto_start.h"

#include "core/app.h"
#include "ui/ui_automation.h"
#include "ui/ui_manager.h"

namespace rs {

void AutoStart::onUpdate() {
    const bool inMenu = UIManager::instance && UIManager::gameState == UIManager::LevelStatus::Menu;
    if (!inMenu) {
        waitingForMenu_ = true;
        return;
    }
    if (!waitingForMenu_ || (taps_ > 0 && !everyMenu)) return;
    const App* app = App::instance.get();
    if (!app || !app->readyToStart) return;
    const std::optional<UiButtonInfo> play = findVisibleButton(world(), kPlayButton);
    if (!play || !play->interactable) return;
    // Only a tap that went in uses up the visit; otherwise the flag stays set and the next update
    // tries again.
    if (injectTap(world(), play->centre)) {
        ++taps_;
        waitingForMenu_ = false;
    }
}

}  // namespace rs
