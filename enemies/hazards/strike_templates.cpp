// Builders of the strike templates: a warning sign whose finished event fires
// the strike, and the strike's own pieces.
#include "enemies/hazards/danger_warning_script.h"
#include "enemies/hazards/lightening_strike_script.h"
#include "enemies/hazards/meteor_strike_script.h"
#include "enemies/hazards/rock_strike_script.h"
#include "enemies/hazards/spin_script.h"
#include "enemies/hazards/strike_templates.h"
#include "enemies/hazards/template_parts.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace rs {

namespace {

// End colour of the bright bursts. Its zero alpha makes the particles fade out completely over
// their life.
constexpr eng::Color kHotFade{1, 0.18f, 0.82f, 0};    // enemy_shot_hot, gone
constexpr eng::Color kCore{1, 0.89f, 0.92f, 1};       // enemy_shot_core
constexpr eng::Color kDust{0.55f, 0.5f, 0.5f, 0.9f};
constexpr eng::Color kDustFade{0.35f, 0.3f, 0.3f, 0};

using eng::jsonGet;

// Starts hidden, `dropHeight` above the struck spot.
eng::SceneObject& fallingBody(eng::SceneObject& root, const char* name, const char* spriteName, const eng::Json& p) {
    // Only y is offset, so the body comes straight down on the spot.
    eng::SceneObject& body = parts::child(root, name, {0, jsonGet<float>(p, "dropHeight", 9.0f), 0});
    parts::sprite(body, spriteName, "Foreground", 5);
    // For the rock, the strike routine switches the body on just before the fall begins.
    body.setActive(false);
    return body;
}

}  // namespace

// The returned script is ignored because no strike is wired to its finished event, so this
// template only warns.
void buildDangerWarning(eng::SceneObject& root, const eng::Json& params, const HazardContent& content) {
    parts::mark(root, HazardKind::Warning, content);
    parts::warningSign(root, content, params);
}

void buildMeteorStrike(eng::SceneObject& root, const eng::Json& params, const HazardContent& content) {
    parts::mark(root, HazardKind::MeteorStrike, content);
    // The strike sits on the root and comes before the sign, because the call wired below needs an
    // existing component as its target.
    MeteorStrikeScript& strike = root.addComponent<MeteorStrikeScript>();
    strike.fallTime = jsonGet<float>(params, "fallTime", 0.7f);
    DangerWarningScript& warning = parts::warningSign(root, content, params);
    // The class named here must be the class of the strike, since the stored call casts the plain
    // component back to it.
    warning.finishedEvent.Add(WiredCall::to<MeteorStrikeScript, &MeteorStrikeScript::Fire>(strike));

    eng::SceneObject& meteor = fallingBody(root, "Meteor", "hazard_meteor", params);
    // At the default speed the body turns 168 degrees in 0.7 seconds, 240 * 0.7.
    meteor.addComponent<SpinScript>().m_spinSpeed = jsonGet<float>(params, "spinSpeed", 240.0f);
    strike.meteor = &meteor;
    eng::SceneObject& area = parts::damageCircle(root, jsonGet<float>(params, "areaRadius", 0.75f));
    // The blast picture is on the damage area itself, so switching the area on shows both
    // together.
    parts::sprite(area, "hazard_blast", "Effects");
    strike.areaDmg = &area;
    // These values give 28 particles with speeds from 1.8 to 4.5 and sizes from 0.132 to 0.22,
    // each living half a second.
    strike.explosionFx = &parts::burst(root, "ExplosionFx", "spark", 28, kCore, kHotFade, 4.5f, 0.22f, 0.5f);
}

// Wired like the meteor, but the body does not spin, the damage area has no picture of its own and
// its default radius is smaller.
void buildRockStrike(eng::SceneObject& root, const eng::Json& params, const HazardContent& content) {
    parts::mark(root, HazardKind::RockStrike, content);
    RockStrikeScript& strike = root.addComponent<RockStrikeScript>();
    strike.fallTime = jsonGet<float>(params, "fallTime", 0.7f);
    DangerWarningScript& warning = parts::warningSign(root, content, params);
    warning.finishedEvent.Add(WiredCall::to<RockStrikeScript, &RockStrikeScript::Fire>(strike));

    strike.meteor = &fallingBody(root, "Rock", "hazard_rock", params);
    strike.areaDmg = &parts::damageCircle(root, jsonGet<float>(params, "areaRadius", 0.55f));
    strike.explosionFx = &parts::burst(root, "DustFx", "smoke", 16, kDust, kDustFade, 2.0f, 0.45f, 0.6f);
    // Additive blending can only brighten what lies behind, which would make grey dust glow. It
    // has to be turned off after burst, which turns it on.
    strike.explosionFx->look.additive = false;
}

// Nothing falls here, so there is neither a body nor a fall time. The finished warning leads
// straight to the strike, which needs only the damage area and the sparks.
void buildLightningStrike(eng::SceneObject& root, const eng::Json& params, const HazardContent& content) {
    parts::mark(root, HazardKind::LightningStrike, content);
    LighteningStrikeScript& strike = root.addComponent<LighteningStrikeScript>();
    DangerWarningScript& warning = parts::warningSign(root, content, params);
    warning.finishedEvent.Add(WiredCall::to<LighteningStrikeScript, &LighteningStrikeScript::Fire>(strike));

    eng::SceneObject& area = parts::damageCircle(root, jsonGet<float>(params, "areaRadius", 0.6f));
    // The bolt shows exactly while it hurts; it stands on the struck spot.
    parts::sprite(parts::child(area, "Bolt"), "hazard_bolt", "Effects", 5);
    strike.areaDmg = &area;
    strike.particleFx = &parts::burst(root, "SparkFx", "spark", 24, kCore, kHotFade, 5.0f, 0.2f, 0.4f);
}

}  // namespace rs
