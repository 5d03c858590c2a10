// The stage world's template descriptions (enemies, bosses, drones, blasts,
// obstacles, cannons, shots, pickups, tiles): whatever the text, a builder
// makes an object of defaults or values and never crashes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/anim/animator_library.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/json.h"
#include "engine/services/log.h"
#include "stageworld/content/boss_templates.h"
#include "stageworld/content/enemy_templates.h"
#include "stageworld/content/hazard_templates.h"
#include "stageworld/content/player_templates.h"
#include "stageworld/content/shot_templates.h"
#include "stageworld/content/weapon_templates.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The initializer runs once per process, so the log sink is cleared on the first input only.
    static const bool quiet = [] {
        eng::Log::setSink({});
        return true;
    }();
    (void)quiet;
    auto j = eng::parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    // Only text that is not JSON stops here. Arrays, numbers and strings go on to the builders as
    // well as objects.
    if (!j) return 0;
    static const eng::AnimatorLibrary animators;
    eng::World world;
    // Gives each builder a fresh object, so none works on components another has added. All the
    // objects share one world and are run together by the frames at the end.
    auto each = [&](auto build) { build(world.create("T")); };
    // One document goes to every builder in turn, so fields meant for one kind of template also
    // reach the others. A new builder needs its own line here to be covered.
    each([&](eng::SceneObject& o) { sw::buildEnemy(o, *j, animators); });
    each([&](eng::SceneObject& o) { sw::buildBoss(o, *j, animators); });
    each([&](eng::SceneObject& o) { sw::buildPlayer(o, *j, animators); });
    each([&](eng::SceneObject& o) { sw::buildSkin(o, *j, animators); });
    each([&](eng::SceneObject& o) { sw::buildValkyrie(o, *j, animators); });
    each([&](eng::SceneObject& o) { sw::buildSubObstacle(o, *j, animators); });
    each([&](eng::SceneObject& o) { sw::buildObstacle(o, *j); });
    each([&](eng::SceneObject& o) { sw::buildDroneManager(o, *j); });
    each([&](eng::SceneObject& o) { sw::buildBombFX(o, *j); });
    each([&](eng::SceneObject& o) { sw::buildTunnelAoe(o, *j); });
    each([&](eng::SceneObject& o) { sw::buildExplosionFX(o, *j); });
    each([&](eng::SceneObject& o) { sw::buildCannon(o, *j); });
    each([&](eng::SceneObject& o) { sw::buildEnemyWeapon(o, *j); });
    each([&](eng::SceneObject& o) { sw::buildEnemyShot(o, *j); });
    each([&](eng::SceneObject& o) { sw::buildPlayerShot(o, *j); });
    each([&](eng::SceneObject& o) { sw::buildPickup(o, *j); });
    each([&](eng::SceneObject& o) { sw::buildTile(o, *j); });
    each([&](eng::SceneObject& o) { sw::buildSpreadShot(o, *j); });
    each([&](eng::SceneObject& o) { sw::buildFocusFuse(o, *j); });
    // A few frames run what the builders made.
    for (int i = 0; i < 3; ++i) world.frame(1.0f / 60);
    // On return the world is destroyed before the document, having been declared after it, so
    // tearing the objects down is exercised for each input too.
    return 0;
}
