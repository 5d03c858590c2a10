#pragma once
// Shows and hides a menu panel with a short fade on real time, with or
// without the hero figures that stand in it.
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng::ui {
class CanvasGroup;
}

namespace rs {

class StartMenu : public eng::ComponentT<StartMenu> {
public:
    static constexpr float kFadeSeconds = 0.15f;

    eng::Ref<eng::ui::CanvasGroup> canvasGroup;
    eng::Ref<eng::SceneObject> vikingContainer;  // optional

    void ShowMenu();
    void ShowMenuNoViking();
    void ShowMenuInstant();
    void HideMenu();

    void remapReferences(const eng::CloneMap& map) override;

private:
    void show(bool viking);
};

}  // namespace rs
