/*
 * Turns each BossTemplate asset into a template builder registered under the asset's name. The
 * asset type has to be registered and its assets loaded before registerBossTemplates runs, because
 * it walks what the database holds at that moment.
 */
#include "enemies/bosses/boss_template.h"

#include "core/float_variable.h"
#include "enemies/bosses/boss_builders.h"
#include "engine/assets/asset_db.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_library.h"
#include "engine/services/log.h"

namespace rs {

void BossTemplate::read(const eng::Json& fields, eng::AssetDb&) {
    builder = eng::jsonGet(fields, "builder", "boss");
    // The whole field object is kept, "builder" included, for the build function to read later.
    params = fields;
}

void registerBossAssetTypes(eng::AssetDb& db) { db.registerType<BossTemplate>("BossTemplate"); }

void registerBossTemplates(eng::TemplateLibrary& templates, const eng::AssetDb& db) {
    BossContent content;
    content.bossHealth = db.get<FloatVariable>(kBossHealthAsset);
    for (const BossTemplate* t : db.all<BossTemplate>()) {
        void (*build)(eng::SceneObject&, const eng::Json&, const BossContent&) = nullptr;
        if (t->builder == "boss") build = buildBoss;
        else if (t->builder == "tentacle") build = buildTentacle;
        else if (t->builder == "minion") build = buildMinion;
        else if (t->builder == "skald") build = buildSkald;
        else if (t->builder == "bugMama") build = buildBugMama;
        // An unknown builder name costs only its own template; the loop goes on with the rest.
        if (!build) {
            eng::Log::error("Boss template '" + t->name() + "': unknown builder '" + t->builder + "'");
            continue;
        }
        // The lambda copies content but keeps t as a pointer, so the asset must outlive the
        // library's builder.
        templates.registerBuilder(t->name(), [t, build, content](eng::SceneObject& root, const eng::Json&) {
            build(root, t->params, content);
        });
    }
}

}  // namespace rs
