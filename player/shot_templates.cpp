/*
 * Turns JSON parameters into template objects for shots and their hit effects. A shot gets its
 * sprite and collider first, then one script picked by "kind", then the fields that all kinds
 * share, and last the optional extras such as spin or something to spawn at its end. Tuning keys
 * are mostly optional, so an entry lists just what differs from the defaults. Shots name other
 * templates, which are looked up in the world's library while the shot is being built. Effects
 * take their particles from the exported addParticles helper.
 */
#include "player/shot_templates.h"

#include <string>

#include "engine/physics/body2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "player/auto_aim_bullet.h"
#include "player/bullet_fx_script.h"
#include "player/bullet_on_destroy_spawn.h"
#include "player/bullet_on_destroy_spawn_bullet.h"
#include "player/circular_bullet.h"
#include "player/main_bullet_script.h"
#include "player/player_templates.h"
#include "player/sine_bullet.h"
#include "player/spin.h"
#include "player/stopping_bullet.h"
#include "player/zigzag.h"
#include "util/tuning.h"

namespace rs {

using eng::Json;
using eng::jsonGet;

namespace shots {

// A looping system starts on awake and runs in cycles of 1 by default; a one-shot lasts 0.1 by
// default and does not start by itself, so something else has to play it.
eng::ParticleSystem& addParticles(eng::SceneObject& o, const Json& p, bool looping) {
    eng::ParticleSystem& ps = o.addComponent<eng::ParticleSystem>();
    ps.main.looping = looping;
    ps.main.playOnAwake = looping;
    ps.main.duration = jsonGet<float>(p, "duration", looping ? 1.0f : 0.1f);
    ps.main.startLifetime = jsonGet<float>(p, "lifetime", 0.35f);
    const eng::Vec2 speed = tuning::vec2(p, "speed", {1, 3});
    ps.main.startSpeed = {speed.x, speed.y};
    const eng::Vec2 size = tuning::vec2(p, "size", {0.08f, 0.16f});
    ps.main.startSize = {size.x, size.y};
    ps.main.startColor = tuning::color(p, "color", eng::Color::white());
    ps.main.gravityModifier = jsonGet<float>(p, "gravity", 0.0f);
    ps.main.maxParticles = jsonGet<int>(p, "max", 64);
    const int burst = jsonGet<int>(p, "count", 0);
    // A burst switches the steady rate off unless "rate" is given too: count 12 alone emits 12 at
    // time 0 and nothing after, no count emits 20 a second, and count 12 with rate 5 does both.
    ps.emission.rateOverTime = jsonGet<float>(p, "rate", burst > 0 ? 0.0f : 20.0f);
    if (burst > 0) ps.setBurst(0, 0, burst);
    // The shape follows from the radius alone: a positive one gives a circle, zero or a missing
    // key a point.
    ps.shape.kind = jsonGet<float>(p, "radius", 0.0f) > 0 ? eng::EmitShape::Circle : eng::EmitShape::Point;
    ps.shape.radius = jsonGet<float>(p, "radius", 0.0f);
    ps.shape.arc = jsonGet<float>(p, "arc", 360.0f);
    ps.overLife.sizeEnd = jsonGet<float>(p, "sizeEnd", 0.2f);
    ps.overLife.colorEnd = tuning::color(p, "colorEnd", eng::Color{1, 1, 1, 0});
    // Without a sprite name the particle system keeps the look it was created with.
    if (const std::string sprite = jsonGet(p, "sprite", ""); !sprite.empty())
        ps.look.sprite = eng::SpriteLibrary::shared().find(sprite);
    ps.look.additive = jsonGet<bool>(p, "additive", true);
    ps.look.sortingLayer = eng::SortingLayers::indexOf(jsonGet(p, "layer", "Effects"));
    return ps;
}

}  // namespace shots

namespace {

// An empty name means no sprite and gives null without asking the library. Otherwise the pointer
// refers to what the shared library returns, so the caller does not own it.
const eng::Sprite* sprite(const std::string& name) {
    return name.empty() ? nullptr : &eng::SpriteLibrary::shared().get(name);
}

// Adds the script that drives the shot and reads the keys that belong to its kind alone. The
// result is returned as the base class, so buildShot can fill in the shared fields without knowing
// the kind. A number missing from the entry keeps the value the new component already has.
BulletScript& addKind(eng::SceneObject& o, const std::string& kind, const Json& p) {
    if (kind == "main") {
        MainBulletScript& b = o.addComponent<MainBulletScript>();
        // A skin left out of the entry is set to null.
        const Json& s = tuning::object(p, "skins");
        b.normalSkin = sprite(jsonGet(s, "normal", ""));
        b.orangeSkin = sprite(jsonGet(s, "orange", ""));
        b.pierceSkin = sprite(jsonGet(s, "pierce", ""));
        b.frostSkin = sprite(jsonGet(s, "frost", ""));
        b.pierceFireSkin = sprite(jsonGet(s, "pierceFire", ""));
        b.frostPierceSkin = sprite(jsonGet(s, "frostPierce", ""));
        b.fireFrostSkin = sprite(jsonGet(s, "fireFrost", ""));
        b.fireFrostPierceSkin = sprite(jsonGet(s, "fireFrostPierce", ""));
        return b;
    }
    if (kind == "autoaim") {
        AutoAimBullet& b = o.addComponent<AutoAimBullet>();
        b.turningSpeed = jsonGet<float>(p, "turningSpeed", b.turningSpeed);
        b.minimumDistAheadToAim = jsonGet<float>(p, "minimumDistAheadToAim", b.minimumDistAheadToAim);
        return b;
    }
    if (kind == "circular") {
        CircularBullet& b = o.addComponent<CircularBullet>();
        b.defaultRadius = jsonGet<float>(p, "defaultRadius", b.defaultRadius);
        b.shiftY = jsonGet<float>(p, "shiftY", b.shiftY);
        return b;
    }
    if (kind == "sine") {
        SineBullet& b = o.addComponent<SineBullet>();
        b.hz = jsonGet<float>(p, "hz", b.hz);
        b.amplitude = jsonGet<float>(p, "amplitude", b.amplitude);
        return b;
    }
    if (kind == "stopping") {
        StoppingBullet& b = o.addComponent<StoppingBullet>();
        b.drag = jsonGet<float>(p, "drag", b.drag);
        b.timeToExplode = jsonGet<float>(p, "timeToExplode", b.timeToExplode);
        return b;
    }
    // An unknown kind is logged but still gets the plain script, so a typo gives a straight shot
    // instead of a broken template, and the returned reference is valid in every case.
    if (kind != "plain") eng::Log::error("shot template: unknown kind '" + kind + "'");
    return o.addComponent<BulletScript>();
}

// One object only: a pooled shot with children would allocate on every (de)activation.
void buildShot(eng::SceneObject& o, const Json& p) {
    eng::World& w = o.world();
    const float scale = jsonGet<float>(p, "scale", 1.0f);
    o.transform().setLocalScale({scale, scale, 1});
    eng::SpriteRenderer& sr = o.addComponent<eng::SpriteRenderer>();
    sr.setSprite(sprite(jsonGet(p, "sprite", "")));
    sr.setColor(tuning::color(p, "color", eng::Color::white()));
    sr.setSortingLayer(jsonGet(p, "layer", "Foreground"));
    sr.setSortingOrder(jsonGet<int>(p, "order", 5));
    sr.setAdditive(jsonGet<bool>(p, "additive", false));
    o.addComponent<eng::CircleCollider2D>().radius = jsonGet<float>(p, "colliderRadius", 0.12f);

    // The script has to be added before the lines below, since each of them passes the component's
    // current value as the default. A default that a kind sets for itself therefore survives when
    // the key is missing.
    BulletScript& b = addKind(o, jsonGet(p, "kind", "plain"), p);
    b.baseHealthBasedDamage = jsonGet<bool>(p, "baseHealthBasedDamage", b.baseHealthBasedDamage);
    b.defaultDamage = jsonGet<float>(p, "defaultDamage", b.defaultDamage);
    b.baseHealthDamageMul = jsonGet<float>(p, "baseHealthDamageMul", b.baseHealthDamageMul);
    b.destroyOnEnemyDamage = jsonGet<bool>(p, "destroyOnEnemyDamage", b.destroyOnEnemyDamage);
    b.slowEnemyOnHit = jsonGet<bool>(p, "slowEnemyOnHit", b.slowEnemyOnHit);
    b.playSfxOnStart = tuning::sfx(p, "playSfxOnStart", b.playSfxOnStart);
    b.playSfxOnHit = tuning::sfx(p, "playSfxOnHit", b.playSfxOnHit);
    b.bulletSpeedMul = jsonGet<float>(p, "bulletSpeedMul", b.bulletSpeedMul);
    b.defaultFxPoolName = jsonGet(p, "defaultFxPoolName", b.defaultFxPoolName.c_str());
    // An effect that is not named or not found leaves fxPrefab untouched.
    if (const std::string fx = jsonGet(p, "fx", ""); !fx.empty())
        if (eng::SceneObject* t = w.templates().get(fx)) b.fxPrefab = t->getComponent<BulletFxScript>();

    // The component is added only for a non-zero rate, so shots that do not tumble carry no extra
    // update. A negative rate turns the other way.
    if (float spin = jsonGet<float>(p, "spin", 0.0f); spin != 0) o.addComponent<Spin>().degreesPerSecond = spin;
    // An empty object counts as absent: at least one key must be given to switch the zigzag on,
    // even if it only repeats a default.
    if (const Json& z = tuning::object(p, "zigzag"); !z.empty()) {
        o.addComponent<eng::Body2D>();
        Zigzag& zz = o.addComponent<Zigzag>();
        zz.m_moveRange = jsonGet<float>(z, "moveRange", zz.m_moveRange);
        zz.m_moveSpeed = jsonGet<float>(z, "moveSpeed", zz.m_moveSpeed);
    }
    // Follows the same rule as the zigzag, with the spawned template named inside the object.
    if (const Json& s = tuning::object(p, "onDestroySpawn"); !s.empty()) {
        BulletOnDestroySpawn& spawn = o.addComponent<BulletOnDestroySpawn>();
        spawn.spawnedObject = w.templates().get(jsonGet(s, "template", ""));
        spawn.lifetime = jsonGet<float>(s, "lifetime", 0.0f);
    }
    // Here the follow-up is itself a shot, so its script is stored and not its object. The
    // component is added only once the named template is found.
    if (const std::string next = jsonGet(p, "onDestroySpawnBullet", ""); !next.empty())
        if (eng::SceneObject* t = w.templates().get(next))
            o.addComponent<BulletOnDestroySpawnBullet>().spawnedObject = t->getComponent<BulletScript>();
}

// The particle system sits on the same object as the script that points to it, so the two share
// one lifetime. It is built as a one-shot.
void buildBulletFx(eng::SceneObject& o, const Json& p) {
    BulletFxScript& fx = o.addComponent<BulletFxScript>();
    fx.specialPoolName = jsonGet(p, "specialPoolName", "");
    fx.mainEffect = &shots::addParticles(o, tuning::object(p, "particles"), false);
}

}  // namespace

void detail::registerShotTemplates(eng::TemplateLibrary& library) {
    library.registerBuilder("shot", buildShot);
    library.registerBuilder("bullet_fx", buildBulletFx);
}

}  // namespace rs
