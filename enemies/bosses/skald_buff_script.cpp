/*
 * Heals other enemies as they enter the trigger and draws a line to each, taking the lines in
 * turn. Entry and exit share one filter, so whatever it rejects is neither healed nor unlinked.
 */
#include "enemies/bosses/skald_buff_script.h"

#include "enemies/bosses/boss_enemy_script.h"
#include "enemies/enemy_script.h"
#include "enemies/hazards/line_connection_script.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tag.h"

namespace rs {
namespace {

const eng::Tag& enemyTag() {
    static const eng::Tag t("Enemy");
    return t;
}

}  // namespace

// A boss is never healed: its life is the fight's progress, and a healer
// summoned beside it would undo every hit.
EnemyScript* SkaldBuffScript::otherEnemy(eng::Collider2D& other) const {
    if (!other.sceneObject().compareTag(enemyTag())) return nullptr;
    EnemyScript* e = EnemyScript::FromCollider(other);
    // The healer's own enemy may sit on a parent object, and it must not heal itself.
    const EnemyScript* own = sceneObject().getComponentInParent<EnemyScript>(true);
    if (!e || e == own || dynamic_cast<const BossEnemyScript*>(e)) return nullptr;
    return e;
}

void SkaldBuffScript::onTriggerEnter(eng::Collider2D& other) {
    EnemyScript* e = otherEnemy(other);
    if (!e) return;
    // The amount is a share of full health, not of what is missing: 0.1 of 200 gives 20.
    e->Heal(e->maxHealth * healPercentOfHealth);
    if (healLines.empty()) return;
    // Wrapped before use so the index fits the list's present size; three lines go 0, 1, 2, 0.
    index_ %= static_cast<int>(healLines.size());
    if (LineConnectionScript* line = healLines[static_cast<size_t>(index_)].get()) line->ShowLine(e->sceneObject());
    index_ = (index_ + 1) % static_cast<int>(healLines.size());
}

void SkaldBuffScript::onTriggerExit(eng::Collider2D& other) {
    EnemyScript* e = otherEnemy(other);
    if (!e) return;
    // The search does not stop at a match, since one enemy can hold several lines.
    for (const auto& ref : healLines)
        if (LineConnectionScript* line = ref.get(); line && line->target.get() == &e->sceneObject()) line->KillLine();
}

void SkaldBuffScript::remapReferences(const eng::CloneMap& map) {
    for (auto& l : healLines) map.remap(l);
}

}  // namespace rs
