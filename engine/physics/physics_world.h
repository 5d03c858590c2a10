#pragma once
// Trigger physics (placeholder until the overlap engine lands).
namespace eng {
class World;
class PhysicsWorld {
public:
    explicit PhysicsWorld(World& world) : world_(world) {}
    // One physics step: integrate bodies, find overlaps, send enter/stay/exit.
    void step(float dt);

private:
    World& world_;
};
}  // namespace eng
