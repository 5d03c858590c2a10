#pragma once
// Rich text markup: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>,
// <b> ... </b>, and inline sprites <sprite name="icon_coin"> (quotes
// optional). Tags nest; a tag left open runs to the end. Anything that is not
// a well-formed known tag (or a closing tag with nothing open) is kept as
// plain text, so no input can fail to parse.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec.h"

namespace eng {

struct RichRun {
    enum class Kind : uint8_t { Text, Sprite };
    Kind kind = Kind::Text;
    std::string text;            // UTF-8 for Text, the sprite's name for Sprite
    std::optional<Color> color;  // innermost <color>, none outside any
    bool bold = false;
    bool operator==(const RichRun&) const = default;
};

// Neighbouring text with the same style comes back as one run.
std::vector<RichRun> parseRichText(std::string_view markup);

// The runs as one plain string (sprites left out); handy for logs and tests.
std::string plainText(const std::vector<RichRun>& runs);

}  // namespace eng
