#include "player/player_content.h"

#include <memory>

#include "engine/anim/animator_library.h"
#include "engine/scene/world.h"
#include "engine/scene/template_library.h"
#include "player/player_templates.h"
#include "util/feedback_templates.h"
#include "util/template_files.h"

namespace rs {

bool loadPlayerContent(eng::World& world, const std::string& dataDir) {
    auto animators = std::make_shared<eng::AnimatorLibrary>();
    bool ok = animators->loadDirectory(dataDir + "/animators");
    registerFeedbackTemplates(world.templates());
    registerPlayerTemplates(world.templates(), animators);
    ok = loadTemplateDirectory(world.templates(), dataDir + "/templates") && ok;
    return ok;
}

}  // namespace rs
