/*
 * Runs the wheel popup from spin to payout as a chain of routines. Init fills the tiles and shows
 * the spin button, OnSpinClicked starts spin, spin hands over to prize, and a collect button leads
 * through DoCollect to pay. They share reference_, which Init and DoCollect use to stop the
 * routine in progress. whereWheelLanded is both the lit tile and the slice that gets paid.
 * spinning lasts from the click to the end of pay and gotReward from the collect to the next Init,
 * so one opening pays once.
 */
#include "ui/dailies/wheel_popup.h"

#include "engine/scene/clone_map.h"
#include "engine/scene/world.h"
#include "engine/services/random.h"
#include "progression/app_data.h"
#include "progression/game_data.h"
#include "ui/custom_button.h"
#include "ui/dailies/dailies_ui.h"
#include "ui/int_extension.h"
#include "ui/string_extension.h"
#include "ui/ui_library.h"
#include "util/ui_sounds.h"
#include "util/vibration_manager.h"

namespace rs {
namespace {

// Null when the library or its game data is absent, which callers treat as having no slices. The
// pointer leads into the game data itself, not to a copy.
const std::vector<WheelRewards>* slices() {
    const UILibrary* lib = UILibrary::instance.get();
    return lib && lib->gameData ? &lib->gameData->wheelRewards : nullptr;
}

int coinsOfTheRun() {
    const UILibrary* lib = UILibrary::instance.get();
    return lib && lib->coinsRun ? lib->coinsRun->Value : 0;
}

void showButton(const eng::Ref<CustomButton>& b, bool shown) {
    if (CustomButton* button = b.get()) button->sceneObject().setActive(shown);
}

void buzz() { VibrationManager::Vibrate(vibrations::kWheelStep.force, vibrations::kWheelStep.multiplier); }

}  // namespace

// Type 0 shows gold, 1 energy and 2 a gem. A reward number of 3 reads "x3" when the slice
// multiplies and "+3" when it adds. The lit and winner marks of an earlier spin are cleared first.
void WheelTileReward::Init(const WheelRewards& reward) {
    SetOff();
    dailies::setShown(tileWinner, false);
    dailies::setShown(giftType_gold, reward.wheelRewardTypes == 0);
    dailies::setShown(giftType_energy, reward.wheelRewardTypes == 1);
    dailies::setShown(giftType_gem, reward.wheelRewardTypes == 2);
    if (eng::ui::Text* t = text_reward.get())
        t->setText((reward.multiplier ? "x" : "+") + std::to_string(reward.wheelRewardsNumbers));
}

void WheelTileReward::SetOn() { dailies::setShown(tileOn, true); }
void WheelTileReward::SetOff() { dailies::setShown(tileOn, false); }
void WheelTileReward::SetWinner() {
    dailies::setShown(tileOn, true);
    dailies::setShown(tileWinner, true);
}
bool WheelTileReward::lit() const { return tileOn && tileOn->activeSelf(); }

void WheelTileReward::remapReferences(const eng::CloneMap& map) {
    for (auto* o : {&giftType_gem, &giftType_gold, &giftType_energy, &tileOn, &tileWinner}) map.remap(*o);
    map.remap(text_reward);
}

// The first popup enabled takes the slot and a later one does not replace it while it is set. The
// video callback finds its popup through it.
void WheelOfFortunePopup::onEnable() {
    if (!instance1) instance1 = this;
}

void WheelOfFortunePopup::Init() {
    PopupScript::Init();
    // Stops a routine left from the last opening, which could otherwise go on lighting tiles or
    // showing buttons after the reset below.
    stopRoutine(reference_);
    gotReward = false;
    spinning = false;
    dailies::setShown(glow_collectMoreWheel, false);
    for (auto* o : {&rewardWheelObject_coin, &rewardWheelObject_gem, &rewardWheelObject_energy})
        dailies::setShown(*o, false);
    showButton(btn_collectMoreWheel, false);
    showButton(btn_collectWheel, false);
    showButton(btn_spinWheel, true);
    const std::vector<WheelRewards>* s = slices();
    // Tile i must show slice i, because step and prizeSlice use the same index for both. A tile
    // without a slice stays as it was.
    for (size_t i = 0; i < tiles.size(); ++i)
        if (WheelTileReward* t = tiles[i].get(); t && s && i < s->size()) t->Init((*s)[i]);
}

void WheelOfFortunePopup::OnSpinClicked() {
    if (spinning || gotReward) return;
    spinning = true;
    showButton(btn_spinWheel, false);
    reference_ = startRoutine(spin());
}

// The old tile goes dark before the index moves, otherwise it would stay lit. The index must lie
// within tiles, as the array access does not check it.
void WheelOfFortunePopup::step() {
    if (WheelTileReward* t = tiles[static_cast<size_t>(whereWheelLanded)].get()) t->SetOff();
    whereWheelLanded = WheelOfFortune::SliceAfter(whereWheelLanded, 1);
    if (WheelTileReward* t = tiles[static_cast<size_t>(whereWheelLanded)].get()) t->SetOn();
}

eng::Task WheelOfFortunePopup::spin() {
    const UILibrary* lib = UILibrary::instance.get();
    if (lib) raiseIfSet(lib->WheelOfFortuneUsedEvent);
    whereWheelLanded = WheelOfFortune::Draw(world().random().gameplay);
    // Keeps the draw, since step moves whereWheelLanded on from here. The payout reads
    // whereWheelLanded after the last step, so it follows the tile where the light stops.
    lastPrize = whereWheelLanded;
    ++spins;
    const std::vector<float> waits = WheelOfFortune::StepWaits();
    // Leaves out the last wait, whose step has the stop sound: five waits give four ticks here and
    // the stop below. The list needs at least one entry for back().
    for (size_t i = 0; i + 1 < waits.size(); ++i) {
        timeBetweenJumps = waits[i];
        co_await eng::seconds(waits[i]);
        step();
        UISounds::PlayWheelTurningSound();
        buzz();
    }
    co_await eng::seconds(waits.back());
    step();
    UISounds::PlayWheelStopSound();
    buzz();
    if (WheelTileReward* t = tiles[static_cast<size_t>(whereWheelLanded)].get()) t->SetWinner();
    co_await eng::seconds(0.4f);
    reference_ = startRoutine(prize());
}

const WheelRewards* WheelOfFortunePopup::prizeSlice() const {
    const std::vector<WheelRewards>* s = slices();
    return s && whereWheelLanded < static_cast<int>(s->size()) ? &(*s)[static_cast<size_t>(whereWheelLanded)] : nullptr;
}

// With 250 coins in the run, a coin slice of 3 shows 750 and offers 3k on the video button. Energy
// and gems show the slice's own number. The video button comes after 1.1 seconds and the plain one
// 1.2 seconds later.
eng::Task WheelOfFortunePopup::prize() {
    doubledWheel = false;
    const WheelRewards* p = prizeSlice();
    const int kind = p ? p->wheelRewardTypes : 0;
    // A coin prize is a factor on the run's coins.
    const int amount = !p ? 0 : kind == 0 ? mulSaturated(coinsOfTheRun(), p->wheelRewardsNumbers) : p->wheelRewardsNumbers;
    const eng::Ref<eng::SceneObject>* display =
        kind == 1 ? &rewardWheelObject_energy : kind == 2 ? &rewardWheelObject_gem : &rewardWheelObject_coin;
    const eng::Ref<eng::ui::Text>* text = kind == 1   ? &text_rewardEnergyWheelOfFortune
                                          : kind == 2 ? &text_rewardGemWheelOfFortune
                                                      : &text_rewardCoinWheelOfFortune;
    dailies::setShown(*display, true);
    if (eng::ui::Text* t = text->get()) t->setText(IntExtension::FormatToLetterNotation(amount));
    giftValue = amount;
    if (eng::ui::Text* t = text_collect.get())
        t->setText(StringExtension::AddIconSuffix(IntExtension::FormatToLetterNotation(amount), kind));
    if (eng::ui::Text* t = text_collectAD.get())
        t->setText(StringExtension::AddIconSuffix(IntExtension::FormatToLetterNotation(mulSaturated(4, amount)), kind));
    co_await eng::seconds(kPrizeToVideoButton);
    showButton(btn_collectMoreWheel, true);
    dailies::setShown(glow_collectMoreWheel, true);
    co_await eng::seconds(kVideoToPlainButton);
    showButton(btn_collectWheel, true);
}

void WheelOfFortunePopup::OnCollectADWheel() {
    if (gotReward) return;
    // The answer comes later, so the callback looks the popup up again instead of capturing it,
    // and DoCollect repeats the gotReward check.
    dailies::rewardedVideo(kVideoKey, [] {
        if (WheelOfFortunePopup* w = instance1.get()) w->DoCollect(WheelOfFortune::kVideoMultiplier);
    });
}

void WheelOfFortunePopup::DoCollect(int multiplier) {
    if (gotReward || !spinning) return;
    const WheelRewards* p = prizeSlice();
    if (!p) return;
    gotReward = true;
    doubledWheel = multiplier > 1;
    // A multiplier of 4 is kept as doubledWheel plus 2, and a multiplier of 1 as no doubling plus
    // 1.
    multiplierCollect = doubledWheel ? multiplier / 2 : multiplier;
    // The video button can be pressed before the plain one appears; without this stop, prize would
    // still bring the plain button up during the payout.
    stopRoutine(reference_);
    const UILibrary* lib = UILibrary::instance.get();
    lastPayments = CollectWheelPrize(*p, coinsOfTheRun(), multiplier, lib ? lib->gatheredWheelOfFortune : nullptr,
                                     dailies::payEvents(), dailies::prefs());
    reference_ = startRoutine(pay(lastPayments));
}

// Takes the payments by value, so the routine owns its list across the waits even if lastPayments
// changes.
eng::Task WheelOfFortunePopup::pay(std::vector<WheelPayment> payments) {
    // The payments are stored already; this is how they look.
    const CustomButton* from = (doubledWheel ? btn_collectMoreWheel : btn_collectWheel).get();
    co_await eng::seconds(0.05f);
    dailies::setShown(glow_collectMoreWheel, false);
    co_await eng::seconds(0.1f);
    showButton(btn_collectMoreWheel, false);
    showButton(btn_collectWheel, false);
    co_await eng::seconds(0.2f);
    for (const WheelPayment& p : payments) {
        UISounds::PlayCollectButtonSound();
        dailies::flyIcons(p.type, from ? &from->sceneObject() : &sceneObject(), p.amount);
        co_await eng::seconds(0.25f);
    }
    for (auto* o : {&rewardWheelObject_coin, &rewardWheelObject_gem, &rewardWheelObject_energy})
        dailies::setShown(*o, false);
    co_await eng::seconds(0.2f);
    // Released only after the last icons have flown. gotReward stays set, so the wheel cannot be
    // spun again before Init.
    spinning = false;
    const UILibrary* lib = UILibrary::instance.get();
    if (lib) raiseIfSet(lib->RequestClosePopupsEvent);
    if (onPaid) onPaid();
}

void WheelOfFortunePopup::remapReferences(const eng::CloneMap& map) {
    PopupScript::remapReferences(map);
    for (auto* t : {&text_rewardCoinWheelOfFortune, &text_rewardGemWheelOfFortune, &text_rewardEnergyWheelOfFortune})
        map.remap(*t);
    for (auto* b : {&btn_collectMoreWheel, &btn_collectWheel, &btn_spinWheel}) map.remap(*b);
    for (auto* o : {&glow_collectMoreWheel, &rewardWheelObject_coin, &rewardWheelObject_gem, &rewardWheelObject_energy})
        map.remap(*o);
    for (auto& t : tiles) map.remap(t);
}

}  // namespace rs
