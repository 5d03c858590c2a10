#pragma once
// Templates (prefabs): object trees built once by a C++ builder registered by
// name, tuned by a JSON object from data/, and kept inactive outside every
// scene. World::instantiate deep-copies them.
//
// data/templates.json maps template names to {"builder": name, ...params}.
// A template with no entry there is built by the builder of the same name
// with empty params.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/services/json.h"

namespace eng {

class World;
class SceneObject;

class TemplateLibrary {
public:
    // Builds the template's content under `root` (inactive, outside the scenes).
    using Builder = std::function<void(SceneObject& root, const Json& params)>;
    explicit TemplateLibrary(World& world) : world_(world) {}

    void registerBuilder(std::string name, Builder builder);
    bool hasBuilder(std::string_view name) const;
    // Tuning entries by template name. Later entries replace earlier ones.
    void addDefinitions(const Json& object);
    bool loadDefinitions(const std::string& path);

    // The template, built on first use; null (and an error logged) when unknown.
    SceneObject* get(std::string_view name);
    bool has(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    World& world_;
    std::map<std::string, Builder, std::less<>> builders_;
    std::map<std::string, Json, std::less<>> definitions_;
    std::map<std::string, SceneObject*, std::less<>> built_;
};

}  // namespace eng
