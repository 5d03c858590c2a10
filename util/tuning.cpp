/*
 * Typed getters over a JSON object. They find their value through field() and test its type before
 * converting it, so a mismatch ends in the caller's default. The vector, colour and sound getters
 * report that mismatch through bad(), while object() falls back silently.
 */
#include "util/tuning.h"

#include <string>

#include "engine/render/hex_color.h"
#include "engine/services/log.h"

namespace rs::tuning {
namespace {

// The result points into params, so use it only while params lives unchanged. A params that isn't
// an object counts as a missing key.
const eng::Json* field(const eng::Json& params, std::string_view key) {
    if (!params.is_object()) return nullptr;
    auto it = params.find(std::string(key));
    return it == params.end() ? nullptr : &*it;
}

void bad(std::string_view key, std::string_view what) {
    eng::Log::error("Template tuning: '" + std::string(key) + "' is not " + std::string(what));
}

// The length must match exactly: [1, 2, 3] fails for n = 2 rather than losing its third number.
bool numbers(const eng::Json& v, size_t n) {
    if (!v.is_array() || v.size() != n) return false;
    for (const eng::Json& e : v)
        if (!e.is_number()) return false;
    return true;
}

}  // namespace

eng::Vec2 vec2(const eng::Json& params, std::string_view key, eng::Vec2 def) {
    const eng::Json* v = field(params, key);
    if (!v) return def;
    if (!numbers(*v, 2)) {
        bad(key, "[x, y]");
        return def;
    }
    return {(*v)[0].get<float>(), (*v)[1].get<float>()};
}

eng::Vec3 vec3(const eng::Json& params, std::string_view key, eng::Vec3 def) {
    const eng::Json* v = field(params, key);
    if (!v) return def;
    // Two numbers leave z alone: [4, 5] with default (0, 0, 7) gives (4, 5, 7).
    if (numbers(*v, 2)) return {(*v)[0].get<float>(), (*v)[1].get<float>(), def.z};
    if (!numbers(*v, 3)) {
        bad(key, "[x, y] or [x, y, z]");
        return def;
    }
    return {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
}

eng::Color color(const eng::Json& params, std::string_view key, eng::Color def) {
    const eng::Json* v = field(params, key);
    if (!v) return def;
    if (v->is_string())
        if (auto c = eng::parseHexColor(v->get<std::string>())) return *c;
    bad(key, "a colour \"#RRGGBB[AA]\"");
    return def;
}

SFXType sfx(const eng::Json& params, std::string_view key, SFXType def) {
    const eng::Json* v = field(params, key);
    if (!v) return def;
    if (v->is_string())
        if (auto t = sfxTypeFromName(v->get<std::string>())) return *t;
    bad(key, "a sound effect name");
    return def;
}

const eng::Json& object(const eng::Json& params, std::string_view key) {
    // Static because a reference to it is returned, which must outlive the call.
    static const eng::Json kEmpty = eng::Json::object();
    const eng::Json* v = field(params, key);
    return v && v->is_object() ? *v : kEmpty;
}

}  // namespace rs::tuning
