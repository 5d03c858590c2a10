#pragma once
// Text form and text parsing of event payloads: the debug warning appends the
// text form, automation scripts raise typed events from text.
#include <cstdint>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/asset_db.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/services/format.h"

namespace rs {

template <class T>
struct PayloadTraits;

template <>
struct PayloadTraits<int> {
    static std::string text(int v) { return std::to_string(v); }
    static std::optional<int> parse(std::string_view s, const eng::AssetDb&) {
        auto v = eng::parseIntStrict(s);
        if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
        return static_cast<int>(*v);
    }
};

template <>
struct PayloadTraits<float> {
    static std::string text(float v) { return eng::formatGeneral(v); }
    // A finite number only: NaN or infinity would spread through every sum.
    static std::optional<float> parse(std::string_view s, const eng::AssetDb&) {
        auto v = eng::parseFloatInvariant(s);
        return v && std::isfinite(*v) ? v : std::nullopt;
    }
};

template <>
struct PayloadTraits<bool> {
    static std::string text(bool v) { return v ? "True" : "False"; }
    static std::optional<bool> parse(std::string_view s, const eng::AssetDb&) {
        if (s == "true" || s == "True" || s == "1") return true;
        if (s == "false" || s == "False" || s == "0") return false;
        return std::nullopt;
    }
};

template <>
struct PayloadTraits<std::string> {
    static std::string text(const std::string& v) { return v; }
    static std::optional<std::string> parse(std::string_view s, const eng::AssetDb&) { return std::string(s); }
};

// Object payloads: an asset (named by its asset name) or a component (by its
// scene object's name). A missing object has no text.
template <class T>
struct PayloadTraits<T*> {
    static std::string text(const T* p) {
        if (!p) return {};
        if constexpr (std::is_base_of_v<eng::Component, T>)
            return p->sceneObject().name();
        else
            return p->name();
    }
    static std::optional<T*> parse(std::string_view s, const eng::AssetDb& db) {
        if constexpr (std::is_base_of_v<eng::Asset, T>) {
            if (T* a = db.get<T>(s)) return a;
        }
        return std::nullopt;  // components cannot be named from text
    }
};

}  // namespace rs
