/*
 * Plugs the stage world into the host app as a set of hooks, most of them sharing one Session.
 * Setup loads the content, registers templates and scenes, wires game signals to the event log,
 * loads the first scene and adds an automatic driver when asked. After that, report adds stage and
 * UI state to the app's JSON, while script events drive runs, bosses, levels, currency and damage.
 * Shutdown saves the player's data, then removes the signal handlers. Setup has to come first, as
 * it creates the content that report and shutdown check for.
 */
#include "stageworld/stage_hooks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/audio/audio_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/data_check.h"
#include "engine/services/format.h"
#include "engine/services/log.h"
#include "engine/services/prefs.h"
#include "stageworld/autoplay/stage_auto_start.h"
#include "stageworld/autoplay/stage_autoplay.h"
#include "stageworld/common/entities_parents.h"
#include "stageworld/common/layers.h"
#include "stageworld/content/stage_loader.h"
#include "stageworld/content/stage_scenes.h"
#include "stageworld/content/stage_templates.h"
#include "stageworld/enemies/a_boss.h"
#include "stageworld/player/player.h"
#include "stageworld/shell/application_manager.h"
#include "stageworld/shell/main_scene_manager.h"
#include "stageworld/spawn/enemy_manager.h"
#include "stageworld/stage_report.h"
#include "stageworld/ui/framework/panel.h"
#include "stageworld/ui/framework/ui_manager.h"
#include "stageworld/ui/game_panel.h"
#include "stageworld/ui/shown_buttons.h"

namespace sw {

namespace {

namespace fs = std::filesystem;

// State shared by the hooks. The unsubscribe closures carry the handler ids needed to take setup's
// handlers off the static signals.
struct Session {
    std::unique_ptr<StageContent> content;
    SessionCounters counters;
    std::vector<std::function<void()>> unsubscribe;
};

// Returns the first of the three variables that is set and not empty, in the usual POSIX order of
// precedence, so LC_ALL overrides LANG. The value is passed on uncut, encoding suffix included, as
// in fr_FR.UTF-8.
std::string systemLocale() {
    for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* s = std::getenv(v); s && *s) return s;
    return "";
}

void setup(Session& s, runestorm::AppContext& ctx) {
    eng::World& world = ctx.world;
    const std::string stageDir = (fs::path(ctx.dataDir) / "stageworld").string();
    loadStageArt(stageDir);
    s.content = loadStageContent(stageDir, makeSaveStorage(ctx.options.prefsPath, eng::defaultPrefsPath("runestorm")),
                                 world.prefs(), &ctx.audio.mixer());
    s.content->systemLocale = systemLocale();
    // The closure keeps the address of the app's flag, so the context must outlive the content.
    // Quitting here just raises the flag; nothing is torn down inside the call.
    bool* quit = &ctx.quitRequested;
    s.content->quit = [quit] { *quit = true; };
    setupLayerMatrix(world);
    registerStageTemplates(world, *s.content);
    registerStageScenes(world, *s.content);

    runestorm::EventLog* log = &ctx.events;
    eng::World* w = &world;
    // These signals are reached through the class, not through an object in this world, so they do
    // not go away with a scene. The handlers hold raw pointers to the log and the world and must
    // be removed before either dies.
    auto onBegin = ABoss::onBegin().add([log, w](ABoss& b) { log->add(*w, "stageBossBegin", {{"boss", b.sceneObject().name()}}); });
    auto onPhase = ABoss::onPhaseBegin().add([log, w](int phase) { log->add(*w, "stageBossPhase", {{"phase", phase}}); });
    auto onDied = ABoss::onBossDied().add([log, w](ABoss& b) { log->add(*w, "stageBossDied", {{"boss", b.sceneObject().name()}}); });
    // Captures by value, since the ids are locals that are gone by the time shutdown runs this.
    s.unsubscribe.push_back([=] {
        ABoss::onBegin().remove(onBegin);
        ABoss::onPhaseBegin().remove(onPhase);
        ABoss::onBossDied().remove(onDied);
    });
    auto onWave = EnemyManager::OnProgress().add([log, w](float left, float total) {
        log->add(*w, "stageWaves", {{"left", int(left)}, {"total", int(total)}});
    });
    auto onRun = Player::onStartGame().add([log, w](Player&) { log->add(*w, "stageRunStarted"); });
    auto onDeath = Player::onDied().add([log, w](Player& p) { log->add(*w, "stagePlayerDied", {{"score", p.score()}, {"coins", p.coins()}}); });
    s.unsubscribe.push_back([=] {
        EnemyManager::OnProgress().remove(onWave);
        Player::onStartGame().remove(onRun);
        Player::onDied().remove(onDeath);
    });
    // Comes after the registrations and the handlers, so the first scene finds its templates and
    // its signals reach the log.
    world.scenes().load(kInitSceneName);
    // The bot and the automatic start outlive scene loads, beside the shell.
    if (ctx.options.autostart || ctx.options.autoplay) {
        // One driver at most is added: with both options set, autoplay wins and StageAutoStart is
        // left out.
        eng::SceneObject& o = world.create("StageAutomation");
        world.dontDestroyOnLoad(o);
        // The bot starts its runs itself, with a drag on the main panel.
        if (ctx.options.autoplay) o.addComponent<StageAutoplay>().seed(ctx.options.seed);
        else o.addComponent<StageAutoStart>();
    }
}

eng::Json uiReport(eng::World& world) {
    eng::Json ui = eng::Json::object();
    const UIManager* m = UIManager::current.get();
    const Panel* popup = m ? m->currentPopup() : nullptr;
    // The panel and popup keys are written even when nothing is open, with a null value, so
    // readers can tell "none" from a missing report.
    ui["panel"] = m && m->currentPanel() ? eng::Json(m->currentPanelName()) : eng::Json();
    ui["popup"] = popup ? eng::Json(popup->panelName) : eng::Json();
    const GamePanel* game = m ? m->get<GamePanel>() : nullptr;
    if (game && game->isOpen()) {
        // Indexed by the panel's state number, so the names must follow the order of that enum,
        // and a new state needs a name here.
        static const char* const kStates[] = {"playing", "revive", "endgame"};
        eng::Json g = eng::Json::object();
        g["state"] = kStates[int(game->state())];
        g["endPopup"] = game->endPopupShown();
        g["reviveTimeLeft"] = game->reviveTimeLeft();
        g["coins"] = game->shownCoins();
        ui["game"] = g;
    }
    eng::Json buttons = eng::Json::array();
    for (const ShownButton& b : shownButtons(world))
        buttons.push_back({{"name", b.name}, {"interactable", b.interactable}});
    ui["buttons"] = std::move(buttons);
    return ui;
}

// An input script's "tap NAME": the first shown button of that name.
std::optional<eng::Vec2> scriptTap(runestorm::AppContext& ctx, const std::string& name) {
    for (const ShownButton& b : shownButtons(ctx.world))
        if (b.name == name) return b.centre;
    eng::Log::error("stage world: script tap '" + eng::cutText(name) + "': no such button on screen");
    return std::nullopt;
}

void report(Session& s, runestorm::AppContext& ctx, eng::Json& out) {
    if (!s.content) return;
    // Copied only while a main scene manager exists; otherwise the report repeats the last count
    // seen.
    if (const MainSceneManager* m = MainSceneManager::current.get()) s.counters.runs = m->runsStarted();
    out["stage"] = stageReport(ctx.world, *s.content, s.counters);
    out["ui"] = uiReport(ctx.world);
    // Has to follow the assignment of the stage report above, which replaces the whole "stage"
    // value and would drop this key.
    if (const StageAutoplay* bot = ctx.options.autoplay ? ctx.world.findFirst<StageAutoplay>(true) : nullptr)
        out["stage"]["autoplay"] = bot->report();
}

// Script lines for driving the stage world by hand or from tests.
void scriptEvent(Session& s, runestorm::AppContext& ctx, const std::string& name, const std::string& payload) {
    eng::World& world = ctx.world;
    // Null when no main scene is up. Play and quit then do nothing, without an error, while the
    // other events check for what they need.
    MainSceneManager* scene = MainSceneManager::current.get();
    if (name == "play") {
        if (scene) scene->Play();
    } else if (name == "quit") {
        if (scene) scene->OnQuitGame(0);
    } else if (name == "spawnBoss") {
        const ApplicationManager* app = ApplicationManager::instance();
        // An empty payload means boss 0. Text that is not a number leaves the index unset, so no
        // template is looked up and the error below covers both that and an unknown boss.
        auto index = payload.empty() ? std::optional<int64_t>(0) : eng::parseIntStrict(payload);
        eng::SceneObject* t = app && index ? GameAssets::find(world, app->assets().bosses, int(*index)) : nullptr;
        if (!t) {
            eng::Log::error("stage world: script event 'spawnBoss': no boss " + payload);
            return;
        }
        // Made straight from its template, not through EnemyManager, so no waves have to be played
        // first.
        eng::SceneObject& b = world.instantiate(*t, {0, 7, 0}, eng::Quat{}, EntitiesParents::enemies());
        if (ABoss* boss = b.getComponent<ABoss>()) boss->SetTarget(scene ? scene->player() : nullptr);
    } else if (name == "setStageLevel") {
        auto level = eng::parseIntStrict(payload);
        ApplicationManager* app = ApplicationManager::instance();
        // The parse result is tested before it is read, and the bounds keep the later cast to int
        // exact.
        if (!level || *level < 0 || *level > 100000 || !app) {
            eng::Log::error("stage world: script event 'setStageLevel': not a stage level '" + payload + "'");
            return;
        }
        // The saved level and the stage table each hold their own copy, so both are set here to
        // agree. The saved one is not wrapped: with 3 stages, level 7 is saved as 7 while the
        // table picks stage 1.
        app->datas().setLevel(int(*level));
        app->content().stageTable.setLevel(int(*level));
    } else if (name == "addCoins" || name == "addDiamonds") {
        auto amount = eng::parseIntStrict(payload);
        ApplicationManager* app = ApplicationManager::instance();
        if (!amount || *amount < 0 || *amount > 1000000000 || !app) {
            eng::Log::error("stage world: script event '" + name + "': not an amount '" + payload + "'");
            return;
        }
        GameDatas& d = app->datas();
        // Added in 64 bits and then capped, since the sum can pass the int range: 2000000000 plus
        // 1000000000 is stored as 2147483647.
        if (name == "addCoins") d.setCoins(int(std::min<int64_t>(int64_t(d.coins()) + *amount, INT32_MAX)));
        else d.setDiamonds(int(std::min<int64_t>(int64_t(d.diamonds()) + *amount, INT32_MAX)));
        // Raised for diamonds as well as coins. The first call fetches the signal, the second
        // fires it.
        ApplicationManager::onCoinsChange()();
    } else if (name == "damagePlayer") {
        auto amount = eng::parseFloatInvariant(payload);
        // Only a player in a run can be hurt; the menu's figure cannot die.
        Player* p = scene && scene->gamePlaying() ? scene->player() : nullptr;
        // The finite test is needed beside the sign test, because NaN compares false with 0 and
        // would otherwise get through to the player's health.
        if (!amount || !p || !std::isfinite(*amount) || *amount < 0) {
            eng::Log::error("stage world: script event 'damagePlayer': no run or no amount '" + payload + "'");
            return;
        }
        p->TakeDamages(*amount);
    } else if (name == "damageBoss") {
        auto amount = eng::parseFloatInvariant(payload);
        // Takes whichever boss the world finds first, whether it came from a script or from the
        // waves.
        ABoss* boss = world.findFirst<ABoss>();
        Player* p = scene ? scene->player() : nullptr;
        if (!amount || !boss) {
            eng::Log::error("stage world: script event 'damageBoss': no boss or no amount '" + payload + "'");
            return;
        }
        // The player's object goes along with the damage when there is a player; otherwise null is
        // passed.
        boss->TakeDamages(*amount, p ? &p->sceneObject() : nullptr);
    } else {
        eng::Log::error("stage world: script event '" + name + "': no such event");
    }
    (void)s;
}

}  // namespace

// The closures share ownership of the session, so it lives until the last copy of these hooks is
// gone. It starts empty, and setup fills it.
runestorm::GameHooks stageWorldHooks() {
    auto session = std::make_shared<Session>();
    runestorm::GameHooks hooks;
    hooks.name = "stageworld";
    hooks.setup = [session](runestorm::AppContext& ctx) { setup(*session, ctx); };
    hooks.report = [session](runestorm::AppContext& ctx, eng::Json& out) { report(*session, ctx, out); };
    hooks.scriptTap = scriptTap;
    hooks.scriptEvent = [session](runestorm::AppContext& ctx, const std::string& n, const std::string& p) {
        scriptEvent(*session, ctx, n, p);
    };
    hooks.shutdown = [session](runestorm::AppContext&) {
        // Content is null if setup never got that far, and then there is nothing to save.
        if (session->content) session->content->datas->SaveDatas();
        for (auto& u : session->unsubscribe) u();
        // Cleared so that a second shutdown does not try to remove the same handlers again.
        session->unsubscribe.clear();
    };
    return hooks;
}

}  // namespace sw
