#pragma once
// Cycles one label through a list of texts, one per call.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace rs {

class ChangeText : public eng::ComponentT<ChangeText> {
public:
    eng::Ref<eng::ui::Text> m_text;
    std::vector<std::string> allTexts;
    int nextText = 0;

    // Shows the next text and moves on, wrapping to the first after the last.
    void ChangeTheText();
    void reset();

    void remapReferences(const eng::CloneMap& map) override;
};

}  // namespace rs
