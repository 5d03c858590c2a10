#include "player/player_content.h"

#include <memory>

#include "engine/anim/animator_library.h"
#include "engine/scene/world.h"
#include "engine/scene/template_library.h"
#include "player/player_templates.h"
#include "util/animator_files.h"
#include "util/feedback_templates.h"
#include "util/template_files.h"

namespace rs {
namespace {
constexpr std::string_view kHeroPrefix = "hero";  // hero*.json
}  // namespace

bool loadPlayerContent(eng::World& world, const std::string& dataDir) {
    auto animators = std::make_shared<eng::AnimatorLibrary>();
    // The folders are shared with the enemies, bosses and hazards, which read their own files.
    bool ok = loadPrefixedAnimators(*animators, dataDir + "/animators", kHeroPrefix, "Hero animators");
    registerFeedbackTemplates(world.templates());
    registerPlayerTemplates(world.templates(), animators);
    ok = loadTemplateDirectory(world.templates(), dataDir + "/templates", kHeroPrefix) && ok;
    return ok;
}

}  // namespace rs
