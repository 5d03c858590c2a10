/*
 * Describes how each power-up object is put together in code. Registration stores one builder per
 * template name, and each builder adds components and child objects to the root it is given, then
 * points the script's references at them. The builders keep a pointer to the setup and read their
 * settings from it when they run. Two small helpers add sprites and images with the settings they
 * share.
 */
#include "player/powerups/powerup_templates.h"

#include "engine/anim/animator.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "player/powerups/big_hammer_script.h"
#include "player/powerups/power_up_script.h"
#include "player/powerups/powerup_scene_setup.h"
#include "player/powerups/powerup_script.h"

namespace rs {
namespace {

constexpr float kRowPadding = 10;  // canvas units inside a timer row
constexpr float kFillHeight = 14;

// An empty sprite name leaves the renderer without a sprite, for objects that get theirs later or
// have none authored.
eng::SpriteRenderer& addSprite(eng::SceneObject& o, const std::string& sprite, const std::string& layer, int order) {
    eng::SpriteRenderer& r = o.addComponent<eng::SpriteRenderer>();
    if (!sprite.empty()) r.setSprite(sprite);
    r.setSortingLayer(layer);
    r.setSortingOrder(order);
    return r;
}

eng::ui::Image& addImage(eng::SceneObject& o, eng::Color color) {
    eng::ui::Image& img = o.addComponent<eng::ui::Image>();
    img.setColor(color);
    // Power-up images are for show, so none of them catches a touch.
    img.raycastTarget = false;
    return img;
}

// The trigger and the script sit on the root, where a contact is reported to the script.
void buildPickup(eng::SceneObject& root, const PowerupSceneSetup::Pickup& s) {
    root.addComponent<eng::CircleCollider2D>().radius = s.radius;
    PowerUpScript& pickup = root.addComponent<PowerUpScript>();
    // The sprite throbs on its own object, so the trigger keeps its size.
    eng::SceneObject& look = root.world().create("Sprite", &root.transform());
    // No sprite yet: it depends on the kind and is set by SetPowerUp after the pickup is made.
    pickup.sprite = &addSprite(look, "", s.sortingLayer, s.order);
}

// The root holds the script and the animator, while the hammer and its shockwave are separate
// children. That lets the hammer turn without turning the shockwave or moving its offset.
void buildHammer(eng::SceneObject& root, const PowerupSceneSetup::Hammer& s) {
    eng::World& world = root.world();
    root.transform().setLocalPosition({s.position.x, s.position.y, 0});
    BigHammerScript& hammer = root.addComponent<BigHammerScript>();
    eng::Animator& animator = root.addComponent<eng::Animator>();
    if (s.animator) animator.setController(s.animator);
    // The script refers to the animator even when no controller was authored, so the reference is
    // valid either way.
    hammer.eventDispatcher = &animator;
    hammer.lifetime = s.lifetime;
    hammer.groundAngle = s.groundAngle;
    hammer.swingSeconds = s.swingSeconds;
    eng::SceneObject& swing = world.create("Swing", &root.transform());
    // The hammer starts at its raised angle; the script gets the ground angle and the swing time
    // as the other end of the movement.
    swing.transform().setLocalZAngle(s.raisedAngle);
    // Order 1 draws the hammer over the shockwave, which has order 0 in the same layer.
    addSprite(swing, s.sprite, s.sortingLayer, 1);
    hammer.swing = &swing;
    eng::SceneObject& wave = world.create("Shockwave", &root.transform());
    wave.transform().setLocalPosition({s.shockwaveOffset.x, s.shockwaveOffset.y, 0});
    addSprite(wave, s.shockwaveSprite, s.sortingLayer, 0);
    // The shockwave starts hidden and has to be activated through the script's reference.
    wave.setActive(false);
    hammer.shockwave = &wave;
}

// Lays out a row from its size: a square icon on the left, with the name and the fill bar to its
// right. For the default 360 by 110 row the icon is 110 - 20 = 90 wide, the text starts at 20 + 90
// = 110 and is 360 - 110 - 10 = 240 wide. A row height of 20 or less leaves no room for the icon.
void buildTimerRow(eng::SceneObject& root, const PowerupSceneSetup::TimerList& s) {
    eng::World& world = root.world();
    const float w = s.rowSize.x, h = s.rowSize.y;
    const float iconSize = h - 2 * kRowPadding;
    const float textLeft = kRowPadding * 2 + iconSize;
    const float textWidth = w - textLeft - kRowPadding;

    eng::ui::RectTransform& rect = root.addComponent<eng::ui::RectTransform>();
    rect.place({0, 1}, s.rowSize);
    eng::ui::Image& back = addImage(root, s.backgroundColor);
    // Only an authored background is sliced; without one the image is a plain block of colour.
    if (!s.background.empty()) {
        back.setSprite(s.background);
        back.type = eng::ui::Image::Type::Sliced;
    }
    PowerupScript& row = root.addComponent<PowerupScript>();
    eng::Animator& animator = root.addComponent<eng::Animator>();
    animator.updateMode = eng::Animator::UpdateMode::Scaled;
    if (s.animator) animator.setController(s.animator);
    row.animator = &animator;

    eng::SceneObject& icon = world.create("Icon", &root.transform());
    icon.addComponent<eng::ui::RectTransform>().place({0, 0.5f}, {iconSize, iconSize}, {kRowPadding, 0});
    eng::ui::Image& iconImage = addImage(icon, eng::Color::white());
    // Icons that are not square keep their proportions inside the square box.
    iconImage.preserveAspect = true;
    row.icon = &iconImage;

    // Behind a name that wraps onto a second line.
    eng::SceneObject& nameBack = world.create("SecondTextBackground", &root.transform());
    nameBack.addComponent<eng::ui::RectTransform>().place({0, 0.5f}, {textWidth, h - 2 * kRowPadding},
                                                          {textLeft - kRowPadding / 2, 0});
    addImage(nameBack, {0, 0, 0, 0.35f});
    // Hidden by default; Init switches it on or off to suit the name.
    nameBack.setActive(false);
    row.secondTextBackground = &nameBack;

    eng::SceneObject& name = world.create("Name", &root.transform());
    // The name gives up the bar's height and three paddings: 110 - 30 - 14 = 66 in the default
    // row. Moving it up by half the bar's height, 7, keeps it clear of the bar.
    name.addComponent<eng::ui::RectTransform>().place({0, 0.5f}, {textWidth, h - 3 * kRowPadding - kFillHeight},
                                                      {textLeft, kFillHeight / 2});
    eng::ui::Text& text = name.addComponent<eng::ui::Text>();
    text.alignment = eng::ui::Text::Align::Left;
    text.setFontSize(s.fontSize);
    row.nameText = &text;

    eng::SceneObject& fillBack = world.create("FillBack", &root.transform());
    fillBack.addComponent<eng::ui::RectTransform>().place({0, 0}, {textWidth, kFillHeight}, {textLeft, kRowPadding});
    addImage(fillBack, s.fillBackColor);
    eng::SceneObject& fill = world.create("Fill", &fillBack.transform());
    // The fill covers its backing completely, so the bar's length comes from the fill amount alone
    // and not from its size.
    fill.addComponent<eng::ui::RectTransform>().stretch();
    eng::ui::Image& fillImage = addImage(fill, s.fillColor);
    fillImage.type = eng::ui::Image::Type::Filled;
    fillImage.fillMethod = eng::ui::FillMethod::Horizontal;
    // Anchored on the left, the bar shrinks towards the icon as time runs out.
    fillImage.fillOrigin = eng::ui::FillOrigin::Left;
    row.fill = &fillImage;
}

// The three reward icons differ only in their sprite; scale and layer are shared.
void buildRewardIcon(eng::SceneObject& root, const std::string& sprite, const PowerupSceneSetup::RewardIcons& s) {
    root.transform().setLocalScale({s.scale, s.scale, 1});
    addSprite(root, sprite, s.sortingLayer, 0);
}

}  // namespace

void registerPowerupTemplates(eng::TemplateLibrary& templates, const PowerupSceneSetup& setup) {
    // The builders copy this pointer, not the setup, so they stay cheap to store and see the setup
    // as it is when an object is built.
    const PowerupSceneSetup* s = &setup;
    templates.registerBuilder(kPickupTemplate, [s](eng::SceneObject& root, const eng::Json&) { buildPickup(root, s->pickup); });
    templates.registerBuilder(kBigHammerTemplate, [s](eng::SceneObject& root, const eng::Json&) { buildHammer(root, s->hammer); });
    templates.registerBuilder(kPowerupTimerTemplate,
                              [s](eng::SceneObject& root, const eng::Json&) { buildTimerRow(root, s->timers); });
    templates.registerBuilder(kCoinIconTemplate, [s](eng::SceneObject& root, const eng::Json&) {
        buildRewardIcon(root, s->icons.coin, s->icons);
    });
    templates.registerBuilder(kEnergyIconTemplate, [s](eng::SceneObject& root, const eng::Json&) {
        buildRewardIcon(root, s->icons.energy, s->icons);
    });
    templates.registerBuilder(kGemIconTemplate, [s](eng::SceneObject& root, const eng::Json&) {
        buildRewardIcon(root, s->icons.gem, s->icons);
    });
}

}  // namespace rs
