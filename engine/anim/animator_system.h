#pragma once
// Animators (placeholder until the animator lands).
namespace eng {
class World;
class AnimatorSystem {
public:
    explicit AnimatorSystem(World& world) : world_(world) {}
    void update(float scaledDt, float unscaledDt);

private:
    World& world_;
};
}  // namespace eng
