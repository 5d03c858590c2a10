#pragma once
// The look of a hazard's animation states: the animators here only keep
// time, so this draws what each state shows. Per state, the sprite's alpha
// and the object's scale go from one value to another over the state's
// first pass, with an optional pulse on top.
#include <string>
#include <vector>

#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class Animator;
class SpriteRenderer;
}  // namespace eng

namespace rs {

struct StateLookKey {
    std::string state;
    float alphaFrom = 1, alphaTo = 1;
    float scaleFrom = 1, scaleTo = 1;
    float pulse = 0;      // relative size of the pulse on the scale
    float pulseRate = 0;  // pulses per second
};

class StateLook : public eng::ComponentT<StateLook> {
public:
    eng::Ref<eng::Animator> animator;  // own or the nearest parent's when not set
    eng::Ref<eng::SpriteRenderer> sprite;  // own when not set
    int layer = 0;
    std::vector<StateLookKey> keys;

    void onCreate() override;
    void onLateUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    eng::Vec3 baseScale_{1, 1, 1};
    float clock_ = 0;
};

// An object that is active exactly while an animator is in one of the given
// states (a damage area that an ending animation switches off, say).
class StateSwitch : public eng::ComponentT<StateSwitch> {
public:
    eng::Ref<eng::Animator> animator;  // own or the nearest parent's when not set
    eng::Ref<eng::SceneObject> target;
    int layer = 0;
    std::vector<std::string> activeIn;

    void onCreate() override;
    void onLateUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;
};

}  // namespace rs
