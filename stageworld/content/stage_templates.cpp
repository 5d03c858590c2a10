/*
 * Ties the stage world's template names to the functions that build their objects, then loads the
 * JSON definitions found under the content's data directory. The builders are registered first, so
 * they are in place before a definition file is read. A builder gets the root object and its JSON
 * parameters; those that also need the animators receive them through a lambda.
 */
#include "stageworld/content/stage_templates.h"

#include <algorithm>
#include <filesystem>

#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "stageworld/content/boss_templates.h"
#include "stageworld/content/enemy_templates.h"
#include "stageworld/content/hazard_templates.h"
#include "stageworld/content/player_templates.h"
#include "stageworld/content/shot_templates.h"
#include "stageworld/content/weapon_templates.h"
#include "stageworld/shell/stage_content.h"

namespace sw {

namespace fs = std::filesystem;

void registerStageTemplates(eng::World& world, const StageContent& content) {
    eng::TemplateLibrary& t = world.templates();
    // The lambdas copy this pointer, not the library, so `content` must stay alive and in place
    // for as long as the world can build from these templates.
    const eng::AnimatorLibrary* animators = &content.animators;
    t.registerBuilder("sw_boss", [animators](eng::SceneObject& root, const eng::Json& p) { buildBoss(root, p, *animators); });
    t.registerBuilder("sw_player",
                      [animators](eng::SceneObject& root, const eng::Json& p) { buildPlayer(root, p, *animators); });
    t.registerBuilder("sw_skin", [animators](eng::SceneObject& root, const eng::Json& p) { buildSkin(root, p, *animators); });
    t.registerBuilder("sw_enemy", [animators](eng::SceneObject& root, const eng::Json& p) { buildEnemy(root, p, *animators); });
    t.registerBuilder("sw_player_shot", buildPlayerShot);
    t.registerBuilder("sw_enemy_shot", buildEnemyShot);
    t.registerBuilder("sw_shadow", buildShadow);
    t.registerBuilder("sw_spread_shot", buildSpreadShot);
    t.registerBuilder("sw_focus_fuse", buildFocusFuse);
    t.registerBuilder("sw_cannon", buildCannon);
    t.registerBuilder("sw_enemy_weapon", buildEnemyWeapon);
    t.registerBuilder("sw_pickup", buildPickup);
    t.registerBuilder("sw_burst", buildBurst);
    t.registerBuilder("sw_tile", buildTile);
    t.registerBuilder("sw_drone_manager", buildDroneManager);
    t.registerBuilder("sw_valkyrie",
                      [animators](eng::SceneObject& root, const eng::Json& p) { buildValkyrie(root, p, *animators); });
    t.registerBuilder("sw_bomb_fx", buildBombFX);
    t.registerBuilder("sw_tunnel_aoe", buildTunnelAoe);
    t.registerBuilder("sw_explosion_fx", buildExplosionFX);
    t.registerBuilder("sw_obstacle", buildObstacle);
    t.registerBuilder("sw_sub_obstacle",
                      [animators](eng::SceneObject& root, const eng::Json& p) { buildSubObstacle(root, p, *animators); });

    const fs::path dir = fs::path(content.dataDir) / "templates";
    std::error_code ec;
    // With the error_code overload a missing directory does not throw. The function just ends,
    // leaving the builders registered and no definitions loaded from files.
    if (!fs::is_directory(dir, ec)) return;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".json") files.push_back(e.path());
    // Directory iteration has no specified order, so sorting makes the load order repeatable. The
    // order is by text: "10.json" comes before "2.json".
    std::sort(files.begin(), files.end());
    // A file that fails to load is logged and the remaining ones are still tried.
    for (const fs::path& f : files)
        if (!t.loadDefinitions(f.string())) eng::Log::error("stage world: cannot read templates " + f.string());
}

}  // namespace sw
