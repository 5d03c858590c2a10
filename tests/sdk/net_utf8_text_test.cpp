#include <gtest/gtest.h>

#include <string>

#include "sdk/net/utf8_text.h"

namespace rs {
namespace {

TEST(Utf8Text, AcceptsTextAndRefusesWhatIsNot) {
    struct Case {
        std::string bytes;
        bool text;
    };
    const Case cases[] = {
        {"", true},
        {"plain ascii", true},
        {"Sigrún \xE5\xAD\x98\xE6\xA1\xA3 \xF0\x9F\x90\x89", true},  // Latin, CJK, an emoji
        {std::string("nul \0 inside", 12), true},
        {"\xF4\x8F\xBF\xBF", true},  // U+10FFFF
        {"\xEF\xBF\xBD", true},      // U+FFFD itself
        {"\xFF\xFE", false},         // a UTF-16 byte-order mark
        {"caf\xE9", false},          // Latin-1
        {"\xC0\xAF", false},         // overlong '/'
        {"\xE0\x80\xAF", false},     // overlong, three bytes
        {"\xF0\x80\x80\xAF", false}, // overlong, four bytes
        {"\xED\xA0\x80", false},     // a surrogate
        {"\xF4\x90\x80\x80", false}, // past U+10FFFF
        {"\xE5\xAD", false},         // cut off
        {"\x80", false},             // a lone continuation byte
        {"\xF8\x88\x80\x80\x80", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isUtf8(c.bytes), c.text) << ::testing::PrintToString(c.bytes);
}

}  // namespace
}  // namespace rs
