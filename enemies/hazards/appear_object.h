#pragma once
// An animation-state hook: when the animator leaves the state this hook is
// attached to, one of `myObject` (drawn at random) is created, either at its
// template's own position or at a random spot along the top of the field.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class Animator;
}

namespace rs {

class AppearObject : public eng::ComponentT<AppearObject> {
public:
    static constexpr int kMinTenths = -30;  // random x from -3.0 to 4.0 in steps of 0.1
    static constexpr int kMaxTenths = 40;
    static constexpr float kRandomY = 5.7f;

    bool randomPos = false;
    std::vector<std::string> myObject;  // template names
    // The state it is attached to, on `layer` of `animator` (own when not set).
    std::string state;
    int layer = 0;
    eng::Ref<eng::Animator> animator;

    void onCreate() override;
    void onDestroy() override;
    void remapReferences(const eng::CloneMap& map) override;

    // What leaving the state does; the created object, or null.
    eng::SceneObject* Appear();

private:
    uint32_t exitedId_ = 0;
};

}  // namespace rs
