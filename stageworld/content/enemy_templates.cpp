/*
 * Builds the stage's smaller objects from JSON: enemies, pickups, particle bursts and map tiles.
 * Each builder fills a root object the caller supplies, choosing the component by "kind" where
 * there are several, and then sets the fields the kinds share through a base pointer. Drawn parts
 * of pickups and tiles are child objects, so they can be scaled and placed without changing the
 * root. Numbers absent from the data mostly keep the component's own defaults.
 */
#include "stageworld/content/enemy_templates.h"

#include "engine/anim/animator.h"
#include "engine/physics/body2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "stageworld/common/layers.h"
#include "stageworld/content/json_read.h"
#include "stageworld/content/template_parts.h"
#include "stageworld/content/weapon_templates.h"
#include "stageworld/enemies/bomb_kinds.h"
#include "stageworld/enemies/boss_drones.h"
#include "stageworld/enemies/cannons.h"
#include "stageworld/enemies/enemy_kinds.h"
#include "stageworld/map/background.h"
#include "stageworld/pickups/collectible.h"

namespace sw {

using eng::Json;
using eng::jsonGet;
using json_read::number;

void buildEnemy(eng::SceneObject& root, const Json& p, const eng::AnimatorLibrary& animators) {
    template_parts::Body body = template_parts::addEnemyBase(root, p, animators);
    const std::string kind = jsonGet(p, "kind", "basic");
    // Each branch below must set this, because the shared fields after the chain are written
    // through it.
    AEnemy* e = nullptr;
    if (kind == "melee") {
        auto& m = root.addComponent<BasicEnemy>();
        m.attackDist = number(p, "attackDist", m.attackDist);
        e = &m;
    } else if (kind == "shooter") {
        auto& s = root.addComponent<ShooterEnemy>();
        s.m_shootVelocity = number(p, "shotSpeed", s.m_shootVelocity);
        s.m_cadency = number(p, "cadency", s.m_cadency);
        s.m_bulletOffset = number(p, "shotOffset", s.m_bulletOffset);
        // An absent or empty section leaves the shooter without a cannon object.
        if (const Json& c = json_read::section(p, "cannon"); !c.empty()) {
            eng::SceneObject& o = root.world().create("Cannon", &root.transform());
            // The cannon is turned half round relative to its enemy.
            o.transform().setLocalZAngle(180);
            buildCannon(o, c);
            // Looked up only after buildCannon has filled the object.
            s.m_cannon = o.getComponent<ACannon>();
        }
        // An extra component beside ShooterEnemy on the same object; e still points to the
        // shooter.
        if (jsonGet(p, "drone", false)) root.addComponent<BossDrone>();
        e = &s;
    } else if (kind == "bomb") {
        auto& b = root.addComponent<BombEnemy>();
        b.m_bombRadius = number(p, "bombRadius", b.m_bombRadius);
        e = &b;
    } else if (kind == "bossBomb") {
        auto& b = root.addComponent<BossBombEnemy>();
        b.m_weaponPrefab = jsonGet(p, "weapon", "");
        b.m_altitudeToDetonate = number(p, "altitudeToDetonate", b.m_altitudeToDetonate);
        e = &b;
    } else if (kind == "tunnel") {
        auto& t = root.addComponent<TonnelEnemy>();
        t.AoePrefab = jsonGet(p, "aoe", "");
        e = &t;
    } else if (kind == "chest") {
        e = &root.addComponent<Chest>();
    } else {
        // Takes in the default "basic" and also any unknown kind, without a message.
        e = &root.addComponent<AEnemy>();
    }
    // Comes before readEnemyFields, so an angle written by that call would win over this one.
    e->m_startAngle = 270;  // down from the lanes above the view
    template_parts::readEnemyFields(*e, p);
    // The animator and body object were made by addEnemyBase before the enemy component existed,
    // so they are joined to it here.
    e->m_animator = body.animator;
    e->bodytransform = body.object;
}

// The root carries the layer, body and collider, and a child carries the sprite. A kind that is
// not recognised becomes a PlayerWeaponUpgrade.
void buildPickup(eng::SceneObject& root, const Json& p) {
    root.setLayer(layers::kPickup);
    root.addComponent<eng::Body2D>();
    root.addComponent<eng::CircleCollider2D>().radius = number(p, "radius", 0.22f);
    eng::SceneObject& look = root.world().create("Sprite", &root.transform());
    eng::SpriteRenderer& r = look.addComponent<eng::SpriteRenderer>();
    r.setSprite(eng::SpriteLibrary::shared().find(jsonGet(p, "sprite", "")));
    r.setSortingLayer("Foreground");
    r.setSortingOrder(40);
    const float s = number(p, "scale", 1);
    // Scales the drawing alone; the collider sits on the root and keeps its radius.
    look.transform().setLocalScale({s, s, 1});
    const std::string kind = jsonGet(p, "kind", "money");
    Collectible* c = nullptr;
    if (kind == "money") {
        auto& m = root.addComponent<Money>();
        m.m_baseValue = jsonGet(p, "value", 1);
        c = &m;
    } else if (kind == "diamond") {
        auto& d = root.addComponent<Diamond>();
        d.m_baseValue = jsonGet(p, "value", 1);
        c = &d;
    } else if (kind == "life") {
        c = &root.addComponent<LifeCollectible>();
    } else if (kind == "powerUp") {
        auto& u = root.addComponent<PowerUpCollectible>();
        // Entries that are not integers, or lie outside 0 to kPowerUpTypeCount - 1, are dropped,
        // so the cast to PowerUpType only sees values in that range.
        if (auto it = p.find("types"); it != p.end() && it->is_array())
            for (const Json& t : *it)
                if (t.is_number_integer() && t.get<int>() >= 0 && t.get<int>() < kPowerUpTypeCount)
                    u.m_availableTypes.push_back(PowerUpType(t.get<int>()));
        c = &u;
    } else {
        auto& w = root.addComponent<PlayerWeaponUpgrade>();
        // Unlike the power-up list, each integer is accepted here without a range check.
        if (auto it = p.find("types"); it != p.end() && it->is_array())
            for (const Json& t : *it)
                if (t.is_number_integer()) w.m_availableTypes.push_back(t.get<int>());
        // An entry that is not a string becomes an empty one instead of being skipped, so the
        // later sprites keep their positions in the list.
        if (auto it = p.find("typeSprites"); it != p.end() && it->is_array())
            for (const Json& t : *it) w.m_typeSprites.push_back(t.is_string() ? t.get<std::string>() : "");
        c = &w;
    }
    // Read after the branches, so the fallback is whatever speed and gravity the chosen class was
    // constructed with.
    c->m_startSpeed = number(p, "startSpeed", c->m_startSpeed);
    c->m_gravityScale = number(p, "gravity", c->m_gravityScale);
    c->m_renderer = &r;
}

// The root itself becomes the particle system; no child is made.
void buildBurst(eng::SceneObject& root, const Json& p) {
    template_parts::configureBurst(root.addComponent<eng::ParticleSystem>(), p, {});
}

// Lays one ground sprite and any number of decor sprites under the root. A missing ground sprite
// or decor list just leaves that part out.
void buildTile(eng::SceneObject& root, const Json& p) {
    // A whole tile is a Background; a transition's half sits at its offset in the tile.
    if (!p.contains("offset")) root.addComponent<Background>();
    const eng::Vec2 offset = json_read::vec2(p, "offset", {0, 0});
    root.transform().setLocalPosition({offset.x, offset.y, 0});
    const eng::Vec2 size = json_read::vec2(p, "size", {10, 11});
    eng::SpriteLibrary& lib = eng::SpriteLibrary::shared();
    if (const eng::Sprite* g = lib.find(jsonGet(p, "ground", ""))) {
        eng::SceneObject& ground = root.world().create("Ground", &root.transform());
        eng::SpriteRenderer& r = ground.addComponent<eng::SpriteRenderer>();
        r.setSprite(g);
        r.setSortingLayer("Background");
        r.setSortingOrder(0);
        const eng::Vec2 ws = g->worldSize();
        // Stretches the sprite to the tile's size whatever its own size is: a 5 by 5.5 sprite on a
        // 10 by 11 tile gets a scale of 2 on both axes.
        ground.transform().setLocalScale({size.x / ws.x, size.y / ws.y, 1});
    }
    auto it = p.find("decor");
    if (it == p.end() || !it->is_array()) return;
    int i = 0;
    for (const Json& d : *it) {
        const eng::Sprite* s = lib.find(jsonGet(d, "sprite", ""));
        // Skipped before i is raised, so names and default orders stay consecutive over the
        // sprites that were found.
        if (!s) continue;
        eng::SceneObject& o = root.world().create("Decor" + std::to_string(i), &root.transform());
        const eng::Vec2 at = json_read::vec2(d, "at", {0, 0});
        o.transform().setLocalPosition({at.x, at.y, 0});
        const float sc = number(d, "scale", 1);
        // A negative x scale mirrors the sprite and leaves its size as it is.
        o.transform().setLocalScale({jsonGet(d, "flip", false) ? -sc : sc, sc, 1});
        o.transform().setLocalZAngle(number(d, "angle", 0));
        eng::SpriteRenderer& r = o.addComponent<eng::SpriteRenderer>();
        r.setSprite(s);
        r.setSortingLayer("Background");
        // The 1 lifts decor above the ground at order 0. Without an "order" of its own, later
        // decor is drawn over earlier: the third one found has i = 2 and gets 3.
        r.setSortingOrder(1 + jsonGet(d, "order", i));
        r.setColor(json_read::color(d, "color", eng::Color::white()));
        ++i;
    }
}

}  // namespace sw
