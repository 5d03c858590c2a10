/*
 * Checks the conversion of numbers to text and back, mostly through tables of exact expected
 * strings. General formatting writes few digits but enough to read the same value back, and it
 * must not depend on the C locale. The parsers accept a whole text or return an empty optional, so
 * a partly numeric text never yields a number.
 */
#include "engine/services/format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace eng {
namespace {

TEST(services_FormatGeneral, FloatTable) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        const char* text;
    };
    // Plain notation holds from 0.0001 up to 1e14; 1e-5 and 1e15 switch to an exponent with a sign
    // and at least two digits. Negative zero loses its sign. 1E-45 is the smallest positive float,
    // and one third needs eight digits to read back unchanged.
    const Case cases[] = {
        {0.1f, "0.1"},          {1.5f, "1.5"},           {100.0f, "100"},
        {1e-5f, "1E-05"},       {123456.7f, "123456.7"}, {-2.25f, "-2.25"},
        {1e15f, "1E+15"},       {0.0f, "0"},             {-0.0f, "0"},
        {0.0001f, "0.0001"},    {2.5e-5f, "2.5E-05"},    {1e14f, "100000000000000"},
        {1.0f / 3.0f, "0.33333334"}, {16777216.0f, "16777216"}, {-1.5e20f, "-1.5E+20"},
        {3.4028235e38f, "3.4028235E+38"}, {1e-45f, "1E-45"}, {std::nanf(""), "NaN"},
        {inf, "Infinity"},      {-inf, "-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatGeneral(c.value), c.text) << "for " << c.value;
}

TEST(services_FormatGeneral, DoubleTable) {
    struct Case {
        double value;
        const char* text;
    };
    // In double arithmetic 0.1 + 0.2 is not the value nearest to 0.3, so all 17 digits must
    // appear; rounding to "0.3" would name a different number.
    const Case cases[] = {
        {0.1, "0.1"},   {0.1 + 0.2, "0.30000000000000004"}, {1e-5, "1E-05"}, {1e15, "1E+15"},
        {1e308, "1E+308"}, {123456789.125, "123456789.125"},   {-0.0, "0"},     {5e-324, "5E-324"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatGeneral(c.value), c.text) << "for " << c.value;
}

TEST(services_FormatGeneral, RoundTripsThroughParse) {
    const float values[] = {0.1f, 1.0f / 3.0f, 1e-5f, 6.02e23f, -7.25e-8f, 16777215.0f, 1e-45f};
    for (float v : values) {
        std::optional<float> back = parseFloatInvariant(formatGeneral(v));
        ASSERT_TRUE(back.has_value()) << formatGeneral(v);
        // Compared for exact equality, not closeness: the text must identify the very same float,
        // including 16777215, which uses all 24 bits of the significand.
        EXPECT_EQ(*back, v) << formatGeneral(v);
    }
}

TEST(services_FormatGeneral, IgnoresACommaDecimalLocale) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied because setlocale returns a pointer to storage that a later call may overwrite. The
    // locale is process-wide, so it has to be put back for the tests that follow.
    std::string saved = old ? old : "C";
    bool switched = false;
    // Systems spell the same locale differently, and a failed setlocale changes nothing, so the
    // names can be tried in turn and the skip below needs no restoring.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
        if (std::setlocale(LC_ALL, name)) {
            switched = true;
            break;
        }
    if (!switched) GTEST_SKIP() << "no locale with a comma decimal point is installed";
    EXPECT_EQ(formatGeneral(1.5f), "1.5");
    EXPECT_EQ(parseFloatInvariant("1.5"), 1.5f);
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(services_FormatN0, Table) {
    struct Case {
        int64_t value;
        char sep;
        const char* text;
    };
    // Grouping counts digits, not the sign, so -100 gets no separator. The magnitude of INT64_MIN
    // does not fit in int64_t, so simply negating the value would overflow.
    const Case cases[] = {
        {0, ',', "0"},
        {999, ',', "999"},
        {1000, ',', "1,000"},
        {-1234567, ',', "-1,234,567"},
        {123456, ',', "123,456"},
        {-100, ',', "-100"},
        {1234567, ' ', "1 234 567"},
        {INT64_MAX, ',', "9,223,372,036,854,775,807"},
        {INT64_MIN, ',', "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatN0(c.value, c.sep), c.text);
}

TEST(services_ParseFloatInvariant, AcceptsAndRejects) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // Spaces and tabs around the number are ignored, but not inside it, and one sign is allowed.
    // 1e50 is beyond the float range and is refused instead of becoming infinity, although the
    // word Infinity itself is accepted.
    const Case cases[] = {
        {"1.5", 1.5f},       {"  -2.25\t", -2.25f}, {"+3", 3.0f},       {"1E-05", 1e-5f},
        {".5", 0.5f},        {"Infinity", std::numeric_limits<float>::infinity()},
        {"-Infinity", -std::numeric_limits<float>::infinity()},
        {"", std::nullopt},  {"   ", std::nullopt}, {"1,5", std::nullopt}, {"1.5x", std::nullopt},
        {"x1", std::nullopt}, {"+-1", std::nullopt}, {"++1", std::nullopt}, {"1 2", std::nullopt},
        {"0x10", std::nullopt}, {"1e50", std::nullopt}, {"+", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseFloatInvariant(c.text), c.value) << "for '" << c.text << "'";
    // Kept out of the table because NaN compares unequal even to itself, so the equality check
    // there would fail.
    std::optional<float> nan = parseFloatInvariant("NaN");
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(*nan));
}

TEST(services_ParseIntStrict, AcceptsAndRejects) {
    struct Case {
        const char* text;
        std::optional<int64_t> value;
    };
    // Digits are read as decimal even after leading zeros, so "007" is 7. The limits are not
    // symmetric: 9223372036854775808 is one too large, while the same digits with a minus sign are
    // INT64_MIN.
    const Case cases[] = {
        {"42", 42},
        {" -17 ", -17},
        {"+8", 8},
        {"007", 7},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775808", std::nullopt},
        {"", std::nullopt},
        {"1.0", std::nullopt},
        {"12a", std::nullopt},
        {"1,000", std::nullopt},
        {"+-3", std::nullopt},
        {"- 3", std::nullopt},
        {"0x1F", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseIntStrict(c.text), c.value) << "for '" << c.text << "'";
}

}  // namespace
}  // namespace eng
