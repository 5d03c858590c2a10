#pragma once
// Flips a sprite renderer through a list of frames at a steady rate, on
// scaled time (a stopped game stops its drawings too).
#include <vector>

#include "engine/scene/component.h"

namespace eng {
class SpriteRenderer;
struct Sprite;
}  // namespace eng

namespace sw {

class SpriteCycle : public eng::ComponentT<SpriteCycle> {
public:
    std::vector<const eng::Sprite*> frames;
    float fps = 6;
    eng::Ref<eng::SpriteRenderer> renderer;

    int frame() const { return m_frame; }
    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    float m_time = 0;
    int m_frame = 0;
};

}  // namespace sw
