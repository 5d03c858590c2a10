#pragma once
// The daily missions popup: one row per active mission with its goal, its
// progress, its reward and a collect button that is live once the mission is
// done and gives way to a checkmark once it is collected.
#include <array>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/popup_script.h"

namespace rs {

class CustomButton;
class DailyMission;

class PanelDailyMission : public eng::ComponentT<PanelDailyMission> {
public:
    eng::Ref<eng::ui::Text> goalText, progressText, rewardNumberText;
    eng::Ref<eng::SceneObject> gemIcon, energyIcon, coinIcon, checkmarkImage;
    eng::Ref<eng::ui::Image> barFill;
    eng::Ref<CustomButton> collectBtn;
    int giftValue = 0;
    int giftType = 0;
    DailyMission* currentMission = nullptr;

    void Fill(DailyMission* mission);
    void Collect();

    void remapReferences(const eng::CloneMap& map) override;
};

class DailyMissionsPopup : public eng::ComponentT<DailyMissionsPopup, PopupScript> {
public:
    static constexpr int kRows = 3;
    std::array<eng::Ref<PanelDailyMission>, kRows> panels;

    void OnInit() override;
    void remapReferences(const eng::CloneMap& map) override;
};

}  // namespace rs
