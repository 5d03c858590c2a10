// The menu canvas: what the player sees between runs, and the top bar that
// turns into the level's progress during one.
#include <string>

#include "core/config.h"
#include "core/events.h"
#include "core/int_variable.h"
#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "progression/app_data.h"
#include "progression/bottom_button.h"
#include "ui/currency_counter.h"
#include "ui/custom_button.h"
#include "ui/infinite_mode_button.h"
#include "ui/menu_sdk.h"
#include "ui/layout/layout_kit.h"
#include "ui/rise_and_fade.h"
#include "ui/start_menu.h"
#include "ui/string_extension.h"
#include "ui/tip_no_energy.h"
#include "ui/tip_popup.h"
#include "ui/ui_library.h"
#include "ui/ui_manager.h"
#include "ui/viking_slideshow.h"

namespace rs::layout {
namespace {

using namespace uib;
using eng::Vec2;

// A balance: a dark pill with the currency's icon and the amount.
eng::SceneObject& pill(const Kit& k, eng::SceneObject& parent, const std::string& name, const std::string& icon,
                       IntVariable* value, Vec2 anchor, Vec2 position, float width) {
    eng::World& w = k.w;
    eng::SceneObject& o = rect(w, parent, name, anchor, {width, 96}, position);
    // What shakes when icons land sits at the holder's origin (the shake returns it there).
    eng::SceneObject& content = fill(w, o, name + "Content");
    // Everything visible goes into the content child while the caller gets the holder, so what is
    // attached to the holder, like the energy countdown, stays still when the content shakes.
    panel(w, content, "Back", "ui_pill", kCentre, {width, 96});
    image(w, content, name + "Icon", icon, kLeft, {88, 88}, {6, 0});
    // The text starts at 100, just past the icon, which ends at 6 + 88 = 94, and stops 10 short of
    // the right edge. In a 250 wide pill it is 140 wide, from 100 to 240.
    eng::ui::Text& amount = label(w, content, "Amount", "0", kLeft, {width - 110, 90}, {100, 0},
                                  style(54, kCream, eng::ui::Text::Align::Left));
    auto& counter = amount.sceneObject().addComponent<CurrencyCounter>();
    // The counter is given the shared variable itself rather than a number, so the "0" above is
    // only the text it starts from.
    counter.value = value;
    return o;
}

// A slider drawn as a track and a fill that grows from the left.
eng::ui::Slider& bar(const Kit& k, eng::SceneObject& parent, const std::string& name, const std::string& fillSprite,
                     Vec2 size, Vec2 position) {
    const FillBar b = fillBar(k.w, parent, name, kCentre, size, position, 12, fillSprite);
    eng::ui::Image& fillImage = b.fill;
    auto& slider = b.object.addComponent<eng::ui::Slider>();
    // The slider only displays progress; left interactable, the player could drag it.
    slider.interactable = false;
    slider.fill = &fillImage;
    // Sets the starting value without telling listeners, since nothing has really changed while
    // the scene is being built.
    slider.setValueWithoutNotify(0);
    return slider;
}

// The menu's balances and the run's progress share one band and one animator, each with its own
// poses, so a change of state on that animator swaps them together. The animator has to be made
// before the elements that follow it.
void buildTopBar(const Kit& k, eng::SceneObject& canvas) {
    eng::World& w = k.w;
    UIManager& ui = k.ui;
    UILibrary& lib = k.lib;
    eng::SceneObject& top = band(w, canvas, "topIndicators", true, 320);
    eng::Animator& anim = k.statusAnimator(top, kTopController);
    ui.topIndicators = &anim;

    // The menu's balances.
    eng::SceneObject& balances = fill(w, top, "Currencies");
    k.pose(balances, anim, "topIndicators.currencies");
    eng::SceneObject& energy = pill(k, balances, "Energy", "icon_energy", lib.energy, kTopLeft, {36, -40}, 250);
    // Hung from the pill's holder with a negative offset, so it shows below the pill. The pointer
    // lets the manager rewrite the countdown.
    ui.energyReplenishText = &label(w, energy, "Countdown", UIManager::kEnergyCountdownStart, kBottom, {220, 50},
                                    {30, -52}, style(36, kMuted));
    pill(k, balances, "Coins", "icon_coin", lib.coins, kTop, {0, -40}, 300);
    pill(k, balances, "Gems", "icon_gem", lib.gem, kTopRight, {-36, -40}, 250);

    // The run's progress.
    eng::SceneObject& run = fill(w, top, "GameBar");
    k.pose(run, anim, "topIndicators.gameBar");
    eng::SceneObject& progress = rect(w, run, "LevelProgress", kTop, {900, 150}, {0, -36});
    // The manager gets the container of both the normal and the boss progress, so it can switch
    // them as one against the endless timer, while poses choose between the two inside.
    ui.topIndicator_lvlProgressContainer = &progress;
    eng::SceneObject& normal = fill(w, progress, "Normal");
    k.pose(normal, anim, "topIndicators.normalProgress");
    // Takes the manager's field by reference and fills it directly, so each call both builds a
    // medal and registers its number.
    auto medal = [&](const char* name, float x, eng::Ref<eng::ui::Text>& text) {
        eng::SceneObject& m = rect(w, normal, name, kCentre, {120, 120}, {x, 10});
        image(w, m, "Medal", "ui_medal_current", kCentre, {120, 120});
        text = &label(w, m, "Level", "1", kCentre, {110, 90}, {0, 0}, style(52, kInk));
        // A clear colour turns the text shadow off, which would only blur dark ink on the medal.
        // The current banner and the play cost do the same.
        text->shadowColor = {0, 0, 0, 0};
    };
    medal("OldLevel", -380, ui.topIndicator_oldLevelText);
    medal("NewLevel", 380, ui.topIndicator_newLevelText);
    ui.levelProgress = &bar(k, normal, "Bar", "ui_bar_fill", {600, 48}, {0, 14});
    ui.levelProgressText = &label(w, normal, "Percent", "0%", kCentre, {300, 60}, {0, -44}, style(40, kCream));

    eng::SceneObject& boss = fill(w, progress, "Boss");
    k.pose(boss, anim, "topIndicators.bossProgress");
    image(w, boss, "Skull", "icon_skull", kCentre, {120, 120}, {-380, 10});
    ui.bossHealth_slider = &bar(k, boss, "Bar", "ui_bar_boss", {700, 56}, {60, 14});
    // bar() leaves a slider empty; this one has to start full.
    ui.bossHealth_slider->setValueWithoutNotify(1);
    label(w, boss, "Title", "BOSS", kCentre, {300, 60}, {60, -44}, style(40, uib::hex("#FF8A7A")));

    eng::SceneObject& infinite = rect(w, run, "InfiniteProgress", kTop, {600, 130}, {0, -40});
    ui.topIndicator_infiniteProgressContainer = &infinite;
    panel(w, infinite, "Back", "ui_pill", kCentre, {460, 110});
    image(w, infinite, "Icon", "icon_infinite", kLeft, {110, 110}, {70, 0});
    ui.topIndicator_infiniteProgressText =
        &label(w, infinite, "Timer", UIManager::kTimerZero, kCentre, {300, 100}, {50, 0}, style(58, kCream));
    // The endless timer takes nearly the same spot as the level progress, 40 from the top against
    // 36, so only one of them may be active at a time.
    infinite.setActive(false);

    // Placed under the progress, which ends at 36 + 150 = 186 while this starts at 196. It ends at
    // 292, still inside the band's 320.
    eng::SceneObject& runCoins = pill(k, run, "RunCoins", "icon_coin", lib.coinsRun, kTopRight, {-36, -196}, 280);
    (void)runCoins;
}

// Builds a row of four medals and writes the number, the holder and the boss icon of medal i to
// slot i of three arrays on the manager. The shared index is what ties them together, so a change
// in the number of medals has to reach the arrays too.
void buildBanners(const Kit& k, eng::SceneObject& canvas) {
    eng::World& w = k.w;
    UIManager& ui = k.ui;
    eng::SceneObject& banner = rect(w, canvas, "bannerLevels", kTop, {940, 200}, {0, -215});
    eng::Animator& anim = k.statusAnimator(banner, kGroupController);
    ui.bannerLevelObjectAnimator = &anim;
    k.pose(banner, anim, "bannerLevels");
    panel(w, banner, "Line", "ui_banner_line", kCentre, {760, 22}, {0, 0});
    // Centres lie 220 apart and symmetric around 0. Between the large medal and its neighbours
    // that leaves 220 - 75 - 56 = 89 units, and 108 between two small ones.
    const float xs[4] = {-330, -110, 110, 330};
    for (int i = 0; i < 4; ++i) {
        // The second slot is the highlighted one, with a larger medal, its own sprite and dark
        // text. The label's height follows the size: 105 for 150, about 78 for 112.
        const bool current = i == 1;
        const float size = current ? 150 : 112;
        eng::SceneObject& m = rect(w, banner, "Banner" + std::to_string(i), kCentre, {size, size}, {xs[i], 0});
        image(w, m, "Medal", current ? "ui_medal_current" : "ui_medal", kCentre, {size, size});
        eng::ui::Text& t = label(w, m, "Level", "1", kCentre, {size, size * 0.7f}, {0, -2},
                                 style(current ? 64 : 48, current ? kInk : kCream));
        if (current) t.shadowColor = {0, 0, 0, 0};
        ui.bannerLevels[size_t(i)] = &t;
        ui.bannerHolders[size_t(i)] = &m;
        // A child of the medal, so it moves with it and is hidden along with it.
        eng::SceneObject& skull = rect(w, m, "Boss", kTop, {70, 70}, {0, 36});
        image(w, skull, "Skull", "icon_skull", kCentre, {70, 70});
        ui.bannerBossIcons[size_t(i)] = &skull;
    }
}

// A round side button with its icon.
CustomButton& roundButton(const Kit& k, eng::SceneObject& parent, const std::string& name, const std::string& icon,
                          Vec2 anchor, Vec2 position) {
    CustomButton& b = button(k.w, parent, name, "ui_round", anchor, {136, 136}, position, false);
    image(k.w, b.sceneObject(), "Icon", icon, kCentre, {84, 84});
    return b;
}

// The left column moves as one group under a single animator. On the right each offer has an
// animator of its own, so one can come or go without the others.
void buildSides(const Kit& k, eng::SceneObject& canvas) {
    eng::World& w = k.w;
    UIManager& ui = k.ui;
    eng::SceneObject& left = rect(w, canvas, "leftIndicators", kTopLeft, {170, 420}, {20, -440});
    eng::Animator& anim = k.statusAnimator(left, kGroupController);
    ui.leftIndicators = &anim;
    k.pose(left, anim, "leftIndicators");
    ui.btn_settings = &roundButton(k, left, "btn_settings", "icon_settings", kTop, {0, 0}).sceneObject();
    ui.btn_calendar = &roundButton(k, left, "btn_calendar", "icon_calendar", kTop, {0, -160}).sceneObject();

    eng::SceneObject& right = rect(w, canvas, "rightIndicators", kTopRight, {170, 480}, {-20, -440});
    ui.rightIndicators = &right;
    // Builds an offer button, gives it an animator and poses, and stores the animator in the
    // manager's field passed by reference. It returns the object so that the caller can hide it at
    // once. Buttons are 136 high and stand 160 apart, leaving 24 between them.
    auto offer = [&](const char* name, const char* icon, float y, const char* element,
                     eng::Ref<eng::Animator>& field) -> eng::SceneObject& {
        CustomButton& b = roundButton(k, right, name, icon, kTop, {0, y});
        eng::Animator& a = k.statusAnimator(b.sceneObject(), kGroupController);
        field = &a;
        k.pose(b.sceneObject(), a, element);
        return b.sceneObject();
    };
    offer("btn_gatherCoins", "icon_coins_stack", 0, "gatherCoinButton", ui.gatherCoinButton);
    // Both free offers use the same authored poses but separate animators, and both start hidden,
    // unlike the button above.
    offer("btn_freeCoinOffer", "icon_gift", -160, "freeOfferButton", ui.freeCoinOfferButton).setActive(false);
    offer("btn_freeEnergyOffer", "icon_energy", -320, "freeOfferButton", ui.freeEnergyOfferButton).setActive(false);
}

// Builds the hero carousel with its arrows and passes its panel back through heroPanelParent. The
// hero panel is then attached there, so this has to run before buildHeroPanel.
void buildCarousel(const Kit& k, eng::SceneObject& canvas, eng::SceneObject*& heroPanelParent) {
    eng::World& w = k.w;
    UIManager& ui = k.ui;
    eng::SceneObject& panelObject = rect(w, canvas, "panel_vikingSlideshow", kCentre, {1080, 1000}, {0, 40});
    ui.panel_vikingSlideshow = &panelObject;
    auto& menu = panelObject.addComponent<StartMenu>();
    // The group covers the whole panel, including the hero panel added under it later, so carousel
    // and details fade together.
    menu.canvasGroup = &group(panelObject);
    heroPanelParent = &panelObject;

    image(w, panelObject, "Pedestal", "ui_pedestal", kCentre, {560, 170}, {0, -90});
    eng::SceneObject& stage = rect(w, panelObject, "Carousel", kCentre, {1080, 700}, {0, 200});
    menu.vikingContainer = &stage;
    auto& slides = stage.addComponent<VikingSlideshow>();
    slides.appData = k.lib.appData;
    // Both the registry's app data and the data inside it may be absent; the slideshow then gets
    // null instead of the current hero.
    slides.currentVikingData = k.lib.appData && k.lib.appData->data ? k.lib.appData->data->playerData.currentViking : nullptr;
    slides.vikingSlot = k.lib.vikingSlot;
    slides.sessionHero = k.sessionHero;
    // Positions and names are paired by index. The outer markers, at 900 either way, lie beyond
    // the stage's half width of 540, so heroes enter and leave out of view; the neighbours stand
    // 40 lower than the centre.
    const Vec2 markers[VikingSlideshow::kMarkers] = {{-900, -40}, {-345, -40}, {0, 0}, {345, -40}, {900, -40}};
    const char* markerNames[VikingSlideshow::kMarkers] = {"FarLeft", "Left", "Centre", "Right", "FarRight"};
    for (int i = 0; i < VikingSlideshow::kMarkers; ++i)
        slides.positionMarkers[size_t(i)] =
            rect(w, stage, std::string("Marker") + markerNames[i], kCentre, {10, 10}, markers[i])
                .getComponent<eng::ui::RectTransform>();

    eng::SceneObject& arrows = fill(w, panelObject, "btnsChangViking");
    ui.btnsChangViking = &arrows;
    // The arrow handlers outlive this function, so they copy this Ref and their step, and check
    // the Ref before use.
    eng::Ref<VikingSlideshow> carousel(&slides);
    auto arrow = [&](const char* name, const char* icon, Vec2 anchor, Vec2 at, int step) -> eng::ui::CanvasGroup& {
        // The holder carries the canvas group and the button sits inside it, so the slideshow can
        // fade a whole arrow while the button keeps its own behaviour.
        eng::SceneObject& holder = rect(w, arrows, std::string(name) + "Group", anchor, {150, 170}, at);
        CustomButton& b = button(w, holder, name, "ui_round", kCentre, {132, 132}, {0, 0}, false, true);
        image(w, b.sceneObject(), "Icon", icon, kCentre, {80, 80});
        b.onClick.add([carousel, step] {
            if (VikingSlideshow* s = carousel.get()) s->ChangeViking(step);
        });
        return group(holder);
    };
    // The step is the direction passed to ChangeViking: -1 for the left arrow, 1 for the right.
    slides.leftButton = &arrow("btn_prevViking", "icon_arrow_left", kLeft, {20, 160}, -1);
    slides.rightButton = &arrow("btn_nextViking", "icon_arrow_right", kRight, {-20, 160}, 1);
    // Hangs from the right arrow's holder, so it must come after rightButton is set; it then moves
    // and fades with that arrow.
    eng::SceneObject& hint = rect(w, slides.rightButton->sceneObject(), "NewHint", kTop, {150, 70}, {0, 56});
    panel(w, hint, "Back", "ui_tip_small", kCentre, {150, 70});
    label(w, hint, "Text", "NEW!", kCentre, {150, 60}, {0, 4}, style(38, kGoldText));
    hint.setActive(false);
    slides.rightButtonTooltipNew = &hint;
}

// A bottom-bar button: its face, a locked face, the badge and the highlights.
BottomButton& barButton(const Kit& k, eng::SceneObject& parent, const std::string& name, const std::string& icon,
                        const std::string& caption, Vec2 position) {
    eng::World& w = k.w;
    eng::SceneObject& o = rect(w, parent, name, kBottom, {176, 200}, position);
    // Made before the faces so that the glow lies behind them.
    eng::SceneObject& glow = rect(w, o, "Highlight", kCentre, {220, 220}, {0, 16});
    image(w, glow, "Glow", "ui_glow", kCentre, {220, 220});
    auto& img = o.addComponent<eng::ui::Image>();
    img.setColor({1, 1, 1, 0});  // the hit area; the faces draw the button
    auto& b = o.addComponent<CustomButton>();
    b.scaleOnPressed = true;
    group(o);
    auto& bar = o.addComponent<BottomButton>();
    // The two faces fill the same area and each is complete, caption included, so switching the
    // lock is a matter of activating one and hiding the other.
    eng::SceneObject& unlocked = fill(w, o, "Unlocked");
    image(w, unlocked, "Back", "ui_round", kTop, {150, 150}, {0, 0});
    image(w, unlocked, "Icon", icon, kTop, {96, 96}, {0, -27});
    label(w, unlocked, "Caption", caption, kBottom, {200, 50}, {0, 0}, style(34, kCream));
    eng::SceneObject& locked = fill(w, o, "Locked");
    // The same round sprite as the unlocked face, tinted dark, so the locked look needs no art of
    // its own.
    image(w, locked, "Back", "ui_round", kTop, {150, 150}, {0, 0}, {0.55f, 0.55f, 0.6f, 1});
    image(w, locked, "Lock", "icon_lock", kTop, {70, 70}, {0, -22});
    bar.lockedTxt = &label(w, locked, "Level", "", kTop, {150, 46}, {0, -92}, style(34, kCream));
    label(w, locked, "Caption", caption, kBottom, {200, 50}, {0, 0}, style(34, kMuted));
    locked.setActive(false);
    eng::SceneObject& badge = rect(w, o, "Badge", kTopRight, {60, 60}, {-8, -2});
    image(w, badge, "Dot", "ui_badge", kCentre, {60, 60});
    // Both tips are placed at the same spot above the button, so showing the two together would
    // overlap them.
    auto tooltip = [&](const char* tname, const char* text) -> eng::SceneObject& {
        eng::SceneObject& t = rect(w, o, tname, kTop, {200, 70}, {0, 70});
        panel(w, t, "Back", "ui_tip_small", kCentre, {200, 70});
        label(w, t, "Text", text, kCentre, {200, 60}, {0, 4}, style(36, kGoldText));
        return t;
    };
    bar.indicator_upgrade = &badge;
    bar.BlueHighlight = &glow;
    bar.blueTooltip = &tooltip("NewTip", "NEW!");
    bar.BlueTooltipUpgrade = &tooltip("UpgradeTip", "UPGRADE");
    bar.buttonUnlocked = &unlocked;
    bar.buttonLocked = &locked;
    // Reads the tips back through the fields, so it must stay after their assignment. The button
    // then starts plain, with no glow, badge or tip.
    for (eng::SceneObject* s : {&glow, &badge, bar.blueTooltip.get(), bar.BlueTooltipUpgrade.get()}) s->setActive(false);
    return bar;
}

void buildBottomBar(const Kit& k, eng::SceneObject& canvas) {
    eng::World& w = k.w;
    UIManager& ui = k.ui;
    // The bar stands in a room of its own that gives way to the bottom banner.
    eng::SceneObject& room = fill(w, canvas, MenuBanner::kRoomName);
    // The animator and poses go on the band inside the room, so the bar's own movement doesn't
    // interfere with the room's change of size.
    eng::SceneObject& bottom = band(w, room, "bottomIndicators", false, 300);
    eng::Animator& anim = k.statusAnimator(bottom, kGroupController);
    ui.bottomIndicators = &anim;
    k.pose(bottom, anim, "bottomIndicators");
    eng::Ref<UIManager> manager(&ui);

    // Offsets mirror around the play button. That one is 330 wide and reaches 165 from the middle,
    // and the inner buttons begin at 262 - 88 = 174, which leaves 9 units between them.
    BottomButton& shop = barButton(k, bottom, "btn_shop", "icon_shop", "SHOP", {-432, 40});
    BottomButton& missions = barButton(k, bottom, "btn_dailyMissions", "icon_missions", "QUESTS", {-262, 40});
    BottomButton& infinite = barButton(k, bottom, "btn_infiniteMode", "icon_infinite", "ENDLESS", {262, 40});
    BottomButton& more = barButton(k, bottom, "moreGameButton", "icon_more", "MORE", {432, 40});
    ui.btn_shop = &shop;
    ui.btn_dailyMissions = &missions;
    ui.btn_infiniteMode = &infinite;
    ui.moreGameButton = &more;
    eng::Ref<UILibrary> lib(&k.lib);
    // The event and the popup are looked up at the click, not here, so they may be registered
    // after the menu is built. With no registry or no event the tap does nothing.
    shop.sceneObject().getComponent<CustomButton>()->onClick.add([lib] {
        if (UILibrary* l = lib.get(); l && l->RequestPopupEvent_) l->RequestPopupEvent_->Raise(l->popup_shop.get());
    });
    auto& infiniteButton = infinite.sceneObject().addComponent<InfiniteModeButton>();
    eng::Ref<InfiniteModeButton> inf(&infiniteButton);
    infinite.sceneObject().getComponent<CustomButton>()->onClick.add([inf] {
        if (InfiniteModeButton* b = inf.get()) b->OnClick();
    });
    more.sceneObject().getComponent<CustomButton>()->onClick.add([manager] {
        if (UIManager* m = manager.get()) m->OnMoreGameClick();
    });

    // The play button: big, with the run's energy cost under it.
    eng::SceneObject& play = rect(w, bottom, "btn_play", kBottom, {330, 190}, {0, 56});
    // Unlike the bar buttons, the play button draws its background on the object that takes the
    // taps, so no clear hit image is needed.
    auto& hit = play.addComponent<eng::ui::Image>();
    hit.setSprite("ui_play");
    hit.type = eng::ui::Image::Type::Sliced;
    auto& playButton = play.addComponent<CustomButton>();
    playButton.scaleOnPressed = true;
    group(play);
    auto& playBar = play.addComponent<BottomButton>();
    eng::SceneObject& face = fill(w, play, "Unlocked");
    label(w, face, "Caption", "PLAY", kCentre, {320, 110}, {0, 14}, style(80, kInk)).shadowColor = {1, 1, 1, 0.35f};
    // Only the unlocked face is set here; there is no locked face for the play button.
    playBar.buttonUnlocked = &face;
    ui.btn_play = &playBar;
    ui.energyCostStartTextUnder = &label(w, play, "Cost", "-5", kBottom, {120, 56}, {-16, 4}, style(40, kInk));
    ui.energyCostStartTextUnder->shadowColor = {0, 0, 0, 0};
    // Right aligned so that a longer cost grows to the left, away from the icon: the text ends at
    // -16 + 60 = 44 and the icon starts at 70 - 23 = 47.
    ui.energyCostStartTextUnder->alignment = eng::ui::Text::Align::Right;
    image(w, play, "CostIcon", "icon_energy", kBottom, {46, 46}, {70, 8});
    playButton.onClick.add([manager] {
        if (UIManager* m = manager.get()) m->BeforePlayBtnClicked(false);
    });

    // What a run costs, flying off the button when it starts.
    eng::SceneObject& spend = rect(w, bottom, "SpendEnergy", kBottom, {300, 90}, {0, 270});
    // Without app data or a config the cost falls back to 0 and the text reads "-0"; a cost of 5
    // gives "-5", followed by the energy icon. The text is made once here, so a later change to
    // the config doesn't reach it.
    const Config* config = k.lib.appData ? k.lib.appData->config : nullptr;
    const int cost = config ? config->energyConfig.energyCostPerRun : 0;
    label(w, spend, "Text", StringExtension::AddIconSuffix("-" + std::to_string(cost), CurrencyTypes::Energy), kCentre,
          {300, 90}, {0, 0}, style(64, kCream));
    spend.addComponent<RiseAndFade>();
    spend.setActive(false);
    ui.SpendEnergyAnimation = &spend;

    // Tips over the play and the infinite buttons.
    auto tip = [&](const char* name, float x) -> TipPopup& {
        // Both tips share size and height and differ only in x; the endless one is moved 150 to
        // the right, towards its button. The text starts empty and is set through the TipPopup.
        eng::SceneObject& t = rect(w, bottom, name, kBottom, {620, 120}, {x, 300});
        panel(w, t, "Back", "ui_tip", kCentre, {620, 120});
        auto& popup = t.addComponent<TipPopup>();
        popup.tipText = &label(w, t, "Text", "", kCentre, {580, 100}, {0, 8}, style(46, kCream));
        t.addComponent<Tip_noEnergy>();
        // Hidden until the manager needs it, through the pointers stored below.
        t.setActive(false);
        return popup;
    };
    ui.tip_noEnergy = &tip("tip_noEnergy", 0);
    ui.tip_noInfiniteTries = &tip("tip_noInfiniteTries", 150);
}

}  // namespace

// The order of the calls matters. The carousel comes first because it supplies the hero panel's
// parent, and the parts built later lie over the earlier ones, with the shade at the very back.
eng::SceneObject& buildMenu(const Kit& k) {
    eng::World& w = k.w;
    eng::SceneObject& canvas = uib::canvas(w, nullptr, "MenuCanvas", kMenuCanvasOrder);
    // The world shows behind the menu, darkened so the menu reads over it.
    eng::SceneObject& shade = fill(w, canvas, "MenuShade");
    shade.addComponent<eng::ui::Image>().setSprite("ui_shade");
    // The shade fills the canvas, so as a raycast target it would catch taps that miss the
    // buttons.
    shade.getComponent<eng::ui::Image>()->raycastTarget = false;
    eng::SceneObject* heroParent = nullptr;
    buildCarousel(k, canvas, heroParent);
    buildHeroPanel(k, *heroParent);
    buildBanners(k, canvas);
    buildSides(k, canvas);
    // Sets the manager's bottomIndicators, which the shade's pose needs at the end; without it the
    // shade would get no driver and stay as it was built.
    buildBottomBar(k, canvas);
    buildTopBar(k, canvas);
    // The shade follows the bottom bar: there in the menu, gone in a run.
    if (eng::Animator* bottom = k.ui.bottomIndicators.get()) k.pose(shade, *bottom, "menuShade");
    return canvas;
}

}  // namespace rs::layout
