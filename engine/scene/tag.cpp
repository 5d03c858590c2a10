/*
 * Keeps one process-wide list of tag names in which a name's position is its id.
 */
#include "engine/scene/tag.h"

#include <vector>

namespace eng {

namespace {
std::vector<std::string>& names() {
    // Seeded up front so that id 0, the default tag, resolves to this name.
    static std::vector<std::string> n{"Untagged"};
    return n;
}
}  // namespace

uint16_t Tag::intern(std::string_view name) {
    auto& n = names();
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i] == name) return static_cast<uint16_t>(i);
    n.emplace_back(name);
    return static_cast<uint16_t>(n.size() - 1);
}

const std::string& Tag::name() const { return names()[id_]; }

}  // namespace eng
