// The shipped enemy content: the level definitions are the import of the
// level table, every level's enemies exist, and every enemy template builds
// into an enemy whose animator has the triggers its code fires.
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "enemies/enemy_script.h"
#include "enemies/enemy_template.h"
#include "enemies/hazards/hazard_templates.h"
#include "enemies/level_data_importer.h"
#include "enemies/shooting_enemy.h"
#include "enemies/telegraphed_enemy.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/template_library.h"
#include "tests/core/core_test_support.h"

namespace rs::testing {
namespace {

// Reads in binary so the importer gets the bytes, line endings included, as they are on disk. A
// file that can't be opened gives an empty string.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(EnemyContent, TheLevelDefinitionsAreTheImportOfTheLevelTable) {
    const std::string dir = dataDir();
    auto levels = eng::readJsonFile(dir + "/levels.json");
    auto config = eng::readJsonFile(dir + "/config.json");
    auto names = eng::readJsonFile(dir + "/level_import.json");
    ASSERT_TRUE(levels && config && names);
    // The import works on a copy: byName and defs hold pointers into it, so the importer's edits
    // land in imported while *levels keeps what the file says. Nothing may be added to or removed
    // from imported while those pointers are in use.
    eng::Json imported = *levels;
    std::map<std::string, eng::Json*> byName;
    for (eng::Json& l : imported) byName[l.value("name", "")] = &l;
    std::vector<eng::Json*> defs;
    // The levels go to the importer in the order config.json lists them, not in that of
    // levels.json. A listed name with no level makes at() throw, which fails the test.
    for (const eng::Json& n : (*config)[0]["levelConfig"]["levelDefinitions"]) defs.push_back(byName.at(n.get<std::string>()));
    LevelDataImporter importer;
    importer.enemies = LevelDataImporter::ReadPairs((*names)["enemies"]);
    const LevelImportResult r = importer.ImportLevelData(readText(dir + "/levels.csv"), defs);
    EXPECT_TRUE(r.complete) << r.error;
    // An import that applied nothing would leave the copy equal to the file and pass the
    // comparison below, so a minimum of applied lines is required too.
    EXPECT_GE(r.linesApplied, 30);
    EXPECT_EQ(imported, *levels) << "run the level_data_importer tool after editing data/levels.csv";
}

// The strikes some enemies cast come with the hazards, as the game installs them at start-up.
struct ShippedEnemies : RunFixture {
    // EXPECT rather than ASSERT, as googletest's ASSERT macros return from the function and can't
    // be used in a constructor.
    ShippedEnemies() { EXPECT_TRUE(installHazards(tw.world(), dataDir())); }
};

// A shot hurts the hero through the "EnemyBullet" tag, on itself or on its damage area (a strike's).
bool hurtsTheHero(const eng::SceneObject& shot) {
    if (shot.compareTag(eng::Tag("EnemyBullet"))) return true;
    std::vector<eng::Collider2D*> parts;
    shot.getComponentsInChildren(parts, true);
    return std::any_of(parts.begin(), parts.end(),
                       [](const eng::Collider2D* c) { return c->sceneObject().compareTag(eng::Tag("EnemyBullet")); });
}

TEST_F(ShippedEnemies, EveryLevelsEnemiesHaveTemplatesAndDifficultyRises) {
    const auto& defs = config().levelConfig.levelDefinitions;
    int previousHealth = 0;
    size_t kindsSeen = 0;
    for (const LevelDefinition* def : defs) {
        EXPECT_FALSE(def->enemies.empty()) << def->name();
        for (const std::string& e : def->enemies) EXPECT_TRUE(tw.world().templates().has(e)) << e << " of " << def->name();
        // Equal neighbours pass: bases of 2, 2, 5 are accepted, 5 followed by 4 is not.
        EXPECT_GE(def->baseHealth, previousHealth) << def->name() << ": enemies never get weaker";
        previousHealth = def->baseHealth;
        // The longest single enemy list, not the number of different kinds over all levels, so the
        // check below asks for one level with at least six entries.
        kindsSeen = std::max(kindsSeen, def->enemies.size());
    }
    EXPECT_GE(kindsSeen, 6u);
    for (const std::string& e : config().levelConfig.infiniteLevelDefinition->infiniteEnemyPool)
        EXPECT_TRUE(tw.world().templates().has(e)) << e;
}

TEST_F(ShippedEnemies, EveryEnemyTemplateBuildsAnEnemyWhoseAnimatorKnowsItsTriggers) {
    int enemies = 0, shooters = 0, chargers = 0;
    for (const EnemyTemplate* t : tw.assets().all<EnemyTemplate>()) {
        // The template object itself is examined; nothing is spawned. The ASSERTs end the whole
        // test at the first missing piece, since later lines dereference it.
        const eng::SceneObject* o = tw.world().templates().get(t->name());
        ASSERT_NE(o, nullptr) << t->name();
        if (t->builder == "enemyShot") {
            EXPECT_EQ(o->tag(), eng::Tag("EnemyBullet")) << t->name();
            continue;
        }
        const EnemyScript* e = o->getComponent<EnemyScript>();
        if (!e) continue;  // effects
        ++enemies;
        EXPECT_EQ(o->tag(), eng::Tag("Enemy")) << t->name();
        const eng::Animator* a = e->m_animator.get();
        ASSERT_NE(a, nullptr) << t->name();
        ASSERT_NE(a->controller(), nullptr) << t->name();
        for (const char* trigger : {"Hit", "Die", "Attack"})
            EXPECT_TRUE(a->hasParameter(trigger)) << t->name() << " " << trigger;
        if (const auto* s = o->getComponent<ShootingEnemy>()) {
            ++shooters;
            ASSERT_NE(s->enemyBullet, nullptr) << t->name();
            EXPECT_TRUE(hurtsTheHero(*s->enemyBullet)) << t->name();
            // The controller lists the functions its clips call by name; without Shoot among them
            // no clip would fire this gun.
            const auto& fns = a->controller()->eventFunctions();
            EXPECT_NE(std::find(fns.begin(), fns.end(), "Shoot"), fns.end()) << t->name() << ": the clip times the shot";
        }
        if (dynamic_cast<const TelegraphedEnemy*>(e)) ++chargers;
    }
    // Minimums, so that the loop can't pass by finding no enemies or by skipping them as effects.
    EXPECT_GE(enemies, 8);
    EXPECT_GE(shooters, 4);
    EXPECT_GE(chargers, 2);
}

}  // namespace
}  // namespace rs::testing
