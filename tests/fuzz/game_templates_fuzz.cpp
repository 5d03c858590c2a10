// The game's enemy and boss template descriptions (the entries of
// data/assets/*_templates.json and map_entities.json): whatever their fields
// hold, each builder makes an object of defaults or values and never crashes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "enemies/bosses/boss_builders.h"
#include "enemies/enemy_builders.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/json.h"
#include "engine/services/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        eng::Log::setSink({});
        return true;
    }();
    (void)quiet;
    auto j = eng::parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    // The asset database hands a builder the object of its entry.
    if (!j || !j->is_object()) return 0;
    eng::World world;
    const rs::BossContent content;
    auto each = [&](auto build) { build(world.create("T")); };
    each([&](eng::SceneObject& o) { rs::buildEnemy(o, *j); });
    each([&](eng::SceneObject& o) { rs::buildTelegraphedEnemy(o, *j); });
    each([&](eng::SceneObject& o) { rs::buildEnemyShot(o, *j); });
    each([&](eng::SceneObject& o) { rs::buildEnemyDeathFx(o, *j); });
    each([&](eng::SceneObject& o) { rs::buildBoss(o, *j, content); });
    each([&](eng::SceneObject& o) { rs::buildTentacle(o, *j, content); });
    each([&](eng::SceneObject& o) { rs::buildMinion(o, *j, content); });
    each([&](eng::SceneObject& o) { rs::buildSkald(o, *j, content); });
    each([&](eng::SceneObject& o) { rs::buildBugMama(o, *j, content); });
    // A few frames run what the builders made.
    for (int i = 0; i < 3; ++i) world.frame(1.0f / 60);
    return 0;
}
