/*
 * Turns JSON descriptions into object trees for four sorts of template: ordinary enemies,
 * telegraphed enemies, enemy shots and death effects. Each build function gets an existing root,
 * adds components and child objects to it, and wires the references between them. Optional
 * sections of the JSON decide which helpers run, and a missing key mostly leaves the component's
 * own default in place. The order inside buildEnemy matters, since later steps look up components
 * that earlier ones added.
 */
#include "enemies/enemy_builders.h"

#include <string>
#include <vector>

#include "core/asset_refs.h"
#include "enemies/aim_player.h"
#include "enemies/barbarian_script.h"
#include "enemies/bug_script.h"
#include "enemies/destroy_after.h"
#include "enemies/dokkalfar_script.h"
#include "enemies/dvergar_script.h"
#include "enemies/enemy_animators.h"
#include "enemies/enemy_bullet_script.h"
#include "enemies/enemy_life_bar.h"
#include "enemies/enemy_on_death_toggle.h"
#include "enemies/enemy_on_destroy_spawn.h"
#include "enemies/hazards/hazard_templates.h"
#include "enemies/hazards/spin_script.h"
#include "enemies/enemy_script.h"
#include "enemies/enemy_shield_fx.h"
#include "enemies/harri_script.h"
#include "enemies/push_out_script.h"
#include "enemies/scale_in.h"
#include "enemies/shaman_script.h"
#include "enemies/shooting_enemy.h"
#include "enemies/shot_on_animation_event.h"
#include "enemies/sprite_frames.h"
#include "enemies/telegraphed_enemy.h"
#include "enemies/template_parts.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_library.h"
#include "engine/physics/body2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"

namespace rs {
namespace {

using eng::Json;
using eng::jsonGet;
using namespace template_parts;

constexpr const char* kEnemyTag = "Enemy";
constexpr const char* kShotTag = "EnemyBullet";
constexpr const char* kCreatureLayer = "Default";
constexpr const char* kShotLayer = "Foreground";
constexpr int kLifeBarOrder = 20;
constexpr int kShieldOrder = 5;
constexpr size_t kMaxDeathToggles = 16;
constexpr float kBodyFps = 6;
constexpr std::string_view kFamily = "Enemy";
// Life-bar pieces: 56 x 7 px sprites with their pivot on the left edge.
constexpr float kLifeBarWidth = 0.56f;
constexpr const char* kLifeBarBack = "lifebar_back";
constexpr const char* kLifeBarTrail = "lifebar_trail";
constexpr const char* kLifeBarFill = "lifebar_fill";





// An absent or empty name means no template and gives null without a lookup, so optional
// references can simply be left out of the data.
const eng::SceneObject* templateRef(eng::World& world, const Json& f, const char* key) {
    const std::string name = jsonGet(f, key, "");
    return name.empty() ? nullptr : world.templates().get(name);
}





void addLifeBar(eng::World& w, eng::SceneObject& root, const Json& f) {
    eng::SceneObject& bar = w.create("LifeBar", &root.transform());
    // The pieces grow from their left edge, so the bar's origin is moved left by half the width:
    // 0.56 wide, it runs from -0.28 to 0.28 around the enemy's centre.
    bar.transform().setLocalPosition({-kLifeBarWidth / 2, jsonGet(f, "y", 0.6f), 0});
    auto piece = [&](const char* name, const char* spriteName, int order) -> eng::SpriteRenderer& {
        eng::SceneObject& o = w.create(name, &bar.transform());
        // Orders 20, 21 and 22 stack background, trail and fill in that sequence, all above the
        // shield and default death toggles at order 5 in the same layer.
        return addSprite(o, sprite(spriteName), kCreatureLayer, kLifeBarOrder + order);
    };
    EnemyLifeBar& lb = bar.addComponent<EnemyLifeBar>();
    lb.background = &piece("Background", kLifeBarBack, 0);
    lb.white = &piece("Trail", kLifeBarTrail, 1);
    lb.fill = &piece("Fill", kLifeBarFill, 2);
}

// Adds the behaviour component that belongs to the kind. Each fallback passed to jsonGet is the
// value the new component already holds, so the defaults live in the component classes and not
// here.
void addKind(eng::SceneObject& root, const std::string& kind, const Json& k) {
    if (kind == "barbarian") {
        BarbarianScript& b = root.addComponent<BarbarianScript>();
        b.attack.attackDist = jsonGet(k, "attackDist", b.attack.attackDist);
        b.startSpeed = jsonGet(k, "startSpeed", b.startSpeed);
        b.maxSpeed = jsonGet(k, "maxSpeed", b.maxSpeed);
    } else if (kind == "bug") {
        BugScript& b = root.addComponent<BugScript>();
        b.attack.attackDist = jsonGet(k, "attackDist", b.attack.attackDist);
        b.timeToDie = jsonGet(k, "timeToDie", b.timeToDie);
    } else if (kind == "dvergar") {
        DvergarScript& d = root.addComponent<DvergarScript>();
        d.attack.attackDist = jsonGet(k, "attackDist", d.attack.attackDist);
    } else if (kind == "harri") {
        HarriScript& h = root.addComponent<HarriScript>();
        h.attack.attackDist = jsonGet(k, "attackDist", h.attack.attackDist);
        h.normalTime = jsonGet(k, "normalTime", h.normalTime);
        h.shieldedTime = jsonGet(k, "shieldedTime", h.shieldedTime);
    } else if (kind != "plain" && kind != "shooter" && kind != "dokkalfar" && kind != "shaman" && kind != "sorcerer") {
        eng::Log::error("Enemy template '" + root.name() + "': unknown kind '" + kind + "'");
    }
}

// Adds one shooter component, its class chosen by kind, then fills the shared fields through the
// ShootingEnemy base pointer. A kind not named here, such as "barbarian" or "plain", gets the
// basic ShootingEnemy, so a melee enemy can also be given shots.
void addShooter(eng::World& w, eng::SceneObject& root, const std::string& kind, const Json& p) {
    const Json& s = section(p, "shooter");
    ShootingEnemy* shooter = nullptr;
    if (kind == "dokkalfar") {
        DokkalfarScript& d = root.addComponent<DokkalfarScript>();
        // bulletCount comes from "kindParams" and not from "shooter", because it exists only on
        // the dokkalfar's class.
        d.bulletCount = jsonGet(section(p, "kindParams"), "bulletCount", d.bulletCount);
        shooter = &d;
    } else if (kind == "shaman") {
        shooter = &root.addComponent<ShamanScript>();
    } else if (kind == "sorcerer") {
        shooter = &root.addComponent<SorcererScript>();
    } else {
        shooter = &root.addComponent<ShootingEnemy>();
    }
    shooter->enemyBullet = templateRef(w, s, "bullet");
    shooter->m_cadency = jsonGet(s, "cadency", shooter->m_cadency);
    shooter->attackDist = jsonGet(s, "attackDist", shooter->attackDist);
    shooter->bulletSpeed = jsonGet(s, "bulletSpeed", shooter->bulletSpeed);
    // A muzzle child is made only when the data gives a point; otherwise shootingPosition keeps
    // the component's default.
    if (s.contains("muzzle")) {
        eng::SceneObject& muzzle = w.create("Muzzle", &root.transform());
        muzzle.transform().setLocalPosition(readPoint(s, "muzzle"));
        shooter->shootingPosition = &muzzle;
    }
    // On unless the data says false, so a shooter whose clips carry no shot event has to switch it
    // off explicitly.
    if (jsonGet(s, "timedByClip", true)) root.addComponent<ShotOnAnimationEvent>();
}

// What flips on or off when the enemy dies: a lamp that goes out (a sprite of
// its own) or a hazard it carries that must stop with it (a coil that would
// otherwise go on sparking through the death animation).
void addDeathToggles(eng::World& w, eng::SceneObject& root, const Json& list) {
    EnemyOnDeathToggle& toggle = root.addComponent<EnemyOnDeathToggle>();
    for (const Json& f : list) {
        // The cap counts the toggles really added. Entries skipped below, for not being objects or
        // for naming a hazard that can't be attached, don't use up a place.
        if (toggle.toggledObject.size() == kMaxDeathToggles) break;
        if (!f.is_object()) continue;
        eng::SceneObject* o = nullptr;
        if (const std::string hazard = jsonGet(f, "hazard", std::string()); !hazard.empty()) {
            o = attachHazard(root, hazard);
            if (!o) continue;  // the template library has said which name is missing
        } else {
            // The number is the entry's index in toggledObject, which keeps the names distinct.
            // Hazards count as well: a sprite that follows one hazard is called "DeathToggle1".
            o = &w.create("DeathToggle" + std::to_string(toggle.toggledObject.size()), &root.transform());
            const std::string layer = jsonGet(f, "layer", std::string(kCreatureLayer));
            eng::SpriteRenderer& r =
                addSprite(*o, sprite(jsonGet(f, "sprite", "")), layer.c_str(), jsonGet(f, "order", kShieldOrder));
            r.setAdditive(jsonGet(f, "additive", false));
        }
        // Position and starting state are applied to both sorts alike, so a hazard's own placement
        // is replaced by "at".
        o->transform().setLocalPosition(readPoint(f, "at"));
        o->setActive(jsonGet(f, "active", true));
        toggle.toggledObject.emplace_back(o);
    }
}

// Builds the shield sprite as a child and hands its effect component to the HarriScript, which
// must therefore exist already.
void addShield(eng::World& w, eng::SceneObject& root, HarriScript& harri, const Json& f) {
    eng::SceneObject& o = w.create("Shield", &root.transform());
    o.transform().setLocalPosition(readPoint(f, "at"));
    eng::SpriteRenderer& r = addSprite(o, sprite(jsonGet(f, "sprite", "")), kCreatureLayer, kShieldOrder);
    // Fully transparent at first, so the shield stays unseen until its colour is changed, although
    // the object is active from the start.
    r.setColor(eng::Color::white().withAlpha(0));
    EnemyShieldFX& fx = o.addComponent<EnemyShieldFX>();
    fx.spriteRenderers.push_back(&r);
    harri.shield = &fx;
}

}  // namespace

// Assembles an ordinary enemy. Script, collider and animator sit on the root, while the picture is
// a child body, so the body can be turned or animated without moving the collider.
void buildEnemy(eng::SceneObject& root, const Json& p) {
    eng::World& w = root.world();
    root.setTag(kEnemyTag);
    EnemyScript& enemy = root.addComponent<EnemyScript>();
    readEnemyFields(enemy, section(p, "enemy"));
    eng::CircleCollider2D& collider = root.addComponent<eng::CircleCollider2D>();
    collider.radius = jsonGet(p, "radius", 0.35f);
    collider.offset = readVec2(p, "colliderOffset", {0, 0});
    enemy.m_animator = &addAnimator(root, enemyAnimators(), jsonGet(p, "animator", ""), kFamily);
    if (p.contains("pushOut")) {
        const Json& po = section(p, "pushOut");
        PushOutScript& push = root.addComponent<PushOutScript>();
        push.pushOutRadius = jsonGet(po, "radius", push.pushOutRadius);
        push.offset = readPoint(po, "offset");
    }
    const std::string kind = jsonGet(p, "kind", "plain");
    // Must come before the shield step, which finds the HarriScript by looking on the root.
    addKind(root, kind, section(p, "kindParams"));
    if (p.contains("shooter")) addShooter(w, root, kind, p);
    if (jsonGet(p, "aimPlayer", false)) root.addComponent<AimPlayer>();

    eng::SceneObject& body = addBody(root, p, kCreatureLayer, kBodyFps);
    enemy.body = &body;
    // Only the body's renderer is listed for tinting; the life bar, shield and death toggles keep
    // their own colours.
    enemy.tintedSpriteRenderers.push_back(body.getComponent<eng::SpriteRenderer>());
    if (p.contains("lifeBar")) addLifeBar(w, root, section(p, "lifeBar"));
    // A "shield" section has an effect only on the "harri" kind; on others the lookup gives null
    // and the section is ignored.
    if (HarriScript* h = root.getComponent<HarriScript>(); h && p.contains("shield"))
        addShield(w, root, *h, section(p, "shield"));
    enemy.deathFx = templateRef(w, p, "deathFx");
    enemy.deathFxScale = jsonGet(p, "deathFxScale", 1.0f);
    // The spin goes on the body and not the root, so the life bar and muzzle, which are children
    // of the root, do not turn with it. Zero adds no component at all.
    if (const float spin = jsonGet(p, "spin", 0.0f); spin != 0) body.addComponent<SpinScript>().m_spinSpeed = spin;
    if (p.contains("onDeathSpawn")) root.addComponent<EnemyOnDestroySpawn>().spawnedObject = templateRef(w, p, "onDeathSpawn");
    if (auto it = p.find("deathToggles"); it != p.end() && it->is_array()) addDeathToggles(w, root, *it);
}

// Assembles an enemy that has a warning object besides its body. Unlike in buildEnemy, the
// collider and a Body2D sit on the body child, so the body can move away from the root and take
// its hit area along.
void buildTelegraphedEnemy(eng::SceneObject& root, const Json& p) {
    eng::World& w = root.world();
    root.setTag(kEnemyTag);
    TelegraphedEnemy& enemy = root.addComponent<TelegraphedEnemy>();
    readEnemyFields(enemy, section(p, "enemy"));
    enemy.m_timeBeforeStart = jsonGet(p, "timeBeforeStart", enemy.m_timeBeforeStart);
    enemy.m_speed = readVec2(p, "speed", enemy.m_speed);
    enemy.m_animator = &addAnimator(root, enemyAnimators(), jsonGet(p, "animator", ""), kFamily);

    const Json& wf = section(p, "warning");
    eng::SceneObject& warning = w.create("Warning", &root.transform());
    warning.transform().setLocalPosition(readPoint(wf, "at", {0, -1.2f, 0}));
    addAnimator(warning, enemyAnimators(), jsonGet(wf, "animator", ""), kFamily);
    const std::string warnBase = jsonGet(wf, "sprite", "");
    std::vector<const eng::Sprite*> warnFrames = frameList(warnBase, wf, "frames");
    // The first frame has to be read before the list is moved into SpriteFrames below. An empty
    // list gives a renderer without a sprite.
    eng::SpriteRenderer& wr =
        addSprite(warning, warnFrames.empty() ? nullptr : warnFrames.front(), kShotLayer, jsonGet(wf, "order", 0));
    SpriteFrames& wfr = warning.addComponent<SpriteFrames>();
    wfr.renderer = &wr;
    wfr.poses = std::move(warnFrames);
    // The frames are stored as poses picked by index, not as a running cycle like a shot's, and
    // the first one is shown to begin with.
    wfr.pose = 0;
    // Hidden until something activates it through m_warningObject.
    warning.setActive(false);
    enemy.m_warningObject = &warning;

    eng::SceneObject& body = addBody(root, p, kCreatureLayer, kBodyFps);
    // The collider is on this child, so the child needs the enemy tag itself; the tag on the root
    // does not cover it.
    body.setTag(kEnemyTag);
    eng::Body2D& rb = body.addComponent<eng::Body2D>();
    eng::CircleCollider2D& collider = body.addComponent<eng::CircleCollider2D>();
    collider.radius = jsonGet(p, "radius", 0.35f);
    enemy.bodyRigidbody = &rb;
    enemy.body = &body;
    enemy.tintedSpriteRenderers.push_back(body.getComponent<eng::SpriteRenderer>());
}

void buildEnemyShot(eng::SceneObject& root, const Json& p) {
    root.setTag(kShotTag);
    const std::string base = jsonGet(p, "sprite", "");
    std::vector<const eng::Sprite*> frames = frameList(base, p, "frames");
    eng::SpriteRenderer& r = addSprite(root, frames.empty() ? nullptr : frames.front(), kShotLayer, jsonGet(p, "order", 0));
    // A single frame is already on the renderer, so only real animations get a SpriteFrames
    // component. With the default 8 frames per second, a four-frame shot repeats every half
    // second.
    if (frames.size() > 1) {
        SpriteFrames& f = root.addComponent<SpriteFrames>();
        f.renderer = &r;
        f.cycle = std::move(frames);
        f.fps = jsonGet(p, "fps", 8.0f);
    }
    eng::CircleCollider2D& c = root.addComponent<eng::CircleCollider2D>();
    c.radius = jsonGet(p, "radius", 0.1f);
    EnemyBulletScript& b = root.addComponent<EnemyBulletScript>();
    b.scrollWithMap = jsonGet(p, "scrollWithMap", b.scrollWithMap);
    b.velocity = readVec2(p, "velocity", b.velocity);
    if (p.contains("scaleIn")) root.addComponent<ScaleIn>().seconds = jsonGet(p, "scaleIn", 0.3f);
}

// Sets up a one-shot particle burst that removes itself. The emission rate is zero and everything
// comes from one burst at time 0.
void buildEnemyDeathFx(eng::SceneObject& root, const Json& p) {
    eng::ParticleSystem& ps = root.addComponent<eng::ParticleSystem>();
    const float lifetime = jsonGet(p, "lifetime", 0.5f);
    ps.main.looping = false;
    ps.main.duration = lifetime;
    ps.main.startLifetime = lifetime;
    // For speed and size, x and y are the two values of a particle setting, not a direction or a
    // width and height.
    const eng::Vec2 speed = readVec2(p, "speed", {1, 3});
    const eng::Vec2 size = readVec2(p, "size", {0.15f, 0.35f});
    ps.main.startSpeed = {speed.x, speed.y};
    ps.main.startSize = {size.x, size.y};
    ps.main.startColor = readColorField(p, "color", eng::Color::white());
    ps.main.gravityModifier = jsonGet(p, "gravity", 0.0f);
    ps.main.maxParticles = jsonGet(p, "count", 16);
    ps.emission.rateOverTime = 0;
    // The burst is as large as maxParticles, so "count" alone sets how many appear and the limit
    // never cuts the burst short.
    ps.setBurst(0, 0, ps.main.maxParticles);
    ps.shape.kind = eng::EmitShape::Circle;
    ps.shape.radius = jsonGet(p, "radius", 0.2f);
    ps.overLife.sizeEnd = jsonGet(p, "sizeEnd", 0.3f);
    ps.overLife.colorEnd = readColorField(p, "colorEnd", eng::Color::white().withAlpha(0));
    const std::string s = jsonGet(p, "sprite", "");
    if (!s.empty()) ps.look.sprite = sprite(s);
    ps.look.sortingLayer = eng::SortingLayers::indexOf("Effects");
    // The object must outlive its particles. Born at time 0 with the default lifetime of 0.5, they
    // are gone at 0.5 seconds, and the object follows at 0.6.
    root.addComponent<DestroyAfter>().seconds = lifetime + 0.1f;
}

}  // namespace rs
