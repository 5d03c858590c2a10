/*
 * Builds the whole stage interface in code: one canvas, one UIManager and six panels, each filled
 * by its own build function. A build function creates its panel through the panel template, adds
 * images, labels and buttons below the root, and stores pointers to them in the panel's fields.
 * Most of the behaviour is left to the panel classes; the few click handlers set here cover going
 * back, choosing a shop card and pausing. The canvas stays inactive until the last panel is
 * complete, and siblings created later lie over earlier ones, so the order of creation matters
 * throughout.
 */
#include "stageworld/ui/stage_ui.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "stageworld/shell/application_manager.h"
#include "stageworld/shell/main_scene_manager.h"
#include "stageworld/shell/stage_content.h"
#include "stageworld/ui/framework/animated_counter.h"
#include "stageworld/ui/framework/ui_manager.h"
#include "stageworld/ui/game_panel.h"
#include "stageworld/ui/health_displays.h"
#include "stageworld/ui/menu_panels.h"
#include "stageworld/ui/progress_gauge.h"
#include "stageworld/ui/ui_build.h"

namespace sw {

namespace {

using eng::SceneObject;
using eng::Vec2;
using eng::ui::Text;
using namespace sw::ui;

const eng::Color kText{0.96f, 0.93f, 0.86f, 1};
const eng::Color kGold{0.99f, 0.83f, 0.42f, 1};

// Creates a closed panel and registers it. The root is switched off before the component is added,
// so the panel is not enabled while the caller still has fields to fill, and it stays closed when
// buildStageUi activates the canvas. The same name goes to the object, as Panel_main for example,
// and to panelName, the plain form that matches what OpenPanel is given.
template <class P>
P& panel(SceneObject& canvas, UIManager& manager, const char* name) {
    SceneObject& root = stretched(canvas, std::string("Panel_") + name);
    root.setActive(false);
    P& p = root.addComponent<P>();
    p.panelName = name;
    manager.add(p);
    return p;
}

// An icon and a number: the balances of the menus.
Text& balance(SceneObject& parent, const char* name, const char* icon, Vec2 at, Vec2 anchor = kTopLeft) {
    // The caller gets the number's label back, not the box, so that it can store it in the panel.
    // The position is relative to the anchor: the diamonds use the top right corner with x -190,
    // mirroring the coins at 190 from the left.
    SceneObject& box = image(parent, name, "sw_ui_panel_dark", {anchor, {300, 96}, at}).sceneObject();
    image(box, "Icon", icon, {{0, 0.5f}, {64, 64}, {50, 0}});
    return label(box, "Value", "0", 52, {{1, 0.5f}, {200, 80}, {-120, 0}}, kText, Text::Align::Right);
}

eng::ui::Button& backButton(SceneObject& parent, UIManager& manager) {
    eng::ui::Button& b = button(parent, "Back", "sw_ui_button_blue", "Back", 50, {kBottom, {300, 120}, {0, 110}});
    // The click handler keeps a Ref and tests it, so a click after the manager is gone does
    // nothing.
    eng::Ref<UIManager> m(&manager);
    b.onClick += [m] {
        if (m) m->Back();
    };
    return b;
}

// Must be called before the rest of a panel is built, because what is created first lies at the
// back. The mountains are 480 high and centred 240 above the bottom, half their height, so they
// stand on the screen's lower edge.
void backdrop(SceneObject& root) {
    image(root, "Sky", "sw_ui_sky", {kCentre, {1080, 1920}, {0, 0}}).type = eng::ui::Image::Type::Simple;
    image(root, "Mountains", "sw_ui_mountains", {kBottom, {1080, 480}, {0, 240}});
}

// --------------------------------------------------------------- main

void buildMain(SceneObject& canvas, UIManager& m) {
    // No click handlers are attached in this function. The buttons and labels are handed to
    // MainPanel through its fields, so a new button here also needs a field and handling in that
    // class.
    MainPanel& p = panel<MainPanel>(canvas, m, "main");
    SceneObject& root = p.sceneObject();
    backdrop(root);
    label(root, "Title", "RUNESTORM", 130, {kTop, {1000, 160}, {0, -300}}, kGold);
    label(root, "Subtitle", "The Stage Climb", 62, {kTop, {1000, 90}, {0, -420}}, kText);
    p.m_coinsText = &balance(root, "Coins", "sw_coin_big", {190, -90});
    p.m_diamondsText = &balance(root, "Diamonds", "sw_diamond", {-190, -90}, kTopRight);
    p.m_bestScoreText = &label(root, "Best", "Best 0", 54, {kCentre, {900, 80}, {0, 260}}, kText);
    image(root, "Hand", "sw_ui_hand", {kCentre, {180, 220}, {0, 0}});
    label(root, "Hint", "Drag anywhere to start", 58, {kCentre, {1000, 90}, {0, -190}}, kText);
    p.m_startButton = &button(root, "Play", "sw_ui_button_gold", "PLAY", 70, {kBottom, {520, 170}, {0, 560}});
    p.m_characterButton = &button(root, "Characters", "sw_ui_button_green", "Heroes", 50, {kBottom, {300, 140}, {-340, 300}});
    p.m_upgradesButton = &button(root, "Upgrades", "sw_ui_button_blue", "Upgrades", 50, {kBottom, {300, 140}, {0, 300}});
    p.m_shopButton = &button(root, "Shop", "sw_ui_button_red", "Shop", 50, {kBottom, {300, 140}, {340, 300}});
    p.m_shopRedDot = &image(p.m_characterButton->sceneObject(), "RedDot", "sw_ui_dot", {kTopRight, {56, 56}, {-10, -10}}).sceneObject();
}

// ---------------------------------------------------------- character

UpgradeCharacterCard& upgradeCard(SceneObject& parent, const char* name, const char* title, Vec2 at,
                                  eng::Ref<eng::ui::Button>& buy) {
    // Builds one upgrade box and returns its card, while the buy button goes out through the
    // reference parameter, into a field of the panel that the caller chose. The fill is 232 wide
    // on a 240 wide back, which leaves a rim of 4 units at each side.
    SceneObject& box = image(parent, name, "sw_ui_panel", {kCentre, {300, 360}, at}).sceneObject();
    UpgradeCharacterCard& c = box.addComponent<UpgradeCharacterCard>();
    label(box, "Title", title, 46, {kTop, {280, 70}, {0, -50}}, kGold);
    image(box, "BarBack", "sw_ui_bar_bg", {kCentre, {240, 36}, {0, 50}});
    eng::ui::Image& fill = image(box, "BarFill", "sw_ui_bar_fill", {kCentre, {232, 26}, {0, 50}}, {0.35f, 0.85f, 0.6f, 1});
    fill.type = eng::ui::Image::Type::Filled;
    fill.fillMethod = eng::ui::FillMethod::Horizontal;
    fill.fillOrigin = eng::ui::FillOrigin::Left;
    c.m_levelFill = &fill;
    c.m_levelText = &label(box, "Level", "1/15", 42, {kCentre, {260, 60}, {0, -8}}, kText);
    // The object name is built from the card's name, giving BuyPower, BuyLife and BuySideArrows.
    // shownButtons reports buttons by object name, so the three must stay distinct, and renaming
    // one changes what scripts have to tap.
    eng::ui::Button& b = button(box, std::string("Buy") + name, "sw_ui_button_green", "", 40, {kBottom, {250, 110}, {0, 70}});
    buy = &b;
    // The coin and the diamond share one spot beside the price, so showing both at once would draw
    // one over the other.
    c.m_coinImage = &image(b.sceneObject(), "Coin", "sw_coin", {{0, 0.5f}, {56, 56}, {48, 0}});
    c.m_diamondImage = &image(b.sceneObject(), "Diamond", "sw_diamond", {{0, 0.5f}, {52, 60}, {48, 0}});
    c.m_priceText = &label(b.sceneObject(), "Price", "10", 44, {{1, 0.5f}, {150, 80}, {-90, 0}}, kText, Text::Align::Right);
    return c;
}

void buildCharacter(SceneObject& canvas, UIManager& m, StageContent&) {
    CharacterPanel& p = panel<CharacterPanel>(canvas, m, "character");
    SceneObject& root = p.sceneObject();
    backdrop(root);
    label(root, "Title", "Heroes", 100, {kTop, {900, 140}, {0, -230}}, kGold);
    p.m_coinsText = &balance(root, "Coins", "sw_coin_big", {190, -90});
    p.m_diamondText = &balance(root, "Diamonds", "sw_diamond", {-190, -90}, kTopRight);
    p.characterNames = {"Sigrun the Archer", "Astrid the Shieldmaiden", "Ulf the Rune Mage"};
    // An empty holder for the hero cards; nothing is put into it here.
    p.m_characterCardParent = &element(root, "Cards", {kCentre, {1080, 700}, {0, 330}});
    p.m_previousButton = &button(root, "Previous", "sw_ui_arrow_left", "", 1, {kCentre, {120, 150}, {-440, 330}});
    p.m_nextButton = &button(root, "Next", "sw_ui_arrow_right", "", 1, {kCentre, {120, 150}, {440, 330}});
    p.m_nameText = &label(root, "Name", "", 62, {kCentre, {1000, 90}, {0, -20}}, kText);
    // This group and the upgrades group below cover almost the same area: they are 400 and 420
    // high with centres ten units apart. Only one of them can be visible at a time without
    // overlap, which is why each is a separate object that the panel can switch as a whole.
    SceneObject& unlock = element(root, "Unlock", {kCentre, {1080, 400}, {0, -320}});
    p.m_characterUnlockSubPanel = &unlock;
    eng::ui::Button& buyHero = button(unlock, "BuyHero", "sw_ui_button_gold", "", 50, {kCentre, {480, 150}, {0, 0}});
    image(buyHero.sceneObject(), "Coin", "sw_coin_big", {{0, 0.5f}, {70, 70}, {70, 0}});
    p.m_priceText = &label(buyHero.sceneObject(), "Price", "1,000", 56, {{1, 0.5f}, {300, 100}, {-170, 0}}, kText, Text::Align::Right);
    p.m_buyCharacterButton = &buyHero;
    SceneObject& upgrades = element(root, "Upgrades", {kCentre, {1080, 420}, {0, -330}});
    p.m_characterUpgradesSubPanel = &upgrades;
    p.m_powerUpgradeCard = &upgradeCard(upgrades, "Power", "Power", {-340, 0}, p.m_buyPowerButton);
    p.m_lifeUpgradeCard = &upgradeCard(upgrades, "Life", "Life", {0, 0}, p.m_buyLifeButton);
    p.m_sideArrowsUpgradeCard = &upgradeCard(upgrades, "SideArrows", "Side arrows", {340, 0}, p.m_buySideArrowsButton);
    // Under the upgrade cards, so it goes with them on a locked hero's page.
    SceneObject& hint = image(upgrades, "UpgradeHint", "sw_ui_hand", {kCentre, {120, 150}, {-280, -235}}).sceneObject();
    p.m_upgradeTuto = &hint;
    backButton(root, m);
}

// ---------------------------------------------------------- upgrades

void buildUpgrades(SceneObject& canvas, UIManager& m) {
    CardsPanel& p = panel<CardsPanel>(canvas, m, "upgrades");
    SceneObject& root = p.sceneObject();
    backdrop(root);
    label(root, "Title", "Upgrades", 100, {kTop, {900, 140}, {0, -230}}, kGold);
    p.m_coinsText = &balance(root, "Coins", "sw_coin_big", {190, -90});
    // One row of the table per power-up: its type, the text that serves as both object name and
    // visible title, the icon, and the object name of its buy button. The order of the table is
    // the order of the rows on screen and of the entries in m_cards.
    struct Kind { PowerUpType type; const char* name; const char* icon; const char* button; };
    const Kind kinds[] = {{PowerUpType::PowerDrink, "Power drink", "sw_pu_drink", "BuyPowerDrink"},
                          {PowerUpType::Magnet, "Magnet", "sw_pu_magnet", "BuyMagnet"},
                          {PowerUpType::Invincibility, "Shield", "sw_pu_shield", "BuyShield"},
                          {PowerUpType::LifePotion, "Life potion", "sw_pu_potion", "BuyLifePotion"}};
    float y = 480;
    for (const Kind& k : kinds) {
        SceneObject& row = image(root, k.name, "sw_ui_panel", {kCentre, {960, 230}, {0, y}}).sceneObject();
        UpgradeCard& card = row.addComponent<UpgradeCard>();
        card.m_type = k.type;
        image(row, "Icon", k.icon, {{0, 0.5f}, {150, 150}, {110, 0}});
        card.m_nameText = &label(row, "Name", k.name, 52, {{0, 0.5f}, {420, 70}, {420, 40}}, kGold, Text::Align::Left);
        card.m_levelText = &label(row, "Level", "Level 0", 42, {{0, 0.5f}, {420, 60}, {420, -30}}, kText, Text::Align::Left);
        card.m_effectText = &label(row, "Effect", "", 46, {{0, 0.5f}, {200, 60}, {560, -30}}, kText, Text::Align::Right);
        card.m_upgradeButton = &button(row, k.button, "sw_ui_button_green", "100", 44, {{1, 0.5f}, {230, 120}, {-150, 0}});
        p.m_cards.emplace_back(&card);
        // Rows are 230 high and step down by 270, leaving gaps of 40. The four centres fall at
        // 480, 210, -60 and -330, so a fifth row would be centred at -600, closer to the Back
        // button at the bottom.
        y -= 270;
    }
    backButton(root, m);
}

// --------------------------------------------------------------- shop

void buildShop(SceneObject& canvas, UIManager& m, StageContent& content) {
    // The shop uses the same panel class as the upgrades page, and the two differ by name and by
    // the cards put into them.
    CardsPanel& p = panel<CardsPanel>(canvas, m, "shop");
    SceneObject& root = p.sceneObject();
    backdrop(root);
    label(root, "Title", "Shop", 100, {kTop, {900, 140}, {0, -230}}, kGold);
    p.m_coinsText = &balance(root, "Coins", "sw_coin_big", {190, -90});
    const auto& figures = content.assets.shopSkinsPrefab;
    // One card per figure, read once while building, so figures added to the list later get no
    // card. The index is also the skin id given to Configure, which means that reordering the list
    // changes which skin each picture stands for. An empty list leaves the page with only its
    // title, balance and Back button.
    for (size_t i = 0; i < figures.size(); ++i) {
        // Cards fill rows of three. Index 4 has remainder 1 and quotient 1, so it goes to x 0 and
        // y -160; the division must stay an integer one for the rows to line up.
        const float x = -330 + 330 * float(i % 3);
        const float y = 300 - 460 * float(i / 3);
        eng::ui::Image& bg = image(root, "Card" + std::to_string(i), "sw_ui_card", {kCentre, {300, 420}, {x, y}});
        ShopCard& card = bg.sceneObject().addComponent<ShopCard>();
        card.m_background = &bg;
        card.m_backgroundOutline = &image(bg.sceneObject(), "Outline", "sw_ui_frame", {kCentre, {300, 420}, {0, 0}});
        card.m_unlockedBackgroundColor = {1, 1, 1, 1};
        card.m_backgroundOutlineColor = {1, 1, 1, 0.35f};
        card.m_selectedBackgroundOutlineColor = kGold;
        eng::ui::Image& fig = image(bg.sceneObject(), "Figure", figures[i], {kCentre, {200, 240}, {0, 30}});
        fig.preserveAspect = true;
        card.m_skinImage = &fig.sceneObject();
        card.m_lock = &image(bg.sceneObject(), "Lock", "sw_ui_lock", {kBottom, {80, 90}, {0, 70}}).sceneObject();
        card.m_selectTickMark = &image(bg.sceneObject(), "Tick", "sw_ui_tick", {kBottom, {90, 78}, {0, 70}}).sceneObject();
        // The card's background doubles as the touch area of the button added to the same object,
        // so it has to accept raycasts.
        bg.raycastTarget = true;
        card.m_selectButton = &bg.sceneObject().addComponent<eng::ui::Button>();
        card.Configure(int(i));
        eng::Ref<UIManager> mgr(&m);
        // The handler holds its own panel because two panels of type CardsPanel exist; asking the
        // manager by type, as is done below for CharacterPanel, could not tell the shop from the
        // upgrades page.
        eng::Ref<CardsPanel> shop(&p);
        card.onSelect += [mgr, shop](int id) {
            ApplicationManager* a = ApplicationManager::instance();
            if (!a || !mgr) return;
            // An owned skin is selected, saved and announced before the shop refreshes. onEnable
            // is called by hand because the shop is already open, so no change of its active state
            // would trigger it.
            if (a->datas().IsSkinUnlocked(id)) {
                a->datas().setSelectedSkinId(id);
                a->SaveGameDatas();
                CharacterPanel::onCharacterChanged()(id);
                if (shop) shop->onEnable();
            } else {
                // A locked hero is bought on its card in the carousel.
                a->datas().setSelectedSkinId(a->datas().selectedSkinId());
                mgr->OpenPanel("character");
                // The carousel is stepped forward only while it shows a lower id than the tapped
                // card and is not already sliding. When it stands at that id or beyond, it stays
                // where it is.
                if (CharacterPanel* c = mgr->get<CharacterPanel>()) {
                    while (c->currentCharacterID() < id && !c->sliding()) c->Next();
                }
            }
        };
        p.m_cards.emplace_back(&card);
    }
    backButton(root, m);
}

// --------------------------------------------------------------- game

void buildGame(SceneObject& canvas, UIManager& m) {
    GamePanel& p = panel<GamePanel>(canvas, m, "game");
    SceneObject& root = p.sceneObject();
    // The same 5 seconds appear as the first text of the countdown label in the end popup, so the
    // two should be changed together.
    p.m_reviveTime = 5;
    // The tint over the field, under every other part of the panel.
    eng::ui::Image& tint = image(root, "FeedbackScreen", "", {kCentre, {1080, 1920}, {0, 0}}, eng::Color::clear());
    // The tint covers the full 1080 by 1920 panel and must let touches through, or it would catch
    // those meant for the field.
    tint.raycastTarget = false;
    UIFeedbackScreen& feedback = tint.sceneObject().addComponent<UIFeedbackScreen>();
    feedback.m_sprite = &tint;
    feedback.m_hitColor = {0.9f, 0.1f, 0.2f, 1};
    feedback.m_lowHelathColor = {0.8f, 0.1f, 0.1f, 0.25f};
    feedback.m_recoverColor = {0.2f, 0.9f, 0.5f, 0.3f};
    // The gauge across the top.
    SceneObject& gaugeBox = element(root, "Gauge", {kTop, {900, 60}, {0, -70}});
    UIGameProgressGauge& gauge = gaugeBox.addComponent<UIGameProgressGauge>();
    image(gaugeBox, "Back", "sw_ui_bar_bg", {kCentre, {900, 52}, {0, 0}});
    // Makes one horizontal bar that fills from the left and returns its gauge component. The order
    // of the three calls below matters: the boss bar is created after the eraser and covers it, so
    // only the part of the eraser beyond the current life shows, as the piece just lost.
    auto bar = [&](const char* name, eng::Color c) {
        eng::ui::Image& i = image(gaugeBox, name, "sw_ui_bar_fill", {kCentre, {884, 38}, {0, 0}}, c);
        i.type = eng::ui::Image::Type::Filled;
        i.fillMethod = eng::ui::FillMethod::Horizontal;
        i.fillOrigin = eng::ui::FillOrigin::Left;
        i.raycastTarget = false;
        UIGameProgressGaugeRect& r = i.sceneObject().addComponent<UIGameProgressGaugeRect>();
        r.m_image = &i;
        return &r;
    };
    gauge.m_stageProgression = bar("Stage", {0.99f, 0.83f, 0.42f, 1});
    gauge.m_bossHealthEraser = bar("BossEraser", {1, 1, 1, 0.8f});
    gauge.m_bossHealth = bar("Boss", {0.88f, 0.26f, 0.36f, 1});
    // Markers are placed as a share of this object's width, so it has to match the 884 of the
    // bars; x 442 is half of that and aligns the left edges. A phase at 30 percent then sits 265.2
    // units from the left end.
    gauge.m_markerParent = &element(gaugeBox, "Markers", {{0, 0.5f}, {884, 40}, {442, 0}});
    p.m_scoreText = &label(root, "Score", "0", 70, {kTop, {600, 90}, {0, -160}}, kText);
    SceneObject& coins = element(root, "Coins", {kTopRight, {300, 80}, {-170, -160}});
    image(coins, "Icon", "sw_coin", {{0, 0.5f}, {56, 56}, {40, 0}});
    p.m_coinsText = &label(coins, "Value", "0", 56, {{1, 0.5f}, {220, 80}, {-110, 0}}, kText, Text::Align::Right);
    // Health: a heart and a bar.
    SceneObject& health = element(root, "Health", {kTopLeft, {330, 80}, {190, -160}});
    image(health, "Heart", "sw_ui_heart", {{0, 0.5f}, {64, 60}, {36, 0}});
    image(health, "Back", "sw_ui_bar_bg", {{0, 0.5f}, {240, 40}, {200, 0}});
    eng::ui::Image& hfill = image(health, "Fill", "sw_ui_bar_fill", {{0, 0.5f}, {228, 28}, {200, 0}});
    hfill.type = eng::ui::Image::Type::Filled;
    hfill.fillMethod = eng::ui::FillMethod::Horizontal;
    hfill.fillOrigin = eng::ui::FillOrigin::Left;
    UIPlayerHealth& ph = health.addComponent<UIPlayerHealth>();
    ph.m_fillImage = &hfill;
    ph.m_states = {{{0.36f, 0.86f, 0.52f, 1}, 100}, {{0.99f, 0.76f, 0.3f, 1}, 60}, {{0.92f, 0.26f, 0.3f, 1}, 30}};
    // The stage widget.
    SceneObject& widget = element(root, "StageWidget", {kCentre, {900, 240}, {0, 380}});
    // The widget is active but fully transparent at the start, and since its group does not block
    // raycasts, it cannot take touches even when it is faded in.
    eng::ui::CanvasGroup& group = widget.addComponent<eng::ui::CanvasGroup>();
    group.blocksRaycasts = false;
    group.setAlpha(0);
    p.m_stageWidget = &group;
    p.m_stageWidgetLevelText = &label(widget, "Level", "- Stage 1 -", 90, {kCentre, {900, 120}, {0, 40}}, kGold);
    p.m_stageWidgetBiomeText = &label(widget, "Biome", "", 60, {kCentre, {900, 90}, {0, -60}}, kText);
    eng::ui::Text& alert = label(root, "BossAlert", "", 64, {kCentre, {1060, 100}, {0, 560}}, {1, 0.45f, 0.45f, 1});
    alert.sceneObject().setActive(false);
    p.m_bossAlert = &alert;
    // The hint while the finger rests.
    SceneObject& tuto = element(root, "Tuto", {kBottom, {1000, 300}, {0, 420}});
    // The hint lies in the area where the finger rests, so neither its picture nor its text may
    // catch the touch.
    image(tuto, "Hand", "sw_ui_hand", {kCentre, {150, 180}, {0, 40}}).raycastTarget = false;
    label(tuto, "Text", "Keep your finger down to fight", 54, {kCentre, {1000, 80}, {0, -100}}, kText).raycastTarget = false;
    tuto.setActive(false);
    p.m_tuto = &tuto;
    // Weapon levels.
    SceneObject& pips = element(root, "WeaponLevel", {{0, 0}, {320, 64}, {200, 90}});
    UIGameWeaponLevel& levels = pips.addComponent<UIGameWeaponLevel>();
    // The order is the reverse of the weapon numbers: OnUpgrade takes entry 0 for weapon 1 and
    // entry 1 for weapon 0.
    levels.upgradesColor = {{0.31f, 0.88f, 0.69f, 1}, {0.32f, 0.84f, 0.95f, 1}};
    // Five pips of 52 units with gaps of 10: the centres run from 32 to 280 inside a box 320 wide.
    // Their number is also the highest level OnUpgrade accepts. They begin hidden, and pip 0
    // stands for level 1.
    for (int i = 0; i < 5; ++i) {
        eng::ui::Image& pip = image(pips, "Pip" + std::to_string(i), "sw_ui_pip", {{0, 0.5f}, {52, 52}, {32 + 62 * float(i), 0}});
        pip.raycastTarget = false;
        pip.sceneObject().setActive(false);
        levels.icons.emplace_back(&pip);
    }
    p.m_weaponsLevel = &levels;
    // The pause button.
    eng::ui::Button& pause = button(root, "Pause", "sw_ui_pause", "", 1, {kTopLeft, {110, 110}, {80, -300}});
    // The scene manager is looked up at the moment of the click, so the button can be built before
    // one exists and does nothing when there is none.
    pause.onClick += [] {
        if (MainSceneManager* s = MainSceneManager::current.get()) s->Pause();
    };
    // The end-of-run popup.
    SceneObject& popup = stretched(root, "EndPopup");
    // The dimmer fills the panel and accepts raycasts, so touches beside the box do not reach the
    // pause button or anything else beneath it. The box comes after it and therefore stays
    // pressable.
    image(popup, "Dim", "", {kCentre, {1080, 1920}, {0, 0}}, {0, 0, 0, 0.55f}).raycastTarget = true;
    SceneObject& box = image(popup, "Box", "sw_ui_panel", {kCentre, {880, 1020}, {0, 60}}).sceneObject();
    p.m_engameMessageText = &label(box, "Message", "Continue ?", 80, {kTop, {800, 120}, {0, -100}}, kGold);
    SceneObject& earned = element(box, "Earned", {kTop, {600, 110}, {0, -230}});
    image(earned, "Coin", "sw_coin_big", {{0, 0.5f}, {80, 80}, {60, 0}});
    Text& earnedText = label(earned, "Value", "0", 76, {{1, 0.5f}, {420, 100}, {-230, 0}}, kText, Text::Align::Right);
    AnimatedCounter& counter = earned.addComponent<AnimatedCounter>();
    counter.m_text = &earnedText;
    p.m_earnedCoinsText = &counter;
    SceneObject& countdown = element(box, "Countdown", {kCentre, {300, 300}, {0, 40}});
    // Ring and seconds share this parent so that they can be hidden in one step.
    p.m_ToHideForEndGame = &countdown;
    image(countdown, "RingBack", "sw_ui_ring", {kCentre, {280, 280}, {0, 0}}, {1, 1, 1, 0.15f});
    eng::ui::Image& ring = image(countdown, "Ring", "sw_ui_ring", {kCentre, {280, 280}, {0, 0}}, {0.99f, 0.83f, 0.42f, 1});
    // The ring is drawn as a pie that starts at the top, over a faint full copy that keeps the
    // whole circle visible as it empties.
    ring.type = eng::ui::Image::Type::Filled;
    ring.fillMethod = eng::ui::FillMethod::Radial360;
    ring.fillOrigin = eng::ui::FillOrigin::Top;
    p.m_reviveArrowFill = &ring;
    p.m_reviveRemainingTime = &label(countdown, "Time", "5", 110, {kCentre, {200, 160}, {0, 0}}, kText);
    eng::ui::Button& gem = button(box, "ReviveGem", "sw_ui_button_green", "Revive", 56, {kBottom, {560, 150}, {0, 300}});
    image(gem.sceneObject(), "Diamond", "sw_diamond", {{1, 0.5f}, {60, 68}, {-70, 0}});
    p.m_reviveWithGemButton = &gem;
    // At the summary, in the revive button's place, shown but never pressable:
    // the video that would pay for it is not part of this world.
    eng::ui::Button& twice = button(box, "DoubleCoins", "sw_ui_button_gold", "Double", 56, {kBottom, {560, 150}, {0, 300}});
    image(twice.sceneObject(), "Coin", "sw_coin_big", {{1, 0.5f}, {64, 64}, {-70, 0}});
    twice.interactable = false;
    twice.sceneObject().setActive(false);
    p.m_doubleCoinsVideoButton = &twice;
    // Centred on the same point as the countdown, so the two would overlap if both were shown;
    // this one starts hidden.
    Text& score = label(box, "Score", "", 70, {kCentre, {700, 100}, {0, 40}}, kText);
    score.sceneObject().setActive(false);
    p.m_endScoreText = &score;
    p.m_quitButton = &button(box, "Quit", "sw_ui_button_blue", "No thanks", 50, {kBottom, {420, 120}, {0, 120}});
    // The popup is closed only after its contents are built, and its own flag keeps it closed when
    // the game panel opens.
    popup.setActive(false);
    p.m_endgamePopup = &popup;
}

// --------------------------------------------------------------- pause

void buildPause(SceneObject& canvas, UIManager& m) {
    PausePopup& p = panel<PausePopup>(canvas, m, "pause");
    SceneObject& root = p.sceneObject();
    // Takes the touches outside the box so that the game's controls under the popup cannot be
    // pressed.
    image(root, "Dim", "", {kCentre, {1080, 1920}, {0, 0}}, {0, 0, 0, 0.6f}).raycastTarget = true;
    SceneObject& box = image(root, "Box", "sw_ui_panel", {kCentre, {860, 660}, {0, 0}}).sceneObject();
    label(box, "Title", "Paused", 96, {kTop, {760, 130}, {0, -110}}, kGold);
    label(box, "Sensitivity", "Touch sensitivity", 50, {kTop, {760, 80}, {0, -240}}, kText);
    SceneObject& sliderBox = image(box, "Slider", "sw_ui_bar_bg", {kCentre, {640, 44}, {0, 40}}).sceneObject();
    eng::ui::Image& sfill = image(sliderBox, "Fill", "sw_ui_bar_fill", {kCentre, {626, 30}, {0, 0}}, {0.99f, 0.83f, 0.42f, 1});
    sfill.type = eng::ui::Image::Type::Filled;
    sfill.fillMethod = eng::ui::FillMethod::Horizontal;
    sfill.fillOrigin = eng::ui::FillOrigin::Left;
    // The fill lies over the slider's box. It lets touches through so that they land on the box,
    // the object that carries the Slider.
    sfill.raycastTarget = false;
    sliderBox.getComponent<eng::ui::Image>()->raycastTarget = true;
    eng::ui::Slider& slider = sliderBox.addComponent<eng::ui::Slider>();
    slider.setRange(0.5f, 5);
    slider.fill = &sfill;
    p.m_sensitivitySlider = &slider;
    p.m_sensitivityText = &label(box, "SensitivityValue", "2.2", 50, {kCentre, {300, 70}, {0, -40}}, kGold);
    // Resume takes the cancel role and Leave run the confirm role: the question being answered is
    // whether to leave.
    p.m_cancelButton = &button(box, "Resume", "sw_ui_button_green", "Resume", 54, {kBottom, {340, 130}, {-190, 120}});
    p.m_confirmButton = &button(box, "Leave", "sw_ui_button_red", "Leave run", 50, {kBottom, {340, 130}, {190, 120}});
}

}  // namespace

// The returned manager is a component of the StageUI object and lives as long as that object does;
// the caller does not own it.
UIManager& buildStageUi(eng::World& world, StageContent& content) {
    SceneObject& canvasObject = world.create("StageUI");
    // Being inactive during the build keeps components from being enabled with references still
    // unset. The gauge, for one, needs its bars assigned before onStart empties them.
    canvasObject.setActive(false);
    eng::ui::Canvas& canvas = canvasObject.addComponent<eng::ui::Canvas>();
    canvas.sortOrder = 10;
    canvasObject.addComponent<eng::ui::RectTransform>().stretch();
    UIManager& manager = canvasObject.addComponent<UIManager>();
    buildGame(canvasObject, manager);
    buildMain(canvasObject, manager);
    buildCharacter(canvasObject, manager, content);
    buildUpgrades(canvasObject, manager);
    buildShop(canvasObject, manager, content);
    // Built last so that the pause popup lies over the game panel, which is built first.
    buildPause(canvasObject, manager);
    canvasObject.setActive(true);
    return manager;
}

}  // namespace sw
