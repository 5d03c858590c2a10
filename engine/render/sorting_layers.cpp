/*
 * Keeps one process-wide layer list and translates between names and positions by linear search.
 * An index is just a place in that list, so calling define can change what an index looked up
 * earlier refers to.
 */
#include "engine/render/sorting_layers.h"

#include <set>

#include "engine/services/log.h"

namespace eng {

namespace {
std::vector<std::string>& layerList() {
    static std::vector<std::string> names{"Background", "Default", "Foreground", "Effects", "UI", "Overlay"};
    return names;
}
}  // namespace

void SortingLayers::define(std::vector<std::string> names) { layerList() = std::move(names); }

const std::vector<std::string>& SortingLayers::names() { return layerList(); }

bool SortingLayers::has(std::string_view name) {
    for (auto& n : layerList())
        if (n == name) return true;
    return false;
}

int SortingLayers::indexOf(std::string_view name) {
    auto& list = layerList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) return int(i);
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(name)).second) Log::warn("unknown sorting layer '" + std::string(name) + "'");
    // A list without a Default layer yields 0, the rearmost one.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == "Default") return int(i);
    return 0;
}

// The reference points into the list, so do not hold it across a call to define.
const std::string& SortingLayers::nameOf(int index) {
    static const std::string none;
    auto& list = layerList();
    return index >= 0 && size_t(index) < list.size() ? list[size_t(index)] : none;
}

}  // namespace eng
