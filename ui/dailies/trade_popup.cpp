/*
 * Lets the player pick a number of gems and exchange them, with forCoins() choosing which trade is
 * priced. changeInput moves the input, then recomputes ratio and output from a fresh wallet and
 * rewrites both texts; Init uses it for the opening state and DoExchange after a trade. It also
 * keeps the press rhythm: quick changes raise `range`, and onUpdate drops it back to 1 after a
 * pause.
 */
#include "ui/dailies/trade_popup.h"

#include <algorithm>

#include "engine/scene/clone_map.h"
#include "engine/scene/world.h"
#include "progression/dailies/trades.h"
#include "ui/custom_button.h"
#include "ui/dailies/dailies_ui.h"
#include "ui/int_extension.h"
#include "ui/ui_manager.h"
#include "util/ui_sounds.h"

namespace rs {
namespace {

void setLive(const eng::Ref<CustomButton>& b, bool live) {
    if (CustomButton* button = b.get()) button->interactable = live;
}

int gemsOwned() {
    const TradeWallet w = dailies::wallet();
    return w.gems ? w.gems->Value : 0;
}

}  // namespace

void PopupCurrentTrade::Init() {
    PopupScript::Init();
    range = 1;
    howManyChangesToUpRangeInternal = howManyChangesToUpRange;
    input = output = 0;
    // Asking for one gem doubles as the test for owning any: the clamp leaves 1 when there are
    // gems and gives 0 when there are none.
    changeInput(1, false);
    const bool noGems = input == 0;
    if (noGems) changeInput(1, true);  // the preview still shows what one gem buys
    if (CustomButton* b = btnExchange.get()) b->sceneObject().setActive(!noGems);
    if (CustomButton* b = btnExchange_disabled.get()) b->sceneObject().setActive(noGems);
    dailies::setShown(tip_noGems, noGems);
    setLive(btnPlus, !noGems);
    setLive(btnMinus, !noGems);
    // Opening is not a press of the rhythm.
    range = 1;
    howManyChangesToUpRangeInternal = howManyChangesToUpRange;
    timerChangeValue = kQuickPress;
}

void PopupCurrentTrade::changeInput(int delta, bool ignoreGemLimits) {
    timerChangeValue = 0;
    // Counts changes in either direction. If howManyChangesToUpRange is 5, the fifth quick change
    // brings the countdown to 0, raises `range` to 2 and starts again from 5. The delta itself is
    // added as given.
    if (--howManyChangesToUpRangeInternal <= 0) {
        ++range;
        howManyChangesToUpRangeInternal = howManyChangesToUpRange;
    }
    input += delta;
    // With 7 gems owned, an input of 5 and a delta of 10 end at 7, and a delta of -10 ends at 0.
    // With ignoreGemLimits neither bound applies.
    if (!ignoreGemLimits) input = std::clamp(input, 0, gemsOwned());
    const TradeWallet w = dailies::wallet();
    ratio = ExchangeRatio(forCoins(), w);
    output = ExchangeOutput(forCoins(), input, w);
    if (eng::ui::Text* t = input_text.get()) t->setText(IntExtension::FormatToLetterNotation(input));
    if (eng::ui::Text* t = output_text.get()) t->setText(IntExtension::FormatToLetterNotation(output));
}

void PopupCurrentTrade::onUpdate() {
    if (timerChangeValue < kQuickPress) {
        // Unscaled time keeps the allowed gap between presses the same when the game is slowed or
        // paused.
        timerChangeValue += world().time().unscaledDeltaTime;
        return;
    }
    range = 1;
    howManyChangesToUpRangeInternal = howManyChangesToUpRange;
}

void PopupCurrentTrade::DoExchange() {
    UISounds::PlayCollectButtonSound();
    if (input <= 0) return;
    const int given = DoGemExchange(forCoins(), input, dailies::wallet());
    // A refused exchange leaves the chosen input in place and the popup open.
    if (given <= 0) return;
    const CustomButton* from = btnExchange.get();
    dailies::flyIcons(static_cast<int>(giftType), from ? &from->sceneObject() : &sceneObject(), given);
    input = output = 0;
    // A delta of 0 serves only to redraw the texts and the ratio from the wallet as it is after
    // the trade.
    changeInput(0, false);
    if (UIManager* ui = UIManager::instance.get()) ui->ClosePopups();
}

void PopupCurrentTrade::remapReferences(const eng::CloneMap& map) {
    PopupScript::remapReferences(map);
    map.remap(input_text);
    map.remap(output_text);
    for (auto* b : {&btnExchange, &btnExchange_disabled, &btnPlus, &btnMinus}) map.remap(*b);
    map.remap(tip_noGems);
}

}  // namespace rs
