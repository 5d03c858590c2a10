// Amounts in letter notation and the inline currency icons.
#include <climits>

#include <gtest/gtest.h>

#include "ui/int_extension.h"
#include "ui/string_extension.h"

namespace rs::testing {
namespace {

// The limits are exclusive: 1000 stays plain and 1001 becomes 1k, just as 1000000 is 1000k and
// 1000001 is 1m. Digits past the third are dropped, not rounded, so 1999 gives 1.99k, and trailing
// zeros go too. Negative amounts get no suffix.
TEST(LetterNotation, PlainUpToAThousandThenThreeDigitsCutWithASuffix) {
    const struct {
        int value;
        const char* text;
    } rows[] = {
        {INT_MIN, "-2147483600"}, {-5, "-5"}, {0, "0"}, {1, "1"}, {2, "2"}, {999, "999"}, {1000, "1000"},
        {1001, "1k"}, {1234, "1.23k"}, {1999, "1.99k"}, {9999, "9.99k"}, {10000, "10k"}, {12345, "12.3k"},
        {99999, "99.9k"}, {100000, "100k"}, {123456, "123k"}, {999999, "999k"}, {1000000, "1000k"},
        {1000001, "1m"}, {1500000, "1.5m"}, {25000000, "25m"}, {1000000000, "1000m"}, {1500000000, "1.5b"},
        {INT_MAX, "2.14b"},
    };
    for (const auto& r : rows) EXPECT_EQ(IntExtension::FormatToLetterNotation(r.value), r.text) << r.value;
}

// The kinds 0 and 1 are passed as bare numbers, which pins them to coin and energy. The space
// belongs to the prefix form only.
TEST(IconTags, PrefixWithASpaceSuffixWithoutAndUnknownKindsUntouched) {
    EXPECT_EQ(StringExtension::AddIconPrefix("120", 0), "<sprite name=\"icon_coin\"> 120");
    EXPECT_EQ(StringExtension::AddIconSuffix("5", 1), "5<sprite name=\"icon_energy\">");
    EXPECT_EQ(StringExtension::AddIconSuffix("7", CurrencyTypes::Gem), "7<sprite name=\"icon_gem\">");
    EXPECT_EQ(StringExtension::AddIconPrefix("9", CurrencyTypes::Gem), "<sprite name=\"icon_gem\"> 9");
    // An unknown kind returns the text as it came, with no empty tag or stray space.
    for (int kind : {-1, 3, 100}) {
        EXPECT_EQ(StringExtension::AddIconPrefix("42", kind), "42") << kind;
        EXPECT_EQ(StringExtension::AddIconSuffix("42", kind), "42") << kind;
    }
}

}  // namespace
}  // namespace rs::testing
