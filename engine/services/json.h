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

namespace detail {
// Records a present field of the wrong type when a DataCheck is open on this
// thread (engine/services/data_check.h); otherwise does nothing.
void jsonTypeMismatch(std::string_view field, const char* expected, const Json& found);
}  // namespace detail

// `j[key]` as T, or `def` when j is not an object, the key is missing, or the
// value has another type. Integers must fit T; floating T also accepts
// integers but not numbers beyond its range; integral T rejects 3.0. A Json
// T with an object or array default expects that kind. A present value of
// another type is recorded under `issueField` by an open DataCheck.
template <class T>
T jsonGetAs(const Json& j, std::string_view key, T def, std::string_view issueField) {
    if (!j.is_object()) return def;
    auto it = j.find(std::string(key));
    if (it == j.end()) return def;
    const Json& v = *it;
    if constexpr (std::is_same_v<T, Json>) {
        if ((def.is_object() && !v.is_object()) || (def.is_array() && !v.is_array())) {
            if (!v.is_null()) detail::jsonTypeMismatch(issueField, def.is_object() ? "an object" : "a list", v);
            return def;
        }
        return v;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (v.is_boolean()) return v.get<bool>();
        detail::jsonTypeMismatch(issueField, "true or false", v);
        return def;
    } else if constexpr (std::is_integral_v<T>) {
        if (v.is_number_unsigned()) {
            auto u = v.get<uint64_t>();
            if (u <= uint64_t(std::numeric_limits<T>::max())) return T(u);
        } else if (v.is_number_integer()) {
            auto s = v.get<int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (s >= 0 && uint64_t(s) <= uint64_t(std::numeric_limits<T>::max())) return T(s);
            } else {
                if (s >= int64_t(std::numeric_limits<T>::min()) && s <= int64_t(std::numeric_limits<T>::max()))
                    return T(s);
            }
        }
        detail::jsonTypeMismatch(issueField, std::is_unsigned_v<T> ? "a whole number from 0" : "a whole number", v);
        return def;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (v.is_number()) {
            const double d = v.get<double>();
            if (d >= -double(std::numeric_limits<T>::max()) && d <= double(std::numeric_limits<T>::max())) return T(d);
        }
        detail::jsonTypeMismatch(issueField, "a number", v);
        return def;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (v.is_string()) return v.get<std::string>();
        detail::jsonTypeMismatch(issueField, "text", v);
        return def;
    } else {
        try {
            return v.get<T>();
        } catch (const nlohmann::json::exception&) {
            detail::jsonTypeMismatch(issueField, "a value of another kind", v);
            return def;
        }
    }
}

template <class T>
T jsonGet(const Json& j, std::string_view key, T def) {
    return jsonGetAs<T>(j, key, std::move(def), key);
}

// Lets jsonGet(j, "name", "fallback") return a std::string.
inline std::string jsonGet(const Json& j, std::string_view key, const char* def) {
    return jsonGet<std::string>(j, key, std::string(def));
}

}  // namespace eng
