/*
 * Builds weapon objects from JSON parameters. addWeapon picks the weapon class by name and reads
 * the keys that belong to that class; buildVikingWeapon then fills in what they all share and
 * links the boost power-up and the shot. Numbers missing from the entry keep the defaults of the
 * class. The builder has to be registered before a "viking_weapon" can be built.
 */
#include <string>

#include "player/powerups/power_up_data.h"
#include "engine/assets/asset_db.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "player/atta_weapon_script.h"
#include "player/fem_weapon_script.h"
#include "player/fyra_weapon_script.h"
#include "player/player_templates.h"
#include "player/tio_weapon_script.h"
#include "player/tre_weapon_script.h"
#include "player/tva_weapon_script.h"
#include "player/xes_weapon_script.h"

namespace rs {
namespace {

using eng::Json;
using eng::jsonGet;

// Returns the new component as its base class, or null when no name matches, in which case nothing
// has been added to the object. Names are compared exactly, including case.
VikingWeaponScript* addWeapon(eng::SceneObject& o, const std::string& cls, const Json& p) {
    if (cls == "ATTA") {
        auto& w = o.addComponent<ATTAWeaponScript>();
        w.bulletRadius = jsonGet<float>(p, "bulletRadius", w.bulletRadius);
        w.maxBullets = jsonGet<int>(p, "maxBullets", w.maxBullets);
        return &w;
    }
    if (cls == "FYRA") {
        auto& w = o.addComponent<FYRAWeaponScript>();
        w.bulletCount = jsonGet<int>(p, "bulletCount", w.bulletCount);
        return &w;
    }
    if (cls == "TRE") {
        auto& w = o.addComponent<TREWeaponScript>();
        w.bulletCount = jsonGet<int>(p, "bulletCount", w.bulletCount);
        w.coneAngle = jsonGet<float>(p, "coneAngle", w.coneAngle);
        return &w;
    }
    if (cls == "TIO") {
        auto& w = o.addComponent<TIOWeaponScript>();
        // Meant to be 1 or −1, since it scales the offset as well as choosing the side: 0 would
        // put both shots on the shooting point, and 2 would double their distance from it.
        w.nextDirection = jsonGet<int>(p, "nextDirection", w.nextDirection);
        w.bulletOffset = jsonGet<float>(p, "bulletOffset", w.bulletOffset);
        return &w;
    }
    if (cls == "XES") {
        auto& w = o.addComponent<XESWeaponScript>();
        w.coneAngle = jsonGet<float>(p, "coneAngle", w.coneAngle);
        return &w;
    }
    if (cls == "TVA") {
        auto& w = o.addComponent<TVAWeaponScript>();
        // Giving −1 here makes the first shot leave on the left.
        w.nextDirection = jsonGet<float>(p, "nextDirection", w.nextDirection);
        w.bulletOffset = jsonGet<float>(p, "bulletOffset", w.bulletOffset);
        return &w;
    }
    // FEM reads no keys of its own, just the shared ones.
    if (cls == "FEM") return &o.addComponent<FEMWeaponScript>();
    eng::Log::error("viking_weapon: unknown class '" + cls + "'");
    return nullptr;
}

void buildVikingWeapon(eng::SceneObject& o, const Json& p) {
    VikingWeaponScript* w = addWeapon(o, jsonGet(p, "class", ""), p);
    if (!w) return;
    w->cadenceMul = jsonGet<float>(p, "cadenceMul", w->cadenceMul);
    w->playerBulletSpeed = jsonGet<float>(p, "playerBulletSpeed", w->playerBulletSpeed);
    w->scaleWeaponDamage = jsonGet<float>(p, "scaleWeaponDamage", w->scaleWeaponDamage);
    // The boost is optional. Without a name, or in a world without an asset database, the pointer
    // keeps its null default and the weapon never counts as boosted.
    if (const std::string boost = jsonGet(p, "abilityBoostPowerup", ""); !boost.empty() && o.world().assets())
        w->abilityBoostPowerup = o.world().assets()->get<PowerUpData>(boost);
    // The weapon refers to the script on the shot's template and does not own it; Fire makes its
    // copies from there.
    if (eng::SceneObject* shot = o.world().templates().get(jsonGet(p, "bullet", "")))
        w->bullet = shot->getComponent<BulletScript>();
    // Testing the result covers both a template that was not found and one without a BulletScript.
    // The weapon is kept either way, but its Fire then returns null.
    if (!w->bullet) eng::Log::error("viking_weapon '" + o.name() + "' has no shot");
}

}  // namespace

void detail::registerWeaponTemplates(eng::TemplateLibrary& library) {
    library.registerBuilder("viking_weapon", buildVikingWeapon);
}

}  // namespace rs
