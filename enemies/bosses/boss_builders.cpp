#include "enemies/bosses/boss_builders.h"

#include <string>
#include <vector>

#include "core/asset_refs.h"
#include "enemies/bosses/animator_event_dispatcher.h"
#include "enemies/bosses/boss_animators.h"
#include "enemies/bosses/boss_enemy_script.h"
#include "enemies/bosses/boss_fields.h"
#include "enemies/bosses/boss_kinds.h"
#include "enemies/bosses/bug_mama_script.h"
#include "enemies/bosses/skald_buff_script.h"
#include "enemies/bosses/skald_script.h"
#include "enemies/bosses/tentacle_script.h"
#include "enemies/enemy_builders.h"
#include "enemies/enemy_shield_fx.h"
#include "enemies/hazards/hazard_templates.h"
#include "enemies/hazards/line_connection_script.h"
#include "enemies/shooting_enemy.h"
#include "enemies/sprite_frames.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_library.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"

namespace rs {
namespace {

using eng::Json;
using eng::jsonGet;

constexpr const char* kEnemyTag = "Enemy";
constexpr const char* kCreatureLayer = "Default";
constexpr int kShieldOrder = 5;
constexpr int kAuraOrder = -1;  // under the skald

const Json& section(const Json& params, const char* key) {
    static const Json kEmpty = Json::object();
    auto it = params.find(key);
    return it != params.end() && it->is_object() ? *it : kEmpty;
}

eng::Vec3 point(const Json& f, const char* key, eng::Vec3 def = {}) {
    const eng::Vec2 v = readVec2(f, key, def.xy());
    return {v.x, v.y, 0};
}

eng::Vec3 asPoint(const Json& j) {
    if (!j.is_array() || j.size() < 2 || !j[0].is_number() || !j[1].is_number()) return {};
    return {j[0].get<float>(), j[1].get<float>(), 0};
}

const eng::Sprite* sprite(const std::string& name) { return eng::SpriteLibrary::shared().find(name); }

// `base_i` for each listed index; `base` alone when there is no list.
std::vector<const eng::Sprite*> frameList(const std::string& base, const Json& p, const char* key) {
    std::vector<const eng::Sprite*> out;
    auto it = p.find(key);
    if (it == p.end() || !it->is_array()) {
        if (const eng::Sprite* s = sprite(base)) out.push_back(s);
        return out;
    }
    for (const Json& i : *it)
        if (i.is_number_integer())
            if (const eng::Sprite* s = sprite(base + "_" + std::to_string(i.get<int>()))) out.push_back(s);
    return out;
}

eng::Animator& addAnimator(eng::SceneObject& o, const std::string& controller) {
    eng::Animator& a = o.addComponent<eng::Animator>();
    if (controller.empty()) return a;
    if (auto c = bossAnimators().get(controller))
        a.setController(c);
    else
        eng::Log::error("Boss template '" + o.name() + "': no animator controller '" + controller + "'");
    return a;
}

eng::SpriteRenderer& addSprite(eng::SceneObject& o, const eng::Sprite* s, int order) {
    eng::SpriteRenderer& r = o.addComponent<eng::SpriteRenderer>();
    r.setSprite(s);
    r.setSortingLayer(kCreatureLayer);
    r.setSortingOrder(order);
    return r;
}

eng::SceneObject& addBody(eng::SceneObject& root, const Json& p) {
    eng::SceneObject& body = root.world().create("Body", &root.transform());
    const std::string base = jsonGet(p, "sprite", "");
    std::vector<const eng::Sprite*> cycle = frameList(base, p, "frames");
    eng::SpriteRenderer& r = addSprite(body, cycle.empty() ? nullptr : cycle.front(), jsonGet(p, "order", 0));
    SpriteFrames& frames = body.addComponent<SpriteFrames>();
    frames.renderer = &r;
    frames.cycle = std::move(cycle);
    if (p.contains("poses")) frames.poses = frameList(base, p, "poses");
    frames.fps = jsonGet(p, "fps", 4.0f);
    return body;
}

// The common enemy fields a boss-side template may tune.
void readEnemyFields(EnemyScript& e, const Json& f) {
    e.speed = jsonGet(f, "speed", e.speed);
    e.baseHealthRatio = jsonGet(f, "baseHealthRatio", e.baseHealthRatio);
    e.canDropPowerup = jsonGet(f, "canDropPowerup", e.canDropPowerup);
    e.damageable = jsonGet(f, "damageable", e.damageable);
    e.destroyBulletsOnNonDamageable = jsonGet(f, "destroyBulletsOnNonDamageable", e.destroyBulletsOnNonDamageable);
    e.sendHitAnimTrigger = jsonGet(f, "sendHitAnimTrigger", e.sendHitAnimTrigger);
    e.canFreeze = jsonGet(f, "canFreeze", e.canFreeze);
    e.damageOnTouch = jsonGet(f, "damageOnTouch", e.damageOnTouch);
    e.squeezeStrengthMul = jsonGet(f, "squeezeStrengthMul", e.squeezeStrengthMul);
    e.dropsMoney = jsonGet(f, "dropsMoney", e.dropsMoney);
    e.dropsGems = jsonGet(f, "dropsGems", e.dropsGems);
    e.direction = readVec2(f, "direction", e.direction);
    e.moveWithMap = jsonGet(f, "moveWithMap", e.moveWithMap);
}

void addPoints(eng::SceneObject& root, const Json& p) {
    auto it = p.find("points");
    if (it == p.end() || !it->is_object()) return;
    for (auto e = it->begin(); e != it->end(); ++e) {
        eng::SceneObject& o = root.world().create(e.key(), &root.transform());
        o.transform().setLocalPosition(asPoint(e.value()));
    }
}

void addShooter(eng::SceneObject& root, const Json& s) {
    ShootingEnemy& gun = root.addComponent<ShootingEnemy>();
    gun.shootManually = true;
    const std::string bullet = jsonGet(s, "bullet", "");
    gun.enemyBullet = bullet.empty() ? nullptr : root.world().templates().get(bullet);
    gun.attackDist = jsonGet(s, "attackDist", gun.attackDist);
    gun.bulletSpeed = jsonGet(s, "bulletSpeed", gun.bulletSpeed);
    const std::string muzzle = jsonGet(s, "muzzle", "");
    if (!muzzle.empty()) {
        if (eng::Transform* t = root.transform().find(muzzle, true))
            gun.shootingPosition = &t->sceneObject();
        else
            eng::Log::error("Boss template '" + root.name() + "': no muzzle point '" + muzzle + "'");
    }
}

void addShield(eng::SceneObject& root, const Json& f) {
    eng::SceneObject& o = root.world().create("Shield", &root.transform());
    o.transform().setLocalPosition(point(f, "at"));
    eng::SpriteRenderer& r = addSprite(o, sprite(jsonGet(f, "sprite", "")), kShieldOrder);
    r.setColor(eng::Color::white().withAlpha(0));
    o.addComponent<EnemyShieldFX>().spriteRenderers.push_back(&r);
}

// An "enemy" of the enemy builders, animated by one of the boss controllers.
EnemyScript* buildEnemyWithBossAnimator(eng::SceneObject& root, const Json& p) {
    Json own = p;
    own.erase("animator");
    buildEnemy(root, own);
    EnemyScript* enemy = root.getComponent<EnemyScript>();
    const std::string controller = jsonGet(p, "animator", "");
    if (eng::Animator* a = root.getComponent<eng::Animator>(); a && !controller.empty()) {
        if (auto c = bossAnimators().get(controller))
            a->setController(c);
        else
            eng::Log::error("Boss template '" + root.name() + "': no animator controller '" + controller + "'");
    }
    return enemy;
}

const eng::SceneObject* templateRef(eng::SceneObject& root, const Json& p, const char* key) {
    const std::string name = jsonGet(p, key, "");
    return name.empty() ? nullptr : root.world().templates().get(name);
}

}  // namespace

void buildBoss(eng::SceneObject& root, const Json& p, const BossContent& content) {
    root.setTag(kEnemyTag);
    const std::string kind = jsonGet(p, "kind", "");
    BossEnemyScript* boss = addBossKind(root, kind);
    if (!boss) {
        eng::Log::error("Boss template '" + root.name() + "': unknown kind '" + kind + "'");
        return;
    }
    readEnemyFields(*boss, section(p, "enemy"));
    boss->walkToPosOffset = jsonGet(p, "walkToPosOffset", boss->walkToPosOffset);
    boss->bossHealth = content.bossHealth;
    eng::CircleCollider2D& collider = root.addComponent<eng::CircleCollider2D>();
    collider.radius = jsonGet(p, "radius", 1.0f);
    collider.offset = readVec2(p, "colliderOffset", {0, 0});
    boss->m_animator = &addAnimator(root, jsonGet(p, "animator", ""));
    root.addComponent<AnimatorEventDispatcher>();
    addPoints(root, p);
    if (p.contains("shooter")) addShooter(root, section(p, "shooter"));

    eng::SceneObject& body = addBody(root, p);
    boss->body = &body;
    boss->tintedSpriteRenderers.push_back(body.getComponent<eng::SpriteRenderer>());
    if (p.contains("shield")) addShield(root, section(p, "shield"));
    if (p.contains("grip"))
        if (eng::SceneObject* grip = attachHazard(root, "JotunnGrip")) grip->transform().setLocalPosition(point(p, "grip"));
    boss->deathFx = templateRef(root, p, "deathFx");
    boss->deathFxScale = jsonGet(p, "deathFxScale", 1.0f);
    boss->ReadFields(BossFields(root, section(p, "fields")));
}

void buildTentacle(eng::SceneObject& root, const Json& p, const BossContent&) {
    eng::World& w = root.world();
    EnemyScript& enemy = root.addComponent<EnemyScript>();
    readEnemyFields(enemy, section(p, "enemy"));
    eng::Animator& animator = addAnimator(root, jsonGet(p, "animator", ""));
    enemy.m_animator = &animator;
    eng::SceneObject& body = addBody(root, p);
    enemy.body = &body;
    enemy.tintedSpriteRenderers.push_back(body.getComponent<eng::SpriteRenderer>());

    eng::SceneObject& hitbox = w.create("Hitbox", &root.transform());
    hitbox.setTag(kEnemyTag);
    hitbox.addComponent<eng::CircleCollider2D>().radius = jsonGet(p, "radius", 0.4f);

    TentacleScript& t = root.addComponent<TentacleScript>();
    const Json& f = section(p, "tentacle");
    t.animator = &animator;
    t.spriteRenderer = body.getComponent<eng::SpriteRenderer>();
    t.enemyScript = &enemy;
    t.hitbox = &hitbox;
    t.timeBeforeOut = jsonGet(f, "timeBeforeOut", t.timeBeforeOut);
    t.timeIdleOut = jsonGet(f, "timeIdleOut", t.timeIdleOut);
    t.timeBeforeGoingOut = jsonGet(f, "timeBeforeGoingOut", t.timeBeforeGoingOut);
    t.timeBeforeMove = jsonGet(f, "timeBeforeMove", t.timeBeforeMove);
    t.moveSpeed = jsonGet(f, "moveSpeed", t.moveSpeed);
}

void buildMinion(eng::SceneObject& root, const Json& p, const BossContent&) { buildEnemyWithBossAnimator(root, p); }

void buildSkald(eng::SceneObject& root, const Json& p, const BossContent&) {
    EnemyScript* enemy = buildEnemyWithBossAnimator(root, p);
    if (!enemy) return;
    eng::World& w = root.world();
    SkaldScript& skald = root.addComponent<SkaldScript>();
    skald.enemyScript = enemy;
    skald.timePerBuff = jsonGet(p, "timePerBuff", skald.timePerBuff);

    const Json& a = section(p, "aura");
    eng::SceneObject& aura = w.create("Aura", &root.transform());
    aura.addComponent<eng::CircleCollider2D>().radius = jsonGet(a, "radius", 1.5f);
    const std::string look = jsonGet(a, "sprite", "");
    if (!look.empty()) addSprite(aura, sprite(look), kAuraOrder);
    SkaldBuffScript& buff = aura.addComponent<SkaldBuffScript>();
    buff.healPercentOfHealth = jsonGet(p, "healPercentOfHealth", buff.healPercentOfHealth);
    const int lines = jsonGet(p, "healLines", 3);
    for (int i = 0; i < lines; ++i)
        if (eng::SceneObject* line = attachHazard(root, "HealLine"))
            if (auto* l = line->getComponentInChildren<LineConnectionScript>(true)) buff.healLines.emplace_back(l);
    aura.setActive(false);
    skald.buffObject = &aura;
}

void buildBugMama(eng::SceneObject& root, const Json& p, const BossContent&) {
    buildEnemyWithBossAnimator(root, p);
    BugMamaScript& mama = root.addComponent<BugMamaScript>();
    mama.childPrefab = templateRef(root, p, "childPrefab");
    auto it = p.find("children");
    if (it == p.end() || !it->is_array()) return;
    int i = 0;
    for (const Json& at : *it) {
        eng::SceneObject& spot = root.world().create("Brood" + std::to_string(i++), &root.transform());
        spot.transform().setLocalPosition(asPoint(at));
        mama.childreenPositions.emplace_back(&spot);
    }
}

}  // namespace rs
