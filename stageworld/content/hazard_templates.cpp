/*
 * Turns JSON parameters into components and child objects on a root object that the caller
 * supplies. Each builder attaches its main component, then overrides that component's fields from
 * the parameters, mostly passing the field's present value as the fallback, so a missing key
 * leaves the component's own setting in force. Pictures go on child objects made by a shared
 * helper, and components that work together are linked by raw pointers within the same object
 * tree. Optional sections decide which extra behaviours are attached.
 */
#include "stageworld/content/hazard_templates.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/physics/body2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "stageworld/behaviour/lifetime.h"
#include "stageworld/common/layers.h"
#include "stageworld/content/json_read.h"
#include "stageworld/content/template_parts.h"
#include "stageworld/content/weapon_templates.h"
#include "stageworld/enemies/bomb_kinds.h"
#include "stageworld/enemies/boss_drones.h"
#include "stageworld/obstacles/movers.h"
#include "stageworld/obstacles/obstacle.h"

namespace sw {

using eng::Json;
using eng::jsonGet;
using json_read::number;

namespace {

// Puts the picture on a child of its own, so the scale changes only the art and leaves the
// parent's collider and other children alone. Returns the renderer so that a caller can go on to
// tint it.
eng::SpriteRenderer& drawn(eng::SceneObject& parent, const char* name, const std::string& sprite, const char* layer,
                           int order, float scale) {
    eng::SceneObject& o = parent.world().create(name, &parent.transform());
    o.transform().setLocalScale({scale, scale, 1});
    eng::SpriteRenderer& r = o.addComponent<eng::SpriteRenderer>();
    r.setSprite(eng::SpriteLibrary::shared().find(sprite));
    r.setSortingLayer(layer);
    r.setSortingOrder(order);
    return r;
}

// A missing, zero or negative lifetime attaches nothing, and the object then has no time limit
// from here.
void addLifetime(eng::SceneObject& root, const Json& p) {
    const float t = number(p, "lifetime", 0);
    if (t > 0) root.addComponent<Lifetime>().lifeTime = t;
}

// What charges down a lane kills the player it touches and stops the player's shots.
void killer(eng::SceneObject& o, const Json& p) {
    // Shared by the head of a charging object and its snake parts; the collider fields come from
    // whichever section the caller passes.
    o.setTag(eng::Tag(tags::kPlayerKiller));
    o.setLayer(layers::kEnemy);
    template_parts::addCollider(o, p);
}

}  // namespace

void buildDroneManager(eng::SceneObject& root, const Json& p) {
    BossDroneManager& m = root.addComponent<BossDroneManager>();
    m.m_dronePrefab = jsonGet(p, "drone", "");
    addLifetime(root, p);
}

void buildValkyrie(eng::SceneObject& root, const Json& p, const eng::AnimatorLibrary& animators) {
    template_parts::Body body = template_parts::addBody(root, p, animators, "Default");
    (void)body;
    if (const Json& c = json_read::section(p, "cannon"); !c.empty()) {
        eng::SceneObject& o = root.world().create("Cannon", &root.transform());
        // Half a turn: the cannon's local up axis then points down the screen as long as the root
        // itself is not rotated.
        o.transform().setLocalZAngle(180);
        buildCannon(o, c);
    }
    addLifetime(root, p);
    root.addComponent<ValkyrieDrone>();
}

// The root carries the timing component, while a child carries the tag, layer, collider and Bomb
// that make up the blast. fx.bomb links the two, so the child must stay within the root's tree.
void buildBombFX(eng::SceneObject& root, const Json& p) {
    BombFX& fx = root.addComponent<BombFX>();
    fx.m_growth = number(p, "growth", fx.m_growth);
    fx.m_destructionDelay = number(p, "delay", fx.m_destructionDelay);
    eng::SceneObject& blast = root.world().create("Bomb", &root.transform());
    blast.setTag(eng::Tag(tags::kBomb));
    blast.setLayer(layers::kBomb);
    blast.addComponent<eng::CircleCollider2D>().radius = number(p, "radius", 0.5f);
    fx.bomb = &blast.addComponent<Bomb>();
    // The picture hangs under the blast object, so scaling the blast scales the collider and the
    // art together. spriteScale only fits the art to the radius.
    eng::SpriteRenderer& r = drawn(blast, "Look", jsonGet(p, "sprite", ""), "Foreground", 50, number(p, "spriteScale", 1));
    r.setColor(json_read::color(p, "color", eng::Color::white()));
}

void buildTunnelAoe(eng::SceneObject& root, const Json& p) {
    ExplosionTonnel& t = root.addComponent<ExplosionTonnel>();
    t.m_bombRadius = number(p, "bombRadius", t.m_bombRadius);
    const std::string sprite = jsonGet(p, "sprite", "");
    // The crater is decoration: without a sprite name no child is made, and the blast component
    // works from bombRadius alone.
    if (!sprite.empty()) drawn(root, "Crater", sprite, "Background", 30, number(p, "scale", 1));
}

void buildExplosionFX(eng::SceneObject& root, const Json& p) {
    ExplosionFX& fx = root.addComponent<ExplosionFX>();
    fx.m_destructionDelay = number(p, "delay", fx.m_destructionDelay);
    eng::ParticleSystem& ps = root.addComponent<eng::ParticleSystem>();
    // The empty braces take BurstDefaults as they stand, unlike the impacts of shots, which
    // replace most of them.
    template_parts::configureBurst(ps, p, {});
    fx.particles = &ps;
}

void buildObstacle(eng::SceneObject& root, const Json& p) {
    Obstacle& o = root.addComponent<Obstacle>();
    o.m_timeBeforeNextWave = number(p, "timeBeforeNextWave", o.m_timeBeforeNextWave);
    auto it = p.find("entries");
    // Without a valid list the obstacle keeps its wave delay but has no sub-obstacles.
    if (it == p.end() || !it->is_array()) return;
    for (const Json& e : *it) {
        Obstacle::SubObstacleParams s;
        s.randomPosition = jsonGet(e, "random", false);
        // Lanes run from 0 to 4, with the middle one, 2, as the default. Out-of-range data is
        // pulled to the nearest edge: 7 becomes 4 and -1 becomes 0.
        s.position = std::clamp(jsonGet(e, "lane", 2), 0, 4);
        s.timeBeforeNext = number(e, "wait", 0);
        // The struct is fresh for each entry, so the fallback is its initial speed and not the
        // speed of the entry before.
        s.speed = number(e, "speed", s.speed);
        s.objectToSpawn = jsonGet(e, "template", "");
        o.m_subObstaclesParams.push_back(s);
    }
}

void buildSubObstacle(eng::SceneObject& root, const Json& p, const eng::AnimatorLibrary& animators) {
    killer(root, p);
    eng::Body2D& body = root.addComponent<eng::Body2D>();
    drawn(root, "Look", jsonGet(p, "sprite", ""), "Default", jsonGet(p, "order", 5), number(p, "scale", 1));
    SubObstacle& s = root.addComponent<SubObstacle>();
    s.m_timeBeforeStart = number(p, "timeBeforeStart", s.m_timeBeforeStart);
    // An empty section counts as a missing one here and for bounce and snake below: "bounce": {}
    // attaches nothing, so at least one field is needed to switch the behaviour on.
    if (const Json& w = json_read::section(p, "warning"); !w.empty()) {
        eng::SceneObject& warning = root.world().create("Warning", &root.transform());
        const eng::Vec2 at = json_read::vec2(w, "at", {0, -2});
        warning.transform().setLocalPosition({at.x, at.y, 0});
        template_parts::addBody(warning, w, animators, "Foreground");
        // Hidden from the start; SubObstacle gets the pointer through which it can be shown.
        warning.setActive(false);
        s.m_warningObject = &warning;
    }
    if (const Json& b = json_read::section(p, "bounce"); !b.empty()) {
        BorderBounce& bb = root.addComponent<BorderBounce>();
        bb.rigidbody = &body;
        bb.m_totalBounces = jsonGet(b, "bounces", bb.m_totalBounces);
        bb.m_randomAmplitude = jsonGet(b, "randomAmplitude", bb.m_randomAmplitude);
        bb.m_rightBorder = number(b, "right", bb.m_rightBorder);
        bb.m_leftBorder = number(b, "left", bb.m_leftBorder);
        bb.m_topBorder = number(b, "top", bb.m_topBorder);
        bb.m_bottomBorder = number(b, "bottom", bb.m_bottomBorder);
        // A bouncing object leaves its lane at an angle.
        s.m_speed.x = number(b, "sideSpeed", 0);
    }
    // Presence of the key decides here, not its value, so an explicit 0 still attaches the
    // modifier.
    if (p.contains("speedModifier")) {
        SpeedModifier& m = root.addComponent<SpeedModifier>();
        m.rigidbody = &body;
        m.m_speedModifier = number(p, "speedModifier", m.m_speedModifier);
    }
    if (p.contains("scaleModifier")) root.addComponent<ScaleModifier>().m_scaleModifier = number(p, "scaleModifier", 1);
    if (p.contains("follow")) root.addComponent<FollowTarget>().m_multiplier = number(p, "follow", 1);
    if (const Json& sn = json_read::section(p, "snake"); !sn.empty()) {
        // The cap of 32 bounds how many objects one entry can create; 0 or less gives a head with
        // no tail.
        const int parts = std::clamp(jsonGet(sn, "parts", 4), 0, 32);
        const float length = number(sn, "length", 0.6f);
        // Each part points to the one before it: Part0 to the root, Part1 to Part0, and so on. The
        // assignment at the end of the loop keeps that chain going.
        eng::SceneObject* next = &root;
        for (int i = 0; i < parts; ++i) {
            eng::SceneObject& part = root.world().create("Part" + std::to_string(i), &root.transform());
            // Parts are all children of the root, not of one another, so offsets are counted from
            // the head. With length 0.6 they start at y 0.6, 1.2, 1.8 and 2.4.
            part.transform().setLocalPosition({0, length * float(i + 1), 0});
            killer(part, sn);
            eng::Body2D& pb = part.addComponent<eng::Body2D>();
            drawn(part, "Look", jsonGet(sn, "sprite", ""), "Default", 4, number(sn, "scale", 1));
            SnakePart& sp = part.addComponent<SnakePart>();
            sp.rigidbody = &pb;
            sp.m_nextObject = next;
            sp.m_partLength = length;
            next = &part;
        }
    }
}

}  // namespace sw
