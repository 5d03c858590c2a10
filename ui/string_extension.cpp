/*
 * Builds rich-text amounts by joining a currency's sprite tag and the text, with the tag looked up
 * by kind.
 */
#include "ui/string_extension.h"

namespace rs {

std::string_view StringExtension::IconTag(int whatIcon) {
    switch (whatIcon) {
        case 0: return "<sprite name=\"icon_coin\">";
        case 1: return "<sprite name=\"icon_energy\">";
        case 2: return "<sprite name=\"icon_gem\">";
        default: return {};
    }
}

std::string StringExtension::AddIconPrefix(std::string_view value, int whatIcon) {
    const std::string_view tag = IconTag(whatIcon);
    // Without this early return an unknown kind would still get the separating space in front; the
    // suffix needs no such check.
    if (tag.empty()) return std::string(value);
    std::string out(tag);
    out += ' ';
    out += value;
    return out;
}

std::string StringExtension::AddIconSuffix(std::string_view value, int whatIcon) {
    std::string out(value);
    out += IconTag(whatIcon);
    return out;
}

}  // namespace rs
