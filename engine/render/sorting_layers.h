#pragma once
// Named sorting layers, drawn in list order (first = furthest back). World
// sprites, particles, text and the UI all sort by (layer, order, insertion).
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SortingLayers {
public:
    // Replaces the list. The default is
    // Background, Default, Foreground, Effects, UI, Overlay.
    static void define(std::vector<std::string> names);
    // Index of a layer; an unknown name logs a warning once and gives Default's index.
    static int indexOf(std::string_view name);
    static bool has(std::string_view name);
    static const std::string& nameOf(int index);
    static int defaultIndex() { return indexOf("Default"); }
    static const std::vector<std::string>& names();
};

}  // namespace eng
