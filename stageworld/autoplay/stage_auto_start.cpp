#include "stageworld/autoplay/stage_auto_start.h"

#include "engine/scene/world.h"
#include "stageworld/shell/main_scene_manager.h"
#include "stageworld/ui/framework/ui_manager.h"

namespace sw {

void StageAutoStart::onUpdate() {
    MainSceneManager* scene = MainSceneManager::current.get();
    // From the main panel (or a scene without panels), as a drag there would.
    const UIManager* ui = UIManager::current.get();
    const bool onMain = !ui || ui->currentPanelName() == "main";
    if (!scene || scene->gamePlaying() || !scene->player() || !onMain) {
        m_idle = 0;
        return;
    }
    m_idle += world().time().unscaledDeltaTime;
    if (m_idle < delay) return;
    m_idle = 0;
    scene->Play();
    ++m_started;
}

}  // namespace sw
