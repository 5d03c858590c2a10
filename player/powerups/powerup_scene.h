#pragma once
// Puts the power-ups into the run scene: the pickup and hammer templates for
// the manager, a parent for new pickups, and the timer list on its own canvas
// listening to the activation event.
namespace eng {
class AssetDb;
class Transform;
class World;
}  // namespace eng

namespace rs {

class Events;
class PowerUpManager;
class PowerupsContainer;
class ResourceWaveContainer;

inline constexpr const char* kPowerupSceneAsset = "powerupScene";

struct PowerupScene {
    PowerupsContainer* timers = nullptr;
};

// Wires `manager` and builds the timer list under `parent`. Without the
// authored setup it logs an error and the manager spawns nothing.
PowerupScene buildPowerupScene(eng::World& world, const eng::AssetDb& db, eng::Transform* parent,
                               PowerUpManager& manager, Events* events);

// A reward-icon container with its icon templates, for the interface to give
// its counters to. Needs the templates registered (buildPowerupScene does).
ResourceWaveContainer& buildResourceWaveContainer(eng::World& world, eng::Transform* parent);

}  // namespace rs
