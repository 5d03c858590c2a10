/*
 * Pays out the idle pot held by GiftsManager and keeps the menu button's slider and text in step
 * with it. The button and the popup both end in CollectEarningsPot, which pays the coins, empties
 * the pot and commits, in that order. The button compares the pot and cap with the values it last
 * drew on every update, so a change made elsewhere shows up without an event.
 */
#include "ui/dailies/earnings_popup.h"

#include "engine/scene/clone_map.h"
#include "engine/services/prefs.h"
#include "progression/dailies/gifts_manager.h"
#include "ui/custom_button.h"
#include "ui/dailies/dailies_ui.h"
#include "ui/int_extension.h"
#include "ui/ui_library.h"
#include "ui/ui_manager.h"
#include "util/ui_sounds.h"

namespace rs {

int CollectEarningsPot(int multiplier, const eng::SceneObject* from) {
    GiftsManager* gifts = GiftsManager::instance.get();
    const CurrencyEvents pay = dailies::payEvents();
    if (!gifts || gifts->pot() <= 0 || !pay.addCoin) return 0;
    // Worked out while the pot is still full, since CollectEarnings empties it below. A pot of 250
    // with a multiplier of 4 pays 1000.
    const int paid = mulSaturated(gifts->pot(), multiplier);
    // Opened before the payment and committed after the emptying. A store between the two steps
    // could keep the coins and a full pot as well.
    eng::PrefsTransaction collect(dailies::prefs());
    pay.Pay(0, paid);
    gifts->CollectEarnings();
    collect.commit();
    UISounds::PlayCollectButtonSound();
    dailies::flyIcons(0, from, paid);
    return paid;
}

void EarningsPopup::Init() {
    // The gift is set before the base writes it on the buttons.
    const GiftsManager* gifts = GiftsManager::instance.get();
    giftType = CurrencyTypes::Coin;
    PrepareNumbers(gifts ? gifts->pot() : 0);
    PopupScript::Init();
}

void EarningsPopup::CollectFromUI_coingGatherOffer(bool doubleGift) {
    if (!canClick || !IsActive) return;
    // A handle instead of a bare `this`: if the popup is gone when the video ends, get() gives
    // null and nothing is paid.
    eng::Ref<EarningsPopup> self(this);
    auto collect = [self](int multiplier, const eng::Ref<CustomButton>& from) {
        EarningsPopup* p = self.get();
        // Tested a second time because time passes during a video, in which the popup may have
        // closed or already paid.
        if (!p || !p->canClick || !p->IsActive) return;
        const CustomButton* b = from.get();
        if (CollectEarningsPot(multiplier, b ? &b->sceneObject() : &p->sceneObject()) <= 0) return;
        // Cleared only after a real payment, so a collect that paid nothing leaves the popup
        // usable, while a second tap after a paid one is ignored.
        p->canClick = false;
        if (UIManager* ui = UIManager::instance.get()) ui->ClosePopups();
    };
    if (!doubleGift) return collect(1, collectButton);
    dailies::rewardedVideo(kVideoKey, [self, collect] {
        if (EarningsPopup* p = self.get()) collect(4, p->collectVideoButton);
    });
}

void EarningsPopup::remapReferences(const eng::CloneMap& map) {
    PopupScript::remapReferences(map);
    map.remap(collectButton);
    map.remap(collectVideoButton);
}

// Remembers what it draws for the comparison in onUpdate. Both remembered values start at -1, so
// even an empty pot is drawn on the first update.
void GatherEarningsButton::OnDailyEarningsChanged() {
    const GiftsManager* gifts = GiftsManager::instance.get();
    shown_ = gifts ? gifts->pot() : 0;
    shownCap_ = gifts ? gifts->cap() : 0;
    if (eng::ui::Slider* s = gatherCoinSlider.get())
        s->setValueWithoutNotify(shownCap_ > 0 ? float(shown_) / float(shownCap_) : 0.0f);
    if (eng::ui::Text* t = gatherCoinText.get()) t->setText(IntExtension::FormatToLetterNotation(shown_));
}

void GatherEarningsButton::OnClicked() {
    const GiftsManager* gifts = GiftsManager::instance.get();
    if (!gifts || gifts->pot() <= 0) return;
    // A pot of 20 with a cap of 100 gives 0.2 and is collected at once; 25 gives exactly 0.25 and
    // opens the popup. Without a cap the pot counts as full.
    const float fill = gifts->cap() > 0 ? float(gifts->pot()) / float(gifts->cap()) : 1.0f;
    if (fill < kOpenPopupFrom || !popup) {
        CollectEarningsPot(1, &sceneObject());
        OnDailyEarningsChanged();
        return;
    }
    if (UIManager* ui = UIManager::instance.get()) ui->ShowPopup(popup.get());
}

void GatherEarningsButton::onUpdate() {
    const GiftsManager* gifts = GiftsManager::instance.get();
    if (gifts && (gifts->pot() != shown_ || gifts->cap() != shownCap_)) OnDailyEarningsChanged();
}

void GatherEarningsButton::remapReferences(const eng::CloneMap& map) {
    map.remap(gatherCoinSlider);
    map.remap(gatherCoinText);
    map.remap(popup);
}

}  // namespace rs
