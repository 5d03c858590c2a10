// Text forms of the drop payloads, for the debug warning and for scripts.
#include <cstdint>

#include <cmath>
#include <vector>

#include "core/coin_drop_data.h"
#include "core/gem_drop_data.h"
#include "engine/services/format.h"

namespace rs {
namespace {

// Splits on spaces and tabs only, and runs of them yield no empty words. The views point into the
// caller's text, so that text must outlive the result.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

// Two whole numbers, then up to three coordinates.
bool parseDrop(std::string_view text, int& value, int& amount, eng::Vec3& pos) {
    auto w = words(text);
    // The coordinates are optional and fill x, y, z in order; missing ones stay 0. "10 3 1.5"
    // gives value 10, amount 3 and position (1.5, 0, 0).
    if (w.size() < 2 || w.size() > 5) return false;
    auto v = eng::parseIntStrict(w[0]);
    auto a = eng::parseIntStrict(w[1]);
    // The range is checked on the parsed number, because the casts to int below would silently
    // change a larger one.
    if (!v || !a || *v < INT32_MIN || *v > INT32_MAX || *a < INT32_MIN || *a > INT32_MAX) return false;
    float c[3] = {0, 0, 0};
    for (size_t i = 2; i < w.size(); ++i) {
        auto f = eng::parseFloatInvariant(w[i]);
        if (!f || !std::isfinite(*f)) return false;
        c[i - 2] = *f;
    }
    // The outputs are written only after every word has been accepted, so a failed parse leaves
    // the caller's variables untouched.
    value = static_cast<int>(*v);
    amount = static_cast<int>(*a);
    pos = {c[0], c[1], c[2]};
    return true;
}

std::string positionText(const eng::Vec3& p) {
    return "(" + eng::formatGeneral(p.x) + ", " + eng::formatGeneral(p.y) + ", " + eng::formatGeneral(p.z) + ")";
}

}  // namespace

std::optional<CoinDropData> parseCoinDropData(std::string_view text) {
    CoinDropData d;
    if (!parseDrop(text, d.value, d.coinsAmount, d.position)) return std::nullopt;
    return d;
}

std::string coinDropDataText(const CoinDropData& d) {
    // For reading only: with its labels and brackets this text is not accepted by
    // parseCoinDropData.
    return "value " + std::to_string(d.value) + " coinsAmount " + std::to_string(d.coinsAmount) + " at " +
           positionText(d.position);
}

std::optional<GemDropData> parseGemDropData(std::string_view text) {
    GemDropData d;
    if (!parseDrop(text, d.value, d.gemAmount, d.position)) return std::nullopt;
    return d;
}

std::string gemDropDataText(const GemDropData& d) {
    return "value " + std::to_string(d.value) + " gemAmount " + std::to_string(d.gemAmount) + " at " +
           positionText(d.position);
}

}  // namespace rs
