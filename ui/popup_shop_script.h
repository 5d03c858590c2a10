#pragma once
// The shop: a scrolling list of offers, gems for a video each and energy;
// opened with too little energy for a run, it scrolls to the energy offers.
#include "engine/ui/rect_transform.h"
#include "ui/popup_script.h"

namespace rs {

class PopupShopScript : public PopupScript {
public:
    static constexpr float kScrollSeconds = 0.2f;

    eng::Ref<eng::ui::RectTransform> content;
    float energyOffersY = 0;  // where the content shows the energy offers (the layout's)

    void OnInit() override;
    void Hide() override;
    void OnGemAdClick(int index);

    void remapReferences(const eng::CloneMap& map) override;
};

}  // namespace rs
