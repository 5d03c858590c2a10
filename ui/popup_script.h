#pragma once
// The base of every popup: opening and closing over a dimmed background, and
// the gift some popups carry with a plain and a video-multiplied collect
// button. Where a popup appears and that only one is open at a time is the
// menu controller's (UIManager::ShowPopup, MoveToCenterPopup,
// MoveToSidePopup, ClosePopups).
//
// Derived popups override OnInit for their own content and Hide/Init when
// they must do more; the gift's video paths come with the advert layer.
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/currency_types.h"

namespace eng {
class Animator;
}

namespace rs {

class GameEvent;
class IntVariable;

class PopupScript : public eng::ComponentT<PopupScript> {
public:
    static constexpr float kBackgroundAlpha = 0.5f;
    static constexpr float kBackgroundInSeconds = 0.1f;
    static constexpr float kBackgroundOutSeconds = 0.15f;
    static constexpr float kPlainButtonDelay = 1;  // the video button comes first
    static constexpr int kVideoMultiplier = 4;     // what the video button's text promises
    static constexpr float kCollectSlideSeconds = 0.5f;

    // The popup the reward of a rewarded video goes to: the one that asked.
    static inline eng::Ref<PopupScript> instance;

    bool canShowDuringGame = false;
    bool IsActive = false;
    bool canClick = true;
    eng::Ref<eng::ui::Image> bgWhitePopups;
    IntVariable* dataToTakeFrom = nullptr;
    eng::Ref<eng::ui::Text> text_collectAD;
    eng::Ref<eng::ui::Text> text_collect;
    GameEvent* onCollectEvent = nullptr;
    int giftValue = 0;
    CurrencyTypes giftType = CurrencyTypes::Coin;
    eng::Ref<eng::ui::Text> giftText;
    eng::Ref<eng::Animator> btn_collect;
    eng::Ref<eng::Animator> btn_collectAD;
    bool autoCollectOnClick = false;
    float autoCollectValueLimit = 0;
    bool dbGift = false;
    bool doneAd = false;

    // Called once, the next time the popup hides, however it was closed
    // (button, back key, its own ending): a screen it covered comes back.
    std::function<void()> onNextHide;

    virtual ~PopupScript() = default;
    virtual void Hide();
    virtual void Init();
    virtual void OnInit() {}
    virtual void Show();

    void PrepareNumbers(int value);
    // Pays multiplier x the gift (doubled first when doubleGift) once per opening.
    void DoCollect(bool doubleGift, int multiplier);
    // Collections through a rewarded video; the reward comes back to this
    // popup (it becomes `instance`). A video that fails pays nothing.
    // Doubled: the gift doubled, times 2, after the video; the answer says
    // whether a video collection has completed since this request began.
    bool CollectFromCode(bool doubleGift);
    void CollectFromUI_coinOffer(bool doubleGift);    // times 2 after the video
    void CollectFromUI_energyOffer(bool doubleGift);  // the gift after the video
    void CollectFromUI_coingGatherOffer(bool doubleGift);

    static constexpr int kCoinOfferKey = 1, kEnergyOfferKey = 3, kGatherOfferKey = 4, kFromCodeKey = 6;

    void onCreate() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    void requestVideo(int rewardKey, bool doubleGift, int multiplier, bool recordsAd);
    void fadeBackground(float to, float seconds, bool hideAfter);
};

}  // namespace rs
