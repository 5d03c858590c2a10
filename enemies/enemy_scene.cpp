/*
 * Sets up the enemy side of a world: registers the templates, creates the enemy manager with its
 * spawn and boss anchors, rings the play area with triggers and adds the avoidance manager. The
 * returned EnemyScene only points at components that live in the world's objects. The triggers act
 * through their tags, which other scripts compare on contact.
 */
#include "enemies/enemy_scene.h"

#include "enemies/avoidance_manager.h"
#include "enemies/enemy_template.h"
#include "enemies/new_enemy_manager.h"
#include "engine/physics/box_collider2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace rs {
namespace {

// The position is local to the parent, so the whole set of bounds moves with it.
void addTrigger(eng::World& world, eng::Transform& parent, const char* name, const char* tag, eng::Vec2 at,
                eng::Vec2 size) {
    eng::SceneObject& o = world.create(name, &parent);
    o.setTag(tag);
    o.transform().setLocalPosition({at.x, at.y, 0});
    o.addComponent<eng::BoxCollider2D>().size = size;
}

}  // namespace

EnemyScene buildEnemyScene(eng::World& world, const eng::AssetDb& db, eng::Transform* parent, AppData* appData,
                           IntVariable* currentLevel) {
    // Done before any object is created, so the templates can be found by name from then on.
    registerEnemyTemplates(world.templates(), db);
    using A = EnemyArea;
    EnemyScene s;
    eng::SceneObject& directorObject = world.create("EnemyManager", parent);
    NewEnemyManager& director = directorObject.addComponent<NewEnemyManager>();
    director.appData = appData;
    director.currentLevel = currentLevel;
    // Spawned enemies get a parent of their own, which keeps them apart from the boss anchor
    // beside it.
    director.enemySpawnParent = &world.create("Enemies", &directorObject.transform());
    eng::SceneObject& rest = world.create("BossPosition", &directorObject.transform());
    rest.transform().setLocalPosition({0, A::kBossRestY, 0});
    director.bossPositionParent = &rest;
    s.director = &director;

    eng::SceneObject& bounds = world.create("PlayAreaBounds", parent);
    eng::Transform& b = bounds.transform();
    addTrigger(world, b, "EnemyExit", "EnemyDestroyer", {0, A::kExitY}, {A::kSpan, A::kThickness});
    // EnemyBulletScript ends a shot on this tag; the enemy exit above has a different one, so it
    // does not stop shots.
    addTrigger(world, b, "ShotDestroyerBottom", "BulletDestroyer", {0, A::kShotBottomY}, {A::kSpan, A::kThickness});
    addTrigger(world, b, "ShotDestroyerTop", "BulletDestroyer", {0, A::kShotTopY}, {A::kSpan, A::kThickness});
    // The side strips swap width and height, running along y where the top and bottom ones run
    // along x.
    addTrigger(world, b, "ShotDestroyerLeft", "BulletDestroyer", {-A::kShotSideX, 0}, {A::kThickness, A::kSpan});
    addTrigger(world, b, "ShotDestroyerRight", "BulletDestroyer", {A::kShotSideX, 0}, {A::kThickness, A::kSpan});

    s.avoidance = &world.create("AvoidanceManager", parent).addComponent<AvoidanceManager>();
    return s;
}

}  // namespace rs
