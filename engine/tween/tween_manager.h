#pragma once
// Tweens (placeholder until the tween engine lands).
namespace eng {
class World;
class TweenManager {
public:
    explicit TweenManager(World& world) : world_(world) {}
    void update(float scaledDt, float unscaledDt);

private:
    World& world_;
};
}  // namespace eng
