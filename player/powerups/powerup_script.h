#pragma once
// One row of the timer list: the icon, name and a fill that empties with the
// power-up's time. When the time is up the row plays out for a second, then
// asks to be removed and goes.
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class Animator;
class SceneObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace eng

namespace rs {

class PowerUpData;

class PowerupScript : public eng::ComponentT<PowerupScript> {
public:
    static constexpr float kPlayOutSeconds = 1;
    // Longer names with a space wrap onto two lines and need the taller backing.
    static constexpr size_t kOneLineNameLength = 7;

    PowerUpData* SO = nullptr;
    eng::Ref<eng::ui::Image> fill;
    eng::Ref<eng::ui::Image> icon;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::ui::Text> nameText;
    eng::Ref<eng::SceneObject> secondTextBackground;
    bool dead = false;
    eng::Signal<PowerupScript&> OnRemove;

    static bool IsTwoLineName(const std::string& name);

    // Shows `data` from a full fill; also refills a row that is playing out.
    void Init(PowerUpData* data);

    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    void setLevelStatus(int status);
};

}  // namespace rs
