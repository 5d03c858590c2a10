#pragma once
// The stage world's two scenes: the shell (application manager, loading
// screen) and the play scene (camera, entity parents, the play scene's manager).
namespace eng {
class World;
}

namespace sw {

struct StageContent;

void registerStageScenes(eng::World& world, StageContent& content);

// Spawn lanes of the play scene, left to right.
inline constexpr int kSpawnLanes = 5;

}  // namespace sw
