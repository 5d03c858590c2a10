#pragma once
// Pieces both the enemy-side and the boss-side template builders put
// together: parameter sections, points, sprite frame lists, animators, the
// sprite "Body" child and the common enemy fields.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec.h"
#include "engine/services/json.h"

namespace eng {
class Animator;
class AnimatorLibrary;
class SceneObject;
struct Sprite;
class SpriteRenderer;
}  // namespace eng

namespace rs {

class EnemyScript;

namespace template_parts {

// `params[key]` when it is an object, else an empty object.
const eng::Json& section(const eng::Json& params, const char* key);
// [x, y] as a point at depth 0; `def` when missing or malformed.
eng::Vec3 readPoint(const eng::Json& f, const char* key, eng::Vec3 def = {});
// "#RRGGBB[AA]"; `def` when missing or malformed.
eng::Color readColorField(const eng::Json& f, const char* key, eng::Color def);
const eng::Sprite* sprite(const std::string& name);
// `base_i` for each listed index; `base` alone when there is no list.
std::vector<const eng::Sprite*> frameList(const std::string& base, const eng::Json& params, const char* key);
// An Animator with `controller` from `library`; a missing one is logged
// under `family` ("Enemy", "Boss") and leaves the animator empty.
eng::Animator& addAnimator(eng::SceneObject& o, const eng::AnimatorLibrary& library, const std::string& controller,
                           std::string_view family);
eng::SpriteRenderer& addSprite(eng::SceneObject& o, const eng::Sprite* s, const char* layer, int order);
// The sprite child: a frame cycle (`frames`, at `fps`) and the clips' poses (`poses`).
eng::SceneObject& addBody(eng::SceneObject& root, const eng::Json& params, const char* layer, float defaultFps);
// The EnemyScript fields a template may tune; absent ones keep their value.
void readEnemyFields(EnemyScript& e, const eng::Json& f);

}  // namespace template_parts
}  // namespace rs
