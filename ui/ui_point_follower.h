#pragma once
// Keeps a world object (an effect) on the point of the screen where an
// interface element shows, as the layout and the camera change.
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace rs {

class UiPointFollower : public eng::ComponentT<UiPointFollower> {
public:
    eng::Ref<eng::SceneObject> target;

    void onEnable() override { follow(); }
    void onLateUpdate() override { follow(); }
    void remapReferences(const eng::CloneMap& map) override;

private:
    void follow();
};

}  // namespace rs
