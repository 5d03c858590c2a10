#include "stageworld/shell/scene_manager_base.h"

#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "stageworld/shell/application_manager.h"

namespace sw {

eng::Signal<ASceneManager&>& ASceneManager::onSceneReady() {
    static eng::Signal<ASceneManager&> s;
    return s;
}

void ASceneManager::onCreate() {
    if (ApplicationManager* app = ApplicationManager::instance()) {
        app->SetCurrentSceneManager(this);
        m_registered = true;
        attachUiManager();
        return;
    }
    // Started on its own: the shell lives in the first scene of the build.
    world().scenes().loadAsync(kBuildScenes[0], eng::LoadMode::Single);
}

void InitSceneManager::onStart() {
    if (ApplicationManager* app = ApplicationManager::instance()) app->LoadScene(m_sceneToLoadAfterInit);
}

}  // namespace sw
