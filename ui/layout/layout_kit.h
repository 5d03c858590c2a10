#pragma once
// What the interface's scene builders share: the world, the controller and
// the registry they fill in, the authored poses, and the helpers that give a
// group its "LevelStatus" animator and an element its poses.
#include <string_view>

#include "ui/ui_build.h"

namespace eng {
class Animator;
class AssetDb;
class ParticleSystem;
class SceneObject;
class World;
}  // namespace eng

namespace rs {

class StatusPose;
class UILibrary;
class PauseScreen;
class UIManager;
class VictorySplashControl;
struct UiPoses;

namespace layout {

inline constexpr const char* kTopController = "ui_top_indicators";
inline constexpr const char* kGroupController = "ui_layout_group";

// Sort orders of the interface's canvases (the run's touch input is at -100,
// the power-up timers at 5).
inline constexpr int kPauseCanvasOrder = 4;
inline constexpr int kMenuCanvasOrder = 10;
inline constexpr int kOverlayCanvasOrder = 20;
inline constexpr int kEndOfRunCanvasOrder = 25;
inline constexpr int kPopupCanvasOrder = 30;
inline constexpr int kSplashCanvasOrder = 40;
inline constexpr int kLoadingCanvasOrder = 100;

// Text colours.
inline const eng::Color kCream = uib::hex("#F6ECD6");
inline const eng::Color kGoldText = uib::hex("#FFD978");
inline const eng::Color kMuted = uib::hex("#B9AFA0");
inline const eng::Color kInk = uib::hex("#1A1410");

struct Kit {
    eng::World& w;
    const eng::AssetDb& db;
    UIManager& ui;
    UILibrary& lib;
    const UiPoses& poses;
    int sessionHero = -1;
    bool sessionLevel = false;

    // An unscaled animator of `controller` on `o` (the menus move while the game is stopped).
    eng::Animator& statusAnimator(eng::SceneObject& o, const char* controller) const;
    // `o` follows `driver` with the poses authored for `element`.
    StatusPose& pose(eng::SceneObject& o, eng::Animator& driver, std::string_view element) const;
};

// The menu canvas: top bar, level banners, side buttons, carousel, hero panel, bottom bar, tips.
eng::SceneObject& buildMenu(const Kit& kit);
// Under the carousel: the hero panel (BottomMenu) and its tutorial; returns the panel's object.
eng::SceneObject& buildHeroPanel(const Kit& kit, eng::SceneObject& parent);
// Sparks over `over`, an interface element, played by play() or on activation.
eng::ParticleSystem& sparkle(eng::World& w, eng::SceneObject& over, const char* name, int count, float size);
// The popups canvas: the exit dialog, the new hero and the tryout popups.
eng::SceneObject& buildPopups(const Kit& kit);
// The end-of-run canvas over the white overlay: the victory splash, the loss
// screen with the revive button, the reward screen.
eng::SceneObject& buildEndOfRun(const Kit& kit, VictorySplashControl*& splash);
// The overlay of a paused run, on a canvas of its own under the menus.
PauseScreen& buildPauseOverlay(const Kit& kit);

}  // namespace layout
}  // namespace rs
