#pragma once
// The "x4" on a video button: both labels (the text and its shadow) show the
// multiplier text whenever the button is shown.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace rs {

class BtnMultiplierLabel : public eng::ComponentT<BtnMultiplierLabel> {
public:
    eng::Ref<eng::ui::Text> m_multiplierLabel, m_multiplierShadowLabel;
    std::string multiplierText = "x4";

    void onEnable() override;
    void remapReferences(const eng::CloneMap& map) override;
};

}  // namespace rs
