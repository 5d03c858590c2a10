/*
 * Turns JSON parameters into the recurring parts of stage objects: a drawn child, a collider,
 * sockets, enemy fields and particle settings. A value left out falls back to a default or to what
 * the component already holds. addEnemyBase chains several of these steps, and the Body it returns
 * lets the caller wire up the renderer and animator. Nothing is kept between calls.
 */
#include "stageworld/content/template_parts.h"

#include "engine/anim/animator.h"
#include "engine/anim/animator_library.h"
#include "engine/physics/body2d.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "stageworld/behaviour/animator_event_dispatcher.h"
#include "stageworld/behaviour/socket.h"
#include "stageworld/common/layers.h"
#include "stageworld/common/sprite_cycle.h"
#include "stageworld/content/json_read.h"
#include "stageworld/enemies/a_enemy.h"

namespace sw::template_parts {

using eng::Json;
using eng::jsonGet;

// The root itself draws nothing here: renderer, frame cycle and animator all go on the new child.
// The result's animator is null when no controller name is given, so callers must check it.
Body addBody(eng::SceneObject& root, const Json& p, const eng::AnimatorLibrary& animators, const char* layer) {
    Body b;
    eng::SceneObject& body = root.world().create("Body", &root.transform());
    b.object = &body;
    const std::string sprite = jsonGet(p, "sprite", "");
    const int frames = jsonGet(p, "frames", 0);
    eng::SpriteRenderer& r = body.addComponent<eng::SpriteRenderer>();
    r.setSortingLayer(layer);
    r.setSortingOrder(jsonGet(p, "order", 0));
    b.renderer = &r;
    eng::SpriteLibrary& lib = eng::SpriteLibrary::shared();
    // A cycle needs at least two frames. With "ship" and 3 frames it looks up ship_0, ship_1 and
    // ship_2; with 1 frame the plain name "ship" is used, not ship_0. A numbered frame that is not
    // found is skipped, which shortens the cycle.
    if (frames > 1) {
        SpriteCycle& c = body.addComponent<SpriteCycle>();
        c.renderer = &r;
        c.fps = json_read::number(p, "fps", c.fps);
        for (int i = 0; i < frames; ++i)
            if (const eng::Sprite* s = lib.find(sprite + "_" + std::to_string(i))) c.frames.push_back(s);
        // Shows the first frame found at once, and tries the plain sprite name when no numbered
        // frame exists.
        r.setSprite(c.frames.empty() ? lib.find(sprite) : c.frames.front());
    } else if (!sprite.empty()) {
        r.setSprite(lib.find(sprite));
        if (!r.sprite()) eng::Log::warn("stage template '" + root.name() + "': no sprite '" + sprite + "'");
    }
    const float scale = json_read::number(p, "scale", 1);
    // Only the drawn child is scaled. A collider or sockets placed on the root keep their own
    // sizes and positions.
    body.transform().setLocalScale({scale, scale, 1});
    const std::string controller = jsonGet(p, "animator", "");
    if (!controller.empty()) {
        eng::Animator& a = body.addComponent<eng::Animator>();
        // An unknown controller name is logged, but the animator component and its dispatcher are
        // still added, so b.animator is non-null in that case too.
        if (auto c = animators.get(controller)) a.setController(c);
        else eng::Log::error("stage template '" + root.name() + "': no animator '" + controller + "'");
        b.animator = &a;
        body.addComponent<AnimatorEventDispatcher>();
    }
    return b;
}

void addCollider(eng::SceneObject& o, const Json& p) {
    const Json& c = json_read::section(p, "collider");
    const eng::Vec2 offset = json_read::vec2(c, "offset", {0, 0});
    // A box wins when both shapes are given, since this branch returns before the circle is made.
    // The offset applies to either shape.
    if (c.contains("box")) {
        eng::BoxCollider2D& b = o.addComponent<eng::BoxCollider2D>();
        b.size = json_read::vec2(c, "box", b.size);
        b.offset = offset;
        return;
    }
    eng::CircleCollider2D& circle = o.addComponent<eng::CircleCollider2D>();
    circle.radius = json_read::number(c, "radius", 0.5f);
    circle.offset = offset;
}

void addSockets(eng::SceneObject& root, const Json& p) {
    auto it = p.find("sockets");
    if (it == p.end() || !it->is_array()) return;
    for (const Json& s : *it) {
        const std::string name = jsonGet(s, "name", "");
        // An entry without a name makes no child. Names are not checked for duplicates: two equal
        // ones give two sockets.
        if (name.empty()) continue;
        eng::SceneObject& o = root.world().create("Socket_" + name, &root.transform());
        eng::Vec2 at = json_read::vec2(s, "at", {0, 0});
        o.transform().setLocalPosition({at.x, at.y, 0});
        // "angle" is optional as well and turns the socket about z, with 0 as its default.
        o.transform().setLocalZAngle(json_read::number(s, "angle", 0));
        Socket& socket = o.addComponent<Socket>();
        socket.socketName = name;
        socket.lockRotation = jsonGet(s, "lockRotation", false);
    }
}

Body addEnemyBase(eng::SceneObject& root, const Json& p, const eng::AnimatorLibrary& animators) {
    root.setTag(eng::Tag(tags::kEnemy));
    root.setLayer(layers::kEnemy);
    root.addComponent<eng::Body2D>();
    addCollider(root, p);
    // "Default" is the sorting layer used for drawing; it is separate from the object layer set on
    // the next line.
    Body body = addBody(root, p, animators, "Default");
    // The root's layer was set before this child existed, so the child is given it explicitly.
    body.object->setLayer(layers::kEnemy);
    return body;
}

void configureBurst(eng::ParticleSystem& ps, const Json& p, const BurstDefaults& d) {
    ps.main.playOnAwake = d.playOnAwake;
    ps.main.looping = false;
    ps.main.duration = d.duration;
    ps.main.startLifetime = json_read::number(p, "lifetime", d.lifetime);
    // Each bound falls back on its own: with the stock BurstDefaults, a "speed" of 3 alone gives
    // the range 1 to 3. The size below works the same way.
    ps.main.startSpeed = {json_read::number(p, "speedMin", d.speedMin), json_read::number(p, "speed", d.speed)};
    ps.main.startSize = {json_read::number(p, "sizeMin", d.sizeMin), json_read::number(p, "size", d.size)};
    ps.main.startColor = json_read::color(p, "color", eng::Color::white());
    ps.main.maxParticles = d.maxParticles;
    ps.emission.rateOverTime = 0;
    // A default count of 0 means no burst at all, even if the parameters contain "count". As the
    // emission rate is 0, the burst is the only source of particles set up here.
    if (d.count > 0) ps.setBurst(0, 0, jsonGet(p, "count", d.count));
    ps.shape.kind = eng::EmitShape::Circle;
    ps.shape.radius = json_read::number(p, "radius", d.radius);
    ps.overLife.sizeEnd = d.sizeEnd;
    // The default end colour is white with zero alpha, so particles fade out over their life.
    ps.overLife.colorEnd = json_read::color(p, "colorEnd", eng::Color{1, 1, 1, 0});
    ps.look.additive = jsonGet(p, "additive", true);
    ps.look.sprite = eng::SpriteLibrary::shared().find(jsonGet(p, "sprite", ""));
}

// Each field's present value is its own fallback, so any defaults must be set on the enemy before
// this call.
void readEnemyFields(AEnemy& e, const Json& f) {
    using json_read::number;
    e.m_baseLife = number(f, "life", e.m_baseLife);
    e.m_lifeLevelScale = number(f, "lifeLevelScale", e.m_lifeLevelScale);
    // The JSON key is spelled differently from the member, as is "invincibilityDistance" below.
    // Data files depend on the key, so a renamed member must not change it.
    e.m_stageMinLifeMulitplier = number(f, "stageMinLifeMultiplier", e.m_stageMinLifeMulitplier);
    e.m_stageMaxLifeMultiplier = number(f, "stageMaxLifeMultiplier", e.m_stageMaxLifeMultiplier);
    e.m_baseDamages = number(f, "damages", e.m_baseDamages);
    e.m_damagesLevelScale = number(f, "damagesLevelScale", e.m_damagesLevelScale);
    e.m_speed = number(f, "speed", e.m_speed);
    e.m_startAngle = number(f, "startAngle", e.m_startAngle);
    e.m_invicibilityDistance = number(f, "invincibilityDistance", e.m_invicibilityDistance);
    e.m_distanceToDestroy = number(f, "distanceToDestroy", e.m_distanceToDestroy);
    e.m_score = jsonGet(f, "score", e.m_score);
    // Negative counts are raised to 0.
    e.m_baseCoins = std::max(0, jsonGet(f, "coins", e.m_baseCoins));
    e.m_isSlow = jsonGet(f, "slow", e.m_isSlow);
    e.m_canDamagePlayer = jsonGet(f, "canDamagePlayer", e.m_canDamagePlayer);
    e.m_powerUpLootChance = jsonGet(f, "lootChance", e.m_powerUpLootChance);
    e.m_shouldDropCoins = jsonGet(f, "dropsCoins", e.m_shouldDropCoins);
    e.deathEffect = jsonGet(f, "deathEffect", e.deathEffect);
    // One curve key is enough to switch the enemy to curve control. The other curve then becomes a
    // constant made from the start angle or speed, which is why both are read above. The angle
    // curve's constant is in radians: a start angle of 90 degrees becomes about 1.571.
    if (f.contains("angleCurve") || f.contains("speedCurve")) {
        e.m_controledByCurves = true;
        e.m_angleCurve = Curve::fromJson(json_read::field(f, "angleCurve"), Curve::constant(e.m_startAngle * 3.14159265f / 180));
        e.m_speedCurve = Curve::fromJson(json_read::field(f, "speedCurve"), Curve::constant(e.m_speed));
    }
}

}  // namespace sw::template_parts
