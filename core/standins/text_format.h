#pragma once
// Stand-in for the amount formatting of the UI widgets: amounts as plain
// digits (the short letter notation comes with the widgets) and the inline
// currency icon tags.
#include <string>

namespace rs::standin {

struct IntExtension {
    static std::string FormatToLetterNotation(int value) { return std::to_string(value); }
};

struct StringExtension {
    // Currency kinds: 0 coin, 1 energy, 2 gem; any other leaves the text as it is.
    static std::string AddIconPrefix(const std::string& value, int whatIcon) {
        const char* icon = iconName(whatIcon);
        return icon ? std::string("<sprite name=\"") + icon + "\"> " + value : value;
    }
    static std::string AddIconSuffix(const std::string& value, int whatIcon) {
        const char* icon = iconName(whatIcon);
        return icon ? value + "<sprite name=\"" + icon + "\">" : value;
    }

private:
    static const char* iconName(int kind) {
        switch (kind) {
            case 0: return "icon_coin";
            case 1: return "icon_energy";
            case 2: return "icon_gem";
            default: return nullptr;
        }
    }
};

}  // namespace rs::standin

namespace rs {
using IntExtension = standin::IntExtension;
using StringExtension = standin::StringExtension;
}
