/*
 * Checks the container, the key and the value's type before converting, since converting a JSON
 * value of the wrong type throws. The two readers that return references point into the caller's
 * document or at a function-local static, so the document must outlive the result.
 */
#include "stageworld/content/json_read.h"

#include <cmath>

#include "engine/render/hex_color.h"

namespace sw::json_read {

// Callers can test empty() alone, with no null check.
const eng::Json& section(const eng::Json& j, const char* key) {
    static const eng::Json kEmpty = eng::Json::object();
    if (!j.is_object()) return kEmpty;
    auto it = j.find(key);
    return it != j.end() && it->is_object() ? *it : kEmpty;
}

const eng::Json& field(const eng::Json& j, const char* key) {
    static const eng::Json kNull;
    if (!j.is_object()) return kNull;
    auto it = j.find(key);
    return it != j.end() ? *it : kNull;
}

eng::Vec2 vec2(const eng::Json& j, const char* key, eng::Vec2 def) {
    if (!j.is_object()) return def;
    auto it = j.find(key);
    // Exactly two numbers are accepted: [1, 2, 3] gives the default.
    if (it == j.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        return def;
    eng::Vec2 v{(*it)[0].get<float>(), (*it)[1].get<float>()};
    // 1e39 fits a double but not a float.
    return std::isfinite(v.x) && std::isfinite(v.y) ? v : def;
}

eng::Color color(const eng::Json& j, const char* key, eng::Color def) {
    if (!j.is_object()) return def;
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return def;
    auto c = eng::parseHexColor(it->get<std::string>());
    return c ? *c : def;
}

float number(const eng::Json& j, const char* key, float def) {
    float v = eng::jsonGet(j, key, def);
    return std::isfinite(v) ? v : def;
}

}  // namespace sw::json_read
