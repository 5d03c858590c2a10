/*
 * Assembles the four area hazards on a given root object and leaves motion and timing to the
 * components added here. Each builder first marks the root with its kind, then reads its tuning
 * from `params`, with a fallback for each value. The references it sets between components and
 * children are the wiring the scripts work through at run time.
 */
#include "enemies/hazards/field_templates.h"

#include "enemies/hazards/aoe.h"
#include "enemies/hazards/electricity_toggle_script.h"
#include "enemies/hazards/jotunn_slowdown_script.h"
#include "enemies/hazards/line_connection_script.h"
#include "enemies/hazards/spin_script.h"
#include "enemies/hazards/state_look.h"
#include "enemies/hazards/template_parts.h"
#include "engine/anim/animator.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace rs {

using eng::jsonGet;

void buildAoe(eng::SceneObject& root, const eng::Json& params, const HazardContent& content) {
    parts::mark(root, HazardKind::Aoe, content);
    eng::Animator& animator = root.addComponent<eng::Animator>();
    animator.setController(content.aoeController);
    Aoe& aoe = root.addComponent<Aoe>();
    aoe.anim = &animator;
    aoe.timerEnd = jsonGet<float>(params, "timerEnd", 2.0f);
    const float radius = jsonGet<float>(params, "radius", 1.1f);

    eng::SceneObject& look = parts::child(root, "Look");
    // The look has scale 1 at a radius of 1.1, so a radius of 2.2 doubles it. The damage circle
    // below takes the radius itself, which keeps sight and harm in proportion.
    look.transform().setLocalScale(eng::Vec3::one() * (radius / 1.1f));
    parts::sprite(look, "hazard_aoe", "Default", -5).setColor(eng::Color::white().withAlpha(0));
    StateLook& states = look.addComponent<StateLook>();
    states.animator = &animator;
    // Appear ends at alpha 0.9 and scale 1, where Idle and Die begin, so apart from Idle's 5
    // percent pulse the look carries over between states.
    states.keys = {
        {"Appear", 0, 0.9f, 0.3f, 1, 0, 0},
        {"Idle", 0.9f, 0.9f, 1, 1, 0.05f, 2},
        {"Die", 0.9f, 0, 1, 1.1f, 0, 0},
    };
    // It hurts once it has spread, and no longer while it fades.
    eng::SceneObject& area = parts::damageCircle(root, radius);
    // The switch sits on the root, not on the area, so it does not go inactive together with its
    // own target.
    StateSwitch& hurts = root.addComponent<StateSwitch>();
    hurts.animator = &animator;
    hurts.target = &area;
    hurts.activeIn = {"Idle"};
}

void buildElectricity(eng::SceneObject& root, const eng::Json& params, const HazardContent& content) {
    parts::mark(root, HazardKind::Electricity, content);
    ElectricityToggleScript& toggle = root.addComponent<ElectricityToggleScript>();
    toggle.timeToToggle = jsonGet<float>(params, "timeToToggle", 0.1f);
    eng::SceneObject& coil = parts::child(root, "Coil");
    parts::sprite(coil, jsonGet<std::string>(params, "sprite", "hazard_coil"), "Default", -5);
    // Only the coil child turns, one full turn in 4 seconds at the default 90; the damage circle
    // hangs from the root and stays still.
    coil.addComponent<SpinScript>().m_spinSpeed = jsonGet<float>(params, "spinSpeed", 90.0f);
    // The spark shows exactly while a pulse is on.
    eng::SceneObject& area = parts::damageCircle(root, jsonGet<float>(params, "radius", 0.6f));
    parts::sprite(area, "hazard_spark", "Effects");
    toggle.bulletDmgObject = &area;
}

void buildJotunnGrip(eng::SceneObject& root, const eng::Json& params, const HazardContent& content) {
    parts::mark(root, HazardKind::Grip, content);
    // Untagged: reaching into the grip slows the hero, it does not kill.
    root.addComponent<eng::CircleCollider2D>().radius = jsonGet<float>(params, "radius", 1.6f);
    JotunnSlowdownScript& grip = root.addComponent<JotunnSlowdownScript>();
    eng::SceneObject& tongue = parts::child(root, "Tongue");
    eng::SpriteRenderer& sr = parts::sprite(tongue, "hazard_tongue", "Foreground", -1);
    sr.setDrawMode(eng::SpriteDrawMode::Sliced);
    // Only the width is tuned; the height of 1 is just a starting length.
    sr.setSize({jsonGet<float>(params, "tongueWidth", 0.26f), 1});
    tongue.setActive(false);
    grip.tongue = &tongue;
    grip.sr = &sr;
}

void buildHealLine(eng::SceneObject& root, const eng::Json& params, const HazardContent& content) {
    parts::mark(root, HazardKind::HealLine, content);
    eng::SpriteRenderer& sr = parts::sprite(root, "heal_line", "Default", 2);
    sr.setDrawMode(eng::SpriteDrawMode::Sliced);
    sr.setSize({jsonGet<float>(params, "width", 0.18f), 1});
    // Hidden by alpha instead of being switched off, because the script that shows the line sits
    // on this same object.
    sr.setColor(eng::Color::white().withAlpha(0));
    root.addComponent<LineConnectionScript>().sr = &sr;
}

}  // namespace rs
