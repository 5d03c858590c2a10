#pragma once
// Reading authored references: a field holds another asset's name, or null.
// What does not fit is a data issue (engine/services/data_check.h) at the
// asset being read.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_db.h"
#include "engine/math/vec.h"
#include "engine/services/data_check.h"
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
    (void)owner;  // the open DataField names it
    if (!it->is_string()) {
        eng::dataIssue(key, "an asset name", eng::describeJson(*it));
        return nullptr;
    }
    const std::string name = it->get<std::string>();
    if (name.empty()) return nullptr;
    A* a = db.get<A>(name);
    if (!a) eng::dataIssue(key, "the name of an asset of the right type", eng::describeJson(*it));
    return a;
}

// A list of asset names; unknown entries are reported and left out.
template <class A>
std::vector<A*> readAssetRefList(const eng::Json& fields, std::string_view key, const eng::AssetDb& db,
                                 std::string_view owner) {
    (void)owner;  // the open DataField names it
    std::vector<A*> out;
    if (!fields.is_object()) return out;
    auto it = fields.find(std::string(key));
    if (it == fields.end() || it->is_null()) return out;
    if (!it->is_array()) {
        eng::dataIssue(key, "a list of asset names", eng::describeJson(*it));
        return out;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const eng::Json& item = (*it)[i];
        const std::string at = std::string(key) + "[" + std::to_string(i) + "]";
        if (A* a = item.is_string() ? db.get<A>(item.get<std::string>()) : nullptr)
            out.push_back(a);
        else
            eng::dataIssue(at, "the name of an asset of the right type", eng::describeJson(item));
    }
    return out;
}

inline std::vector<std::string> readStringList(const eng::Json& fields, std::string_view key) {
    std::vector<std::string> out;
    if (!fields.is_object()) return out;
    auto it = fields.find(std::string(key));
    if (it == fields.end() || it->is_null()) return out;
    if (!it->is_array()) {
        eng::dataIssue(key, "a list of names", eng::describeJson(*it));
        return out;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        if ((*it)[i].is_string())
            out.push_back((*it)[i].get<std::string>());
        else
            eng::dataIssue(std::string(key) + "[" + std::to_string(i) + "]", "a name", eng::describeJson((*it)[i]));
    }
    return out;
}

// A pair authored as [a, b]: a (min, max) range or a point.
inline eng::Vec2 readVec2(const eng::Json& fields, std::string_view key, eng::Vec2 def) {
    if (!fields.is_object()) return def;
    auto it = fields.find(std::string(key));
    if (it == fields.end() || it->is_null()) return def;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
        eng::dataIssue(key, "a [min, max] pair of numbers", eng::describeJson(*it));
        return def;
    }
    const double a = (*it)[0].get<double>(), b = (*it)[1].get<double>();
    if (!(std::fabs(a) <= 1e9 && std::fabs(b) <= 1e9)) {
        eng::dataIssue(key, "a pair of numbers within 1e9", eng::describeJson(*it));
        return def;
    }
    return {float(a), float(b)};
}

}  // namespace rs
