#pragma once
// Small behaviours for the demo scene until the game exists.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite_material.h"
#include "engine/scene/component.h"
#include "engine/math/vec.h"

namespace eng {
struct Sprite;
}

namespace runestorm::demo {

// Moves at a constant velocity; leaving [minY, maxY] wraps it to the other end.
class Drift : public eng::ComponentT<Drift> {
public:
    eng::Vec2 velocity;
    float minY = -6, maxY = 6;
    void onUpdate() override;
};

// Cycles a SpriteRenderer through frames at `fps` (scaled time).
class FrameCycle : public eng::ComponentT<FrameCycle> {
public:
    std::vector<const eng::Sprite*> frames;
    float fps = 6;
    float phase = 0;  // seconds, so neighbours do not flap in step
    void onUpdate() override;
};

// Scrolls a material's secondary texture, stepping at `stepsPerSecond` so the
// cached texture is rebuilt only that often.
class MaterialScroll : public eng::ComponentT<MaterialScroll> {
public:
    eng::SpriteMaterialPtr material;
    eng::Vec2 speed{0.1f, 0.25f};
    float stepsPerSecond = 10;
    void onUpdate() override;

private:
    float elapsed_ = 0;
    int lastStep_ = -1;
};

// A clickable rectangle in world units around the object: pointer down and
// up inside it is a click. Swaps the sprite while pressed.
class ClickArea : public eng::ComponentT<ClickArea> {
public:
    eng::Vec2 size{2, 0.6f};
    const eng::Sprite* normal = nullptr;
    const eng::Sprite* pressed = nullptr;
    std::function<void()> onClick;
    void onUpdate() override;

private:
    bool contains(eng::Vec2 screen) const;
    int pressedBy_ = -1;
};

}  // namespace runestorm::demo
