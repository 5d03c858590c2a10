/*
 * Reads the authored power-up settings from JSON into the nested structs that the scene and
 * template builders use later. Each group of settings has its own JSON section, and a missing
 * section is read as an empty one, so the fallback values apply. Small helpers deal with colours
 * and animators, the two kinds of value that need parsing beyond a plain lookup.
 */
#include "player/powerups/powerup_scene_setup.h"

#include "core/asset_refs.h"
#include "core/object_events.h"
#include "engine/anim/animator_controller.h"
#include "engine/render/hex_color.h"
#include "engine/services/log.h"

namespace rs {
namespace {

// Returns an empty object when the key is absent, so the reads that follow need no check of their
// own.
eng::Json section(const eng::Json& f, const char* key) { return eng::jsonGet<eng::Json>(f, key, eng::Json::object()); }

// A missing, empty or unparsable colour gives the default, and nothing is logged.
eng::Color readHex(const eng::Json& f, const char* key, eng::Color def) {
    const std::string text = eng::jsonGet(f, key, "");
    if (text.empty()) return def;
    return eng::parseHexColor(text).value_or(def);
}

// No animator, or an explicit null, is a valid choice and passes quietly. One that is present but
// malformed is logged under the owner's name and also gives null, so users of the result must
// check it.
std::shared_ptr<const eng::AnimatorController> readController(const eng::Json& f, const std::string& owner) {
    auto it = f.find("animator");
    if (it == f.end() || it->is_null()) return nullptr;
    std::string error;
    auto c = eng::AnimatorController::fromJson(*it, &error);
    if (!c) eng::Log::error(owner + ": bad animator: " + error);
    return c;
}

}  // namespace

// Most fields fall back to the value the member already has, but sprite names fall back to an
// empty string. Reading twice into one object therefore keeps an old radius that the new data
// leaves out, but drops an old sprite name.
void PowerupSceneSetup::read(const eng::Json& f, eng::AssetDb& db) {
    const eng::Json p = section(f, "pickup");
    pickup.radius = eng::jsonGet(p, "radius", pickup.radius);
    pickup.sortingLayer = eng::jsonGet(p, "sortingLayer", pickup.sortingLayer);
    pickup.order = eng::jsonGet(p, "order", pickup.order);

    const eng::Json h = section(f, "hammer");
    hammer.position = readVec2(h, "position", hammer.position);
    hammer.sprite = eng::jsonGet(h, "sprite", "");
    hammer.shockwaveSprite = eng::jsonGet(h, "shockwaveSprite", "");
    hammer.shockwaveOffset = readVec2(h, "shockwaveOffset", hammer.shockwaveOffset);
    hammer.raisedAngle = eng::jsonGet(h, "raisedAngle", hammer.raisedAngle);
    hammer.groundAngle = eng::jsonGet(h, "groundAngle", hammer.groundAngle);
    hammer.swingSeconds = eng::jsonGet(h, "swingSeconds", hammer.swingSeconds);
    hammer.lifetime = eng::jsonGet(h, "lifetime", hammer.lifetime);
    hammer.sortingLayer = eng::jsonGet(h, "sortingLayer", hammer.sortingLayer);
    hammer.animator = readController(h, name() + ".hammer");

    const eng::Json t = section(f, "timers");
    timers.anchor = readVec2(t, "anchor", timers.anchor);
    timers.position = readVec2(t, "position", timers.position);
    timers.rowSize = readVec2(t, "rowSize", timers.rowSize);
    timers.rowSpacing = eng::jsonGet(t, "rowSpacing", timers.rowSpacing);
    timers.background = eng::jsonGet(t, "background", "");
    timers.backgroundColor = readHex(t, "backgroundColor", timers.backgroundColor);
    timers.fillColor = readHex(t, "fillColor", timers.fillColor);
    timers.fillBackColor = readHex(t, "fillBackColor", timers.fillBackColor);
    timers.fontSize = eng::jsonGet(t, "fontSize", timers.fontSize);
    timers.animator = readController(t, name() + ".timers");

    const eng::Json i = section(f, "rewardIcons");
    icons.coin = eng::jsonGet(i, "coin", "");
    icons.energy = eng::jsonGet(i, "energy", "");
    icons.gem = eng::jsonGet(i, "gem", "");
    icons.scale = eng::jsonGet(i, "scale", icons.scale);
    icons.sortingLayer = eng::jsonGet(i, "sortingLayer", icons.sortingLayer);

    activationRequest = readAssetRef<PowerupEvent>(f, "activationRequest", db, name());
}

}  // namespace rs
