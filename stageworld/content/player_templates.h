#pragma once
#include "engine/services/json.h"

namespace eng {
class AnimatorLibrary;
class SceneObject;
}  // namespace eng

namespace sw {

// The player: trigger tagged "Player", the skin's place, the shield and the
// magnet, the Player component.
void buildPlayer(eng::SceneObject& root, const eng::Json& params, const eng::AnimatorLibrary& animators);
// A character's body: {"sprite", "frames", "fps", "animator", "scale"}.
void buildSkin(eng::SceneObject& root, const eng::Json& params, const eng::AnimatorLibrary& animators);

}  // namespace sw
