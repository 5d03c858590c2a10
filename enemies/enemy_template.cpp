/*
 * Turns enemy assets into scene templates: read keeps the raw fields, and registration picks a
 * build function by the `builder` name and stores a callback that applies those fields. The asset
 * type must be registered and loaded first, or there is nothing to walk.
 */
#include "enemies/enemy_template.h"

#include "enemies/enemy_builders.h"
#include "engine/assets/asset_db.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_library.h"
#include "engine/services/log.h"

namespace rs {

void EnemyTemplate::read(const eng::Json& fields, eng::AssetDb&) {
    builder = eng::jsonGet(fields, "builder", "enemy");
    params = fields;
}

void registerEnemyAssetTypes(eng::AssetDb& db) { db.registerType<EnemyTemplate>("EnemyTemplate"); }

void registerEnemyTemplates(eng::TemplateLibrary& templates, const eng::AssetDb& db) {
    for (const EnemyTemplate* t : db.all<EnemyTemplate>()) {
        void (*build)(eng::SceneObject&, const eng::Json&) = nullptr;
        if (t->builder == "enemy") build = buildEnemy;
        else if (t->builder == "telegraphed") build = buildTelegraphedEnemy;
        else if (t->builder == "enemyShot") build = buildEnemyShot;
        else if (t->builder == "enemyDeathFx") build = buildEnemyDeathFx;
        // An unknown name costs only its own template; the loop goes on with the others.
        if (!build) {
            eng::Log::error("Enemy template '" + t->name() + "': unknown builder '" + t->builder + "'");
            continue;
        }
        // Holds the asset by pointer, so it must outlive the library. The callback's own Json
        // argument is ignored in favour of the asset's params.
        templates.registerBuilder(t->name(), [t, build](eng::SceneObject& root, const eng::Json&) {
            build(root, t->params);
        });
    }
}

}  // namespace rs
