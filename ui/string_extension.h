#pragma once
// Inline currency icons for the rich-text labels: the icon before an amount
// (with a space) or right after it.
#include <string>
#include <string_view>

#include "ui/currency_types.h"

namespace rs {

struct StringExtension {
    // `whatIcon` is a currency kind (0 coin, 1 energy, 2 gem); any other kind
    // leaves the text as it is.
    static std::string AddIconPrefix(std::string_view value, int whatIcon);
    static std::string AddIconSuffix(std::string_view value, int whatIcon);
    static std::string AddIconPrefix(std::string_view value, CurrencyTypes kind) {
        return AddIconPrefix(value, static_cast<int>(kind));
    }
    static std::string AddIconSuffix(std::string_view value, CurrencyTypes kind) {
        return AddIconSuffix(value, static_cast<int>(kind));
    }
    // The sprite tag of a kind ("<sprite name=\"icon_coin\">"), empty for an unknown kind.
    static std::string_view IconTag(int whatIcon);
};

}  // namespace rs
