/*
 * Assembles the player as a root with three children: a place for the skin, the shield and the
 * magnet. The root holds the physics and the Player component, which receives pointers to the
 * children, so those must live as long as it does. The skin's picture is built separately, by its
 * own builder, and the shield and magnet pictures start hidden.
 */
#include "stageworld/content/player_templates.h"

#include "engine/physics/body2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "stageworld/common/layers.h"
#include "stageworld/content/json_read.h"
#include "stageworld/content/template_parts.h"
#include "stageworld/player/player.h"
#include "stageworld/player/player_shield.h"

namespace sw {

using eng::Json;
using eng::jsonGet;
using json_read::number;

namespace {
// White with the given alpha keeps the sprite's own colours and only makes it see-through.
eng::SceneObject& visual(eng::SceneObject& parent, const char* name, const std::string& sprite, int order, float alpha) {
    eng::SceneObject& o = parent.world().create(name, &parent.transform());
    eng::SpriteRenderer& r = o.addComponent<eng::SpriteRenderer>();
    r.setSprite(eng::SpriteLibrary::shared().find(sprite));
    r.setSortingLayer("Foreground");
    r.setSortingOrder(order);
    r.setColor({1, 1, 1, alpha});
    return o;
}
}  // namespace

void buildSkin(eng::SceneObject& root, const Json& p, const eng::AnimatorLibrary& animators) {
    template_parts::Body b = template_parts::addBody(root, p, animators, "Foreground");
    // The default of 20 sorts the skin below the magnet ring at 29 and the shield bubble at 30,
    // which share its layer.
    b.renderer->setSortingOrder(jsonGet(p, "order", 20));
}

void buildPlayer(eng::SceneObject& root, const Json& p, const eng::AnimatorLibrary&) {
    root.setTag(eng::Tag(tags::kPlayer));
    root.setLayer(layers::kPlayer);
    const eng::Vec2 at = json_read::vec2(p, "at", {0, -3});
    root.transform().setLocalPosition({at.x, at.y, 0});
    root.addComponent<eng::Body2D>();
    template_parts::addCollider(root, p);
    Player& player = root.addComponent<Player>();
    eng::SceneObject& skin = root.world().create("Skin", &root.transform());
    // Left empty here; it is only the parent under which a skin can be placed.
    player.m_skinParent = &skin;

    eng::SceneObject& shield = root.world().create("Shield", &root.transform());
    PlayerShield& s = shield.addComponent<PlayerShield>();
    eng::SceneObject& bubble = visual(shield, "Bubble", jsonGet(p, "shieldSprite", ""), 30, 0.85f);
    // Only the picture is switched off. The Shield object stays active, and PlayerShield with it.
    bubble.setActive(false);
    s.m_shieldActivated = &bubble;
    s.m_deathFX = jsonGet(p, "shieldEndFx", "");
    player.m_shield = &s;

    eng::SceneObject& magnet = root.world().create("Magnet", &root.transform());
    magnet.setTag(eng::Tag(tags::kMagnet));
    magnet.setLayer(layers::kMagnet);
    PlayerMagnet& m = magnet.addComponent<PlayerMagnet>();
    m.m_minRadius = number(p, "magnetMin", m.m_minRadius);
    m.m_maxRadius = number(p, "magnetMax", m.m_maxRadius);
    eng::CircleCollider2D& c = magnet.addComponent<eng::CircleCollider2D>();
    // Read after the override above, so the collider starts at the configured minimum: magnetMin
    // 0.8 gives a radius of 0.8.
    c.radius = m.m_minRadius;
    m.m_collider = &c;
    eng::SceneObject& ring = visual(magnet, "Ring", jsonGet(p, "magnetSprite", ""), 29, 0.7f);
    ring.setActive(false);
    m.m_activatedObjects.emplace_back(&ring);
    m.m_deathFX = jsonGet(p, "magnetEndFx", "");
    player.m_magnet = &m;
}

}  // namespace sw
