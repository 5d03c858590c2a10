/*
 * Turns override texts into typed cached values. Each UpdateCachedValue hands its text to a parser
 * that writes its output only on success, then logs and picks a fallback on failure. Reading an
 * asset fills the default and the text but not the cached value: onLoad copies the default there,
 * and the text counts only once UpdateCachedValue runs.
 */
#include "sdk/tuning/game_tune_value.h"

#include <charconv>
#include <cctype>
#include <cmath>

#include "engine/services/log.h"

namespace rs {
namespace {

std::string_view trim(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// from_chars takes no leading '+'.
std::string_view unplus(std::string_view s) {
    // "+5" becomes "5", while "+-5" keeps its plus and is then rejected by from_chars instead of
    // being read as -5.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}

}  // namespace

bool parseTuneFloat(std::string_view text, float& out) {
    std::string_view s = unplus(trim(text));
    if (s.empty()) return false;
    double v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // The whole text must be consumed, so "1.5x" fails. from_chars also accepts "inf" and "nan",
    // hence the finite test, and the size limit keeps the double within float range before it is
    // narrowed.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v) || std::fabs(v) > 3.4e38) return false;
    out = float(v);
    return true;
}

bool parseTuneInt(std::string_view text, int& out) {
    std::string_view s = unplus(trim(text));
    if (s.empty()) return false;
    int v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // "2.5" stops at the point and fails instead of becoming 2; a number too large for int fails
    // through the error code.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    out = v;
    return true;
}

bool parseTuneTutorial(std::string_view text, TutorialType& out) {
    std::string s(trim(text));
    // The cast matters because tolower is undefined for negative char values.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (s == "small" || s == "0") out = TutorialType::small;
    else if (s == "complete" || s == "1") out = TutorialType::complete;
    else return false;
    return true;
}

void GameTuneValue::logParseError(std::string_view message) const {
    eng::Log::error(std::string(message) + " (tunable value '" + name() + "')");
}

bool GameTuneFloatValue::UpdateCachedValue() {
    if (parseTuneFloat(value, cachedValue)) return true;
    logParseError("Can't float float: " + value);
    cachedValue = defaultValue;
    return false;
}

bool GameTuneIntValue::UpdateCachedValue() {
    if (parseTuneInt(value, cachedValue)) return true;
    logParseError("Can't parse float: " + value);
    cachedValue = defaultValue;
    return false;
}

// Unlike the other kinds, a failure here does not fall back to the default.
bool GameTuneStringValue::UpdateCachedValue() {
    if (!value.empty()) {
        cachedValue = value;
        return true;
    }
    logParseError("Can't string float: " + value);
    return false;  // the previous value stays
}

bool GameTuneTutorialValue::UpdateCachedValue() {
    if (parseTuneTutorial(value, cachedValue)) return true;
    logParseError("Can't parse float: " + value);
    cachedValue = defaultValue;
    return false;
}

namespace {
void readNameValue(GameTuneValue& v, const eng::Json& f) { v.value = eng::jsonGet(f, "value", v.value); }
}  // namespace

void GameTuneFloatValue::read(const eng::Json& f, eng::AssetDb&) {
    defaultValue = eng::jsonGet<float>(f, "defaultValue", defaultValue);
    readNameValue(*this, f);
}
void GameTuneIntValue::read(const eng::Json& f, eng::AssetDb&) {
    defaultValue = eng::jsonGet<int>(f, "defaultValue", defaultValue);
    readNameValue(*this, f);
}
void GameTuneStringValue::read(const eng::Json& f, eng::AssetDb&) {
    defaultValue = eng::jsonGet(f, "defaultValue", defaultValue);
    readNameValue(*this, f);
}
void GameTuneTutorialValue::read(const eng::Json& f, eng::AssetDb&) {
    std::string d = eng::jsonGet(f, "defaultValue", "small");
    // The parser leaves defaultValue untouched on an unknown name, so the earlier default stays in
    // force.
    if (!parseTuneTutorial(d, defaultValue)) eng::Log::error("tunable value '" + name() + "': unknown tutorial " + d);
    readNameValue(*this, f);
}

}  // namespace rs
