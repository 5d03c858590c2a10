/*
 * Fills the calendar popup from the calendar data and pays out the gift of the current day. Init
 * sets the tiles, buttons and amounts; DoCollectReward then leads to collect, directly or from the
 * callback of the rewarded video. Only a positive payment clears canClick, plays the effects and
 * marks the tile. Init has to run before a collection, as it sets the giftType that the flying
 * icons use.
 */
#include "ui/dailies/calendar_popup.h"

#include "engine/scene/clone_map.h"
#include "engine/scene/world.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "progression/dailies/calendar_gift.h"
#include "progression/dailies/gifts_manager.h"
#include "progression/game_data.h"
#include "ui/custom_button.h"
#include "ui/dailies/dailies_ui.h"
#include "ui/int_extension.h"
#include "ui/string_extension.h"
#include "ui/ui_library.h"
#include "util/ui_sounds.h"

namespace rs {
namespace {

// Null while there is no UILibrary or it has no game data, so each caller tests the result.
CalendarData* calendar() {
    const UILibrary* lib = UILibrary::instance.get();
    return lib && lib->gameData ? &lib->gameData->calendarData : nullptr;
}

void setButton(const eng::Ref<CustomButton>& b, bool shown, bool live) {
    if (CustomButton* button = b.get()) {
        button->sceneObject().setActive(shown);
        button->interactable = live;
        if (auto* g = button->sceneObject().getComponent<eng::ui::CanvasGroup>()) g->setAlpha(live ? 1.0f : 0.5f);
    }
}

}  // namespace

void DayRewardTile::set(State s) {
    state = s;
    // Current has the glow alone, CurrentDone both glow and check, Old the check alone, and Future
    // neither.
    dailies::setShown(blueFx, s == State::Current || s == State::CurrentDone);
    dailies::setShown(checkmark, s == State::CurrentDone || s == State::Old);
    const float alpha = s == State::CurrentDone ? 0.5f : s == State::Old ? 0.4f : 1.0f;
    if (eng::ui::CanvasGroup* g = insides.get()) g->setAlpha(alpha);
}

void DayRewardTile::remapReferences(const eng::CloneMap& map) {
    map.remap(blueFx);
    map.remap(checkmark);
    map.remap(insides);
    map.remap(title);
    map.remap(reward_text);
    map.remap(icon_image);
}

void CalendarScript::Init() {
    const CalendarData* cal = calendar();
    const bool available = cal && CalendarRewardAvailable(*cal);
    const int d = cal && cal->currentCalendarDay ? cal->currentCalendarDay->Value : 0;
    const CalendarGift gift = cal ? CalendarGiftOf(*cal, d, dailies::coinValueFloored()) : CalendarGift{};
    giftType = static_cast<CurrencyTypes>(gift.type);
    giftValue = gift.amount;
    PopupScript::Init();
    // Without a gift the plain button stays, dimmed, so the popup still says what tomorrow brings.
    setButton(collectButton, true, available);
    setButton(collectVideoButton, available, available);
    for (int i = 0; i < kDays; ++i) {
        DayRewardTile* tile = tiles[static_cast<size_t>(i)].get();
        if (!tile || !cal) continue;
        const CalendarGift g = CalendarGiftOf(*cal, i, dailies::coinValueFloored());
        if (eng::ui::Text* t = tile->title.get()) t->setText("天 " + std::to_string(i + 1));
        if (eng::ui::Text* t = tile->reward_text.get()) t->setText(IntExtension::FormatToLetterNotation(g.amount));
        // A sprite named in the reward entry wins; a day beyond the end of calendarRewards, or an
        // entry with an empty name, gets the icon of the gift's currency.
        if (eng::ui::Image* icon = tile->icon_image.get())
            icon->setSprite(i < static_cast<int>(cal->calendarRewards.size()) &&
                                    !cal->calendarRewards[static_cast<size_t>(i)].rewardSprite.empty()
                                ? cal->calendarRewards[static_cast<size_t>(i)].rewardSprite
                                : dailies::currencyIcon(g.type));
        // With d = 2, tiles 0 and 1 are old, tile 2 is current while its gift waits and done
        // otherwise, and tiles 3 to 6 are in the future.
        if (i < d) tile->SetOld();
        else if (i == d) available ? tile->SetCurrent() : tile->SetCurrentDone();
        else tile->SetFuture();
    }
    if (eng::ui::Text* t = text_collect.get())
        t->setText(StringExtension::AddIconSuffix(IntExtension::FormatToLetterNotation(giftValue), gift.type));
    // The 4 must match the multiplier DoCollectReward passes after the video: a gift of 50 is
    // announced as 200.
    if (eng::ui::Text* t = text_collectAD.get())
        t->setText(StringExtension::AddIconSuffix(IntExtension::FormatToLetterNotation(4 * giftValue), gift.type));
}

void CalendarScript::DoCollectReward(bool doubleGift) {
    if (!canClick || !IsActive) return;
    if (!doubleGift) {
        const CustomButton* b = collectButton.get();
        collect(1, b ? &b->sceneObject() : nullptr);
        return;
    }
    // The callback may come after the popup is gone, so it holds a Ref and tests it.
    eng::Ref<CalendarScript> self(this);
    dailies::rewardedVideo(kVideoKey, [self] {
        if (CalendarScript* c = self.get()) {
            const CustomButton* b = c->collectVideoButton.get();
            c->collect(4, b ? &b->sceneObject() : nullptr);
        }
    });
}

void CalendarScript::collect(int multiplier, const eng::SceneObject* from) {
    CalendarData* cal = calendar();
    GiftsManager* gifts = GiftsManager::instance.get();
    // Tested again although DoCollectReward did so, because the popup may have closed, or the gift
    // been collected, while the video ran.
    if (!canClick || !IsActive || !cal || !gifts) return;
    // Read before the payment, which gets the calendar data to change, so that the tile marked
    // below is the one of the day that was paid.
    const int d = cal->currentCalendarDay ? cal->currentCalendarDay->Value : 0;
    const int paid = CollectCalendarGift(*cal, *gifts, dailies::coinValueFloored(), multiplier, dailies::payEvents(),
                                         dailies::prefs());
    // Nothing was paid, so canClick and the buttons stay as they are.
    if (paid <= 0) return;
    canClick = false;
    UISounds::PlayCollectButtonSound();
    dailies::flyIcons(static_cast<int>(giftType), from ? from : &sceneObject(), paid);
    setButton(collectButton, true, false);
    setButton(collectVideoButton, false, false);
    dailies::setShown(marker_available, false);
    if (DayRewardTile* tile = d >= 0 && d < kDays ? tiles[static_cast<size_t>(d)].get() : nullptr) {
        tile->SetCurrentDone();
        eng::Transform& tr = tile->sceneObject().transform();
        // Ends tweens still running on this tile, so that two of them do not write its scale at
        // once.
        world().tweens().killTweensOf(tile->sceneObject().id());
        // Jumps to 1.05, dips to 0.85 and settles at 0.9, about 0.41 s in all, on unscaled time so
        // it also plays while the game is stopped.
        eng::tween::sequence(world().tweens())
            .target(tile->sceneObject().id())
            .unscaled()
            .append(eng::tween::scaleTo(tr, 1.05f, 0.01f))
            .append(eng::tween::scaleTo(tr, 0.85f, 0.25f).ease(eng::Ease::InCubic))
            .append(eng::tween::scaleTo(tr, 0.9f, 0.15f).ease(eng::Ease::OutCubic));
    }
    raiseIfSet(onCollectEvent);
}

void CalendarScript::remapReferences(const eng::CloneMap& map) {
    PopupScript::remapReferences(map);
    map.remap(marker_available);
    for (auto& t : tiles) map.remap(t);
    map.remap(collectButton);
    map.remap(collectVideoButton);
}

}  // namespace rs
