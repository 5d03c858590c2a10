/*
 * Turns authored JSON parameters into the object trees of bosses, tentacles and their helpers.
 * buildBoss and buildTentacle assemble the root, body and colliders themselves, while the minion,
 * skald and bug mama builders start from the common enemy builder and swap in a boss controller.
 * Controllers come from the shared bossAnimators() library, which has to be loaded before anything
 * is built. Named points are created before the parts that look them up, and keys left out of the
 * data mostly keep the component's own defaults.
 */
#include "enemies/bosses/boss_builders.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/asset_refs.h"
#include "enemies/bosses/animator_event_dispatcher.h"
#include "enemies/bosses/boss_animators.h"
#include "enemies/bosses/boss_enemy_script.h"
#include "enemies/bosses/boss_fields.h"
#include "enemies/bosses/boss_kinds.h"
#include "enemies/bosses/boss_minions.h"
#include "enemies/bosses/bug_mama_script.h"
#include "enemies/bosses/skald_buff_script.h"
#include "enemies/bosses/skald_script.h"
#include "enemies/bosses/tentacle_script.h"
#include "enemies/enemy_builders.h"
#include "enemies/enemy_shield_fx.h"
#include "enemies/hazards/appear_object.h"
#include "enemies/hazards/hazard_templates.h"
#include "enemies/hazards/line_connection_script.h"
#include "enemies/shooting_enemy.h"
#include "enemies/sprite_frames.h"
#include "enemies/template_parts.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_library.h"
#include "engine/physics/circle_collider2d.h"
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
constexpr const char* kCreatureLayer = "Default";
constexpr float kBodyFps = 4;
constexpr std::string_view kFamily = "Boss";
constexpr int kShieldOrder = 5;
constexpr int kAuraOrder = -1;  // under the skald
constexpr int kMaxHealLines = 16;   // one per minion it can heal at once; more is a broken file
constexpr size_t kMaxMinions = 32;



// Anything but an array starting with two numbers gives the origin, without a report. Further
// elements are ignored and z is 0, so [1.5, -2, 7] becomes (1.5, -2, 0).
eng::Vec3 asPoint(const Json& j) {
    if (!j.is_array() || j.size() < 2 || !j[0].is_number() || !j[1].is_number()) return {};
    return {j[0].get<float>(), j[1].get<float>(), 0};
}






// Each key becomes an empty child of that name at the given local position. The name is the only
// link: addShooter finds its muzzle by it, so this has to run first.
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
    // Passing the field's present value as the fallback keeps the component's default when the key
    // is absent; the same pattern is used throughout these builders.
    gun.attackDist = jsonGet(s, "attackDist", gun.attackDist);
    gun.bulletSpeed = jsonGet(s, "bulletSpeed", gun.bulletSpeed);
    const std::string muzzle = jsonGet(s, "muzzle", "");
    // No muzzle name is fine and leaves shootingPosition as it was. A name that matches no child
    // does the same but is logged, since it points to a typo in the data.
    if (!muzzle.empty()) {
        if (eng::Transform* t = root.transform().find(muzzle, true))
            gun.shootingPosition = &t->sceneObject();
        else
            eng::Log::error("Boss template '" + root.name() + "': no muzzle point '" + muzzle + "'");
    }
}

void addShield(eng::SceneObject& root, const Json& f) {
    eng::SceneObject& o = root.world().create("Shield", &root.transform());
    o.transform().setLocalPosition(readPoint(f, "at"));
    eng::SpriteRenderer& r = addSprite(o, sprite(jsonGet(f, "sprite", "")), kCreatureLayer, kShieldOrder);
    // Only the alpha is zero: the shield exists and is drawn from the start but stays invisible
    // until its alpha is raised. EnemyShieldFX gets the renderer for that in its list.
    r.setColor(eng::Color::white().withAlpha(0));
    o.addComponent<EnemyShieldFX>().spriteRenderers.push_back(&r);
}

// An "enemy" of the enemy builders, animated by one of the boss controllers.
EnemyScript* buildEnemyWithBossAnimator(eng::SceneObject& root, const Json& p) {
    // The boss controller's name is taken out of a copy, so buildEnemy never sees it; the name
    // belongs to bossAnimators() and is resolved below. The caller's parameters stay untouched.
    Json own = p;
    own.erase("animator");
    buildEnemy(root, own);
    EnemyScript* enemy = root.getComponent<EnemyScript>();
    const std::string controller = jsonGet(p, "animator", "");
    // This needs the Animator that buildEnemy left on the root. Without one, a controller name has
    // no effect; with one, an unknown name is logged and the controller is left as it was.
    if (eng::Animator* a = root.getComponent<eng::Animator>(); a && !controller.empty()) {
        if (auto c = bossAnimators().get(controller))
            a->setController(c);
        else
            eng::Log::error("Boss template '" + root.name() + "': no animator controller '" + controller + "'");
    }
    return enemy;
}

// Decorative crew around the boss, each with an animator of its own that the
// boss's clips drive through BossMinions (they brace behind their shields
// while it attacks and duck out of sight when it sinks).
void addMinions(eng::SceneObject& root, const Json& m) {
    // Without a list of points no BossMinions component is added at all.
    auto at = m.find("at");
    if (at == m.end() || !at->is_array()) return;
    BossMinions& minions = root.addComponent<BossMinions>();
    const std::string controller = jsonGet(m, "animator", "");
    int i = 0;
    for (const Json& point : *at) {
        // Points past the limit are dropped without a report: 40 points give Minion0 to Minion31.
        // All of them share one controller and one set of sprite parameters, and differ only in
        // position.
        if (minions.m_minions_animator.size() == kMaxMinions) break;
        eng::SceneObject& o = root.world().create("Minion" + std::to_string(i++), &root.transform());
        o.transform().setLocalPosition(asPoint(point));
        minions.m_minions_animator.emplace_back(&addAnimator(o, bossAnimators(), controller, kFamily));
        addBody(o, m, kCreatureLayer, kBodyFps);
    }
}

// What appears when the boss's animator leaves a state (AppearObject).
void addAppearHook(eng::SceneObject& root, const Json& a) {
    AppearObject& hook = root.addComponent<AppearObject>();
    hook.state = jsonGet(a, "state", "");
    hook.layer = jsonGet(a, "layer", 0);
    hook.randomPos = jsonGet(a, "randomPos", false);
    // Only the names are stored here, with no template lookup; entries that are not strings are
    // skipped.
    if (auto it = a.find("objects"); it != a.end() && it->is_array())
        for (const Json& name : *it)
            if (name.is_string()) hook.myObject.push_back(name.get<std::string>());
}

// An absent or empty key gives null, which marks the reference as not set, and the template
// library is not asked.
const eng::SceneObject* templateRef(eng::SceneObject& root, const Json& p, const char* key) {
    const std::string name = jsonGet(p, key, "");
    return name.empty() ? nullptr : root.world().templates().get(name);
}

}  // namespace

void buildBoss(eng::SceneObject& root, const Json& p, const BossContent& content) {
    root.setTag(kEnemyTag);
    const std::string kind = jsonGet(p, "kind", "");
    // The kind's component comes first because almost everything below fills in its fields. An
    // unknown kind is logged and leaves a root with nothing but its tag.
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
    // The animator goes on before the dispatcher, which listens to an animator on its own object
    // or a parent.
    boss->m_animator = &addAnimator(root, bossAnimators(), jsonGet(p, "animator", ""), kFamily);
    root.addComponent<AnimatorEventDispatcher>();
    // Points must exist before addShooter, which searches the children for its muzzle.
    addPoints(root, p);
    if (p.contains("shooter")) addShooter(root, section(p, "shooter"));

    eng::SceneObject& body = addBody(root, p, kCreatureLayer, kBodyFps);
    boss->body = &body;
    boss->tintedSpriteRenderers.push_back(body.getComponent<eng::SpriteRenderer>());
    if (p.contains("shield")) addShield(root, section(p, "shield"));
    // attachHazard can return null, in which case the boss is simply built without the grip.
    if (p.contains("grip"))
        if (eng::SceneObject* grip = attachHazard(root, "JotunnGrip")) grip->transform().setLocalPosition(readPoint(p, "grip"));
    boss->deathFx = templateRef(root, p, "deathFx");
    boss->deathFxScale = jsonGet(p, "deathFxScale", 1.0f);
    // The kind reads its own values only now, because they can refer to parts of the tree such as
    // muzzle points, which have to exist already.
    boss->ReadFields(BossFields(root, section(p, "fields")));
    if (p.contains("appear")) addAppearHook(root, section(p, "appear"));
    if (p.contains("minions")) addMinions(root, section(p, "minions"));
}

void buildTentacle(eng::SceneObject& root, const Json& p, const BossContent&) {
    eng::World& w = root.world();
    EnemyScript& enemy = root.addComponent<EnemyScript>();
    readEnemyFields(enemy, section(p, "enemy"));
    eng::Animator& animator = addAnimator(root, bossAnimators(), jsonGet(p, "animator", ""), kFamily);
    enemy.m_animator = &animator;
    eng::SceneObject& body = addBody(root, p, kCreatureLayer, kBodyFps);
    enemy.body = &body;
    enemy.tintedSpriteRenderers.push_back(body.getComponent<eng::SpriteRenderer>());

    // The tag and collider sit on a child instead of the root, so the hitbox can be switched on
    // and off while the body stays visible and the scripts on the root keep running.
    eng::SceneObject& hitbox = w.create("Hitbox", &root.transform());
    hitbox.setTag(kEnemyTag);
    hitbox.addComponent<eng::CircleCollider2D>().radius = jsonGet(p, "radius", 0.4f);

    TentacleScript& t = root.addComponent<TentacleScript>();
    const Json& f = section(p, "tentacle");
    // The script gets direct pointers to the parts made above, so the animator, body and hitbox
    // must all be built before this point.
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
    // The enemy script is fetched after the build and may be missing; then neither the skald
    // script nor the aura is added.
    if (!enemy) return;
    eng::World& w = root.world();
    SkaldScript& skald = root.addComponent<SkaldScript>();
    skald.enemyScript = enemy;
    skald.timePerBuff = jsonGet(p, "timePerBuff", skald.timePerBuff);

    const Json& a = section(p, "aura");
    eng::SceneObject& aura = w.create("Aura", &root.transform());
    aura.addComponent<eng::CircleCollider2D>().radius = jsonGet(a, "radius", 1.5f);
    const std::string look = jsonGet(a, "sprite", "");
    if (!look.empty()) addSprite(aura, sprite(look), kCreatureLayer, kAuraOrder);
    SkaldBuffScript& buff = aura.addComponent<SkaldBuffScript>();
    buff.healPercentOfHealth = jsonGet(p, "healPercentOfHealth", buff.healPercentOfHealth);
    // The count is forced into 0..16: 20 gives 16 lines and -2 gives none. Without the key there
    // are 3.
    const int lines = std::clamp(jsonGet(p, "healLines", 3), 0, kMaxHealLines);
    // The lines hang under the skald's root, not under the aura, so the aura's active state does
    // not reach them through the hierarchy. A hazard that cannot be attached or has no
    // LineConnectionScript is left out, so healLines may hold fewer than asked for.
    for (int i = 0; i < lines; ++i)
        if (eng::SceneObject* line = attachHazard(root, "HealLine"))
            if (auto* l = line->getComponentInChildren<LineConnectionScript>(true)) buff.healLines.emplace_back(l);
    // The aura is switched off once its collider, sprite and buff are complete, so a new skald
    // starts without it. The skald script keeps it as buffObject.
    aura.setActive(false);
    skald.buffObject = &aura;
}

void buildBugMama(eng::SceneObject& root, const Json& p, const BossContent&) {
    buildEnemyWithBossAnimator(root, p);
    BugMamaScript& mama = root.addComponent<BugMamaScript>();
    // Set before the check on "children", so a mama without brood points still has its child
    // template.
    mama.childPrefab = templateRef(root, p, "childPrefab");
    auto it = p.find("children");
    if (it == p.end() || !it->is_array()) return;
    int i = 0;
    // One empty child per entry, in list order: Brood0, Brood1 and so on. A malformed entry is not
    // skipped; asPoint places it on the mama's own origin.
    for (const Json& at : *it) {
        eng::SceneObject& spot = root.world().create("Brood" + std::to_string(i++), &root.transform());
        spot.transform().setLocalPosition(asPoint(at));
        mama.childreenPositions.emplace_back(&spot);
    }
}

}  // namespace rs
