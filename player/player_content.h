#pragma once
// Readies a world for the hero: registers the builders of the hero's and the
// feedback templates, loads its animator controllers (data/animators/hero*.json)
// and its template tuning (data/templates/hero*.json). Templates are built on
// first use.
#include <string>

namespace eng {
class World;
}

namespace rs {

// False when a folder or file was missing or bad (what could be read still is).
bool loadPlayerContent(eng::World& world, const std::string& dataDir);

}  // namespace rs
