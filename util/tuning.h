#pragma once
// Reading template tuning (data/templates/*.json): vectors as [x, y] or
// [x, y, z], colours as "#RRGGBB[AA]", effect identifiers by name. A missing
// or malformed value keeps the default; a malformed one is logged.
#include <string_view>

#include "engine/math/vec.h"
#include "engine/services/json.h"
#include "util/sfx_type.h"

namespace rs::tuning {

eng::Vec2 vec2(const eng::Json& params, std::string_view key, eng::Vec2 def);
eng::Vec3 vec3(const eng::Json& params, std::string_view key, eng::Vec3 def);
eng::Color color(const eng::Json& params, std::string_view key, eng::Color def);
SFXType sfx(const eng::Json& params, std::string_view key, SFXType def);
// `params[key]` when it is an object, else an empty object.
const eng::Json& object(const eng::Json& params, std::string_view key);

}  // namespace rs::tuning
