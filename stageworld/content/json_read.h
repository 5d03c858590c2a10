#pragma once
// Small readers for the stage world's data files: each returns the default
// when the field is missing or malformed, so a bad entry never stops a load.
#include <string>

#include "engine/math/vec.h"
#include "engine/services/json.h"

namespace sw::json_read {

const eng::Json& section(const eng::Json& j, const char* key);
// The field as it is, or null when `j` is no object or lacks it.
const eng::Json& field(const eng::Json& j, const char* key);
eng::Vec2 vec2(const eng::Json& j, const char* key, eng::Vec2 def);
eng::Color color(const eng::Json& j, const char* key, eng::Color def);
// A finite float, else `def`.
float number(const eng::Json& j, const char* key, float def);

}  // namespace sw::json_read
