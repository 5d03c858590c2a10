#pragma once
// Minimal UTF-8 decoding for text layout. Malformed bytes decode to U+FFFD.
#include <string_view>
#include <vector>

namespace eng {

// Decodes the code point at `i` and advances `i` past it.
char32_t decodeUtf8(std::string_view s, size_t& i);
void decodeUtf8(std::string_view s, std::vector<char32_t>& out);

// Scripts written without spaces, where a line may break between any two characters.
bool breaksAnywhere(char32_t c);

}  // namespace eng
