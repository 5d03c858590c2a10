/*
 * Registers the builders that turn template JSON into the hero, its body, the camera, the bullet
 * walls and the touch surface. Component settings are often read with the component's own default
 * as the fallback, so a key left out keeps that default. The player builder makes a hero without a
 * body: it lays out the parents, effects and main weapon and wires them into PlayerScript, whose
 * Setup later instantiates a body and the hero's weapon below them. Assets and the main shot are
 * looked up while building, so they have to be available by then.
 */
#include "player/player_templates.h"

#include <string>

#include "core/assets.h"
#include "core/int_variable.h"
#include "player/powerups/electricity_area_damage.h"
#include "player/powerups/magnet_powerup_script.h"
#include "player/powerups/power_up_data.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_library.h"
#include "engine/assets/asset_db.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "player/camera_script.h"
#include "player/drag_input_receiver.h"
#include "player/hero_body_look.h"
#include "player/input_manager_new.h"
#include "player/main_weapon_script.h"
#include "player/player_script.h"
#include "player/player_skin_params.h"
#include "player/shot_templates.h"
#include "util/tuning.h"

namespace rs {
namespace {

using eng::Json;
using eng::jsonGet;

eng::SceneObject& child(eng::SceneObject& parent, const char* name, eng::Vec3 local = {}) {
    eng::SceneObject& o = parent.world().create(name, &parent.transform());
    o.transform().setLocalPosition(local);
    return o;
}

template <class A>
A* asset(eng::World& w, const Json& p, const char* key) {
    const std::string name = jsonGet(p, key, "");
    // Null comes back in silence when the key is absent or the world has no asset database; only a
    // name that finds nothing gives a warning.
    if (name.empty() || !w.assets()) return nullptr;
    A* a = w.assets()->get<A>(name);
    if (!a) eng::Log::warn("player template: no asset '" + name + "' for " + key);
    return a;
}

// An effect the hero switches on and off: a sprite, or a particle glow, or both.
eng::SceneObject& effect(eng::SceneObject& parent, const char* name, const Json& p) {
    // The parts are optional: with neither a sprite nor particles the object is still made, so
    // callers can add colliders and scripts to it and PlayerScript has something to switch.
    eng::SceneObject& o = child(parent, name, tuning::vec3(p, "offset", {}));
    const float scale = jsonGet<float>(p, "scale", 1.0f);
    o.transform().setLocalScale({scale, scale, 1});
    if (const std::string sprite = jsonGet(p, "sprite", ""); !sprite.empty()) {
        eng::SpriteRenderer& sr = o.addComponent<eng::SpriteRenderer>();
        sr.setSprite(sprite);
        sr.setColor(tuning::color(p, "color", eng::Color::white()));
        sr.setAdditive(jsonGet<bool>(p, "additive", true));
        sr.setSortingLayer(jsonGet(p, "layer", "Effects"));
        sr.setSortingOrder(jsonGet<int>(p, "order", 0));
    }
    if (const Json& ps = tuning::object(p, "particles"); !ps.empty()) shots::addParticles(o, ps, true);
    o.setActive(false);
    return o;
}

void buildMainWeapon(eng::SceneObject& o, const Json& p) {
    MainWeaponScript& w = o.addComponent<MainWeaponScript>();
    w.cadenceMul = jsonGet<float>(p, "cadenceMul", w.cadenceMul);
    w.playerBulletSpeed = jsonGet<float>(p, "playerBulletSpeed", w.playerBulletSpeed);
    w.limitPerLine = jsonGet<float>(p, "limitPerLine", w.limitPerLine);
    w.prewarmShots = jsonGet<int>(p, "prewarmShots", w.prewarmShots);
    w.additionalLines = jsonGet<int>(p, "additionalLines", w.additionalLines);
    w.spaceBetweenLines = jsonGet<float>(p, "spaceBetweenLines", w.spaceBetweenLines);
    w.cadencyUpgradeData = asset<UpgradeData>(o.world(), p, "cadencyUpgradeData");
    w.damageUpgradeData = asset<UpgradeData>(o.world(), p, "damageUpgradeData");
    if (eng::SceneObject* shot = o.world().templates().get(jsonGet(p, "bullet", "")))
        w.bullet = shot->getComponent<MainBulletScript>();
    // Catches both an unknown bullet template and one that lacks a MainBulletScript.
    if (!w.bullet) eng::Log::error("player template: the main weapon has no main shot");
}

void buildPlayer(eng::SceneObject& root, const Json& p) {
    eng::World& w = root.world();
    root.setTag("Player");
    root.transform().setLocalPosition(tuning::vec3(p, "position", {0, -4, 0}));
    auto& collider = root.addComponent<eng::CircleCollider2D>();
    collider.radius = jsonGet<float>(p, "colliderRadius", 0.3f);

    PlayerScript& hero = root.addComponent<PlayerScript>();
    hero.abilityBoostPowerupColor = tuning::color(p, "abilityBoostPowerupColor", hero.abilityBoostPowerupColor);
    hero.m_gameAssets = asset<Assets>(w, p, "heroes");
    hero.currentVikingIndex = asset<IntVariable>(w, p, "currentViking");
    hero.thunderPowerup = asset<PowerUpData>(w, p, "thunderPowerup");
    hero.shieldPowerup = asset<PowerUpData>(w, p, "shieldPowerup");
    hero.magnetPowerup = asset<PowerUpData>(w, p, "magnetPowerup");
    hero.abilityBoostPowerup = asset<PowerUpData>(w, p, "abilityBoostPowerup");

    // It has to sit on the same object as PlayerScript, whose onCreate looks for it there.
    DragInputReceiver& drag = root.addComponent<DragInputReceiver>();
    const Json& d = tuning::object(p, "drag");
    drag.dragLeprSpeed = jsonGet<float>(d, "dragLeprSpeed", drag.dragLeprSpeed);
    drag.offset = jsonGet<float>(d, "offset", drag.offset);
    drag.maxSlowdownDragSpeedMul = jsonGet<float>(d, "maxSlowdownDragSpeedMul", drag.maxSlowdownDragSpeedMul);

    // Setup destroys every child of this object when the hero changes, so nothing but the body
    // belongs under it.
    hero.m_skinParent = &child(root, "Skin");
    // Setup scales this one parent by the hero's fxScale, which resizes all the effects below it
    // together.
    eng::SceneObject& fx = child(root, "Fx");
    hero.fxParent = &fx;
    const Json& effects = tuning::object(p, "effects");
    const Json& shield = tuning::object(effects, "shield");
    eng::SceneObject& bubble = effect(fx, "ShieldFX", shield);
    // Enemy shots end on the bubble ("PlayerShield"), not on the hero inside it.
    bubble.setTag("PlayerShield");
    // The default is twice the hero's default collider radius of 0.3, so the bubble encloses the
    // hero. The collider is on the effect object, which is switched as a whole.
    bubble.addComponent<eng::CircleCollider2D>().radius = jsonGet<float>(shield, "radius", 0.6f);
    hero.shieldFX = &bubble;
    hero.fireFX = &effect(fx, "FireFX", tuning::object(effects, "fire"));
    hero.slowdownFX = &effect(fx, "SlowdownFX", tuning::object(effects, "slowdown"));
    const Json& thunder = tuning::object(effects, "thunder");
    eng::SceneObject& ring = effect(fx, "ElectricityArea", thunder);
    const Json& zap = tuning::object(thunder, "damage");
    ring.addComponent<eng::CircleCollider2D>().radius = jsonGet<float>(zap, "radius", 0.94f);
    ElectricityAreaDamage& area = ring.addComponent<ElectricityAreaDamage>();
    area.pulseSeconds = jsonGet<float>(zap, "pulseSeconds", area.pulseSeconds);
    area.baseHealthDamageMul = jsonGet<float>(zap, "baseHealthDamageMul", area.baseHealthDamageMul);
    hero.electricityAreaDmg = &ring;
    const Json& magnet = tuning::object(effects, "magnet");
    eng::SceneObject& magnetEffect = effect(fx, "MagnetEffect", magnet);
    // Unlike the thunder area, look and pull are read from one JSON object; the script sits on the
    // effect itself, so it is switched together with the picture.
    MagnetPowerupScript& pull = magnetEffect.addComponent<MagnetPowerupScript>();
    pull.workingRadius = jsonGet<float>(magnet, "workingRadius", pull.workingRadius);
    pull.attractionSpeed = jsonGet<float>(magnet, "attractionSpeed", pull.attractionSpeed);
    hero.magnetEffect = &magnetEffect;

    eng::SceneObject& weapons = child(root, "Weapons");
    hero.weaponsParent = &weapons;
    eng::SceneObject& main = child(weapons, "MainWeapon");
    buildMainWeapon(main, tuning::object(p, "mainWeapon"));
    // Setup meets the main weapon when it searches the Weapons parent and leaves it out by
    // comparing with this reference, so it must be set.
    hero.mainWeaponScript = main.getComponent<MainWeaponScript>();
    hero.shootingPos = &child(root, "ShootingPos", tuning::vec3(p, "shootingPos", {0, 0.5f, 0}));
}

void buildHeroBody(eng::SceneObject& root, const Json& p,
                   const std::shared_ptr<const eng::AnimatorLibrary>& animators) {
    const float scale = jsonGet<float>(p, "scale", 1.0f);
    root.transform().setLocalScale({scale, scale, 1});
    eng::SpriteRenderer& sr = root.addComponent<eng::SpriteRenderer>();
    const std::string sprite = jsonGet(p, "sprite", "");
    sr.setSprite(sprite);
    sr.setSortingLayer(jsonGet(p, "layer", "Foreground"));
    sr.setSortingOrder(jsonGet<int>(p, "order", 10));

    eng::Animator& anim = root.addComponent<eng::Animator>();
    const std::string controller = jsonGet(p, "animator", "hero");
    if (auto c = animators ? animators->get(controller) : nullptr)
        anim.setController(c);
    else
        eng::Log::error("hero_body: no animator controller '" + controller + "'");

    HeroBodyLook& look = root.addComponent<HeroBodyLook>();
    look.animator = &anim;
    look.body = &sr;
    look.fps = jsonGet<float>(p, "fps", look.fps);
    // Frames are named after the sprite with a number from 0: sprite axe with frames 3 asks for
    // axe_0, axe_1 and axe_2. Results are added in that order, so a place in the list matches its
    // number.
    const int frames = jsonGet<int>(p, "frames", 0);
    for (int i = 0; i < frames; ++i)
        look.frames.push_back(eng::SpriteLibrary::shared().find(sprite + "_" + std::to_string(i)));

    PlayerSkinParams& params = root.addComponent<PlayerSkinParams>();
    // The key itself is the switch: without it customShootingPos stays empty and Setup uses the
    // hero's point. The offset is local to the body and grows with its scale: 0.5 at scale 2 lands
    // 1 unit away under unscaled parents.
    if (p.contains("shootingPos"))
        params.customShootingPos = &child(root, "ShootingPos", tuning::vec3(p, "shootingPos", {}));
}

void buildCamera(eng::SceneObject& root, const Json& p) {
    root.setTag("MainCamera");
    eng::Camera& cam = root.addComponent<eng::Camera>();
    // The fallback is the camera's current colour, so a template without a background changes
    // nothing.
    cam.setBackgroundColor(tuning::color(p, "background", cam.backgroundColor()));
    CameraScript& cs = root.addComponent<CameraScript>();
    cs.targetHeight = jsonGet<float>(p, "targetHeight", cs.targetHeight);
    cs.startZoom = jsonGet<float>(p, "startZoom", cs.startZoom);
}

void buildBulletDestroyers(eng::SceneObject& root, const Json& p) {
    auto it = p.find("walls");
    if (it == p.end() || !it->is_array()) return;
    int i = 0;
    for (const Json& wall : *it) {
        // Centres are relative to the root. An entry with no keys still gives a 1 by 1 box tagged
        // BulletDestroyer.
        eng::SceneObject& o = child(root, ("Wall" + std::to_string(i++)).c_str(), tuning::vec3(wall, "center", {}));
        o.setTag(jsonGet(wall, "tag", "BulletDestroyer"));
        o.addComponent<eng::BoxCollider2D>().size = tuning::vec2(wall, "size", {1, 1});
    }
}

void buildGameInput(eng::SceneObject& root, const Json& p) {
    eng::ui::Canvas& canvas = root.addComponent<eng::ui::Canvas>();
    canvas.sortOrder = jsonGet<int>(p, "sortOrder", -100);  // under every screen of the interface
    // The surface below stretches to its parent's rectangle, so the root needs one too.
    root.addComponent<eng::ui::RectTransform>();
    eng::SceneObject& surface = child(root, "TouchSurface");
    surface.addComponent<eng::ui::RectTransform>().stretch();
    eng::ui::Image& image = surface.addComponent<eng::ui::Image>();
    image.setColor(eng::Color::clear());  // invisible, yet it takes the pointers
    // The handler shares the object with the image that the pointers hit. It claims
    // InputManagerNew::singleton in its onCreate, so one live surface per scene is expected.
    surface.addComponent<InputManagerNew>();
}

}  // namespace

void registerPlayerTemplates(eng::TemplateLibrary& library, std::shared_ptr<const eng::AnimatorLibrary> animators) {
    library.registerBuilder("player", buildPlayer);
    // The builder runs later, when the template is first needed, so the lambda holds its own
    // shared_ptr to keep the animator library alive after the caller's is gone.
    library.registerBuilder("hero_body", [animators](eng::SceneObject& root, const Json& p) {
        buildHeroBody(root, p, animators);
    });
    library.registerBuilder("camera", buildCamera);
    library.registerBuilder("bullet_destroyers", buildBulletDestroyers);
    library.registerBuilder("game_input", buildGameInput);
    // The main weapon's bullet is itself a template, so weapon and shot builders are registered
    // with the hero's. Their order does not matter, because the lookup happens only when a
    // template is built.
    detail::registerWeaponTemplates(library);
    detail::registerShotTemplates(library);
}

}  // namespace rs
