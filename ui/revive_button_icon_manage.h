#pragma once
// The video mark on the revive button: shown when the revive costs a video,
// hidden while revives are free.
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace rs {

class ReviveButtonIconManage : public eng::ComponentT<ReviveButtonIconManage> {
public:
    eng::Ref<eng::SceneObject> adIcon;

    void Show();
    void Hide();
    bool shown() const;

    void remapReferences(const eng::CloneMap& map) override;
};

}  // namespace rs
