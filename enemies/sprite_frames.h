#pragma once
// The look of an animated enemy part: a looping cycle of sprite frames, and
// poses that the animator's clips call for at their key moments ("Pose" with
// the pose index, -1 back to the cycle) and a quick vanish ("Vanish" with the
// seconds it takes) when a clip ends the part's life.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class SpriteRenderer;
struct Sprite;
}  // namespace eng

namespace rs {

class SpriteFrames : public eng::ComponentT<SpriteFrames> {
public:
    eng::Ref<eng::SpriteRenderer> renderer;  // own when unset
    std::vector<const eng::Sprite*> cycle;
    std::vector<const eng::Sprite*> poses;
    float fps = 6;
    int pose = -1;  // held pose, -1 while cycling

    void onCreate() override;
    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

    void SetPose(int index);
    void Vanish(float seconds);
    // Back to the first frame of the cycle, as a fresh copy starts.
    void Restart();

private:
    float clock_ = 0;
    const eng::Sprite* shown_ = nullptr;
};

}  // namespace rs
