#pragma once
// The rate-us popup: five stars, the tapped one and those before it lit (the
// tapped one bounces), and a submit button that opens the platform's
// rate-this-app dialog.
#include <vector>

#include "engine/ui/image.h"
#include "ui/popup_script.h"

namespace rs {

class PopupRateUs : public PopupScript {
public:
    static constexpr int kAllStars = 5;
    static constexpr float kDimAlpha = 0.5f;
    static constexpr float kStarSeconds = 0.01f;

    std::vector<eng::Ref<eng::ui::Image>> stars;
    eng::Ref<eng::Animator> btn_submit_animator;
    int starsLit = 0;  // the last SetStars

    void Init() override;
    void SetStars(int howMany);

    void remapReferences(const eng::CloneMap& map) override;
};

}  // namespace rs
