#pragma once
// The culture the stage world formats numbers in: the first known culture
// whose English name contains the device language's name.
#include <string>
#include <string_view>
#include <vector>

namespace sw {

struct Culture {
    std::string name;         // "en-US"
    std::string englishName;  // "English (United States)"
    std::string groupSeparator;
};

const std::vector<Culture>& specificCultures();
// The language's English name ("English", "French") from a locale string
// such as "fr_FR.UTF-8"; "English" when it is empty or unknown.
std::string languageNameOfLocale(std::string_view locale);
// Null when no culture matches.
const Culture* cultureForLanguage(std::string_view languageName);
// Whole numbers grouped by three ("n0"): 1234567 -> "1,234,567" in en-US.
std::string formatN0(long long value, const Culture* culture);

}  // namespace sw
