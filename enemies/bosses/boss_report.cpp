/*
 * Takes a snapshot of the first boss found in the world and stores it under the run's "boss" key,
 * reading the boss without changing it.
 */
#include "enemies/bosses/boss_report.h"

#include "enemies/bosses/boss_enemy_script.h"
#include "engine/scene/world.h"

namespace rs {

void fillBossReport(eng::Json& run, const eng::World& world) {
    const BossEnemyScript* boss = world.findFirst<BossEnemyScript>();
    if (!boss) {
        // An explicit null keeps the key present, so no boss reads differently from an absent
        // entry.
        run["boss"] = nullptr;
        return;
    }
    eng::Json b = eng::Json::object();
    b["kind"] = boss->BossKind();
    b["life"] = boss->GetHealthProgress();
    b["phase"] = boss->CurrentPhase();
    b["phaseIndex"] = boss->currentPhaseIndex;
    b["phaseTimer"] = boss->phaseTimer;
    b["phasesDone"] = boss->phasesDone;
    b["twoThirdsCrossed"] = boss->twoThirdsCrossed;
    b["oneThirdCrossed"] = boss->oneThirdCrossed;
    b["resting"] = !boss->IsMoving();
    b["dead"] = boss->isDead;
    const eng::Vec3 at = boss->transform().position();
    // Positions are flat x and y pairs; z is dropped.
    b["position"] = eng::Json::array({at.x, at.y});
    b["restingPoint"] = eng::Json::array({boss->walkToPos.x, boss->walkToPos.y});
    run["boss"] = std::move(b);
}

}  // namespace rs
