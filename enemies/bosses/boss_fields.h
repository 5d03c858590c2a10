#pragma once
// A boss template's own values, as the template data gives them: numbers,
// shot and drop templates by name, and the boss's parts (muzzles, hands,
// spawn points) by the name of the child object the builder made for them.
#include <vector>

#include "engine/math/vec.h"
#include "engine/scene/object.h"
#include "engine/services/json.h"

namespace eng {
class SceneObject;
}

namespace rs {

struct SpawnedEnemy;

class BossFields {
public:
    BossFields(eng::SceneObject& root, const eng::Json& fields) : root_(root), fields_(fields) {}

    float number(const char* key, float def) const;
    int integer(const char* key, int def) const;
    bool flag(const char* key, bool def) const;
    // The template named by the key; null (logged) when it names none.
    const eng::SceneObject* prefab(const char* key) const;
    // The child of the boss named by the key's text.
    eng::SceneObject* part(const char* key) const;
    std::vector<eng::Ref<eng::SceneObject>> parts(const char* key) const;
    // [{"enemy": template, "count": n}, ...]
    std::vector<SpawnedEnemy> spawnList(const char* key) const;

    eng::SceneObject& root() const { return root_; }
    const eng::Json& json() const { return fields_; }

private:
    eng::SceneObject* child(const std::string& name) const;

    eng::SceneObject& root_;
    const eng::Json& fields_;
};

}  // namespace rs
