#pragma once
// Scene managers of the stage world: each scene has one; it registers with
// the application manager when created (or, in a scene started on its own,
// loads the first scene of the build so the shell exists) and says when its
// scene is set up, which hides the loading screen.
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "stageworld/shell/scene_ids.h"

namespace sw {

class UIManager;

class ASceneManager : public eng::Component {
public:
    static eng::Signal<ASceneManager&>& onSceneReady();

    eng::Ref<eng::Component> m_UIManager;  // the scene's interface manager, may be empty

    void SetSceneReady() { onSceneReady()(*this); }
    bool registered() const { return m_registered; }

    void onCreate() override;

protected:
    // The scene's interface manager learns its scene manager.
    virtual void attachUiManager() {}

private:
    bool m_registered = false;
};

// The first scene: its manager loads the play scene once the shell is up.
class InitSceneManager : public eng::ComponentT<InitSceneManager, ASceneManager> {
public:
    Scene m_sceneToLoadAfterInit = Scene::MainScene;
    void onStart() override;
};

}  // namespace sw
