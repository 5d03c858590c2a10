#pragma once
// A small tip panel with one text: what the menu says when a run cannot start.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace rs {

class TipPopup : public eng::ComponentT<TipPopup> {
public:
    eng::Ref<eng::ui::Text> tipText;

    void SetText(std::string_view text) {
        if (eng::ui::Text* t = tipText.get()) t->setText(text);
    }
    void remapReferences(const eng::CloneMap& map) override;
};

}  // namespace rs
