#pragma once
#include "engine/services/json.h"

namespace eng {
class AnimatorLibrary;
class SceneObject;
}  // namespace eng

namespace sw {

// The player: body, trigger tagged "Player", the Player component.
void buildPlayer(eng::SceneObject& root, const eng::Json& params, const eng::AnimatorLibrary& animators);

}  // namespace sw
