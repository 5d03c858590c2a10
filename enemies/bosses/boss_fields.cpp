/*
 * Turns a boss template's JSON values into typed settings, templates and child objects for the
 * concrete bosses. Plain values fall back to the caller's default. Names are resolved either in
 * the world's template library or among the boss's own children, and one that resolves to nothing
 * is logged with the boss's name while loading goes on.
 */
#include "enemies/bosses/boss_fields.h"

#include <string>

#include "enemies/bosses/boss_enemy_script.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"

namespace rs {

float BossFields::number(const char* key, float def) const { return eng::jsonGet(fields_, key, def); }

int BossFields::integer(const char* key, int def) const { return eng::jsonGet(fields_, key, def); }

bool BossFields::flag(const char* key, bool def) const { return eng::jsonGet(fields_, key, def); }

const eng::SceneObject* BossFields::prefab(const char* key) const {
    const std::string name = eng::jsonGet(fields_, key, std::string());
    // An absent key is a legitimate choice and stays quiet; only a name that matches no template
    // is logged.
    if (name.empty()) return nullptr;
    const eng::SceneObject* t = root_.world().templates().get(name);
    if (!t) eng::Log::error("Boss template '" + root_.name() + "': " + key + " names no template '" + name + "'");
    return t;
}

eng::SceneObject* BossFields::child(const std::string& name) const {
    eng::Transform* t = root_.transform().find(name, true);
    if (!t) eng::Log::error("Boss template '" + root_.name() + "': no part '" + name + "'");
    return t ? &t->sceneObject() : nullptr;
}

// Null means either that the key is absent, which is silent, or that the named child is missing,
// which child() logs.
eng::SceneObject* BossFields::part(const char* key) const {
    const std::string name = eng::jsonGet(fields_, key, std::string());
    return name.empty() ? nullptr : child(name);
}

// Unknown names are logged and left out, so three names with one missing give two entries, and
// positions may not match the authored list.
std::vector<eng::Ref<eng::SceneObject>> BossFields::parts(const char* key) const {
    std::vector<eng::Ref<eng::SceneObject>> out;
    auto it = fields_.find(key);
    if (it == fields_.end() || !it->is_array()) return out;
    for (const eng::Json& n : *it)
        if (n.is_string())
            if (eng::SceneObject* o = child(n.get<std::string>())) out.emplace_back(o);
    return out;
}

std::vector<SpawnedEnemy> BossFields::spawnList(const char* key) const {
    std::vector<SpawnedEnemy> out;
    auto it = fields_.find(key);
    if (it == fields_.end() || !it->is_array()) return out;
    for (const eng::Json& e : *it) {
        // Entries that are not objects are skipped silently, while a missing or unknown enemy name
        // is logged. Either way the remaining entries are still read.
        if (!e.is_object()) continue;
        const std::string name = eng::jsonGet(e, "enemy", std::string());
        const eng::SceneObject* t = name.empty() ? nullptr : root_.world().templates().get(name);
        if (!t) {
            eng::Log::error("Boss template '" + root_.name() + "': no enemy template '" + name + "' to summon");
            continue;
        }
        // An entry without a count summons one.
        out.push_back({t, eng::jsonGet(e, "count", 1)});
    }
    return out;
}

}  // namespace rs
