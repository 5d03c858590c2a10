/*
 * Turns template names into object trees, building each on its first request and handing out the
 * same tree afterwards. get() looks in built_, then in definitions_ for parameters and a builder
 * name, then in builders_ for the function to run. Definitions and builders have to be in place
 * before the first get() of a template, because later changes do not reach a tree already built.
 */
#include "engine/scene/template_library.h"

#include "engine/services/data_check.h"
#include "engine/services/log.h"
#include "engine/scene/world.h"

namespace eng {

void TemplateLibrary::registerBuilder(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool TemplateLibrary::hasBuilder(std::string_view name) const { return builders_.find(name) != builders_.end(); }

void TemplateLibrary::addDefinitions(const Json& object) {
    if (!object.is_object()) return;
    for (auto it = object.begin(); it != object.end(); ++it) definitions_[it.key()] = it.value();
}

bool TemplateLibrary::loadDefinitions(const std::string& path) {
    std::string error;
    auto j = readJsonFile(path, &error);
    if (!j) {
        DataFile file(path);
        dataIssue("", "a readable JSON file of template tuning", error);
        return false;
    }
    if (!j->is_object()) {
        DataFile file(path);
        dataIssue("", "an object of template tuning", describeJson(*j));
        return false;
    }
    addDefinitions(*j);
    return true;
}

bool TemplateLibrary::has(std::string_view name) const {
    // A definition alone is enough here, so get() can still return null when its builder is
    // missing.
    return built_.count(name) || definitions_.count(name) || builders_.count(name);
}

std::vector<std::string> TemplateLibrary::names() const {
    std::vector<std::string> out;
    for (auto& [k, v] : definitions_) out.push_back(k);
    for (auto& [k, v] : builders_)
        if (!definitions_.count(k)) out.push_back(k);
    return out;
}

SceneObject* TemplateLibrary::get(std::string_view name) {
    if (auto it = built_.find(name); it != built_.end()) return it->second;
    static const Json kEmpty = Json::object();
    const Json* params = &kEmpty;
    std::string builderName(name);
    if (auto d = definitions_.find(name); d != definitions_.end()) {
        params = &d->second;
        builderName = jsonGet<std::string>(d->second, "builder", builderName);
    }
    auto b = builders_.find(builderName);
    if (b == builders_.end()) {
        Log::error("Template '" + std::string(name) + "' has no builder '" + builderName + "'");
        return nullptr;
    }
    // Created under the inactive template root, so components the builder adds get no lifecycle
    // hooks.
    SceneObject& root = world_.create(std::string(name), &world_.templateRoot().transform());
    DataField field("template " + std::string(name));
    b->second(root, *params);
    // A failed lookup above leaves no entry here, so a later call tries again once the builder is
    // registered.
    built_.emplace(std::string(name), &root);
    return &root;
}

}  // namespace eng
