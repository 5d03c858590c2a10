#pragma once
// The popup that presents a hero just unlocked: its figure and name, and a
// button to take it. Closing it by any way (the back key too) counts as
// taking it, so whatever waits for the answer goes on.
#include "core/assets.h"
#include "engine/ui/text.h"
#include "ui/popup_script.h"

namespace rs {

class NewHeroPopup : public PopupScript {
public:
    eng::Ref<eng::SceneObject> vikingSlot;   // where the figure goes
    eng::Ref<eng::ui::Text> nameText;
    eng::Ref<eng::SceneObject> vikingToSpawn;  // the figure shown

    NewHeroPopup() { canClick = true; }

    void SetCharacter(const Assets::Characters& character);
    void AcceptHero();
    void Hide() override;

    void remapReferences(const eng::CloneMap& map) override;
};

}  // namespace rs
