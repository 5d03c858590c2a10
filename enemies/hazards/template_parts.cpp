/*
 * Assembles the pieces that hazard templates are made of. The damage area, the warning sign and
 * the burst are each built on a child object of the given parent. Damage areas and bursts start
 * idle, waiting for a strike to use them. The sign joins an animator that keeps time, a script
 * that works with it and a look that draws its states.
 */
#include "enemies/hazards/template_parts.h"

#include "enemies/hazards/danger_warning_script.h"
#include "enemies/hazards/state_look.h"
#include "engine/anim/animator.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace rs::parts {

eng::SceneObject& child(eng::SceneObject& parent, std::string_view name, eng::Vec3 localPosition) {
    eng::SceneObject& o = parent.world().create(std::string(name), &parent.transform());
    // Set in the parent's space, so a piece keeps its offset wherever the hazard is placed.
    o.transform().setLocalPosition(localPosition);
    return o;
}

eng::SpriteRenderer& sprite(eng::SceneObject& object, std::string_view spriteName, std::string_view sortingLayer,
                            int order) {
    eng::SpriteRenderer& r = object.addComponent<eng::SpriteRenderer>();
    r.setSprite(spriteName);
    r.setSortingLayer(sortingLayer);
    r.setSortingOrder(order);
    return r;
}

void mark(eng::SceneObject& root, HazardKind kind, const HazardContent& content) {
    HazardMarker& m = root.addComponent<HazardMarker>();
    m.kind = kind;
    m.tally = content.tally;
}

eng::SceneObject& damageCircle(eng::SceneObject& parent, float radius) {
    eng::SceneObject& area = child(parent, "AreaDmg");
    area.setTag(kDamageTag);
    area.addComponent<eng::CircleCollider2D>().radius = radius;
    // Nothing can be hurt by the area until a strike switches it on.
    area.setActive(false);
    return area;
}

DangerWarningScript& warningSign(eng::SceneObject& parent, const HazardContent& content, const eng::Json& params) {
    eng::SceneObject& sign = child(parent, "Warning");
    sign.transform().setLocalScale(eng::Vec3::one() * eng::jsonGet<float>(params, "warningScale", 1.0f));
    eng::SpriteRenderer& look0 = sprite(sign, "hazard_warning", "Default", -10);
    look0.setColor(eng::Color::white().withAlpha(0));  // the look takes over from the first frame
    eng::Animator& animator = sign.addComponent<eng::Animator>();
    animator.setController(content.warningController);
    animator.speed = eng::jsonGet<float>(params, "warningSpeed", 1.0f);
    DangerWarningScript& warning = sign.addComponent<DangerWarningScript>();
    // The script and the look below share this animator, so the timing and the picture stay in
    // step.
    warning.animator = &animator;
    warning.delayedFadeout = eng::jsonGet<float>(params, "delayedFadeout", 0.5f);
    StateLook& look = sign.addComponent<StateLook>();
    look.animator = &animator;
    // Each row holds the state, alpha from and to, scale from and to, pulse size and pulse rate.
    // Halfway through Appear the alpha is 0.5 and the scale 0.7. The names must match the
    // controller's states, or the look of the previous state stays on.
    look.keys = {
        {"Appear", 0, 1, 0.4f, 1, 0, 0},
        {"Idle", 1, 1, 1, 1, 0.08f, 3},
        {"FadeOut", 1, 0, 1, 1.15f, 0, 0},
        {"Hidden", 0, 0, 1, 1, 0, 0},
    };
    return warning;
}

eng::ParticleSystem& burst(eng::SceneObject& parent, std::string_view name, std::string_view spriteName,
                           int count, eng::Color from, eng::Color to, float speed, float size, float life) {
    eng::SceneObject& o = child(parent, name);
    eng::ParticleSystem& ps = o.addComponent<eng::ParticleSystem>();
    ps.main.duration = life;
    ps.main.looping = false;
    ps.main.playOnAwake = false;
    ps.main.startLifetime = life;
    // Ranges spread the particles out: a speed of 5 gives 2 to 5, and a size of 0.2 gives 0.12 to
    // 0.2.
    ps.main.startSpeed = {speed * 0.4f, speed};
    ps.main.startSize = {size * 0.6f, size};
    ps.main.maxParticles = count;
    // With no steady emission the burst is the only source, and the particle cap equal to count
    // leaves room for all of it.
    ps.emission.rateOverTime = 0;
    ps.setBurst(0, 0, count);
    ps.shape.kind = eng::EmitShape::Circle;
    ps.shape.radius = 0.15f;
    ps.overLife.sizeStart = 1;
    ps.overLife.sizeEnd = 0.2f;
    ps.overLife.colorStart = from;
    ps.overLife.colorEnd = to;
    ps.look.sprite = eng::SpriteLibrary::shared().find(spriteName);
    ps.look.additive = true;
    return ps;
}

}  // namespace rs::parts
