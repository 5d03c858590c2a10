/*
 * Builds the whole interface in one pass and hands back its registry and controller. The library
 * is bound and activated before the manager reads from it; the layout then makes the menus, and
 * the wiring finds their parts by name, so it has to run after the layout. Event callbacks capture
 * an eng::Ref and resolve it each time they fire, skipping the call when the component is gone.
 * Their subscriptions are kept in a UiWiring on the manager's object, which undoes them when it is
 * destroyed. Canvases, popups and the manager are switched on at the end, once their links are
 * set.
 */
#include "ui/ui_scene.h"

#include "core/events.h"
#include "core/game_event.h"
#include "core/int_variable.h"
#include "engine/anim/animator.h"
#include "engine/assets/asset_db.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "player/powerups/powerup_scene.h"
#include "player/powerups/powerup_scene_setup.h"
#include "player/powerups/powerup_templates.h"
#include "player/powerups/resource_wave_container.h"
#include "progression/app_data.h"
#include "progression/bottom_button.h"
#include "progression/bottom_menu.h"
#include "progression/tutorial_upgrade.h"
#include "progression/viking_upgrade_fx.h"
#include "sdk/ads/admanager.h"
#include "ui/end_of_run_adverts.h"
#include "ui/layout/layout_kit.h"
#include "ui/loading_script.h"
#include "ui/menu_sdk.h"
#include "ui/pause_screen.h"
#include "ui/popup_tryout.h"
#include "ui/splash_screen_script.h"
#include "ui/start_menu.h"
#include "ui/ui_animators.h"
#include "ui/ui_library.h"
#include "ui/ui_manager.h"
#include "ui/ui_poses.h"
#include "ui/ui_templates.h"
#include "ui/ui_wiring.h"
#include "ui/victory_splash_control.h"
#include "ui/viking_slideshow.h"

namespace rs {
namespace {

using namespace uib;

// The first match wins, and null means no such part, so a caller can leave that part unwired.
template <class T>
T* findIn(eng::SceneObject& root, const std::string& name) {
    for (T* c : root.getComponentsInChildren<T>(true))
        if (c->sceneObject().name() == name) return c;
    return nullptr;
}

// Depth-first search with its own stack, the root included. Children are pushed in order and
// popped in reverse, so among siblings with the same name the last one is found first.
eng::SceneObject* objectIn(eng::SceneObject& root, const std::string& name) {
    std::vector<eng::Transform*> stack{&root.transform()};
    while (!stack.empty()) {
        eng::Transform* t = stack.back();
        stack.pop_back();
        if (t->sceneObject().name() == name) return &t->sceneObject();
        for (eng::Transform* c : t->children()) stack.push_back(c);
    }
    return nullptr;
}

// Takes the object to keep out of sight while the splash runs, and must be called after that
// object was activated, or the later activation would show it under the splash.
void buildSplash(eng::World& w, eng::SceneObject& hidden) {
    eng::SceneObject& canvas = uib::canvas(w, nullptr, "SplashCanvas", layout::kSplashCanvasOrder);
    eng::SceneObject& holder = fill(w, canvas, "Splash");
    auto& splash = holder.addComponent<SplashScreenScript>();
    splash.splashBg = &backdrop(w, holder, "Backdrop", hex("#0D0B10"), true);
    // The emblem's parent goes when the splash ends, backdrop and all.
    splash.splashImage = &image(w, holder, "Emblem", "ui_logo", kCentre, {640, 640}, {0, 80});
    // The splash needs this reference to bring the hidden object back. It is set before the canvas
    // is activated, so the script's fields are complete by then.
    splash.enableOnComplete = &hidden;
    hidden.setActive(false);
    canvas.setActive(true);
}

// Wiring of the menu's parts to the events the scene answers.
void wire(UiWiring& wiring, UIManager& ui, UILibrary& lib, const eng::AssetDb& db, eng::SceneObject& menu,
          ResourceWaveContainer& icons) {
    eng::Ref<UIManager> manager(&ui);
    // StartMenu sits on the same object as the slideshow panel; without the panel or the
    // component, neither event is wired.
    if (auto* slides = ui.panel_vikingSlideshow ? ui.panel_vikingSlideshow->getComponent<StartMenu>() : nullptr) {
        eng::Ref<StartMenu> start(slides);
        wiring.on(lib.EnterMenuEvent, [start] {
            if (StartMenu* s = start.get()) s->ShowMenu();
        });
        wiring.on(lib.PrepareUIForGameStart, [start] {
            if (StartMenu* s = start.get()) s->HideMenu();
        });
    }
    // The four tutorial events are wired together or not at all, depending on whether the menu
    // holds the component.
    if (TutorialUpgrade* t = findIn<TutorialUpgrade>(menu, "TutorialUpgrade")) {
        eng::Ref<TutorialUpgrade> tut(t);
        wiring.on(lib.ShowTutorialEvent, [tut] {
            if (TutorialUpgrade* x = tut.get()) x->RequestTutorial();
        });
        wiring.on(lib.HideTutorialEvent, [tut] {
            if (TutorialUpgrade* x = tut.get()) x->HideTutorial();
        });
        wiring.on(lib.DimTutorialEvent, [tut] {
            if (TutorialUpgrade* x = tut.get()) x->DimTutorial();
        });
        wiring.on(lib.UnDimTutorialEvent, [tut] {
            if (TutorialUpgrade* x = tut.get()) x->UnDimTutorial();
        });
    }
    // UiWiring::on ignores a null event, so these lookups need no check of their own.
    wiring.on(db.get<GameEvent>("spawnDailyDiamondsEvent"), [manager] {
        if (UIManager* m = manager.get()) m->HandleSpawnDailyDiamonds50();
    });
    wiring.on(db.get<IntEvent>("updateSecondsToEnergyLeft"), [manager](const int& seconds) {
        if (UIManager* m = manager.get()) m->SetReplenishEnergyValue(seconds);
    });
    // Coins and gems dropped in a run fly to the run's counter; rewards in the menu to the balances.
    eng::Ref<ResourceWaveContainer> waves(&icons);
    wiring.on(db.get<CoinDropEvent>("onCoinDropEnemyEvent"), [waves](const CoinDropData& d) {
        if (ResourceWaveContainer* c = waves.get()) c->SpawnGameCoinWave(d);
    });
    wiring.on(db.get<GemDropEvent>("onGemDropEnemyEvent"), [waves](const GemDropData& d) {
        if (ResourceWaveContainer* c = waves.get()) c->SpawnGameGemWave(d);
    });
    // The two ends of a resource counter: the icon the flying pieces head for, and the container
    // given to the wave code along with it.
    struct Holder {
        eng::Ref<eng::SceneObject> target, shake;
    };
    // Names are built from a prefix: "RunCoins" looks up "RunCoinsIcon" and "RunCoinsContent". The
    // menu is captured by reference, so this lambda must not outlive the call; the Holder values
    // it returns may.
    auto holder = [&menu](const std::string& name) {
        return Holder{objectIn(menu, name + "Icon"), objectIn(menu, name + "Content")};
    };
    const Holder menuCoins = holder("Coins"), runCoins = holder("RunCoins"), gems = holder("Gems"),
                 energy = holder("Energy");
    // Only the coin counter differs between menu and run; gems and energy get the same targets in
    // both. Everything is captured by value because the event callbacks below keep copies of this
    // lambda.
    auto target = [waves, gems, energy](const Holder& coins) {
        if (ResourceWaveContainer* c = waves.get()) {
            c->targetCoin = coins.target;
            c->coinContainer = coins.shake;
            c->targetGem = gems.target;
            c->gemContainer = gems.shake;
            c->targetEnergy = energy.target;
            c->energyContainer = energy.shake;
        }
    };
    // Set once directly, so waves have a target even before the first EnterMenuEvent.
    target(menuCoins);
    wiring.on(lib.EnterMenuEvent, [target, menuCoins] { target(menuCoins); });
    wiring.on(lib.PrepareUIForGameStart, [target, runCoins] { target(runCoins); });

    // The upgrade effect over the shown hero.
    if (VikingUpgradeFX* fx = findIn<VikingUpgradeFX>(menu, "VikingUpgradeFX")) {
        eng::Ref<VikingUpgradeFX> f(fx);
        wiring.on(db.get<GameEvent>("onVikingUpgrade"), [f] {
            if (VikingUpgradeFX* x = f.get()) x->ShowFX();
        });
        wiring.on(lib.RequestVikingUpgradeFX, [f] {
            if (VikingUpgradeFX* x = f.get()) x->ShowFX();
        });
    }
}

// The end of a run follows the run controller's announcements: the splash
// when the hero stops shooting at a cleared level, the reward screen when the
// level is over, the loss screens at the hero's death, and the pause overlay
// while the finger is lifted.
void wireEndOfRun(UiWiring& wiring, UIManager& ui, UILibrary& lib, const eng::AssetDb& db,
                  VictorySplashControl& splash, PauseScreen& pause) {
    eng::Ref<UIManager> manager(&ui);
    eng::Ref<VictorySplashControl> victory(&splash);
    eng::Ref<PauseScreen> paused(&pause);
    // The game state is tested when the event fires, so an announcement that comes outside a run
    // shows no splash.
    wiring.on(db.get<GameEvent>("onLevelCompletedPlayerStoppedShooting"), [victory] {
        if (UIManager::gameState != UIManager::LevelStatus::Game) return;
        if (VictorySplashControl* v = victory.get()) v->ShowSplash();
    });
    // The splash is taken down before WinStage, so it does not stay up over what the win brings.
    wiring.on(db.get<GameEvent>("onLevelCompleted"), [manager, victory] {
        if (VictorySplashControl* v = victory.get()) v->HideSplash();
        if (UIManager* m = manager.get()) m->WinStage();
    });
    // The pause overlay goes first, so that it does not cover the loss screens.
    wiring.on(db.get<GameEvent>("onPlayerDied"), [manager, paused] {
        if (PauseScreen* p = paused.get()) p->HideScreen();
        if (UIManager* m = manager.get()) m->LoseStage();
    });
    wiring.on(lib.OnPauseStart, [paused] {
        if (UIManager::gameState != UIManager::LevelStatus::Game) return;
        if (PauseScreen* p = paused.get()) p->ShowScreen();
    });
    // A pause that began outside a run never showed the overlay, so its end has to check shown()
    // before hiding anything.
    wiring.on(lib.OnPauseEnd, [paused] {
        if (PauseScreen* p = paused.get(); p && p->shown()) p->HideScreen();
    });
    // Entering the menu clears whatever the run left up, whichever way the run ended.
    wiring.on(lib.EnterMenuEvent, [paused, victory] {
        if (PauseScreen* p = paused.get(); p && p->shown()) p->HideScreen();
        if (VictorySplashControl* v = victory.get()) v->HideSplash();
    });
    // Declining the tryout leads on to the revive screen.
    if (eng::SceneObject* tryoutObject = lib.popup_tryout.get())
        if (PopupTryout* tryout = tryoutObject->getComponent<PopupTryout>())
            tryout->onDeclined = [manager] {
                if (UIManager* m = manager.get(); m && m->endOfRunShown) m->ShowFailPage();
            };
    // showInterstitial is read when the splash asks, not here, so the hook may be set after this
    // wiring is made.
    splash.askInterstitial = [manager] {
        if (UIManager* m = manager.get(); m && m->showInterstitial) m->showInterstitial();
    };
}

}  // namespace

UiScene buildUiScene(eng::World& w, const eng::AssetDb& db, const UiSceneOptions& options) {
    UiScene s;
    // Missing data is logged and building goes on; only an empty dataDir skips the animators and
    // the tuning without a message.
    if (!options.dataDir.empty()) {
        if (!loadUiAnimators(options.dataDir + "/animators")) eng::Log::error("Interface: animators are missing");
        if (!registerUiTemplates(w, options.dataDir)) eng::Log::error("Interface: template tuning is missing");
    } else {
        registerUiTemplates(w, {});
    }
    // Stays empty when there is no dataDir; find() then gives null for every element.
    UiPoses poses;
    std::string error;
    if (!options.dataDir.empty() && !poses.load(options.dataDir + "/ui/poses.json", error))
        eng::Log::error("data/ui/poses.json: " + error);

    // Created inactive, so that the component's hooks do not run before Bind and the slot template
    // are in place.
    eng::SceneObject& libraryObject = w.create("UILibrary");
    libraryObject.setActive(false);
    UILibrary& lib = libraryObject.addComponent<UILibrary>();
    lib.Bind(db);
    if (w.templates().has(kVikingSlotTemplate)) lib.vikingSlot = w.templates().get(kVikingSlotTemplate);
    libraryObject.setActive(true);
    s.library = &lib;

    // Kept inactive until the last step of this function, since the menus, the overlay, the wave
    // container and the hooks are filled in along the way.
    eng::SceneObject& managerObject = w.create("UIManager");
    managerObject.setActive(false);
    UIManager& ui = managerObject.addComponent<UIManager>();
    s.manager = &ui;
    ui.currentVikingData = lib.appData && lib.appData->data ? lib.appData->data->playerData.currentViking : nullptr;
    ui.closePopupOrExit = db.get<GameEvent>("closePopupOrExit");
    ui.exitPopupChoiceExit = db.get<GameEvent>("exitPopupChoiceExit");
    ui.exitPopupChoiceStay = db.get<GameEvent>("exitPopupChoiceStay");

    const layout::Kit kit{w, db, ui, lib, poses, options.sessionHero, options.sessionLevel};
    eng::SceneObject& menu = layout::buildMenu(kit);
    eng::SceneObject& popups = layout::buildPopups(kit);
    // The slideshow needs parts that belong to other areas of the menu, so these links can be made
    // only after buildMenu and before the menu is activated.
    if (VikingSlideshow* slides = ui.GetVikingSlideshow()) {
        slides->bottomDetails = findIn<BottomMenu>(menu, "bottomDetails");
        if (BottomButton* play = ui.btn_play.get()) slides->playButtonCanvasGroup = play->sceneObject().getComponent<eng::ui::CanvasGroup>();
        if (BottomButton* inf = ui.btn_infiniteMode.get()) slides->InfiniteButtonCanvasGroup = inf->sceneObject().getComponent<eng::ui::CanvasGroup>();
        // The upgrade effect stands on the shown hero.
        if (eng::ui::RectTransform* centre = slides->positionMarkers[VikingSlideshow::Centre].get()) {
            eng::ParticleSystem& sparks = layout::sparkle(w, centre->sceneObject(), "VikingUpgradeFX", 40, 0.22f);
            sparks.main.playOnAwake = true;
            sparks.shape.radius = 0.8f;
            auto& fx = sparks.sceneObject().addComponent<VikingUpgradeFX>();
            fx.parts = &sparks;
            // Made at the centre marker, then moved directly under the menu, where wire() looks it
            // up by name. It starts inactive; the upgrade events call ShowFX on it.
            sparks.sceneObject().transform().setParent(&menu.transform());
            sparks.sceneObject().setActive(false);
        }
    }

    // Filled in by buildEndOfRun. wireEndOfRun dereferences it, so the end-of-run screens have to
    // be built first.
    VictorySplashControl* splash = nullptr;
    eng::SceneObject& endOfRun = layout::buildEndOfRun(kit, splash);
    PauseScreen& pause = layout::buildPauseOverlay(kit);

    eng::SceneObject& overlay = canvas(w, nullptr, "OverlayCanvas", layout::kOverlayCanvasOrder);
    eng::ui::Image& white = backdrop(w, overlay, "WhiteOverlayUI", eng::Color::white());
    // Present from the start but fully transparent; the manager gets the image itself and can
    // change its alpha.
    white.setAlpha(0);
    ui.WhiteOverlayUI = &white;

    // The reward icons are the power-ups' templates; the run scene registers them again later, the same.
    if (const auto* setup = db.get<PowerupSceneSetup>(kPowerupSceneAsset)) registerPowerupTemplates(w.templates(), *setup);
    // Built before wire(), which sets its first targets and subscribes it to the coin and gem
    // drops.
    ResourceWaveContainer& icons = buildResourceWaveContainer(w, nullptr);
    ui.resourceContainer = &icons;
    // Living on the manager's object ties the subscriptions to the manager: destroying it
    // unregisters them from the event assets, which outlast the scene.
    UiWiring& wiring = managerObject.addComponent<UiWiring>();
    wire(wiring, ui, lib, db, menu, icons);
    wireEndOfRun(wiring, ui, lib, db, *splash, pause);
    // The menus first: their video hook serves the end-of-run screens too.
    wireMenuSdk(ui, menu, db);
    // Without an advert manager the end-of-run screens are left without this wiring.
    if (admanager* ads = admanager::instance.get()) wireEndOfRunAdverts(ui, *ads);

    // The menu is activated before buildSplash, which switches it off again until the splash ends.
    // The manager comes last, when everything it refers to exists.
    overlay.setActive(true);
    endOfRun.setActive(true);
    popups.setActive(true);
    menu.setActive(true);
    if (options.splash) buildSplash(w, menu);
    managerObject.setActive(true);
    return s;
}

}  // namespace rs
