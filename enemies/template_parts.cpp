/*
 * Turns template parameters read from JSON into components and field values on scene objects. The
 * small readers fall back to a default when a key is missing or of the wrong kind, so a partial
 * template still builds. addBody ties most of the pieces together: it resolves frame names through
 * frameList, puts the first frame on a renderer through addSprite, and hands the whole list to a
 * SpriteFrames component. Sprites are looked up by name in the shared library, and names it cannot
 * find are left out of the lists.
 */
#include "enemies/template_parts.h"

#include "core/asset_refs.h"
#include "enemies/enemy_script.h"
#include "enemies/sprite_frames.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_library.h"
#include "engine/render/hex_color.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"

namespace rs::template_parts {

using eng::Json;
using eng::jsonGet;

const eng::Sprite* sprite(const std::string& name) { return eng::SpriteLibrary::shared().find(name); }

// The result refers either into `params` or to one static empty object, so it must not outlive
// `params`. Callers can read keys from it without first testing whether the section exists.
const Json& section(const Json& params, const char* key) {
    static const Json kEmpty = Json::object();
    auto it = params.find(key);
    return it != params.end() && it->is_object() ? *it : kEmpty;
}

eng::Vec3 readPoint(const Json& f, const char* key, eng::Vec3 def) {
    // Only x and y of `def` are used. With the key missing, a default of (1, 2, 5) comes back as
    // (1, 2, 0).
    const eng::Vec2 v = readVec2(f, key, def.xy());
    return {v.x, v.y, 0};
}

eng::Color readColorField(const Json& f, const char* key, eng::Color def) {
    auto it = f.find(key);
    if (it == f.end() || !it->is_string()) return def;
    auto c = eng::parseHexColor(it->get<std::string>());
    return c ? *c : def;
}

// With base "bat" and the list [0, 2] this gives bat_0 and bat_2, in list order and with repeats
// kept.
std::vector<const eng::Sprite*> frameList(const std::string& base, const Json& params, const char* key) {
    std::vector<const eng::Sprite*> out;
    auto it = params.find(key);
    // Only a missing key or a value that is not a list falls back to the bare name. An empty list
    // is taken at its word and gives no frames.
    if (it == params.end() || !it->is_array()) {
        if (const eng::Sprite* s = sprite(base)) out.push_back(s);
        return out;
    }
    // Entries that are not integers and sprites the library lacks are skipped, so positions can
    // shift: if bat_1 is unknown, [0, 1, 2] puts bat_2 at position 1.
    for (const Json& i : *it)
        if (i.is_number_integer())
            if (const eng::Sprite* s = sprite(base + "_" + std::to_string(i.get<int>()))) out.push_back(s);
    return out;
}

eng::Animator& addAnimator(eng::SceneObject& o, const eng::AnimatorLibrary& library, const std::string& controller,
                           std::string_view family) {
    eng::Animator& a = o.addComponent<eng::Animator>();
    // No name means no controller was asked for, so the bare component is returned without an
    // error in the log.
    if (controller.empty()) return a;
    if (auto c = library.get(controller))
        a.setController(c);
    else
        eng::Log::error(std::string(family) + " template '" + o.name() + "': no animator controller '" + controller + "'");
    return a;
}

eng::SpriteRenderer& addSprite(eng::SceneObject& o, const eng::Sprite* s, const char* layer, int order) {
    eng::SpriteRenderer& r = o.addComponent<eng::SpriteRenderer>();
    r.setSprite(s);
    r.setSortingLayer(layer);
    r.setSortingOrder(order);
    return r;
}

eng::SceneObject& addBody(eng::SceneObject& root, const Json& p, const char* layer, float defaultFps) {
    eng::SceneObject& body = root.world().create("Body", &root.transform());
    const std::string base = jsonGet(p, "sprite", "");
    std::vector<const eng::Sprite*> cycle = frameList(base, p, "frames");
    // The first frame has to be read here, before the list is moved into SpriteFrames below. An
    // empty list gives a renderer with a null sprite.
    eng::SpriteRenderer& r = addSprite(body, cycle.empty() ? nullptr : cycle.front(), layer, jsonGet(p, "order", 0));
    SpriteFrames& frames = body.addComponent<SpriteFrames>();
    frames.renderer = &r;
    frames.cycle = std::move(cycle);
    // Without this test a missing "poses" key would make frameList return the base sprite, and the
    // body would get one pose the template never listed.
    if (p.contains("poses")) frames.poses = frameList(base, p, "poses");
    frames.fps = jsonGet(p, "fps", defaultFps);
    return body;
}

// Each field passes its current value as the default, so several sections can be applied in turn
// and the last one naming a field wins. With speed at 3, a section holding only "isChest" leaves
// speed at 3.
void readEnemyFields(EnemyScript& e, const Json& f) {
    e.speed = jsonGet(f, "speed", e.speed);
    e.baseHealthRatio = jsonGet(f, "baseHealthRatio", e.baseHealthRatio);
    e.canDropPowerup = jsonGet(f, "canDropPowerup", e.canDropPowerup);
    e.damageable = jsonGet(f, "damageable", e.damageable);
    e.destroyBulletsOnNonDamageable = jsonGet(f, "destroyBulletsOnNonDamageable", e.destroyBulletsOnNonDamageable);
    e.sendHitAnimTrigger = jsonGet(f, "sendHitAnimTrigger", e.sendHitAnimTrigger);
    e.turnToPlayer = jsonGet(f, "turnToPlayer", e.turnToPlayer);
    e.isChest = jsonGet(f, "isChest", e.isChest);
    e.turnToPlayerArea = jsonGet(f, "turnToPlayerArea", e.turnToPlayerArea);
    e.turnToPlayerSpeed = jsonGet(f, "turnToPlayerSpeed", e.turnToPlayerSpeed);
    e.canFreeze = jsonGet(f, "canFreeze", e.canFreeze);
    e.killOnPlayerTouch = jsonGet(f, "killOnPlayerTouch", e.killOnPlayerTouch);
    e.damageOnTouch = jsonGet(f, "damageOnTouch", e.damageOnTouch);
    e.damageEnemiesOnTouch = jsonGet(f, "damageEnemiesOnTouch", e.damageEnemiesOnTouch);
    e.enemiesTouchDamage = jsonGet(f, "enemiesTouchDamage", e.enemiesTouchDamage);
    e.squeezeStrengthMul = jsonGet(f, "squeezeStrengthMul", e.squeezeStrengthMul);
    e.dropsMoney = jsonGet(f, "dropsMoney", e.dropsMoney);
    e.dropsGems = jsonGet(f, "dropsGems", e.dropsGems);
    e.direction = readVec2(f, "direction", e.direction);
    e.pushBackOnHit = jsonGet(f, "pushBackOnHit", e.pushBackOnHit);
    e.damageTakenMul = jsonGet(f, "damageTakenMul", e.damageTakenMul);
    e.moveWithMap = jsonGet(f, "moveWithMap", e.moveWithMap);
    e.freezeColor = readColorField(f, "freezeColor", e.freezeColor);
}

}  // namespace rs::template_parts
