/*
 * Connects the game to the host application through a set of hooks. Setup checks the options,
 * loads the data, applies the session's level and hero, installs network and SDK services, and
 * then registers and starts the scenes. Each time the main scene is built, a callback attaches
 * event logging, quitting and the scripted players to it. The report hook collects results from
 * whatever exists in the world, the script hooks turn names into taps and events, and shutdown
 * undoes the global registrations.
 */
#include "core/runestorm_hooks.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "core/assets.h"
#include "core/auto_start.h"
#include "core/automation.h"
#include "core/campaign_player.h"
#include "core/core_data.h"
#include "core/game_event_base.h"
#include "core/run_scene.h"
#include "ui/game_scenes.h"
#include "ui/dailies/dailies_automation.h"
#include "ui/ui_automation.h"
#include "enemies/hazards/hazard_templates.h"
#include "engine/assets/asset_db.h"
#include "core/game_time_manager.h"
#include "engine/scene/world.h"
#include "engine/scene/world_hash.h"
#include "engine/services/data_check.h"
#include "engine/services/prefs.h"
#include "engine/services/log.h"
#include "player/autoplay.h"
#include "progression/dailies/dailies_report.h"
#include "sdk/net/net_services.h"
#include "sdk/pell/desktop/pell_host_archive.h"
#include "sdk/sdk_automation.h"
#include "sdk/sdk_layer.h"

namespace rs {
namespace {

// State that setup leaves for shutdown. An id of 0 means no listener is registered.
struct Session {
    eng::Signal<const GameEventBase&>::Id eventLogHook = 0;
};

// The SDK layer's desktop set-up: the host's script, its archive beside the
// preference store, and a device id that stays the same for that store.
bool sdkOptions(runestorm::AppContext& ctx, SdkLayerOptions& o) {
    const runestorm::AppOptions& opt = ctx.options;
    o.hostScript = PellHostScript::defaults(opt.headless);
    if (!opt.sdkHostPath.empty()) {
        std::string error;
        std::optional<PellHostScript> s = loadPellHostScript(opt.sdkHostPath, opt.headless, &error);
        if (!s) {
            // The reason goes into badOption, and the false result makes setup stop before it has
            // registered anything.
            ctx.badOption = "--sdk-host " + error;
            return false;
        }
        o.hostScript = std::move(*s);
    }
    const std::string prefs = opt.prefsPath.empty() ? eng::defaultPrefsPath("runestorm") : opt.prefsPath;
    // A store in memory has no folder, so neither the data path nor the archive path is set for
    // it.
    if (prefs != ":memory:") {
        o.platform.persistentDataPath = std::filesystem::path(prefs).parent_path().string();
        o.hostArchivePath = (std::filesystem::path(o.platform.persistentDataPath) / PellHostArchive::kFileName).string();
    }
    eng::Fnv1a h;
    // The id depends on the folder, not the file name: two preference files in one folder share an
    // id. Without a folder the text ":memory:" is hashed, so such sessions share one as well.
    h.text(o.platform.persistentDataPath.empty() ? std::string(":memory:") : o.platform.persistentDataPath);
    o.platform.deviceUniqueId = "desktop-" + eng::hashToHex(h.value());
    // The callbacks below run after this function has returned, so they keep pointers into the
    // context, which has to outlive them.
    bool* quit = &ctx.quitRequested;
    o.platform.quit = [quit] { *quit = true; };
    runestorm::EventLog* log = &ctx.events;
    eng::World* w = &ctx.world;
    o.onLogin = [log, w](bool ok) { log->add(*w, "sdkLogin", {{"ok", ok}}); };
    o.onRewardDispatched = [log, w](int key) { log->add(*w, "sdkRewardDispatched", {{"key", key}}); };
    o.onVideoResult = [log, w](int result) {
        // 1 means watched and 0 not watched; any other code is logged as unknown.
        log->add(*w, "sdkVideoResult", {{"result", result == 1 ? "watched" : (result == 0 ? "notWatched" : "unknown")}});
    };
    return true;
}

void setup(Session& s, runestorm::AppContext& ctx) {
    eng::World& world = ctx.world;
    eng::AssetDb* db = world.assets();
    if (!db) {
        eng::Log::error("runestorm: the world has no asset database");
        return;
    }
    SdkLayerOptions sdk;
    // Checked ahead of the listener and the data load, so a bad option leaves nothing to undo.
    if (!sdkOptions(ctx, sdk)) return;
    // Every raise, by asset name, stamped with the world's unscaled time.
    runestorm::EventLog* log = &ctx.events;
    eng::World* w = &world;
    // The hook is global while the listener points into this context, so the id is kept for
    // shutdown to remove it.
    s.eventLogHook = GameEventBase::raisedHook().add([log, w](const GameEventBase& e) { log->add(*w, e.name()); });

    // The level and hero overrides below change loaded assets, so the data has to be in the
    // database first.
    loadCoreData(*db, ctx.dataDir, world.prefs(), world.clock());
    if (!installHazards(world, ctx.dataDir)) eng::Log::error("runestorm: the hazard content is incomplete");
    if (ctx.options.level && !setCurrentLevelForRun(*db, *ctx.options.level))
        eng::Log::error("runestorm: no currentLevel value asset for --level");
    // Unlike a missing level asset, which is only logged, an unknown hero ends setup. The event
    // listener is already registered by now and is removed at shutdown.
    if (ctx.options.hero && !setCurrentHeroForRun(*db, *ctx.options.hero)) {
        const Assets* table = db->get<Assets>("heroes");
        const size_t count = table ? table->characters.size() : 0;
        // A table of four heroes reads "0..3". The empty case is separate because count - 1 would
        // wrap around at zero.
        ctx.badOption = "--hero " + std::to_string(*ctx.options.hero) + " is not in the hero table (" +
                        (count ? "0.." + std::to_string(count - 1) : std::string("it is empty")) + ")";
        return;
    }
    // Before anything makes the SDK facade: it takes its clients from these.
    const NetSettings net = netSettings(db, ctx.options.netServer);
    installNetServices(net);
    // The SDK layer before anything asks for the facade, with the desktop host in place.
    buildSdkLayer(world, *db, sdk);
    if (net.askAtStart) {
        eng::SceneObject& probe = world.create("ServerInfoProbe");
        // The probe has to survive scene changes, because report() looks it up in the world later.
        world.dontDestroyOnLoad(probe);
        // The outcome goes to the report only: when a server answers is not
        // part of the run, so it stays out of the event log.
        probe.addComponent<ServerInfoProbe>();
    }
    GameScenesOptions scenes;
    scenes.run.clips = &ctx.clips;
    scenes.run.dataDir = ctx.dataDir;
    scenes.ui.dataDir = ctx.dataDir;
    // Scripted sessions go straight to the menu.
    scenes.ui.splash = !(ctx.options.autostart || ctx.options.autoplay || ctx.options.skipSplash);
    if (ctx.options.hero) scenes.ui.sessionHero = *ctx.options.hero;
    scenes.ui.sessionLevel = ctx.options.level.has_value();
    bool* quit = &ctx.quitRequested;
    const runestorm::AppOptions* options = &ctx.options;
    // Runs whenever a main scene is built, after setup has returned. It therefore captures
    // pointers by value, since references to setup's locals would dangle.
    scenes.onMainBuilt = [log, w, quit, options](RunScene& scene) {
        // Each enemy death, with the enemy's kind (the name of its template).
        if (NewEnemyManager* em = scene.game ? scene.game->enemyManager.get() : nullptr)
            em->onEnemyDied += [log, w](EnemyScript& e) {
                log->add(*w, "enemyDied", {{"kind", e.sceneObject().name()}});
            };
        // Quitting from the game only sets a flag in the context.
        if (scene.app) scene.app->quitHandler = [quit] { *quit = true; };
        if (GameTimeManager* tm = scene.game ? scene.game->timeManager.get() : nullptr) holdTimeDuringVideos(*tm);
        // The root is null when buildRunScene gave up. The objects below are parented to it and so
        // belong to that one run scene.
        if (!scene.root) return;
        // Autoplay plays the runs, so it starts them too, through the menu's play button.
        if (options->campaign) {
            // The campaign goes through the menu and the end-of-run screens itself.
            auto& campaign = w->create("Campaign", &scene.root->transform()).addComponent<CampaignPlayer>();
            campaign.levels = *options->campaign;
            // The session ends with the campaign, without needing a quit from the game.
            campaign.onFinished = [quit] { *quit = true; };
        } else if (options->autostart || options->autoplay) {
            // With autostart alone everyMenu stays false; with autoplay it is true, so later
            // visits to the menu start a run as well.
            w->create("AutoStart", &scene.root->transform()).addComponent<AutoStart>().everyMenu = options->autoplay;
        }
        // A separate test, not part of the chain above: campaign with autoplay gets the bot but no
        // AutoStart, as the campaign handles the menus.
        if (options->autoplay)
            w->create("Autoplay", &scene.root->transform()).addComponent<Autoplay>().seed(options->seed);
    };
    // The options are moved away here, so nothing after this line may read them. Registration
    // comes before the start, which needs the scenes to be known.
    registerGameScenes(world, *db, std::move(scenes));
    startGameScenes(world);
}

// Sections that depend on an option, a probe or the database are left out when those are absent,
// so a reader of the report has to allow for missing keys.
void report(runestorm::AppContext& ctx, eng::Json& out) {
    eng::Json run = eng::Json::object();
    if (const eng::AssetDb* db = ctx.world.assets()) fillRunReport(run, ctx.world, *db);
    // The search is skipped unless autoplay was requested, and a bot that is not found just leaves
    // its entry out.
    if (const Autoplay* bot = ctx.options.autoplay ? ctx.world.findFirst<Autoplay>(true) : nullptr)
        run["autoplay"] = bot->report();
    out["run"] = std::move(run);
    if (const CampaignPlayer* campaign = ctx.options.campaign ? ctx.world.findFirst<CampaignPlayer>(true) : nullptr)
        out["campaign"] = campaign->report();
    if (const ServerInfoProbe* probe = ctx.world.findFirst<ServerInfoProbe>(true)) out["net"] = probe->report();
    out["sdk"] = SdkAutomation::report(ctx.world);
    out["ui"] = uiReport(ctx.world);
    if (const eng::AssetDb* db = ctx.world.assets()) {
        eng::Json dailies = dailiesReport(ctx.world, *db);
        // The last spin is added only to a wheel section that the dailies report already produced.
        if (dailies.contains("wheel")) dailies["wheel"]["lastSpin"] = wheelSpinReport(ctx.world);
        out["dailies"] = std::move(dailies);
    }
}

std::optional<eng::Vec2> scriptTap(runestorm::AppContext& ctx, const std::string& name) {
    // Only a button that is visible now counts. A script that taps too early gets an error and no
    // position, and this function does not wait or retry.
    const std::optional<UiButtonInfo> button = findVisibleButton(ctx.world, name);
    if (!button) {
        eng::Log::error("runestorm: script tap '" + eng::cutText(name) + "': no such button on screen");
        return std::nullopt;
    }
    return button->centre;
}

void scriptEvent(runestorm::AppContext& ctx, const std::string& name, const std::string& payload) {
    const eng::AssetDb* db = ctx.world.assets();
    // A world without a database is treated as having no such event, so both cases give the same
    // message.
    switch (db ? raiseGameEventByName(*db, name, payload) : RaiseResult::NoSuchEvent) {
        case RaiseResult::Raised: break;
        case RaiseResult::NoSuchEvent:
            eng::Log::error("runestorm: script event '" + eng::cutText(name) + "': no such game event");
            break;
        case RaiseResult::BadPayload:
            eng::Log::error("runestorm: script event '" + eng::cutText(name) + "': payload '" + eng::cutText(payload) +
                            "' does not fit");
            break;
    }
}

}  // namespace

// The setup and shutdown lambdas share one Session through the shared pointer, which keeps it
// alive for as long as either hook exists.
runestorm::GameHooks runestormHooks() {
    auto session = std::make_shared<Session>();
    runestorm::GameHooks hooks;
    hooks.name = "runestorm";
    hooks.setup = [session](runestorm::AppContext& ctx) { setup(*session, ctx); };
    hooks.report = report;
    hooks.scriptEvent = scriptEvent;
    hooks.waitOutside = [](runestorm::AppContext& ctx, double seconds) { waitForNetwork(ctx.world, seconds); };
    hooks.scriptTap = scriptTap;
    hooks.shutdown = [session](runestorm::AppContext&) {
        // The id is still 0 when setup stopped early. Leaving a real listener in place would let
        // later raises write through pointers into a context that may be gone.
        if (session->eventLogHook) GameEventBase::raisedHook().remove(session->eventLogHook);
        // Cleared so that a second shutdown does not remove the same id again.
        session->eventLogHook = 0;
        uninstallNetServices();
    };
    return hooks;
}

}  // namespace rs
