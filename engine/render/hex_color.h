#pragma once
// "#RRGGBB" and "#RRGGBBAA" colour text, as art files and rich text write it.
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vec.h"

namespace eng {

std::optional<Color> parseHexColor(std::string_view text);
std::string toHexColor(Color c);  // "#RRGGBBAA"

}  // namespace eng
