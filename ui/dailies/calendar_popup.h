#pragma once
// The login calendar: seven day tiles (collected days checked, today's lit,
// later ones plain) and today's gift, collected plainly or four times over
// after a video. It opens by itself on the first menu of a day with a gift.
#include <array>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/ads/reward_keys.h"
#include "ui/popup_script.h"

namespace rs {

class CustomButton;

class DayRewardTile : public eng::ComponentT<DayRewardTile> {
public:
    enum class State { Current, CurrentDone, Old, Future };

    eng::Ref<eng::SceneObject> blueFx, checkmark;
    eng::Ref<eng::ui::CanvasGroup> insides;
    eng::Ref<eng::ui::Text> title, reward_text;
    eng::Ref<eng::ui::Image> icon_image;
    State state = State::Future;

    void SetCurrent() { set(State::Current); }
    void SetCurrentDone() { set(State::CurrentDone); }
    void SetOld() { set(State::Old); }
    void SetFuture() { set(State::Future); }

    void remapReferences(const eng::CloneMap& map) override;

private:
    void set(State s);
};

class CalendarScript : public eng::ComponentT<CalendarScript, PopupScript> {
public:
    static constexpr int kDays = 7;
    static constexpr int kVideoKey = RewardKey::PopupFromCode;

    eng::Ref<eng::SceneObject> marker_available;  // on the menu's calendar button
    std::array<eng::Ref<DayRewardTile>, kDays> tiles;
    eng::Ref<CustomButton> collectButton, collectVideoButton;

    void Init() override;
    // false: the plain gift now; true: four times it, after a video.
    void DoCollectReward(bool doubleGift);

    void remapReferences(const eng::CloneMap& map) override;

private:
    void collect(int multiplier, const eng::SceneObject* from);
};

}  // namespace rs
