#pragma once
// The options popup: sound and vibration, each an on and an off button of
// which one shows. The menu applies and stores the choice (RequestSFXOn, ...).
#include "ui/popup_script.h"

namespace rs {

class PopupOptions : public PopupScript {
public:
    eng::Ref<eng::SceneObject> btn_vibration_on, btn_vibration_off, btn_sfx_on, btn_sfx_off;

    void Init() override;
    void SetSfx(bool on);
    void SetVibration(bool on);

    void remapReferences(const eng::CloneMap& map) override;
};

}  // namespace rs
