#pragma once
// How a hero body shows its animator's state: the idle frames cycle, a shot
// gives a short squash, a death lays the body down and a revive stands it up.
// The animator only keeps time; this draws it.
#include <vector>

#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class Animator;
class SpriteRenderer;
struct Sprite;
class CloneMap;
}  // namespace eng

namespace rs {

class HeroBodyLook : public eng::ComponentT<HeroBodyLook> {
public:
    static constexpr float kLyingAngle = 80;   // degrees, dead
    static constexpr float kShootSquash = 0.06f;

    std::vector<const eng::Sprite*> frames;  // idle cycle
    float fps = 4;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::SpriteRenderer> body;

    void onCreate() override;
    void onLateUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    float time_ = 0;
    eng::Vec3 restScale_{1, 1, 1};
};

}  // namespace rs
