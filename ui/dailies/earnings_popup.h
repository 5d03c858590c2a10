#pragma once
// Idle earnings: the menu's gather button shows how full the pot is, and a
// tap collects it (at once while it is under a quarter full, else through
// the earnings popup, where a video makes it four times as much).
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "sdk/ads/reward_keys.h"
#include "ui/popup_script.h"

namespace rs {

class CustomButton;

class EarningsPopup : public eng::ComponentT<EarningsPopup, PopupScript> {
public:
    static constexpr int kVideoKey = RewardKey::IdleCoins;
    eng::Ref<CustomButton> collectButton, collectVideoButton;

    void Init() override;
    // false: the pot; true: four times it, after a video.
    void CollectFromUI_coingGatherOffer(bool doubleGift);

    void remapReferences(const eng::CloneMap& map) override;
};

// Pays `multiplier` × the pot and empties it, in one store. The coins paid.
int CollectEarningsPot(int multiplier, const eng::SceneObject* from);

class GatherEarningsButton : public eng::ComponentT<GatherEarningsButton> {
public:
    static constexpr float kOpenPopupFrom = 0.25f;  // fuller than this, the popup opens
    eng::Ref<eng::ui::Slider> gatherCoinSlider;
    eng::Ref<eng::ui::Text> gatherCoinText;
    eng::Ref<EarningsPopup> popup;

    void OnDailyEarningsChanged();
    void OnClicked();
    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    int shown_ = -1, shownCap_ = -1;
};

}  // namespace rs
