/*
 * Builds weapons from JSON as small object trees: the weapon component sits on the root, its
 * canons sit on child objects, and the weapon keeps references to those canons or to the groups
 * holding them. The player's weapons make their canons through one shared helper, which merges a
 * canon's entry with the weapon's own parameters. An enemy weapon makes one child per entry and
 * passes it to buildCannon, which can also build a cannon directly on a root of its own.
 */
#include "stageworld/content/weapon_templates.h"

#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "stageworld/behaviour/lifetime.h"
#include "stageworld/common/curve.h"
#include "stageworld/content/json_read.h"
#include "stageworld/enemies/cannons.h"
#include "stageworld/weapons/weapon.h"
#include "stageworld/weapons/weapon_canon.h"

namespace sw {

using eng::Json;
using eng::jsonGet;
using json_read::number;

namespace {

// Shot, damages, cadency, velocity and delay are looked up in the canon's entry, then in the
// weapon's parameters, then as a constant. With "damages" 3 on the weapon and none on the canon,
// the canon gets 3. Offset and angle come from the entry alone, height from the weapon alone.
RegularCanon& canon(eng::SceneObject& parent, const std::string& name, const Json& defaults, const Json& c) {
    eng::SceneObject& o = parent.world().create(name, &parent.transform());
    // A plain number is taken as a sideways offset: 0.3 means {0.3, 0}. buildSpreadShot writes its
    // mirrored offsets in this form.
    const eng::Vec2 off = c.is_object() && c.contains("offset") && c["offset"].is_number()
                              ? eng::Vec2{c["offset"].get<float>(), 0}
                              : json_read::vec2(c, "offset", {0, 0});
    // The height is added to the offset: y 0.1 with the default 0.45 places the canon at 0.55.
    o.transform().setLocalPosition({off.x, off.y + number(defaults, "height", 0.45f), 0});
    o.transform().setLocalZAngle(number(c, "angle", 0));
    RegularCanon& r = o.addComponent<RegularCanon>();
    r.m_bulletsPrefabs = {jsonGet(c, "shot", jsonGet(defaults, "shot", ""))};
    r.m_damages = number(c, "damages", number(defaults, "damages", 1));
    r.m_cadency = number(c, "cadency", number(defaults, "cadency", 0.2f));
    r.m_velocity = number(c, "velocity", number(defaults, "velocity", 12));
    r.m_delay = number(c, "delay", number(defaults, "delay", 0));
    return r;
}

}  // namespace

void buildSpreadShot(eng::SceneObject& root, const Json& p) {
    SpreadShotWeapon& w = root.addComponent<SpreadShotWeapon>();
    // The order of the list matters to whoever indexes it: the centre first, then left and right
    // of pair 1, left and right of pair 2 and so on, eleven canons in all.
    w.m_canons.emplace_back(&canon(root, "Centre", p, json_read::section(p, "centre")));
    auto it = p.find("pairs");
    for (int j = 1; j <= 5; ++j) {
        // A pair missing from the JSON becomes an empty object, so five pairs are built whatever
        // the data holds. Pair 3 then gets offset 0.45 and angle 18.
        const Json pair = it != p.end() && it->is_array() && size_t(j - 1) < it->size() ? (*it)[size_t(j - 1)] : Json::object();
        const float x = number(pair, "offset", 0.15f * float(j));
        const float angle = number(pair, "angle", 6.0f * float(j));
        for (float side : {-1.0f, 1.0f}) {
            Json c = pair;
            c["offset"] = side * x;
            // The angle takes the opposite sign to the offset, which mirrors the two sides. Pair 1
            // by default has its left canon at -0.15 turned by 6, and its right one at 0.15 turned
            // by -6.
            c["angle"] = -side * angle;
            RegularCanon& r = canon(root, "Pair" + std::to_string(j) + (side < 0 ? "L" : "R"), p, c);
            // Pairs start inactive, leaving only the centre canon active on a newly built weapon.
            r.sceneObject().setActive(false);
            w.m_canons.emplace_back(&r);
        }
    }
}

void buildFocusFuse(eng::SceneObject& root, const Json& p) {
    FocusFuseWeapon& w = root.addComponent<FocusFuseWeapon>();
    auto it = p.find("levels");
    for (int level = 0; level <= 5; ++level) {
        eng::SceneObject& group = root.world().create("Level" + std::to_string(level), &root.transform());
        group.setActive(level == 0);
        // The group is stored before the JSON is checked, so a level without data still has an
        // empty group and the list index stays equal to the level. Only level 0 starts active.
        w.m_levelCanonGroups.emplace_back(&group);
        if (it == p.end() || !it->is_array() || size_t(level) >= it->size() || !(*it)[size_t(level)].is_array()) continue;
        int i = 0;
        for (const Json& c : (*it)[size_t(level)]) canon(group, "Canon" + std::to_string(i++), p, c);
    }
}

void buildCannon(eng::SceneObject& root, const Json& p) {
    const std::string kind = jsonGet(p, "kind", "basic");
    ACannon* cannon = nullptr;
    auto curves = [&](CurveCannon& c) {
        c.m_shootVelocityCurve = Curve::fromJson(json_read::field(p, "speed"), c.m_shootVelocityCurve);
        c.m_cadencyCurve = Curve::fromJson(json_read::field(p, "cadency"), c.m_cadencyCurve);
        // Starts the cadency at the curve's value at 0, so the two agree before the curve is
        // evaluated again.
        c.m_cadency = c.m_cadencyCurve.Evaluate(0);
    };
    if (kind == "basic" || kind == "redirect") {
        // One reference can hold either component because EnemyRedirectCanon converts to
        // EnemyBasicsCanon, so both kinds share the setup below.
        EnemyBasicsCanon& c = kind == "basic" ? root.addComponent<EnemyBasicsCanon>() : root.addComponent<EnemyRedirectCanon>();
        curves(c);
        c.m_delay = number(p, "delay", 0);
        cannon = &c;
    } else if (kind == "trailer") {
        auto& c = root.addComponent<EnemyTrailerCanon>();
        curves(c);
        c.m_aimAtPlayer = jsonGet(p, "aimAtPlayer", false);
        c.m_shootStraightDown = jsonGet(p, "straightDown", false);
        cannon = &c;
    } else if (kind == "autoAim") {
        auto& c = root.addComponent<AutoAimCannon>();
        curves(c);
        cannon = &c;
    } else if (kind == "pattern") {
        auto& c = root.addComponent<PatternCannon>();
        curves(c);
        c.m_angleCurve = Curve::fromJson(json_read::field(p, "angle"), c.m_angleCurve);
        cannon = &c;
    } else {
        // Any kind not matched above lands here, so `cannon` is set on every path. The `curves`
        // helper is not called: top-level "speed" and "cadency" are not read for this kind, and
        // the "particles" section gives the timing instead.
        auto& c = root.addComponent<ParticleCannon>();
        eng::SceneObject& fx = root.world().create("Particles", &root.transform());
        eng::ParticleSystem& ps = fx.addComponent<eng::ParticleSystem>();
        const Json& e = json_read::section(p, "particles");
        ps.main.playOnAwake = false;
        ps.main.looping = false;
        ps.main.duration = number(e, "duration", 0.5f);
        ps.main.startLifetime = number(e, "lifetime", 0.2f);
        ps.main.startSpeed = {number(e, "speed", 3)};
        ps.emission.rateOverTime = number(e, "rate", 0);
        // With the defaults the rate is 0, so emission is this single burst of 8 at time 0, spread
        // over the full 360 arc.
        ps.setBurst(0, 0, jsonGet(e, "burst", 8));
        ps.shape.arc = number(e, "arc", 360);
        ps.look.sprite = nullptr;
        ps.main.startColor = eng::Color{1, 1, 1, 0};  // the shots are what shows
        c.m_particleSystem = &ps;
        cannon = &c;
    }
    // These fields belong to the common base, so they are set once for every kind.
    cannon->m_bulletPrefab = jsonGet(p, "shot", "");
    cannon->m_damages = number(p, "damages", 1);
    cannon->autoShoot = jsonGet(p, "autoShoot", true);
    cannon->autoTick = jsonGet(p, "autoTick", false);
}

void buildEnemyWeapon(eng::SceneObject& root, const Json& p) {
    EnemyWeapon& w = root.addComponent<EnemyWeapon>();
    w.followTarget = jsonGet(p, "followTarget", false);
    w.autoTick = jsonGet(p, "autoTick", false);
    w.autoShoot = jsonGet(p, "autoShoot", true);
    // A weapon fired once (a boss bomb's volley) goes by itself.
    if (const float t = number(p, "lifetime", 0); t > 0) root.addComponent<Lifetime>().lifeTime = t;
    auto it = p.find("cannons");
    if (it == p.end() || !it->is_array()) return;
    int i = 0;
    for (const Json& c : *it) {
        eng::SceneObject& o = root.world().create("Cannon" + std::to_string(i++), &root.transform());
        const eng::Vec2 off = json_read::vec2(c, "offset", {0, 0});
        o.transform().setLocalPosition({off.x, off.y, 0});
        // Enemy cannons are turned by 180 when no rotation is given, whereas the player's canons
        // default to 0.
        o.transform().setLocalZAngle(number(c, "rotation", 180));
        Json cp = c;
        // Overrides the entry on a copy: inside a weapon a cannon never has its own autoTick on,
        // whatever the data says.
        cp["autoTick"] = false;
        buildCannon(o, cp);
        // buildCannon returns nothing, so the cannon it just added is fetched through its base
        // type.
        w.m_canons.emplace_back(o.getComponent<ACannon>());
    }
}

}  // namespace sw
