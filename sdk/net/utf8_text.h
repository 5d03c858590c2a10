#pragma once
// Whether bytes are UTF-8 text (RFC 3629: shortest forms only, no
// surrogates, nothing past U+10FFFF). Answers hand bodies on as text, so a
// body that is not text is refused instead of passed along.
#include <string_view>

namespace rs {

bool isUtf8(std::string_view bytes);

}  // namespace rs
