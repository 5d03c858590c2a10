// The daily popups and their way in from the menu: the quests button, the
// calendar button (and the calendar opening by itself when a gift waits),
// the gather button of the idle pot, the "+" beside coins and energy for the
// gem trades. The wheel opens from the reward screen.
#include <functional>

#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "progression/bottom_button.h"
#include "progression/game_data.h"
#include "ui/custom_button.h"
#include "ui/dailies/calendar_auto_open.h"
#include "ui/dailies/calendar_popup.h"
#include "ui/dailies/earnings_popup.h"
#include "ui/dailies/missions_popup.h"
#include "ui/dailies/trade_popup.h"
#include "ui/dailies/wheel_popup.h"
#include "ui/layout/popup_kit.h"
#include "ui/ui_library.h"
#include "ui/ui_manager.h"

namespace rs::layout {
namespace {

using namespace uib;
using eng::Vec2;

// A full turn in radians, used to place the slices of the wheel.
constexpr float kTau = 6.2831853f;

// Searches depth first, starting with root itself, and returns the first object whose whole name
// matches, or null. When names repeat, the order of the children decides which one is found.
eng::SceneObject* findNamed(eng::SceneObject& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (eng::Transform* c : root.transform().children())
        if (eng::SceneObject* f = findNamed(c->sceneObject(), name)) return f;
    return nullptr;
}

// Handlers run long after the builder has returned, so they capture their Refs by value and look
// up UIManager at the click; a captured reference to a builder's local would dangle.
void onClick(CustomButton& b, std::function<void()> f) { b.onClick.add(std::move(f)); }

template <class P>
void opens(CustomButton& b, const eng::Ref<P>& popup) {
    // The Ref is copied into the handler, which is why wireMenu can pass a temporary.
    onClick(b, [popup] {
        if (UIManager* ui = UIManager::instance.get()) ui->ShowPopup(popup.get());
    });
}

// kind follows the CurrencyTypes numbers: 0 coin, 1 energy, 2 gem. Inside this function the sprite
// lookup needs its dailies:: prefix, since the bare name means the function itself.
eng::SceneObject& currencyIcon(eng::World& w, eng::SceneObject& parent, int kind, Vec2 anchor, Vec2 size, Vec2 at) {
    return image(w, parent, "Icon", dailies::currencyIcon(kind), anchor, size, at).sceneObject();
}

// A plain collect button and a video one, their texts on the popup.
void collectButtons(const Kit& k, PopupScript& popup, eng::SceneObject& box, eng::Ref<CustomButton>& plain,
                    eng::Ref<CustomButton>& video, const char* plainName, const char* videoName, float y) {
    // Both buttons are 380 wide and their positions are 400 apart, which leaves a gap of 20
    // between them.
    eng::World& w = k.w;
    CustomButton& v = button(w, box, videoName, "ui_green", kBottom, {380, 150}, {-200, y});
    image(w, v.sceneObject(), "Video", "icon_video", kLeft, {72, 72}, {24, 0});
    popup.text_collectAD = &label(w, v.sceneObject(), "Amount", "", kCentre, {260, 110}, {40, 4}, style(50, kCream));
    // The canvas group is what setButton of the calendar popup looks for to dim a button together
    // with its icon and amount; without it the button would stay at full strength when dead.
    group(v.sceneObject());
    CustomButton& p = button(w, box, plainName, "ui_blue", kBottom, {380, 150}, {200, y});
    popup.text_collect = &label(w, p.sceneObject(), "Amount", "", kCentre, {340, 110}, {0, 4}, style(50, kCream));
    group(p.sceneObject());
    // plain and video refer to the popup's own members, so callers can attach click handlers only
    // after this function has returned.
    plain = &p;
    video = &v;
}

void title(const Kit& k, eng::SceneObject& box, const std::string& text) {
    label(k.w, box, "Title", text, kTop, {860, 110}, {0, -50}, style(72, kGoldText));
}

// Builds one row for each of the kRows missions. A row carries its own PanelDailyMission, which
// gets references to the widgets of that row, and popup.panels keeps the panels in the order from
// top to bottom.
DailyMissionsPopup& buildMissions(const Kit& k, eng::SceneObject& canvas) {
    eng::World& w = k.w;
    eng::SceneObject* box = nullptr;
    // popupFrame fills in box, the object that holds the contents, so it has to run before
    // anything is placed in *box.
    auto& popup = popupFrame<DailyMissionsPopup>(k, canvas, "popup_dailyMissions", {960, 1400}, box);
    title(k, *box, "DAILY QUESTS");
    for (int i = 0; i < DailyMissionsPopup::kRows; ++i) {
        // Rows are 300 high and 330 apart, which leaves 30 between them: row 0 sits at -190 and
        // row 1 at -520. Object names count from 1, the panels array from 0.
        eng::SceneObject& row = rect(w, *box, "Mission" + std::to_string(i + 1), kTop, {860, 300}, {0, -190.0f - 330 * i});
        panel(w, row, "Back", "ui_pill", kCentre, {860, 300});
        auto& p = row.addComponent<PanelDailyMission>();
        p.goalText = &label(w, row, "Goal", "", kTopLeft, {560, 80}, {36, -24}, style(44, kCream, eng::ui::Text::Align::Left));
        // fill is a reference member of the returned bar, so the address taken here stays good
        // after the temporary is gone. The count label below has the same place and size and lies
        // over the bar.
        p.barFill = &fillBar(w, row, "Progress", kLeft, {460, 56}, {36, -30}, 10).fill;
        p.progressText = &label(w, row, "Count", "", kLeft, {460, 56}, {36, -30}, style(36, kCream));
        eng::SceneObject& reward = rect(w, row, "Reward", kTopRight, {220, 90}, {-30, -20});
        // The three currency icons share one spot, and the panel gets all of them, so it can show
        // the one that fits the reward without moving anything.
        p.coinIcon = &image(w, reward, "Coin", "icon_coin", kLeft, {72, 72}).sceneObject();
        p.energyIcon = &image(w, reward, "Energy", "icon_energy", kLeft, {72, 72}).sceneObject();
        p.gemIcon = &image(w, reward, "Gem", "icon_gem", kLeft, {72, 72}).sceneObject();
        p.rewardNumberText = &label(w, reward, "Amount", "", kRight, {150, 80}, {0, 0}, style(48, kGoldText));
        CustomButton& collect = button(w, row, "btn_collectMission" + std::to_string(i + 1), "ui_green", kBottomRight,
                                       {280, 120}, {-30, 30});
        label(w, collect.sceneObject(), "Caption", "COLLECT", kCentre, {260, 100}, {0, 4}, style(44, kCream));
        group(collect.sceneObject());
        p.collectBtn = &collect;
        // Made anew for each row, so each collect button reaches its own panel.
        eng::Ref<PanelDailyMission> ref(&p);
        onClick(collect, [ref] {
            if (PanelDailyMission* r = ref.get()) r->Collect();
        });
        // The check overlaps the collect button in the same corner of the row, so the two are
        // meant to be seen in turn.
        p.checkmarkImage = &image(w, row, "Done", "icon_check", kBottomRight, {110, 110}, {-110, 34}).sceneObject();
        popup.panels[static_cast<size_t>(i)] = &p;
    }
    CustomButton& close = wideButton(k, *box, "btn_closeMissions", "ui_blue", "CLOSE", kBottom, {0, 50});
    onClick(close, [] {
        if (UIManager* ui = UIManager::instance.get()) ui->ClosePopups();
    });
    // Hidden only once the children and handlers are in place; it stays so until the popup is
    // opened.
    popup.sceneObject().setActive(false);
    return popup;
}

// Builds the seven day tiles, the two collect buttons and the close button. The day titles,
// amounts and final icons are not set here but by CalendarScript::Init, from the calendar data.
CalendarScript& buildCalendar(const Kit& k, eng::SceneObject& canvas) {
    eng::World& w = k.w;
    eng::SceneObject* box = nullptr;
    auto& popup = popupFrame<CalendarScript>(k, canvas, "popup_calendar", {980, 1180}, box);
    title(k, *box, "DAILY REWARD");
    for (int i = 0; i < CalendarScript::kDays; ++i) {
        // Four tiles go in the first row and three in the second, each row centred: x runs -330,
        // -110, 110, 330 and then -220, 0, 220. Day 6 has i = 5, so it lands in row 1, column 1,
        // at x = 0 and y = -490.
        const int row = i < 4 ? 0 : 1;
        const int col = i < 4 ? i : i - 4;
        const float x = row == 0 ? -330.0f + 220 * col : -220.0f + 220 * col;
        eng::SceneObject& t = rect(w, *box, "Day" + std::to_string(i + 1), kTop, {200, 270}, {x, -190.0f - 300 * row});
        auto& tile = t.addComponent<DayRewardTile>();
        // The glow is 226 by 296 behind a tile of 200 by 270, so it shows as a border 13 wide on
        // each side.
        tile.blueFx = &panel(w, t, "Glow", "ui_pill", kCentre, {226, 296}, {0, 0}, hex("#8FB8FF")).sceneObject();
        // DayRewardTile::set fades this group only. Glow and Check hang from the tile itself,
        // outside the group, and so keep their full strength on a faded day.
        eng::SceneObject& insides = fill(w, t, "Insides");
        tile.insides = &group(insides);
        panel(w, insides, "Back", "ui_pill", kCentre, {200, 270});
        tile.title = &label(w, insides, "Day", "", kTop, {190, 60}, {0, -12}, style(40, kCream));
        tile.icon_image = &image(w, insides, "Icon", "icon_coin", kCentre, {100, 100}, {0, 6});
        tile.reward_text = &label(w, insides, "Amount", "", kBottom, {190, 60}, {0, 14}, style(42, kGoldText));
        tile.checkmark = &image(w, t, "Check", "icon_check", kCentre, {120, 120}, {40, -40}).sceneObject();
        popup.tiles[static_cast<size_t>(i)] = &tile;
    }
    // Has to come before the handlers below, because it sets the two button Refs that they
    // dereference.
    collectButtons(k, popup, *box, popup.collectButton, popup.collectVideoButton, "btn_collectCalendar",
                   "btn_collectCalendarAD", 60);
    eng::Ref<CalendarScript> ref(&popup);
    onClick(*popup.collectButton, [ref] {
        if (CalendarScript* c = ref.get()) c->DoCollectReward(false);
    });
    onClick(*popup.collectVideoButton, [ref] {
        if (CalendarScript* c = ref.get()) c->DoCollectReward(true);
    });
    CustomButton& close = button(w, *box, "btn_closeCalendar", "ui_round", kTopRight, {110, 110}, {-24, -24}, false);
    label(w, close.sceneObject(), "X", "X", kCentre, {100, 100}, {0, 2}, style(54, kCream));
    onClick(close, [] {
        if (UIManager* ui = UIManager::instance.get()) ui->ClosePopups();
    });
    popup.sceneObject().setActive(false);
    return popup;
}

// Builds the wheel with its ring of slices, and in the middle the spin button and the three prize
// displays. The collect buttons and their glow belong to the box, not to the wheel object, so
// turning or scaling the wheel would leave them alone.
WheelOfFortunePopup& buildWheel(const Kit& k, eng::SceneObject& canvas) {
    eng::World& w = k.w;
    eng::SceneObject* box = nullptr;
    auto& popup = popupFrame<WheelOfFortunePopup>(k, canvas, "Popup_WheelofFortune", {980, 1400}, box);
    title(k, *box, "WHEEL OF FORTUNE");
    eng::SceneObject& wheel = rect(w, *box, "Wheel", kCentre, {760, 760}, {0, 90});
    image(w, wheel, "Rim", "ui_round", kCentre, {760, 760});
    // Slice centres lie 270 from the middle. A slice is 180 wide, so it reaches out to 360 along
    // an axis, within the rim's radius of 380.
    const float radius = 270;
    for (int i = 0; i < WheelRewards::kSlices; ++i) {
        // Clockwise from the top.
        const float a = kTau * (0.25f - float(i) / WheelRewards::kSlices);
        // Slice 0 has a quarter turn as its angle and so sits at (0, 270), the top. With seven
        // slices, slice 1 is at 0.25 - 1/7, about 0.107 of a turn or 38.6 degrees, which gives
        // roughly (211, 168), to the right of the top.
        eng::SceneObject& s = rect(w, wheel, "Slice" + std::to_string(i + 1), kCentre, {180, 180},
                                   {radius * std::cos(a), radius * std::sin(a)});
        auto& tile = s.addComponent<WheelTileReward>();
        tile.tileOn = &image(w, s, "On", "ui_glow", kCentre, {260, 260}, {0, 0}, hex("#FFCB3D")).sceneObject();
        image(w, s, "Back", "ui_medal", kCentre, {170, 170});
        tile.tileWinner = &image(w, s, "Winner", "ui_badge_ring", kCentre, {200, 200}).sceneObject();
        // As in the mission rows, the icons of all three currencies share one spot and the tile
        // gets a reference to each.
        tile.giftType_gold = &image(w, s, "Coin", "icon_coin", kCentre, {80, 80}, {0, 22}).sceneObject();
        tile.giftType_energy = &image(w, s, "Energy", "icon_energy", kCentre, {80, 80}, {0, 22}).sceneObject();
        tile.giftType_gem = &image(w, s, "Gem", "icon_gem", kCentre, {80, 80}, {0, 22}).sceneObject();
        tile.text_reward = &label(w, s, "Amount", "", kCentre, {170, 60}, {0, -40}, style(40, kInk));
        // Zero alpha makes the text shadow invisible.
        tile.text_reward->shadowColor = {0, 0, 0, 0};
        popup.tiles[static_cast<size_t>(i)] = &tile;
    }
    CustomButton& spin = button(w, wheel, "btn_spinWheel", "ui_play", kCentre, {260, 160});
    label(w, spin.sceneObject(), "Caption", "SPIN", kCentre, {240, 120}, {0, 4}, style(60, kInk));
    popup.btn_spinWheel = &spin;
    // Makes one prize display at the centre of the wheel and stores it, with its amount label,
    // through references to the popup's members. Capturing by reference is fine here because the
    // lambda is called only within this function.
    auto prize = [&](const char* name, int kind, eng::Ref<eng::SceneObject>& display, eng::Ref<eng::ui::Text>& text) {
        eng::SceneObject& d = rect(w, wheel, name, kCentre, {300, 160});
        currencyIcon(w, d, kind, kLeft, {100, 100}, {10, 0});
        text = &label(w, d, "Amount", "", kRight, {190, 100}, {0, 0}, style(60, kGoldText));
        display = &d;
    };
    // The numbers pick the icon and must agree with the member each display is stored in: 0 coin,
    // 1 energy, 2 gem.
    prize("PrizeCoin", 0, popup.rewardWheelObject_coin, popup.text_rewardCoinWheelOfFortune);
    prize("PrizeEnergy", 1, popup.rewardWheelObject_energy, popup.text_rewardEnergyWheelOfFortune);
    prize("PrizeGem", 2, popup.rewardWheelObject_gem, popup.text_rewardGemWheelOfFortune);
    collectButtons(k, popup, *box, popup.btn_collectWheel, popup.btn_collectMoreWheel, "btn_collectWheel",
                   "btn_collectMoreWheel", 60);
    popup.glow_collectMoreWheel =
        &image(w, *box, "VideoGlow", "ui_glow", kBottom, {520, 280}, {-200, 0}, hex("#8BEA7E")).sceneObject();
    // The glow was created after the video button and would lie over it. Taking the button's
    // sibling index moves it ahead of the button in child order, and so behind it on screen; the
    // button must already exist for this.
    popup.glow_collectMoreWheel->transform().setSiblingIndex(popup.btn_collectMoreWheel->sceneObject().transform().siblingIndex());
    eng::Ref<WheelOfFortunePopup> ref(&popup);
    onClick(spin, [ref] {
        if (WheelOfFortunePopup* p = ref.get()) p->OnSpinClicked();
    });
    onClick(*popup.btn_collectWheel, [ref] {
        if (WheelOfFortunePopup* p = ref.get()) p->OnCollectWheel();
    });
    onClick(*popup.btn_collectMoreWheel, [ref] {
        if (WheelOfFortunePopup* p = ref.get()) p->OnCollectADWheel();
    });
    popup.sceneObject().setActive(false);
    return popup;
}

// Builds the popup for idle earnings: a stack of coins with the amount beside it, and the shared
// pair of collect buttons. The amount starts as 0 and is left to the popup to fill through
// giftText.
EarningsPopup& buildEarnings(const Kit& k, eng::SceneObject& canvas) {
    eng::World& w = k.w;
    eng::SceneObject* box = nullptr;
    auto& popup = popupFrame<EarningsPopup>(k, canvas, "popup_earning", {900, 820}, box);
    popup.autoCollectOnClick = true;
    title(k, *box, "IDLE EARNINGS");
    label(w, *box, "Text", "Your vikings gathered while you were away", kTop, {820, 70}, {0, -160}, style(38, kCream));
    image(w, *box, "Coins", "icon_coins_stack", kCentre, {200, 200}, {-120, 40});
    popup.giftText = &label(w, *box, "Amount", "0", kCentre, {300, 120}, {120, 40}, style(80, kGoldText));
    collectButtons(k, popup, *box, popup.collectButton, popup.collectVideoButton, "btn_collectEarnings",
                   "btn_collectEarningsAD", 50);
    eng::Ref<EarningsPopup> ref(&popup);
    // Both buttons call the same method; the flag alone tells the plain collection from the one
    // through the video button.
    onClick(*popup.collectButton, [ref] {
        if (EarningsPopup* p = ref.get()) p->CollectFromUI_coingGatherOffer(false);
    });
    onClick(*popup.collectVideoButton, [ref] {
        if (EarningsPopup* p = ref.get()) p->CollectFromUI_coingGatherOffer(true);
    });
    popup.sceneObject().setActive(false);
    return popup;
}

// One builder serves both gem trades. name and heading tell the popups apart, and kind is the
// currency received, used for giftType and for the output icon; the input side is in gems for
// both, so its icon is fixed.
PopupCurrentTrade& buildTrade(const Kit& k, eng::SceneObject& canvas, const std::string& name, int kind,
                              const std::string& heading) {
    eng::World& w = k.w;
    eng::SceneObject* box = nullptr;
    auto& popup = popupFrame<PopupCurrentTrade>(k, canvas, name, {900, 900}, box);
    // The cast is unchecked, so kind has to be a valid CurrencyTypes number.
    popup.giftType = static_cast<CurrencyTypes>(kind);
    title(k, *box, heading);
    eng::SceneObject& in = rect(w, *box, "Input", kCentre, {760, 160}, {0, 150});
    CustomButton& minus = button(w, in, "btn_minus", "ui_round", kLeft, {140, 140}, {0, 0}, false, true);
    label(w, minus.sceneObject(), "Sign", "-", kCentre, {120, 120}, {0, 4}, style(80, kCream));
    CustomButton& plus = button(w, in, "btn_plus", "ui_round", kRight, {140, 140}, {0, 0}, false, true);
    label(w, plus.sceneObject(), "Sign", "+", kCentre, {120, 120}, {0, 4}, style(80, kCream));
    image(w, in, "Gem", "icon_gem", kCentre, {96, 96}, {-90, 0});
    popup.input_text = &label(w, in, "Gems", "0", kCentre, {200, 110}, {60, 0}, style(70, kCream));
    image(w, *box, "Arrow", "icon_arrow_right", kCentre, {80, 80}, {0, 20});
    eng::SceneObject& out = rect(w, *box, "Output", kCentre, {600, 140}, {0, -110});
    currencyIcon(w, out, kind, kCentre, {100, 100}, {-130, 0});
    popup.output_text = &label(w, out, "Amount", "0", kCentre, {300, 110}, {60, 0}, style(70, kGoldText));
    CustomButton& exchange = wideButton(k, *box, "btn_exchange", "ui_green", "TRADE", kBottom, {0, 60});
    // Lies exactly over the live button and has the same caption. The popup gets references to
    // both, so it can swap one for the other instead of restyling a single button.
    CustomButton& disabled = wideButton(k, *box, "btn_exchangeDisabled", "ui_blue", "TRADE", kBottom, {0, 60});
    // Neither interactable nor given a click handler, so pressing it starts no trade.
    disabled.interactable = false;
    group(disabled.sceneObject()).setAlpha(0.5f);
    popup.tip_noGems =
        &label(w, *box, "NoGems", "Not enough gems", kBottom, {700, 60}, {0, 220}, style(40, hex("#FF8A7A"))).sceneObject();
    popup.btnPlus = &plus;
    popup.btnMinus = &minus;
    popup.btnExchange = &exchange;
    popup.btnExchange_disabled = &disabled;
    eng::Ref<PopupCurrentTrade> ref(&popup);
    onClick(plus, [ref] {
        if (PopupCurrentTrade* p = ref.get()) p->AddInput();
    });
    onClick(minus, [ref] {
        if (PopupCurrentTrade* p = ref.get()) p->RemoveInput();
    });
    onClick(exchange, [ref] {
        if (PopupCurrentTrade* p = ref.get()) p->DoExchange();
    });
    CustomButton& close = button(w, *box, "btn_closeTrade", "ui_round", kTopRight, {110, 110}, {-24, -24}, false);
    label(w, close.sceneObject(), "X", "X", kCentre, {100, 100}, {0, 2}, style(54, kCream));
    onClick(close, [] {
        if (UIManager* ui = UIManager::instance.get()) ui->ClosePopups();
    });
    popup.sceneObject().setActive(false);
    return popup;
}

// The menu's ways in.
void wireMenu(const Kit& k, eng::SceneObject& canvas, DailyMissionsPopup& missions, CalendarScript& calendar,
              EarningsPopup& earnings, PopupCurrentTrade& gold, PopupCurrentTrade& energy) {
    // Connects the finished popups to objects of the menu, reached through UIManager. A missing
    // button or indicator is skipped without a message, so the menu has to be built, and its
    // references set, before this runs.
    eng::World& w = k.w;
    UIManager& ui = k.ui;
    eng::Ref<DailyMissionsPopup> missionsRef(&missions);
    if (BottomButton* b = ui.btn_dailyMissions.get())
        if (CustomButton* c = b->sceneObject().getComponent<CustomButton>()) {
            // The pointer is copied into the handler now. Game data given to the library later
            // would not reach it, and the data must live as long as the button.
            GameData* data = k.lib.gameData;
            onClick(*c, [missionsRef, data] {
                // The unlock value is read at each click, so the button starts to work as soon as
                // quests are unlocked, with no new wiring.
                if (data && data->dailyMissionsUnlocked && data->dailyMissionsUnlocked->Value)
                    if (UIManager* m = UIManager::instance.get()) m->ShowPopup(missionsRef.get());
            });
        }
    if (eng::SceneObject* cal = ui.btn_calendar.get()) {
        if (CustomButton* c = cal->getComponent<CustomButton>()) opens(*c, eng::Ref<CalendarScript>(&calendar));
        // The marker hangs on the menu button, not in the popup, so it can be seen while the
        // calendar is closed. CalendarAutoOpen switches it on and off.
        calendar.marker_available = &image(w, *cal, "Marker", "ui_badge", kTopRight, {56, 56}, {6, 6}).sceneObject();
    }
    // Placed on the canvas because the popup itself starts inactive, while the check for a waiting
    // gift has to run before it is first opened.
    auto& auto_open = canvas.addComponent<CalendarAutoOpen>();
    auto_open.popup = &calendar;
    auto_open.gameData = k.lib.gameData;
    if (eng::Animator* gatherAnim = ui.gatherCoinButton.get()) {
        eng::SceneObject& g = gatherAnim->sceneObject();
        auto& gather = g.addComponent<GatherEarningsButton>();
        gather.popup = &earnings;
        // bar may go out of scope here: its fill member is a reference, so the slider gets the
        // address of the real image.
        const FillBar bar = fillBar(w, g, "Pot", kBottom, {150, 36}, {0, -30}, 10);
        auto& slider = bar.object.addComponent<eng::ui::Slider>();
        // The slider only displays how full the pot is; a finger must not move it.
        slider.interactable = false;
        slider.fill = &bar.fill;
        gather.gatherCoinSlider = &slider;
        gather.gatherCoinText = &label(w, g, "PotAmount", "0", kBottom, {200, 50}, {0, -80}, style(36, kGoldText));
        eng::Ref<GatherEarningsButton> gref(&gather);
        if (CustomButton* c = g.getComponent<CustomButton>())
            onClick(*c, [gref] {
                if (GatherEarningsButton* b = gref.get()) b->OnClicked();
            });
    }
    // A "+" at the right end of the coin and energy balances.
    eng::SceneObject* menuRoot = ui.topIndicators ? &ui.topIndicators->sceneObject() : nullptr;
    // Searches below the top indicators only. A search from the canvas could meet other objects of
    // the same name, such as the Coins picture in the earnings popup. If the pill is not found, no
    // button is added.
    auto plus = [&](const char* pill, const char* name, PopupCurrentTrade& popup) {
        eng::SceneObject* p = menuRoot ? findNamed(*menuRoot, pill) : nullptr;
        if (!p) return;
        CustomButton& b = button(w, *p, name, "ui_round", kRight, {76, 76}, {16, 0}, false);
        label(w, b.sceneObject(), "Plus", "+", kCentre, {70, 70}, {0, 3}, style(54, kCream));
        opens(b, eng::Ref<PopupCurrentTrade>(&popup));
    };
    // These strings must equal the object names of the balances in the menu; after a rename there,
    // the plus would simply be absent.
    plus("Coins", "btn_tradeGold", gold);
    plus("Energy", "btn_tradeEnergy", energy);
}

}  // namespace

// Builds the popups first, then publishes them in the library, and wires the menu last, since the
// wiring takes references to finished popups. The missions popup is not put in the library; here
// only the handler of its menu button refers to it.
void buildDailyPopups(const Kit& k, eng::SceneObject& canvas) {
    DailyMissionsPopup& missions = buildMissions(k, canvas);
    CalendarScript& calendar = buildCalendar(k, canvas);
    WheelOfFortunePopup& wheel = buildWheel(k, canvas);
    EarningsPopup& earnings = buildEarnings(k, canvas);
    PopupCurrentTrade& gold = buildTrade(k, canvas, "popup_tradeGold", 0, "GEMS FOR COINS");
    PopupCurrentTrade& energy = buildTrade(k, canvas, "popup_tradeEnergy", 1, "GEMS FOR ENERGY");
    k.lib.popup_calendar = &calendar;
    k.lib.Popup_WheelofFortune = &wheel;
    k.lib.popup_earning = &earnings;
    k.lib.popup_tradeGold = &gold;
    k.lib.popup_tradeEnergy = &energy;
    wireMenu(k, canvas, missions, calendar, earnings, gold, energy);
}

}  // namespace rs::layout
