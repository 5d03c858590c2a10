#pragma once
// The interface's templates: the carousel tile ("viking_slot") and the
// heroes' shop figures ("shop_figure" builder, one template per hero, tuned
// in data/templates/ui*.json).
#include <string>

namespace eng {
class World;
}

namespace rs {

inline constexpr const char* kVikingSlotTemplate = "viking_slot";

// Registers the builders and reads the tuning of `dataDir`/templates (empty: builders only).
bool registerUiTemplates(eng::World& world, const std::string& dataDir);

}  // namespace rs
