#pragma once
// The stage world's template builders, registered in a world's template
// library, and the tuning entries of data/stageworld/templates/*.json.
#include <string>

namespace eng {
class World;
}

namespace sw {

struct StageContent;

void registerStageTemplates(eng::World& world, const StageContent& content);

}  // namespace sw
