#pragma once
// Builders of the stage world's bosses and boss parts.
#include "engine/services/json.h"

namespace eng {
class AnimatorLibrary;
class SceneObject;
}  // namespace eng

namespace sw {

// A boss: body, trigger, sockets, phases of patterns, an optional starting
// pattern. "kind": "basic" scales by the stage level alone.
void buildBoss(eng::SceneObject& root, const eng::Json& params, const eng::AnimatorLibrary& animators);

}  // namespace sw
