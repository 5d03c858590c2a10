/*
 * Gives scripts and the harness their hold on a run by looking assets up by name in the AssetDb.
 * Events are raised from text, and the level and hero of the next run are written straight into
 * their value assets. The report goes the other way: it gathers the live game, the world and the
 * value assets into one JSON object.
 */
#include "core/automation.h"

#include "core/app.h"
#include "core/float_variable.h"
#include "core/game_event_base.h"
#include "core/int_variable.h"
#include "core/assets.h"
#include "enemies/bosses/boss_report.h"
#include "enemies/enemy_report.h"
#include "enemies/hazards/hazard_report.h"
#include "engine/assets/asset_db.h"
#include "player/hero_report.h"
#include "engine/scene/world.h"
#include "map/map_report.h"
#include "player/powerups/powerup_report.h"
#include "progression/progression_report.h"
#include "util/feedback_switches.h"

namespace rs {

RaiseResult raiseGameEventByName(const eng::AssetDb& db, std::string_view name, std::string_view payload) {
    // Looking up the common base lets one call serve plain and typed events alike; the event
    // itself parses the payload.
    auto* event = db.get<GameEventBase>(name);
    if (!event) return RaiseResult::NoSuchEvent;
    return event->RaiseFromText(payload, db) ? RaiseResult::Raised : RaiseResult::BadPayload;
}

bool setCurrentLevelForRun(const eng::AssetDb& db, int level) {
    auto* current = db.get<IntVariable>("currentLevel");
    if (!current) return false;
    // Both fields get the same number, so neither keeps the earlier level.
    current->Value = level;
    current->m_CurrentValue = level;
    return true;
}

bool setCurrentHeroForRun(const eng::AssetDb& db, int hero) {
    auto* current = db.get<IntVariable>("currentViking");
    const Assets* table = db.get<Assets>("heroes");
    // All checks come before the writes, so a refused index leaves the previous hero in place. A
    // table of 4 characters takes 0 to 3.
    if (!current || !table || hero < 0 || hero >= static_cast<int>(table->characters.size())) return false;
    current->Value = hero;
    current->m_CurrentValue = hero;
    return true;
}

void fillRunReport(eng::Json& out, const eng::World& world, const eng::AssetDb& db) {
    const App* app = App::instance.get();
    // Without an app or a game this is null, and the run flags below read false.
    const GameManager* game = app ? app->game.get() : nullptr;
    out["isGameStarted"] = game && game->isGameStarted;
    out["isGameCompleted"] = game && game->isGameCompleted;
    out["isGamePaused"] = game && game->isGamePaused;
    out["isGameStopped"] = game && game->isGameStopped;
    const PlayerScript* player = game ? game->player.get() : nullptr;
    out["heroDead"] = player && player->isDead;
    out["timeScale"] = world.timeScale();
    for (const char* name : {"energy", "coins", "coinsRun", "gems", "currentLevel", "winCount", "loseCount",
                             "winStreak", "loseStreak"}) {
        const IntVariable* v = db.get<IntVariable>(name);
        // A missing asset reports null, which keeps it apart from a real balance of 0.
        out[name] = v ? eng::Json(v->Value) : eng::Json(nullptr);
    }
    const FloatVariable* progress = db.get<FloatVariable>("levelProgress");
    out["levelProgress"] = progress ? eng::Json(progress->Value) : eng::Json(nullptr);
    fillProgressionReport(out, db);
    fillEnemyReport(out);
    fillBossReport(out, world);
    fillMapReport(out);
    out["hazards"] = hazardReport(world);
    out["powerups"] = powerupReport(world, game ? game->powerUpManager.get() : nullptr);
    out["hero"] = heroReport(world, player);
    out["feedback"] = feedbackReport(world);
}

}  // namespace rs
