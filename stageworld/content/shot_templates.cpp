/*
 * Builds the shots of the player and of the enemies from JSON, plus the shadow sprite. A shot's
 * root carries the tag or layer, the body, a circle collider and the bullet component, while its
 * picture sits on a child so that it can be scaled without touching the collider. The bullet
 * component then receives pointers to those pieces. For enemy shots a kind string picks the
 * component class, the common fields are set through the base class, and homing and trail are
 * optional extra components.
 */
#include "stageworld/content/shot_templates.h"

#include "engine/physics/body2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "stageworld/common/curve.h"
#include "stageworld/common/layers.h"
#include "stageworld/content/json_read.h"
#include "stageworld/content/template_parts.h"
#include "stageworld/shots/bullet_companions.h"
#include "stageworld/shots/enemy_bullet_kinds.h"
#include "stageworld/weapons/bullet.h"

namespace sw {

using eng::Json;
using eng::jsonGet;
using json_read::number;

namespace {

// An empty or missing name yields null without asking the library, so optional sprites such as
// altSprite can simply be left out.
const eng::Sprite* sprite(const Json& p, const char* key) {
    const std::string name = jsonGet(p, key, "");
    return name.empty() ? nullptr : eng::SpriteLibrary::shared().find(name);
}

// The order argument is only the fallback for the "order" field: 5 for the player's shots and 10
// for the enemies', which places enemy shots above by default.
eng::SpriteRenderer& look(eng::SceneObject& root, const Json& p, int order) {
    eng::SceneObject& body = root.world().create("Sprite", &root.transform());
    eng::SpriteRenderer& r = body.addComponent<eng::SpriteRenderer>();
    r.setSprite(sprite(p, "sprite"));
    r.setSortingLayer("Foreground");
    r.setSortingOrder(jsonGet(p, "order", order));
    const float s = number(p, "scale", 1);
    body.transform().setLocalScale({s, s, 1});
    return r;
}

// Builds one impact effect on a child of the shot. A missing section reaches this helper as an
// empty object, so a shot without impact data still gets a particle system, made from the defaults
// below.
eng::ParticleSystem* impact(eng::SceneObject& root, const Json& p, const char* name) {
    if (!p.is_object()) return nullptr;
    eng::SceneObject& o = root.world().create(name, &root.transform());
    eng::ParticleSystem& ps = o.addComponent<eng::ParticleSystem>();
    template_parts::BurstDefaults d;
    // The effect must not play when the shot appears, only when it hits something.
    d.playOnAwake = false;
    d.duration = 0.3f;
    d.lifetime = 0.25f;
    d.speedMin = 1.5f;
    d.speed = 3.5f;
    d.sizeMin = 0.06f;
    d.size = 0.14f;
    d.radius = 0.05f;
    d.sizeEnd = 0.2f;
    d.count = 0;  // the shot sets its burst when it lands
    d.maxParticles = 32;
    template_parts::configureBurst(ps, p, d);
    return &ps;
}

}  // namespace

void buildPlayerShot(eng::SceneObject& root, const Json& p) {
    root.setLayer(layers::kPlayerShot);
    eng::Body2D& body = root.addComponent<eng::Body2D>();
    eng::CircleCollider2D& c = root.addComponent<eng::CircleCollider2D>();
    c.radius = number(p, "radius", 0.12f);
    eng::SpriteRenderer& r = look(root, p, 5);
    // Both branches bind to the base class, so the fields below are filled in the same way for
    // either kind of bullet.
    Bullet& b = jsonGet(p, "explosive", false) ? root.addComponent<ExplosiveBullet>() : root.addComponent<Bullet>();
    b.damages = number(p, "damages", 1);
    // Taken from the renderer so that the sprite to return to is the very one shown at the start;
    // it may be null when no sprite is named.
    b.m_defaultSprite = r.sprite();
    b.m_alternateSprite = sprite(p, "altSprite");
    b.m_renderer = &r;
    b.m_rigidbody = &body;
    b.m_collider = &c;
    b.m_defaultImpact = impact(root, json_read::section(p, "impact"), "Impact");
    b.m_alternateImpact = impact(root, json_read::section(p, "altImpact"), "AltImpact");
}

// The renderer sits on the root itself, with no child and no scale field. The default colour is
// black at 35 percent opacity, which lets the ground show through.
void buildShadow(eng::SceneObject& root, const Json& p) {
    eng::SpriteRenderer& r = root.addComponent<eng::SpriteRenderer>();
    r.setSprite(sprite(p, "sprite"));
    r.setSortingLayer("Foreground");
    r.setColor(json_read::color(p, "color", eng::Color{0, 0, 0, 0.35f}));
}

void buildEnemyShot(eng::SceneObject& root, const Json& p) {
    root.setTag(eng::Tag(tags::kEnemyBullet));
    root.setLayer(layers::kEnemyShot);
    eng::Body2D& body = root.addComponent<eng::Body2D>();
    eng::CircleCollider2D& c = root.addComponent<eng::CircleCollider2D>();
    c.radius = number(p, "radius", 0.12f);
    eng::SpriteRenderer& r = look(root, p, 10);
    // A missing or unknown kind falls through to the last branch and becomes a plain bullet, so a
    // misspelt kind loads without an error and merely loses its special motion.
    const std::string kind = jsonGet(p, "kind", "plain");
    // Every branch below must set this pointer, because the common fields are written through it
    // without a check.
    EnemyBullet* shot = nullptr;
    if (kind == "boulder") {
        shot = &root.addComponent<EnemyBoulderBullet>();
    } else if (kind == "bouncing") {
        auto& b = root.addComponent<EnemyBouncingBullet>();
        b.m_airTime = number(p, "airTime", b.m_airTime);
        b.m_pauseDuration = number(p, "pauseDuration", b.m_pauseDuration);
        b.m_secondSprite = sprite(p, "landedSprite");
        shot = &b;
    } else if (kind == "rebound") {
        auto& b = root.addComponent<EnemyReboundBullet>();
        b.m_screenRadius = number(p, "screenRadius", b.m_screenRadius);
        b.m_gravitySide = number(p, "side", b.m_gravitySide);
        b.m_verticalSpeed = number(p, "verticalSpeed", b.m_verticalSpeed);
        shot = &b;
    } else if (kind == "redirect") {
        auto& b = root.addComponent<EnemyRedirectBullet>();
        b.m_timeToStop = number(p, "timeToStop", b.m_timeToStop);
        b.m_stopDuration = number(p, "stopDuration", b.m_stopDuration);
        b.m_timeToMaxSpeed = number(p, "timeToMaxSpeed", b.m_timeToMaxSpeed);
        b.m_redirectToPlayer = jsonGet(p, "toPlayer", b.m_redirectToPlayer);
        // Curves are passed as raw JSON, since a curve need not be an object and section would
        // drop other forms. A missing field arrives as null, with the component's present curve as
        // the fallback.
        b.m_velocityToStop = Curve::fromJson(json_read::field(p, "velocityToStop"), b.m_velocityToStop);
        b.m_velocityToMaxSpeed = Curve::fromJson(json_read::field(p, "velocityToMaxSpeed"), b.m_velocityToMaxSpeed);
        shot = &b;
    } else if (kind == "trailer") {
        auto& b = root.addComponent<EnemyTrailerBullet>();
        // This trail belongs to the trailer kind and has its own keys; the "trail" section further
        // down adds a separate component and works with any kind.
        b.m_trailPrefab = jsonGet(p, "trailTemplate", "");
        b.m_distanceBetweenTrail = number(p, "trailDistance", b.m_distanceBetweenTrail);
        shot = &b;
    } else {
        shot = &root.addComponent<EnemyBullet>();
    }
    // Common to all kinds, and set after the branches so that one block serves every class. Unlike
    // the fields above, these fall back to fixed values and not to the component's own.
    shot->damages = number(p, "damages", 1);
    shot->m_lifetime = number(p, "lifetime", 0);
    shot->m_persist = jsonGet(p, "persist", false);
    shot->m_updateOrder = jsonGet(p, "updateOrder", true);
    // Holds a template name only; no shadow object is created here.
    shot->m_bulletShadowTemplate = jsonGet(p, "shadow", "");
    shot->m_rigidbody = &body;
    shot->m_sprite = &r;
    // As with trail below, an empty section attaches nothing, so default homing still needs at
    // least one field written out.
    if (const Json& h = json_read::section(p, "homing"); !h.empty()) {
        auto& homing = root.addComponent<BulletHoming>();
        homing.m_multiplier = number(h, "multiplier", homing.m_multiplier);
        homing.m_perfectAim = jsonGet(h, "perfectAim", homing.m_perfectAim);
    }
    if (const Json& t = json_read::section(p, "trail"); !t.empty()) {
        auto& trail = root.addComponent<BulletTrail>();
        trail.m_trailPrefab = jsonGet(t, "template", "");
        trail.m_distanceBetweenTrail = number(t, "distance", trail.m_distanceBetweenTrail);
        trail.m_keepParentRotation = jsonGet(t, "keepRotation", trail.m_keepParentRotation);
        trail.m_spawnDelayWhenStatic = number(t, "delayWhenStatic", trail.m_spawnDelayWhenStatic);
    }
}

}  // namespace sw
