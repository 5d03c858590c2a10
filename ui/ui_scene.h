#pragma once
// The interface scene ("UI"): the registry, the menu controller, the menu,
// the in-run displays, the popups and the launch splash, wired to the loaded
// assets; and the loading screen of the "_Load" scene.
#include <string>

namespace eng {
class AssetDb;
class World;
}  // namespace eng

namespace rs {

class LoadingScript;
class UILibrary;
class UIManager;

struct UiSceneOptions {
    std::string dataDir;  // animators, poses and template tuning; empty: whatever the process has
    bool splash = true;   // the studio splash over the menu at launch
    int sessionHero = -1; // a hero the carousel lets this session play even while locked
    bool sessionLevel = false;  // the level is this session's only: the hero panel leaves the upgrades as they are
};

struct UiScene {
    UILibrary* library = nullptr;
    UIManager* manager = nullptr;
};

// Needs the assets loaded. The objects become active (and their hooks run) at once.
UiScene buildUiScene(eng::World& world, const eng::AssetDb& db, const UiSceneOptions& options);

// The loading screen; it loads "UI" and "Main" when it starts.
LoadingScript& buildLoadingScreen(eng::World& world);

}  // namespace rs
