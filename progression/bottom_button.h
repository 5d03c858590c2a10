#pragma once
// A button of the menu's bottom bar with its locked face, its "new" and
// "upgrade" highlights and its badge. A tap (when interactable) clears the
// new and upgrade flags.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace rs {

class BottomButton : public eng::ComponentT<BottomButton> {
public:
    static constexpr float kOnAlpha = 1.0f;
    static constexpr float kOffAlpha = 0.5f;

    eng::Ref<eng::SceneObject> indicator_upgrade;  // badge
    eng::Ref<eng::SceneObject> BlueHighlight;
    eng::Ref<eng::SceneObject> blueTooltip;
    eng::Ref<eng::SceneObject> BlueTooltipUpgrade;
    eng::Ref<eng::ui::Text> lockedTxt;
    bool hasNew = false;
    bool hasUpgradeTutorial = false;
    bool hasUpgradeIndicator = false;
    eng::Ref<eng::SceneObject> buttonUnlocked;
    eng::Ref<eng::SceneObject> buttonLocked;
    bool interactable = true;

    void SetUpgradeIndicator(bool state);
    void SetNew(bool state);
    void SetUnlockedStatus(bool status, std::string_view lockedText);
    // The button's canvas group (on this object): opaque when on, half when off.
    void SetAlpha(bool on);
    void OnTap();
    void Refresh();

    // Taps come from the toolkit button on this object.
    void onCreate() override;
    void onStart() override { Refresh(); }
    void remapReferences(const eng::CloneMap& map) override;
};

}  // namespace rs
