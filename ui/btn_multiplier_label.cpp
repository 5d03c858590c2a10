/*
 * Writes one string into both text references each time the component is enabled; an empty
 * reference is skipped.
 */
#include "ui/btn_multiplier_label.h"

#include "engine/scene/clone_map.h"

namespace rs {

void BtnMultiplierLabel::onEnable() {
    for (const auto* label : {&m_multiplierLabel, &m_multiplierShadowLabel})
        if (eng::ui::Text* t = label->get()) t->setText(multiplierText);
}

void BtnMultiplierLabel::remapReferences(const eng::CloneMap& map) {
    map.remap(m_multiplierLabel);
    map.remap(m_multiplierShadowLabel);
}

}  // namespace rs
