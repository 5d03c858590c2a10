/*
 * Wires preferences, assets and a World together around a fake clock and an in-memory store, then
 * drives them frame by frame. The store and the clock outlive restart(), while build() makes the
 * other three objects anew.
 */
#include "engine/testing/test_world.h"

#include <cmath>

namespace eng::testing {

TestWorld::TestWorld(WorldConfig config)
    : config_(config), clock_(LocalDateTime{2026, 3, 14, 12, 0, 0}), disk_(std::make_shared<MemoryPrefsBackend>()) {
    build();
}

TestWorld::~TestWorld() = default;

void TestWorld::build() {
    prefs_ = std::make_unique<Prefs>(disk_);
    assets_ = std::make_unique<AssetDb>();
    world_ = std::make_unique<World>(config_);
    world_->setPrefs(prefs_.get());
    world_->setClock(&clock_);
    world_->setAssets(assets_.get());
}

void TestWorld::restart() {
    // The world was given raw pointers to the assets and preferences, so it goes first.
    world_.reset();
    assets_.reset();
    prefs_.reset();
    build();
}

void TestWorld::frames(int n, float dt) {
    for (int i = 0; i < n; ++i) world_->frame(dt);
}

void TestWorld::advance(float seconds, float dt) {
    // The small tolerance absorbs float error: a quotient of 60.00001 gives 60 frames, not 61,
    // while 2.5 still gives 3.
    int n = static_cast<int>(std::ceil(seconds / dt - 1e-4f));
    frames(n, dt);
}

void TestWorld::touchDown(int id, Vec2 p) {
    Vec2 s = world_->input().screenSize();
    world_->input().pointerDown(id, {p.x * s.x, p.y * s.y});
}

void TestWorld::touchMove(int id, Vec2 p) {
    Vec2 s = world_->input().screenSize();
    world_->input().pointerMove(id, {p.x * s.x, p.y * s.y});
}

void TestWorld::touchUp(int id) { world_->input().pointerUp(id); }

}  // namespace eng::testing
