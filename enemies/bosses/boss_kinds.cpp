/*
 * Maps the kind names used in boss templates to the component classes that implement them. One
 * constant table pairs each name with a function that adds the matching component; addBossKind
 * searches it to build a boss, and bossKinds lists its names. Both read the same table, so a new
 * boss needs only its header and one row here to be known to both.
 */
#include "enemies/bosses/boss_kinds.h"

#include "enemies/bosses/armless_dragon_script.h"
#include "enemies/bosses/axe_troll_script.h"
#include "enemies/bosses/bat_script.h"
#include "enemies/bosses/bouboule_script.h"
#include "enemies/bosses/cat_script.h"
#include "enemies/bosses/club_troll_script.h"
#include "enemies/bosses/dragon_fafnir_script.h"
#include "enemies/bosses/drakkar_script.h"
#include "enemies/bosses/drunk_dude_script.h"
#include "enemies/bosses/ghost_script.h"
#include "enemies/bosses/goat_script.h"
#include "enemies/bosses/hissy_cats_script.h"
#include "enemies/bosses/kraken_script.h"
#include "enemies/bosses/mammoth_script.h"
#include "enemies/bosses/odin_script.h"
#include "enemies/bosses/pinguin_script.h"
#include "enemies/bosses/stone_giant_script.h"
#include "enemies/bosses/troll_script.h"
#include "enemies/bosses/tyr_script.h"
#include "enemies/bosses/valkyrie_script.h"
#include "enemies/bosses/yeti_script.h"
#include "engine/scene/scene_object.h"

namespace rs {
namespace {

// The function pointer lets rows for different classes share one type, since every adder returns
// the common base.
struct Kind {
    std::string_view name;
    BossEnemyScript& (*add)(eng::SceneObject&);
};

// One instance is made per boss class. It compiles only for types that convert to BossEnemyScript,
// so a wrong class in the table is caught at build time.
template <class T>
BossEnemyScript& add(eng::SceneObject& o) {
    return o.addComponent<T>();
}

constexpr Kind kKinds[] = {
    {"AxeTroll", add<AxeTrollScript>},         {"Odin", add<OdinScript>},
    {"Valkyrie", add<ValkyrieScript>},         {"Tyr", add<TyrScript>},
    {"Kraken", add<KrakenScript>},             {"Yeti", add<YetiScript>},
    {"Troll", add<TrollScript>},               {"ClubTroll", add<ClubTrollScript>},
    {"StoneGiant", add<StoneGiantScript>},     {"Mammoth", add<MammothScript>},
    {"Cat", add<CatScript>},                   {"HissyCats", add<HissyCatsScript>},
    {"Ghost", add<GhostScript>},               {"Goat", add<GoatScript>},
    {"Pinguin", add<PinguinScript>},           {"Drakkar", add<DrakkarScript>},
    {"DrunkDude", add<DrunkDudeScript>},       {"ArmlessDragon", add<ArmlessDragonScript>},
    {"DragonFafnir", add<DragonFafnirScript>}, {"Bouboule", add<BoubouleScript>},
    {"Bat", add<BatScript>},
};

}  // namespace

// The match is exact and case-sensitive, and the first row wins. An unknown kind returns null and
// leaves the object untouched.
BossEnemyScript* addBossKind(eng::SceneObject& object, std::string_view kind) {
    for (const Kind& k : kKinds)
        if (k.name == kind) return &k.add(object);
    return nullptr;
}

const std::vector<std::string_view>& bossKinds() {
    // Built on the first call and then kept, so the returned reference stays valid. The views
    // point at string literals and need no copies.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> v;
        for (const Kind& k : kKinds) v.push_back(k.name);
        return v;
    }();
    return names;
}

}  // namespace rs
