/*
 * Shows the entry at nextText, then advances that index modulo the list size.
 */
#include "ui/change_text.h"

#include "engine/scene/clone_map.h"

namespace rs {

void ChangeText::ChangeTheText() {
    if (allTexts.empty()) return;
    // nextText is public and the list can shrink, so an index out of range starts again at 0.
    if (nextText < 0 || nextText >= static_cast<int>(allTexts.size())) nextText = 0;
    if (eng::ui::Text* t = m_text.get()) t->setText(allTexts[nextText]);
    nextText = (nextText + 1) % static_cast<int>(allTexts.size());
}

void ChangeText::reset() {
    nextText = 0;
    if (eng::ui::Text* t = m_text.get(); t && !allTexts.empty()) t->setText(allTexts[0]);
}

void ChangeText::remapReferences(const eng::CloneMap& map) { map.remap(m_text); }

}  // namespace rs
