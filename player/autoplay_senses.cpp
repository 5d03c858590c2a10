/*
 * Turns the live scene into the flat view the planner scores: hero, area bounds, steering share,
 * threats, targets and pickups. Each call to look() empties the view and rebuilds it, first from
 * the colliders around the hero, then from strikes whose colliders are switched off, and last from
 * the enemy, chest and power-up lists. Threats are world-space shapes with a velocity, a spread
 * and a weight, which the planner moves forward in time. The two collider lists are scratch
 * buffers reused between calls.
 */
#include "player/autoplay_senses.h"

#include <algorithm>

#include "enemies/aim_player.h"
#include "enemies/enemy_bullet_script.h"
#include "enemies/enemy_script.h"
#include "enemies/hazards/danger_warning_script.h"
#include "enemies/hazards/electricity_toggle_script.h"
#include "enemies/hazards/jotunn_slowdown_script.h"
#include "enemies/hazards/rock_strike_script.h"
#include "enemies/new_enemy_manager.h"
#include "enemies/run_links.h"
#include "enemies/telegraphed_enemy.h"
#include "engine/physics/body2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tag.h"
#include "engine/scene/world.h"
#include "map/map_entity_manager.h"
#include "map/parents.h"
#include "player/bounds_rect.h"
#include "player/drag_input_receiver.h"
#include "player/player_script.h"
#include "player/powerups/power_up_manager.h"
#include "player/powerups/power_up_script.h"

namespace rs {
namespace {

// Built on first use and kept, so the sweep does not make a tag for each collider it compares.
const eng::Tag& shotTag() {
    static const eng::Tag t("EnemyBullet");
    return t;
}
const eng::Tag& enemyTag() {
    static const eng::Tag t("Enemy");
    return t;
}

// How far an enemy's course may bend towards the hero each second.
constexpr float kDriftSpread = 0.6f;   // enemies turning to the hero
constexpr float kAimSpread = 1.0f;     // enemies steering at the hero
constexpr float kPlainSpread = 0.2f;   // pushes and knock-backs
// The planner counts a hit only from weight 1 up, so these lighter threats just add near cost: at
// clearance 0 a weight of 0.3 adds 0.3 times the time factor.
constexpr float kGripWeight = 0.3f;    // a slowing grip is worth going round, not dying for
constexpr float kLaneWeight = 0.3f;    // nor is a charger's lane before it sets off

// Callers pass the field's own default as the fallback, so an object without a circle collider
// keeps it.
float radiusOf(const eng::SceneObject& o, float fallback) {
    if (const auto* c = o.getComponentInChildren<eng::CircleCollider2D>()) return c->worldShape().radius;
    return fallback;
}

// An enemy without moveWithMap is taken as standing still, whatever GetVelocity() would say.
eng::Vec2 enemyVelocity(const EnemyScript& e) { return e.moveWithMap ? e.GetVelocity().xy() : eng::Vec2{}; }

AutoplayTarget targetOf(const EnemyScript& e) {
    AutoplayTarget t;
    t.id = e.id().packed();
    t.pos = e.transform().position().xy();
    t.velocity = enemyVelocity(e);
    t.radius = radiusOf(e.sceneObject(), t.radius);
    t.health01 = e.GetHealthProgress();
    // Both flags must hold; the planner values lining up under an unhittable focus at 0.6 and
    // ignores other unhittable targets.
    t.hittable = e.canReceiveDamage && e.damageable;
    return t;
}

// A charger that has not set off may go at any moment: its body is taken to
// be on its way now, and the rest of its lane is worth keeping out of.
void addCharger(const TelegraphedEnemy& charger, const eng::Shape2D& body, AutoplayView& out) {
    // Before the charge the expected velocity is m_speed negated; once charging, the body's real
    // velocity replaces it.
    eng::Vec2 velocity{-charger.m_speed.x, -charger.m_speed.y};
    if (const eng::Body2D* b = charger.bodyRigidbody.get(); b && charger.charging()) velocity = b->velocity;
    eng::Vec2 dir = velocity.normalized();
    // The lane box needs an axis even when the velocity is zero, so it points down then; the rush
    // threat itself stays still.
    if (dir.sqrMagnitude() == 0) dir = {0, -1};
    AutoplayThreat rush;
    rush.shape = body;
    rush.velocity = velocity;
    out.threats.push_back(rush);

    const float r = body.kind == eng::Shape2D::Kind::Circle ? body.radius : std::max(body.halfExtents.x, body.halfExtents.y);
    const float half = AutoplaySenses::kLaneLength * 0.5f;
    AutoplayThreat lane;
    // The box starts r behind the body's centre and runs kLaneLength along dir: with r 0.5 and
    // half 4 it would cover -0.5 to 7.5.
    lane.shape = eng::Shape2D::box(body.center + dir * (half - r), {half, r}, dir);
    lane.weight = kLaneWeight;
    out.threats.push_back(lane);
}

// A coil an enemy carries sparks in pulses: between them its area is off and
// the sweep does not see it, but the spot is as dangerous as during one.
void addCoil(const EnemyScript& e, AutoplayView& out) {
    const auto* coil = e.sceneObject().getComponentInChildren<ElectricityToggleScript>();
    const eng::SceneObject* area = coil ? coil->bulletDmgObject.get() : nullptr;
    const auto* c = area ? area->getComponent<eng::Collider2D>() : nullptr;
    if (!c) return;
    AutoplayThreat t;
    t.shape = c->worldShape();
    t.velocity = enemyVelocity(e);
    out.threats.push_back(t);
}

}  // namespace

// The first matching kind decides: shot, enemy, then slowing grip. Other colliders add nothing.
void AutoplaySenses::addCollider(eng::Collider2D& c, float scroll, AutoplayView& out) {
    const eng::SceneObject& o = c.sceneObject();
    if (o.compareTag(shotTag())) {
        AutoplayThreat t;
        t.shape = c.worldShape();
        if (const auto* shot = o.getComponentInParent<EnemyBulletScript>(true)) {
            t.velocity = shot->velocity;
            // Scrolling carries the shot down on top of its own motion: velocity.y -3 with scroll
            // 1 gives -4.
            if (shot->scrollWithMap) t.velocity.y -= scroll;
        } else if (const auto* rock = o.getComponentInParent<RockStrikeScript>(true); rock && rock->landed()) {
            t.velocity.y = -scroll;  // it lies on the ground
        }
        out.threats.push_back(t);
        return;
    }
    if (o.compareTag(enemyTag())) {
        const EnemyScript* e = EnemyScript::FromCollider(c);
        if (!e || e->isDead) return;
        // Comes before the touch check, since an enemy that is harmless to touch can still carry a
        // coil.
        addCoil(*e, out);
        if (!e->damageOnTouch) return;
        if (const auto* charger = dynamic_cast<const TelegraphedEnemy*>(e)) {
            addCharger(*charger, c.worldShape(), out);
            return;
        }
        AutoplayThreat t;
        t.shape = c.worldShape();
        t.velocity = enemyVelocity(*e);
        // Steering at the hero outranks merely turning to it. The spread eats into clearance over
        // time: at 1.0, half a second ahead costs 0.5 units.
        t.spreadPerSecond = e->sceneObject().getComponent<AimPlayer>() ? kAimSpread
                            : e->turnToPlayer                          ? kDriftSpread
                                                                       : kPlainSpread;
        out.threats.push_back(t);
        return;
    }
    if (o.getComponent<JotunnSlowdownScript>()) {
        AutoplayThreat t;
        t.shape = c.worldShape();
        t.weight = kGripWeight;
        out.threats.push_back(t);
    }
}

// Strikes wait behind their warning sign with the damage area switched off,
// a tentacle under its ripple with the hitbox off: the marked spot is
// dangerous until the thing is gone.
void AutoplaySenses::addStrikes(AutoplayView& out) {
    const Parents* parents = Parents::instance.get();
    if (!parents || !parents->enemyBullets) return;
    for (eng::Transform* child : parents->enemyBullets->children()) {
        const eng::SceneObject& root = child->sceneObject();
        // Children that are inactive or about to be destroyed no longer mark a spot.
        if (!root.activeInHierarchy() || root.isPendingDestroy()) continue;
        hidden_.clear();
        root.getComponentsInChildren<eng::Collider2D>(hidden_, true);
        bool marked = false;
        for (eng::Collider2D* c : hidden_) {
            const eng::SceneObject& o = c->sceneObject();
            const bool shot = o.compareTag(shotTag());
            if (!shot && !o.compareTag(enemyTag())) continue;
            // Set before the checks below, so a live collider or a dead enemy's also rules out the
            // lone-sign fallback.
            marked = true;
            if (c->isRegistered()) continue;  // live: the sweep around the hero has it
            AutoplayThreat t;
            t.shape = c->worldShape();
            if (!shot) {
                const EnemyScript* e = EnemyScript::FromCollider(*c);
                if (!e || e->isDead || !e->damageOnTouch) continue;
                t.velocity = enemyVelocity(*e);
            }
            out.threats.push_back(t);
        }
        if (marked) continue;
        // Reached only when the child has no shot or enemy collider at all; the sign's position
        // then stands in for the strike, with a fixed radius.
        if (const auto* sign = root.getComponentInChildren<DangerWarningScript>()) {
            AutoplayThreat t;
            t.shape = eng::Shape2D::circle(sign->transform().position().xy(), kLoneWarningRadius);
            out.threats.push_back(t);
        }
    }
}

// Without a player the view is left just cleared. The caller sets the finger's reach afterwards.
void AutoplaySenses::look(eng::World& world, const AutoplayWorldLinks& links, AutoplayView& out) {
    out.clear();
    PlayerScript* player = links.player;
    if (!player) return;
    const eng::SceneObject& heroObject = player->sceneObject();
    out.hero = player->transform().position().xy();
    out.heroRadius = radiusOf(heroObject, out.heroRadius);
    if (const DragInputReceiver* s = links.steering) {
        if (const BoundsRect* b = s->cameraBounds.get()) {
            // The area is centred on the origin and the offset narrows only its sides: width 6 and
            // offset 0.5 give x from -2.5 to 2.5. The floor of 0 keeps the minimum from passing
            // the maximum.
            const float halfW = std::max(0.0f, b->width() * 0.5f - s->offset), halfH = b->height() * 0.5f;
            out.boundsMin = {-halfW, -halfH};
            out.boundsMax = {halfW, halfH};
        }
        const float mul = s->slowdownTimeLeft() > 0 ? s->maxSlowdownDragSpeedMul : s->currentDragSpeedMul;
        // The share of the remaining way the planner covers per frame, clamped there to 0..1: at
        // 0.2, a target 1 unit off is 0.8 away after one frame and 0.64 after two.
        out.steerShare = s->dragLeprSpeed * mul;
    }
    const float scroll = mapScrollSpeed();

    world.physics().overlapCircle(out.hero, kSightRadius, colliders_);
    for (eng::Collider2D* c : colliders_)
        if (&c->sceneObject() != &heroObject) addCollider(*c, scroll, out);
    // Adds only unregistered colliders and lone signs, so nothing the sweep found is counted
    // twice.
    addStrikes(out);

    if (const NewEnemyManager* m = links.enemies)
        for (const eng::Ref<EnemyScript>& ref : m->aliveEnemies)
            if (const EnemyScript* e = ref.get(); e && !e->isDead) out.targets.push_back(targetOf(*e));
    if (const MapEntityManager* m = links.entities)
        if (const eng::SceneObject* chests = m->chestSpawnParent.get())
            for (const eng::Transform* child : chests->transform().children()) {
                // Chests carry an EnemyScript too, so they become targets like enemies, but only
                // while active.
                const EnemyScript* chest = child->sceneObject().getComponent<EnemyScript>();
                if (chest && !chest->isDead && child->sceneObject().activeInHierarchy())
                    out.targets.push_back(targetOf(*chest));
            }
    if (const PowerUpManager* m = links.powerUps) {
        for (const eng::Ref<PowerUpScript>& ref : m->spawnedPowerups) {
            const PowerUpScript* p = ref.get();
            // The list may still hold power-ups that are gone or on their way out.
            if (!p || p->isPendingDestroy() || !p->sceneObject().activeInHierarchy()) continue;
            AutoplayPickup pk;
            pk.pos = p->transform().position().xy();
            pk.velocity = {0, -scroll};  // they lie on the ground
            pk.radius = radiusOf(p->sceneObject(), pk.radius);
            out.pickups.push_back(pk);
        }
    }
}

}  // namespace rs
