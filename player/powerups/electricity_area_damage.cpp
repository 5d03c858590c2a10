/*
 * Damages every listed enemy together at a fixed beat. The trigger callbacks keep the list of
 * enemies in contact, and the physics step counts time, prunes the list and strikes from a copy of
 * it. Disabling empties the list, and enabling restarts the beat from zero.
 */
#include "player/powerups/electricity_area_damage.h"

#include <algorithm>

#include "core/app.h"
#include "enemies/enemy_script.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tag.h"
#include "engine/scene/world.h"

namespace rs {
namespace {

constexpr size_t kRoomForEnemies = 32;

EnemyScript* enemyOf(eng::Collider2D& other) {
    static const eng::Tag enemyTag("Enemy");
    return other.sceneObject().compareTag(enemyTag) ? EnemyScript::FromCollider(other) : nullptr;
}

}  // namespace

// Worked out afresh for each pulse: a base health of 100 with the default multiplier gives 250.
// Without an App the default base health stands in.
float ElectricityAreaDamage::DamagePerPulse() const {
    const App* app = App::instance.get();
    const float baseHealth = app ? app->GetCurrentBaseHealth() : static_cast<float>(LevelDefinition::kDefaultBaseHealth);
    return baseHealthDamageMul * baseHealth;
}

void ElectricityAreaDamage::onEnable() {
    inside_.reserve(kRoomForEnemies);
    struck_.reserve(kRoomForEnemies);
    sincePulse_ = 0;
}

void ElectricityAreaDamage::onDisable() { inside_.clear(); }

void ElectricityAreaDamage::onTriggerEnter(eng::Collider2D& other) {
    EnemyScript* e = enemyOf(other);
    if (!e) return;
    const eng::Ref<EnemyScript> ref(e);
    // An enemy listed twice would take double damage per pulse.
    if (std::find(inside_.begin(), inside_.end(), ref) == inside_.end()) inside_.push_back(ref);
}

void ElectricityAreaDamage::onTriggerExit(eng::Collider2D& other) {
    if (EnemyScript* e = enemyOf(other)) std::erase(inside_, eng::Ref<EnemyScript>(e));
}

void ElectricityAreaDamage::onPhysicsStep() {
    sincePulse_ += world().time().deltaTime;
    if (sincePulse_ < pulseSeconds) return;
    // The overshoot is dropped, not carried over: with steps of 0.02 s, a 0.25 s pulse falls on
    // the 13th step, at 0.26 s.
    sincePulse_ = 0;
    std::erase_if(inside_, [](const eng::Ref<EnemyScript>& r) { return !r || r->isDead; });
    if (inside_.empty()) return;
    const float damage = DamagePerPulse();
    struck_.assign(inside_.begin(), inside_.end());
    for (const eng::Ref<EnemyScript>& ref : struck_)
        if (EnemyScript* e = ref.get(); e && !e->isDead) e->TakeDamage(damage);
    struck_.clear();
}

}  // namespace rs
