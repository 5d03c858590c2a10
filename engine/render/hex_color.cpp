/*
 * Converts colours to and from hex text by way of bytes, and rejects malformed text whole instead
 * of returning a partly read colour.
 */
#include "engine/render/hex_color.h"

#include <cstdio>

#include "engine/render/image.h"

namespace eng {

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> parseHexColor(std::string_view t) {
    if ((t.size() != 7 && t.size() != 9) || t[0] != '#') return std::nullopt;
    // Alpha stays 1 when the text has only six digits.
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 0; i + 1 < t.size(); i += 2) {
        int hi = hexDigit(t[i + 1]), lo = hexDigit(t[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
        ch[i / 2] = float(hi * 16 + lo) / 255.0f;
    }
    return Color{ch[0], ch[1], ch[2], ch[3]};
}

std::string toHexColor(Color c) {
    Rgba8 b = toRgba8(c);
    // '#', eight digits and the terminator: exactly 10.
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", b.r, b.g, b.b, b.a);
    return buf;
}

}  // namespace eng
