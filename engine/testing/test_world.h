#pragma once
// A world for tests and benchmarks: in-memory preferences that survive a
// simulated restart, a fake clock, a fixed seed, and a frame driver that
// advances fixed deltas (the physics steps follow from them).
#include <memory>

#include "engine/assets/asset_db.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/services/clock.h"
#include "engine/services/prefs.h"
#include "engine/services/prefs_memory_backend.h"

namespace eng::testing {

class TestWorld {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit TestWorld(WorldConfig config = {});
    ~TestWorld();

    World& world() { return *world_; }
    Prefs& prefs() { return *prefs_; }
    FakeClock& clock() { return clock_; }
    AssetDb& assets() { return *assets_; }
    MemoryPrefsBackend& disk() { return *disk_; }

    void frame(float dt = kFrame) { world_->frame(dt); }
    void frames(int n, float dt = kFrame);
    // Whole frames covering at least `seconds` of real time.
    void advance(float seconds, float dt = kFrame);

    // Pointers in normalised screen coordinates (0 0 top left, 1 1 bottom right).
    void touchDown(int id, Vec2 normalized);
    void touchMove(int id, Vec2 normalized);
    void touchUp(int id);
    void pressKey(Key k) { world_->input().pressKey(k); }

    // Throws the world and unflushed preferences away and starts again on the
    // same stored preferences: what a player sees after killing the game.
    void restart();

private:
    void build();
    WorldConfig config_;
    FakeClock clock_;
    std::shared_ptr<MemoryPrefsBackend> disk_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<AssetDb> assets_;
    std::unique_ptr<World> world_;
};

}  // namespace eng::testing
