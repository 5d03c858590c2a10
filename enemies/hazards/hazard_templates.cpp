/*
 * Ties hazard names to their builder functions and brings in the animators and tuning they need.
 * installHazards does the whole setup for a world: it loads the shared content, registers one
 * builder per table row, then reads the tuning definitions. The registered builders share
 * ownership of the content, and through it they keep the world's tally alive. attachHazard later
 * copies a registered template under another object.
 */
#include "enemies/hazards/hazard_templates.h"

#include <utility>

#include "enemies/hazards/field_templates.h"
#include "enemies/hazards/hazard_tally.h"
#include "enemies/hazards/strike_templates.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/services/json.h"
#include "engine/services/log.h"

namespace rs {

namespace {

using Build = void (*)(eng::SceneObject&, const eng::Json&, const HazardContent&);

// Registration walks this table, so a new hazard needs a row here; the string is the name it is
// looked up by.
constexpr std::pair<const char*, Build> kBuilders[] = {
    {"DangerWarning", buildDangerWarning}, {"MeteorStrike", buildMeteorStrike},
    {"RockStrike", buildRockStrike},       {"LightningStrike", buildLightningStrike},
    {"Aoe", buildAoe},                     {"Electricity", buildElectricity},
    {"JotunnGrip", buildJotunnGrip},       {"HealLine", buildHealLine},
};

std::shared_ptr<const eng::AnimatorController> loadController(const std::string& dataDir, const char* name,
                                                              bool& ok) {
    const std::string path = dataDir + "/animators/" + name + ".json";
    std::string error;
    std::shared_ptr<const eng::AnimatorController> controller;
    if (std::optional<eng::Json> json = eng::readJsonFile(path, &error))
        controller = eng::AnimatorController::fromJson(*json, &error);
    // An unreadable file and a rejected one both end here with a null controller, and `error` is
    // logged for either.
    if (!controller) {
        eng::Log::error("Hazards: animator " + path + ": " + error);
        ok = false;
    }
    return controller;
}

}  // namespace

std::shared_ptr<HazardContent> loadHazardContent(eng::World& world, const std::string& dataDir) {
    auto content = std::make_shared<HazardContent>();
    bool ok = true;
    content->warningController = loadController(dataDir, kWarningAnimator, ok);
    content->aoeController = loadController(dataDir, kAoeAnimator, ok);
    // The tally registry holds only a weak pointer, so this shared one is what keeps the counts
    // from expiring.
    content->tally = hazardTallyFor(world);
    return content;
}

void registerHazardTemplates(eng::TemplateLibrary& library, std::shared_ptr<const HazardContent> content) {
    // A named copy: clang 14 cannot capture a structured binding.
    for (const auto& entry : kBuilders) {
        const auto build = entry.second;
        library.registerBuilder(entry.first, [content, build](eng::SceneObject& root, const eng::Json& params) {
            build(root, params, *content);
        });
    }
}

bool installHazards(eng::World& world, const std::string& dataDir) {
    std::shared_ptr<HazardContent> content = loadHazardContent(world, dataDir);
    // Checked before the next line moves `content` away, which leaves the pointer null.
    const bool animators = content->warningController && content->aoeController;
    registerHazardTemplates(world.templates(), std::move(content));
    // Runs even when an animator is missing, so one failure does not keep the tuning from loading;
    // the result still reports it.
    const bool tuning = world.templates().loadDefinitions(dataDir + "/" + kHazardTuningFile);
    return animators && tuning;
}

eng::SceneObject* attachHazard(eng::SceneObject& parent, std::string_view name) {
    eng::World& world = parent.world();
    // Looks only in the parent's own world, so the hazards must be registered there first.
    const eng::SceneObject* tmpl = world.templates().get(name);
    if (!tmpl) return nullptr;
    eng::SceneObject& copy = world.instantiate(*tmpl, &parent.transform());
    // Inside a template the copy is template too: it comes alive with each copy of it.
    if (parent.isTemplate()) world.markTemplate(copy, true);
    return &copy;
}

}  // namespace rs
