/*
 * Fills the hero panel from the shown hero, its upgrade and the player's level and coins, and
 * passes buy clicks on. UpdateTexts is the one place that picks the face and the buy button's
 * state; coin changes, SetSourceData and Upgrade1 all lead there. UpdateMenu only stores the hero,
 * so it belongs before SetSourceData, whose refresh then shows hero and upgrade together. A
 * purchase goes out through onUIUpgradeRequest, and the refresh after it reads whatever the
 * listeners left.
 */
#include "progression/bottom_menu.h"

#include <algorithm>

#include "ui/int_extension.h"
#include "ui/string_extension.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/world.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shake.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "progression/app_data.h"
#include "progression/shown.h"

namespace rs {
namespace {

void write(const eng::Ref<eng::ui::Text>& t, const std::string& text) {
    if (eng::ui::Text* label = t.get()) label->setText(text);
}

std::string letters(int value) { return IntExtension::FormatToLetterNotation(value); }

}  // namespace

void BottomMenu::onCreate() {
    eng::Ref<BottomMenu> self(this);
    if (CustomButton* buy = btn_buy1.get()) {
        buy->onClick.add([self] {
            if (BottomMenu* m = self.get()) m->Upgrade1();
        });
    }
    // appData must be wired before this runs: the subscription is made here and nowhere else, and
    // without it a coin change does not refresh the panel.
    IntEvent* coinsChanged = appData && appData->coins ? appData->coins->onChange : nullptr;
    if (coinsChanged) {
        coinsSubscription_.value = coinsChanged->RegisterAction([self](const int&) {
            if (BottomMenu* m = self.get()) m->UpdateTexts();
        });
        // The event is kept beside the id, so onDestroy unregisters from the one used here even if
        // appData has been changed since.
        subscribedCoins_.value = coinsChanged;
    }
}

void BottomMenu::onDestroy() {
    // The coins' event asset outlives the menu.
    if (subscribedCoins_.value) subscribedCoins_.value->UnregisterAction(coinsSubscription_.value);
    subscribedCoins_.value = nullptr;
}

void BottomMenu::remapReferences(const eng::CloneMap& map) {
    for (auto* text : {&nameText1, &subnameText1, &lvlText1, &valueText1, &priceText1, &lockedLevelText, &nameText_ad,
                       &subName_ad})
        map.remap(*text);
    for (auto* object : {&buyButtonUpgradeIndicator1, &hitboxesForDisabledButtons, &normalMenu, &lockedMenu, &adMenu})
        map.remap(*object);
    map.remap(btn_buy1);
    map.remap(eventFXUpgrade);
}

int BottomMenu::playerLevel() const {
    return appData && appData->data && appData->data->currentLevel ? appData->data->currentLevel->Value : 0;
}

int BottomMenu::coins() const { return appData && appData->coins ? appData->coins->Value : 0; }

void BottomMenu::SetSourceData(UpgradeData* upgrade) {
    data1 = upgrade;
    UpdateTexts();
}

// The shown hero's upgrade is never below the player's level; a level bought
// beyond it is kept (setting it to the level would undo every purchase at
// the next refresh, which follows each purchase).
void BottomMenu::writeLevelLine() {
    const int level = playerLevel();
    write(lvlText1, kLevelPrefix + letters(level));
    // Raises a lagging upgrade but never lowers one: at player level 5 a raw level of 3 becomes 5,
    // and one of 8 stays 8.
    if (data1 && upgradeFollowsLevel) data1->setCurrentLevel(std::max(data1->rawLevel(), level));
}

void BottomMenu::writeValueLine() {
    if (!data1) return;
    const int shown = data1->DisplayLevelInsteadValue ? data1->currentLevel() : data1->valueAccumulative();
    write(valueText1, kValuePrefix + letters(shown));
}

void BottomMenu::setBuyButton(bool shown, bool interactable, float alpha) {
    CustomButton* buy = btn_buy1.get();
    if (!buy) return;
    buy->sceneObject().setActive(shown);
    buy->interactable = interactable;
    if (auto* group = buy->sceneObject().getComponent<eng::ui::CanvasGroup>()) group->setAlpha(alpha);
}

void BottomMenu::UpdateTexts() {
    // Outside the menu state a refresh is dropped, not queued, so the panel keeps its old texts
    // until the next call.
    if (!character || (isMenuState && !isMenuState())) return;
    const int level = playerLevel();
    const int unlockLevel = character->unlockLevel();

    write(lockedLevelText, std::to_string(unlockLevel));
    write(nameText1, character->vikingName);
    write(nameText_ad, character->vikingName);
    write(subnameText1, character->vikingPower);
    write(subName_ad, character->vikingPower);
    // Every face is hidden and one or two shown again: each face is set once,
    // so the buy button inside the normal face is never deactivated under a
    // finger that holds it (a hold buys level after level, refreshing each time).
    auto faces = [this](bool normal, bool locked, bool ad) {
        setShown(normalMenu, normal);
        setShown(lockedMenu, locked);
        setShown(adMenu, ad);
    };

    // The unlock level itself still counts as locked: with an unlock level of 3 the hero opens at
    // level 4. The normal face stays on beside the locked one, so level and value are still
    // written and only the buy button goes.
    if (level <= unlockLevel) {
        faces(true, true, false);
        setBuyButton(false, false, kBuyDisabledAlpha);
        setShown(hitboxesForDisabledButtons, false);
        writeLevelLine();
        writeValueLine();
        raise(hideTutorialEvent);
        return;
    }
    // Without appData a video hero counts as not watched. The value, price and buy button are left
    // as they were, since the normal face is hidden.
    if (character->isAd() && !(appData && appData->IsAdWatched(*character))) {
        faces(false, false, true);
        raise(hideTutorialEvent);
        writeLevelLine();
        return;
    }

    faces(true, false, false);
    // This may raise data1's level, so it runs before the level, value and price are read below.
    writeLevelLine();
    setShown(buyButtonUpgradeIndicator1, false);
    setShown(hitboxesForDisabledButtons, false);
    // The button starts visible but disabled; only an upgrade that can go on and is affordable
    // enables it below. Coins equal to the price are enough.
    setBuyButton(true, false, kBuyDisabledAlpha);
    if (!data1 || !data1->CanUpgradeNext()) {
        raise(hideTutorialEvent);
    } else if (coins() < data1->upgradePrice()) {
        raise(hideTutorialEvent);
        setShown(hitboxesForDisabledButtons, true);
    } else {
        setBuyButton(true, true, kBuyEnabledAlpha);
        setShown(buyButtonUpgradeIndicator1, true);
        raise(data1->currentLevel() <= kTutorialUpToLevel ? showTutorialEvent : hideTutorialEvent);
    }
    writeValueLine();
    if (data1) write(priceText1, StringExtension::AddIconPrefix(letters(data1->upgradePrice()), kCoinIcon));
}

void BottomMenu::Upgrade1() {
    if (playUpgradeSound) playUpgradeSound();
    if (onUIUpgradeRequest) onUIUpgradeRequest->Raise(data1);
    if (eng::ParticleSystem* fx = eventFXUpgrade.get()) {
        fx->sceneObject().setActive(true);
        fx->stop(true, true);
        fx->play();
    }
    playBuyFeedback();
    UpdateTexts();
}

// A shake of the value text and a short punch of its scale, on real time so
// they play the same whatever the time scale.
void BottomMenu::playBuyFeedback() {
    eng::ui::Text* label = valueText1.get();
    if (!label) return;
    eng::SceneObject& object = label->sceneObject();
    eng::TweenManager& tweens = world().tweens();
    // Both effects carry the object's id as target, so this ends those of an earlier buy before
    // new ones start; a held button can buy again before the 0.6 seconds of shake are over.
    tweens.killTweensOf(object.id());
    eng::Transform& t = object.transform();
    eng::tween::shakePosition(t, kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness, false, true)
        .unscaled()
        .target(object.id());
    // The middle step goes to the scale already reached and so serves as a hold; the whole punch
    // lasts 0.01 + 0.2 + 0.23 = 0.44 seconds.
    eng::tween::sequence(tweens)
        .append(eng::tween::scaleTo(t, kPunchScale, kPunchInSeconds))
        .append(eng::tween::scaleTo(t, kPunchScale, kPunchHoldSeconds).ease(eng::Ease::InCubic))
        .append(eng::tween::scaleTo(t, 1.0f, kPunchOutSeconds).ease(eng::Ease::InCubic))
        .unscaled()
        .target(object.id());
}

void BottomMenu::CutRepeatBuyOnDisable() {
    if (CustomButton* buy = btn_buy1.get()) buy->CutRepeatClick();
}

}  // namespace rs
