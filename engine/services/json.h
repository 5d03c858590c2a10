#pragma once
// JSON for data files: insertion-ordered objects (files keep their key order
// when rewritten) and helpers that report problems instead of throwing.
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace eng {

using Json = nlohmann::ordered_json;

// On failure returns nullopt and, if `error` is given, a readable reason.
std::optional<Json> parseJson(std::string_view text, std::string* error = nullptr);
std::optional<Json> readJsonFile(const std::string& path, std::string* error = nullptr);

// `j[key]` as T, or `def` when j is not an object, the key is missing, or the
// value has another type. Integers must fit T; floating T also accepts
// integers; integral T rejects 3.0.
template <class T>
T jsonGet(const Json& j, std::string_view key, T def) {
    if (!j.is_object()) return def;
    auto it = j.find(std::string(key));
    if (it == j.end()) return def;
    const Json& v = *it;
    if constexpr (std::is_same_v<T, Json>) {
        return v;
    } else if constexpr (std::is_same_v<T, bool>) {
        return v.is_boolean() ? v.get<bool>() : def;
    } else if constexpr (std::is_integral_v<T>) {
        if (v.is_number_unsigned()) {
            auto u = v.get<uint64_t>();
            return u <= uint64_t(std::numeric_limits<T>::max()) ? T(u) : def;
        }
        if (v.is_number_integer()) {
            auto s = v.get<int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                return s >= 0 && uint64_t(s) <= uint64_t(std::numeric_limits<T>::max()) ? T(s) : def;
            } else {
                return s >= int64_t(std::numeric_limits<T>::min()) && s <= int64_t(std::numeric_limits<T>::max()) ? T(s)
                                                                                                                  : def;
            }
        }
        return def;
    } else if constexpr (std::is_floating_point_v<T>) {
        return v.is_number() ? v.get<T>() : def;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return v.is_string() ? v.get<std::string>() : def;
    } else {
        try {
            return v.get<T>();
        } catch (const nlohmann::json::exception&) {
            return def;
        }
    }
}

// Lets jsonGet(j, "name", "fallback") return a std::string.
inline std::string jsonGet(const Json& j, std::string_view key, const char* def) {
    return jsonGet<std::string>(j, key, std::string(def));
}

}  // namespace eng
