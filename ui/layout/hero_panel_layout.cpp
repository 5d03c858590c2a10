// The hero panel under the carousel: the shown hero's name, power, level and
// damage with the buy button of its next level; the locked and the video
// faces; the upgrade tutorial and effects.
#include "core/events.h"
#include "core/int_variable.h"
#include "engine/render/particle_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "progression/app_data.h"
#include "progression/bottom_menu.h"
#include "progression/tutorial_upgrade.h"
#include "progression/viking_upgrade_fx.h"
#include "ui/custom_button.h"
#include "ui/layout/layout_kit.h"
#include "ui/ui_point_follower.h"
#include "ui/ui_library.h"
#include "ui/ui_manager.h"
#include "util/ui_sounds.h"

namespace rs::layout {
namespace {

using namespace uib;
using eng::Vec2;

// Shared by the root and its frame, so the two keep the same outline; the offsets of the faces
// below are chosen against this 980 by 300 box.
constexpr Vec2 kPanelSize{980, 300};

}  // namespace

// A burst of sparks where an interface element shows (particles live in the world).
eng::ParticleSystem& sparkle(eng::World& w, eng::SceneObject& over, const char* name, int count, float size) {
    // The emitter is created without a parent, so it isn't part of the interface tree. The
    // follower's target is its tie to the element, and without it the sparks would stay where the
    // object was made.
    eng::SceneObject& o = w.create(name);
    o.addComponent<UiPointFollower>().target = &over;
    auto& p = o.addComponent<eng::ParticleSystem>();
    // One play gives one burst: nothing repeats and nothing starts by itself. Callers keep the
    // returned system to play it when they need it.
    p.main.looping = false;
    p.main.playOnAwake = false;
    p.main.duration = 0.6f;
    p.main.startLifetime = 0.6f;
    p.main.startSpeed = {1.5f, 3.5f};
    // Sparks start between half of `size` and `size`: the buy button passes 0.16, which gives 0.08
    // to 0.16. The end values set further down shrink them and take their alpha to 0, so they fade
    // out rather than vanish.
    p.main.startSize = {size * 0.5f, size};
    p.main.startColor = uib::hex("#FFE9A0");
    p.main.gravityModifier = 0.15f;
    // With the steady rate at zero, the burst is the only source of sparks, and `count` alone sets
    // how many appear.
    p.emission.rateOverTime = 0;
    p.setBurst(0, 0, count);
    p.shape.kind = eng::EmitShape::Circle;
    p.shape.radius = 0.3f;
    p.overLife.sizeEnd = 0.2f;
    p.overLife.colorEnd = {1, 0.85f, 0.4f, 0};
    p.look.sprite = eng::SpriteLibrary::shared().find("spark");
    p.look.additive = true;
    p.look.sortingLayer = eng::SortingLayers::indexOf("UI");
    p.look.sortingOrder = 60;
    return p;
}

// Builds the three faces as siblings under one root and hands BottomMenu pointers to the parts
// that change. The normal face is left active while the locked and video faces start hidden. A new
// changing element needs both its object here and its field on the component.
eng::SceneObject& buildHeroPanel(const Kit& k, eng::SceneObject& parent) {
    eng::World& w = k.w;
    UILibrary& lib = k.lib;
    eng::SceneObject& o = rect(w, parent, "bottomDetails", kBottom, kPanelSize, {0, 0});
    panel(w, o, "Frame", "panel_frame", kCentre, kPanelSize);
    auto& menu = o.addComponent<BottomMenu>();
    menu.appData = lib.appData;
    menu.hideTutorialEvent = lib.HideTutorialEvent;
    menu.showTutorialEvent = lib.ShowTutorialEvent;
    // Reads the static state at each call instead of keeping a copy, so the answer follows the
    // game after the panel is built.
    menu.isMenuState = [] { return UIManager::gameState == UIManager::LevelStatus::Menu; };
    menu.playUpgradeSound = [] { UISounds::PlayUpgradeButtonSound(); };
    // Inverted on purpose: the kit's flag is false by default, which leaves this one true.
    menu.upgradeFollowsLevel = !k.sessionLevel;
    menu.onUIUpgradeRequest = k.db.get<UpgradeEvent>("onUIUpgradeRequest");

    // The normal face.
    eng::SceneObject& normal = fill(w, o, "normalMenu");
    menu.normalMenu = &normal;
    // This and the other labels created with empty text have no content of their own; the stored
    // pointers are how it is filled in later.
    menu.nameText1 = &label(w, normal, "Name", "", kTopLeft, {560, 76}, {44, -26},
                            style(62, kGoldText, eng::ui::Text::Align::Left));
    menu.subnameText1 = &label(w, normal, "Power", "", kTopLeft, {560, 54}, {44, -102},
                               style(36, kMuted, eng::ui::Text::Align::Left));
    menu.lvlText1 = &label(w, normal, "Level", "", kBottomLeft, {260, 60}, {44, 40},
                           style(44, kCream, eng::ui::Text::Align::Left));
    menu.valueText1 = &label(w, normal, "Value", "", kBottomLeft, {300, 60}, {300, 40},
                             style(44, kCream, eng::ui::Text::Align::Left));
    CustomButton& buy = button(w, normal, "btn_buy1", "ui_green", kRight, {330, 150}, {-36, -10}, true, true);
    // The canvas group sits on the button's own object, so it covers the caption, price and arrow
    // added under it as well.
    group(buy.sceneObject());
    label(w, buy.sceneObject(), "Caption", "UPGRADE", kTop, {300, 56}, {0, -14}, style(40, kCream));
    menu.priceText1 = &label(w, buy.sceneObject(), "Price", "", kBottom, {300, 64}, {0, 16}, style(48, kCream));
    menu.btn_buy1 = &buy;
    eng::SceneObject& arrow = rect(w, buy.sceneObject(), "UpgradeArrow", kTopRight, {72, 72}, {20, 26});
    image(w, arrow, "Arrow", "icon_upgrade", kCentre, {72, 72});
    arrow.setActive(false);
    menu.buyButtonUpgradeIndicator1 = &arrow;
    // Over a disabled buy button, so a tap there lands on something rather than the world.
    eng::SceneObject& hitbox = rect(w, normal, "DisabledHitbox", kRight, {330, 150}, {-36, -10});
    // Alpha 0 keeps the image invisible while it still takes taps. It has the size and offset of
    // the buy button, 330 by 150 at {-36, -10}, and the two must be changed together to keep the
    // cover exact.
    hitbox.addComponent<eng::ui::Image>().setColor({1, 1, 1, 0});
    hitbox.setActive(false);
    menu.hitboxesForDisabledButtons = &hitbox;
    menu.eventFXUpgrade = &sparkle(w, buy.sceneObject(), "BuyFX", 24, 0.16f);

    // The locked face, over the normal one where the buy button would be.
    eng::SceneObject& locked = rect(w, o, "lockedMenu", kRight, {340, 220}, {-30, 0});
    panel(w, locked, "Back", "ui_bar_back", kCentre, {340, 200});
    image(w, locked, "Lock", "icon_lock", kTop, {72, 72}, {0, -14});
    label(w, locked, "Caption", "UNLOCKS AFTER", kCentre, {320, 50}, {0, -12}, style(32, kMuted));
    // Only the number is kept for later writing; the caption above it is fixed.
    eng::ui::Text& lockLevel = label(w, locked, "Level", "", kBottom, {320, 60}, {0, 18}, style(50, kCream));
    menu.lockedLevelText = &lockLevel;
    locked.setActive(false);
    menu.lockedMenu = &locked;

    // The video face.
    eng::SceneObject& ad = fill(w, o, "adMenu");
    // The video face has its own name and power labels, in the same places as the normal face's.
    // Hiding a face hides its labels too, so both pairs are handed to the menu.
    menu.nameText_ad = &label(w, ad, "Name", "", kTopLeft, {560, 76}, {44, -26},
                              style(62, kGoldText, eng::ui::Text::Align::Left));
    menu.subName_ad = &label(w, ad, "Power", "", kTopLeft, {560, 54}, {44, -102},
                             style(36, kMuted, eng::ui::Text::Align::Left));
    label(w, ad, "Hint", "Watch a video to unlock", kBottomLeft, {560, 60}, {44, 40},
          style(38, kCream, eng::ui::Text::Align::Left));
    CustomButton& unlock = button(w, ad, "btn_adUnlock", "ui_green", kRight, {330, 150}, {-36, -10});
    image(w, unlock.sceneObject(), "Video", "icon_video", kLeft, {84, 84}, {26, 0});
    label(w, unlock.sceneObject(), "Caption", "UNLOCK", kRight, {210, 80}, {-18, 0}, style(46, kCream));
    // The click handler is stored and runs much later, so it holds a Ref and tests it, and a click
    // after the manager is gone does nothing.
    eng::Ref<UIManager> manager(&k.ui);
    unlock.onClick.add([manager] {
        if (UIManager* m = manager.get()) m->OnAdUnlockCharacter();
    });
    ad.setActive(false);
    menu.adMenu = &ad;

    // The upgrade tutorial: the layer that dims the rest and a hand on the buy button.
    eng::SceneObject& tutorialRoot = fill(w, o, "TutorialUpgrade");
    auto& tutorial = tutorialRoot.addComponent<TutorialUpgrade>();
    tutorial.appData = lib.appData;
    eng::SceneObject& overlay = fill(w, tutorialRoot, "Tutorial");
    // Centred on the panel and far larger than it, reaching 2000 units each way, so the dimming
    // covers the screen around the panel and not just the panel.
    eng::SceneObject& dim = rect(w, overlay, "Dim", kCentre, {4000, 4000});
    dim.addComponent<eng::ui::Image>().setColor({0, 0, 0, 0.45f});
    // The dim layer lies over the buy button; as a raycast target it would swallow the very tap
    // the tutorial asks for.
    dim.getComponent<eng::ui::Image>()->raycastTarget = false;
    // Frames the buy button with 25 units to spare on each side: 380 by 200 against 330 by 150. If
    // the button moves or grows, this ring and the hand must follow.
    eng::SceneObject& mask = rect(w, overlay, "Mask", kRight, {380, 200}, {-12, -10});
    image(w, mask, "Ring", "ui_glow", kCentre, {380, 200});
    image(w, overlay, "Hand", "icon_hand", kRight, {120, 120}, {-60, -120});
    tutorial.tutorial = &overlay;
    tutorial.tutorialMask = &mask;
    tutorial.tutorialDimContainer = &dim;
    // Only the overlay is hidden. TutorialUpgrade sits on the parent, which stays active, so the
    // component isn't switched off along with its picture.
    overlay.setActive(false);
    return o;
}

}  // namespace rs::layout
