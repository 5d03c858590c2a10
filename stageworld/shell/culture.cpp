/*
 * Turns a device locale into number formatting in three steps: locale to English language name,
 * name to an entry of a fixed table, entry to digit separator. The table is a function static, so
 * pointers into it stay valid.
 */
#include "stageworld/shell/culture.h"

#include <cstdlib>

namespace sw {

// Order matters: cultureForLanguage takes the first match, so "English" gives en-US, not en-GB.
const std::vector<Culture>& specificCultures() {
    // U+202F (narrow no-break space) groups French thousands.
    static const std::vector<Culture> kCultures = {
        {"en-US", "English (United States)", ","},
        {"en-GB", "English (United Kingdom)", ","},
        {"fr-FR", "French (France)", "\u202F"},
        {"fr-CA", "French (Canada)", "\u00A0"},
        {"de-DE", "German (Germany)", "."},
        {"es-ES", "Spanish (Spain)", "."},
        {"it-IT", "Italian (Italy)", "."},
        {"pt-BR", "Portuguese (Brazil)", "."},
        {"nb-NO", "Norwegian Bokmal (Norway)", "\u00A0"},
        {"sv-SE", "Swedish (Sweden)", "\u00A0"},
    };
    return kCultures;
}

std::string languageNameOfLocale(std::string_view locale) {
    std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
    static const std::pair<std::string_view, std::string_view> kNames[] = {
        {"en", "English"}, {"fr", "French"},  {"de", "German"},    {"es", "Spanish"},
        {"it", "Italian"}, {"pt", "Portuguese"}, {"nb", "Norwegian"}, {"no", "Norwegian"},
        {"sv", "Swedish"},
    };
    for (auto [c, n] : kNames)
        if (code == c) return std::string(n);
    return "English";
}

const Culture* cultureForLanguage(std::string_view languageName) {
    // An empty string is found in any text, so without this check it would pick the first culture.
    if (languageName.empty()) return nullptr;
    for (const Culture& c : specificCultures())
        if (c.englishName.find(languageName) != std::string::npos) return &c;
    return nullptr;
}

std::string formatN0(long long value, const Culture* culture) {
    const std::string sep = culture ? culture->groupSeparator : ",";
    // Negating as unsigned also works for the smallest long long, whose magnitude does not fit the
    // signed type.
    unsigned long long magnitude = value < 0 ? 0ull - (unsigned long long)value : (unsigned long long)value;
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // For 1234567 the separator goes in at i = 1 (six digits left) and i = 4 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0) out += sep;
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

}  // namespace sw
