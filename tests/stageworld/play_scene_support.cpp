/*
 * Starts the real shell and play scene for tests, without a window. The constructor loads the
 * content and registers layers, templates and scenes; boot() then loads the first scene and waits
 * for the play scene, and play() starts a run. The accessors and finger helpers act on that
 * running scene.
 */
#include "tests/stageworld/play_scene_support.h"

#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "stageworld/common/layers.h"
#include "stageworld/content/stage_loader.h"
#include "stageworld/content/stage_scenes.h"
#include "stageworld/content/stage_templates.h"
#include "stageworld/map/map_manager.h"
#include "stageworld/player/player.h"
#include "stageworld/shell/main_scene_manager.h"
#include "stageworld/spawn/enemy_manager.h"
#include "tests/stageworld/stage_test_support.h"

namespace sw::testing {

PlaySceneFixture::PlaySceneFixture(std::unique_ptr<SaveStorage> storage) {
    loadStageArt(stageDataDir());
    // With no storage given, the save lives in memory and leaves nothing behind for another test.
    if (!storage) storage = std::make_unique<MemorySaveStorage>();
    content = loadStageContent(stageDataDir(), std::move(storage), &tw.prefs(), nullptr);
    tw.world().input().setScreenSize({540, 960});
    setupLayerMatrix(tw.world());
    registerStageTemplates(tw.world(), *content);
    registerStageScenes(tw.world(), *content);
}

PlaySceneFixture::~PlaySceneFixture() = default;

bool PlaySceneFixture::boot(int stageLevel) {
    // The level is written before the first scene loads; 0 leaves the save as it is.
    if (stageLevel > 0) {
        SavedDatas s;
        s.level = stageLevel;
        datas().replaceSaved(s);
        datas().SaveDatas();
    }
    tw.world().scenes().load(kInitSceneName);
    // Waits at most 30 frames, so a scene that never appears makes boot() return false instead of
    // hanging the test.
    for (int i = 0; i < 30 && !MainSceneManager::current; ++i) tw.frame();
    tw.frame();
    return MainSceneManager::current && MainSceneManager::current->player();
}

// These accessors dereference without a check, so call them only after boot() has returned true.
MainSceneManager& PlaySceneFixture::scene() { return *MainSceneManager::current; }
Player& PlaySceneFixture::player() { return *scene().player(); }
EnemyManager& PlaySceneFixture::spawner() { return *EnemyManager::current; }
MapManager& PlaySceneFixture::map() { return *MapManager::current; }

void PlaySceneFixture::play() {
    scene().Play();
    tw.frame();
}

void PlaySceneFixture::fingerDown(eng::Vec2 at) {
    m_finger = at;
    // The same finger id, 3, is used for down, move and up, so the three belong to one touch.
    tw.touchDown(3, at);
}

void PlaySceneFixture::fingerMove(eng::Vec2 to) {
    m_finger = to;
    tw.touchMove(3, to);
}

void PlaySceneFixture::fingerUp() { tw.touchUp(3); }

}  // namespace sw::testing
