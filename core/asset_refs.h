#pragma once
// Reading authored references: a field holds another asset's name, or null.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_db.h"
#include "engine/math/vec.h"
#include "engine/services/json.h"
#include "engine/services/log.h"

namespace rs {

// The asset named by `fields[key]`. Absent or null: nullptr, silently. A name
// that is unknown or of another type: nullptr and an error naming the owner.
template <class A>
A* readAssetRef(const eng::Json& fields, std::string_view key, const eng::AssetDb& db, std::string_view owner) {
    if (!fields.is_object()) return nullptr;
    auto it = fields.find(std::string(key));
    if (it == fields.end() || it->is_null()) return nullptr;
    if (!it->is_string()) {
        eng::Log::error(std::string(owner) + "." + std::string(key) + ": expected an asset name");
        return nullptr;
    }
    const std::string name = it->get<std::string>();
    if (name.empty()) return nullptr;
    A* a = db.get<A>(name);
    if (!a) eng::Log::error(std::string(owner) + "." + std::string(key) + ": no asset '" + name + "' of the right type");
    return a;
}

// A list of asset names; unknown entries are reported and left out.
template <class A>
std::vector<A*> readAssetRefList(const eng::Json& fields, std::string_view key, const eng::AssetDb& db,
                                 std::string_view owner) {
    std::vector<A*> out;
    if (!fields.is_object()) return out;
    auto it = fields.find(std::string(key));
    if (it == fields.end() || !it->is_array()) return out;
    for (const eng::Json& item : *it) {
        if (!item.is_string()) continue;
        if (A* a = db.get<A>(item.get<std::string>()))
            out.push_back(a);
        else
            eng::Log::error(std::string(owner) + "." + std::string(key) + ": no asset '" + item.get<std::string>() +
                            "' of the right type");
    }
    return out;
}

inline std::vector<std::string> readStringList(const eng::Json& fields, std::string_view key) {
    std::vector<std::string> out;
    if (!fields.is_object()) return out;
    auto it = fields.find(std::string(key));
    if (it == fields.end() || !it->is_array()) return out;
    for (const eng::Json& item : *it)
        if (item.is_string()) out.push_back(item.get<std::string>());
    return out;
}

// A (min, max) pair authored as [min, max].
inline eng::Vec2 readVec2(const eng::Json& fields, std::string_view key, eng::Vec2 def) {
    if (!fields.is_object()) return def;
    auto it = fields.find(std::string(key));
    if (it == fields.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        return def;
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

}  // namespace rs
