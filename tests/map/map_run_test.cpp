/*
 * Plays simulated game runs and checks the scrolling map: its biome, transition tiles, screen
 * overlays, barrels and chests, and their entries in the run report. The fixture reads the map's
 * state and can play a level through to its completion. Tests that need a certain level set the
 * stored value first and then relaunch, because the map takes its biome on start. Time passes only
 * when a test advances frames or seconds, so expected positions follow from scroll speed times
 * time.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/automation.h"
#include "map/background.h"
#include "map/biome.h"
#include "map/fade_script.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/render/art/art_builder.h"
#include "engine/render/sprite_library.h"
#include "map/map_entity_manager.h"
#include "map/map_manager.h"
#include "progression/upgrade_manager.h"
#include "tests/core/run_test_support.h"

namespace rs::testing {
namespace {

// The helpers look the map up through the game on each call instead of keeping a pointer, since
// tests relaunch in between.
struct MapRun : Run {
    CMapManager& map() { return *game().mapManager; }
    // With no biome set this gives an empty string, so a test fails on the comparison rather than
    // on a null pointer.
    std::string biome() { return map().currentBiome ? map().currentBiome->name() : ""; }
    std::vector<std::string> transitions() {
        std::vector<std::string> out;
        for (const auto& b : map().backgrounds)
            if (b->isTransition) out.push_back(b->sceneObject().name());
        return out;
    }
    // Relaunch on `level` (the map adopts its biome on start), play it, clear
    // it, and let the completion sequence and the new ground play out.
    void completeLevel(int level) {
        value("currentLevel").SetValue(level);
        relaunch();
        holdFinger();
        start();
        tw.advance(1);
        game().CompleteLevel();
        // Twelve simulated seconds in all. Callers read the level and biome right afterwards, so
        // the wait must outlast the completion sequence.
        tw.advance(1 + 3 + 4 + 3 + 1);
    }
};

TEST_F(MapRun, TheMapShowsTheCurrentLevelsBiomeFromTheStart) {
    EXPECT_EQ(biome(), "biomeMidgard");
    EXPECT_FALSE(map().backgrounds.empty());
    for (const auto& b : map().backgrounds) EXPECT_FALSE(b->isTransition);
    EXPECT_FLOAT_EQ(map().GetScrollSpeed(), 3);
}

// The level is the one being completed; the other two fields describe the ground of the level
// after it.
struct Boundary {
    int level;
    const char* biomeAfter;
    std::vector<std::string> transitions;  // on the ground once the new level begins
};

TEST_F(MapRun, CompletingALevelMovesToTheNextLevelsBiomeThroughOneTransitionTile) {
    const Boundary cases[] = {
        {3, "biomeMidgard", {}},
        {10, "biomeJotunheim", {"Transition_biomeMidgard_biomeJotunheim"}},
    };
    for (const Boundary& c : cases) {
        SCOPED_TRACE(c.level);
        completeLevel(c.level);
        EXPECT_EQ(value("currentLevel").Value, c.level + 1);
        EXPECT_EQ(biome(), c.biomeAfter);
        std::vector<std::string> seen;
        // Watches for up to 480 frames, or 8 seconds, and stops at the first transition tile. When
        // none is expected, the loop runs its full length, which shows that none appeared in that
        // time.
        for (int i = 0; i < 60 * 8 && seen.empty(); ++i) {
            seen = transitions();
            tw.frame();
        }
        EXPECT_EQ(seen, c.transitions);
    }
}

// The overlays sit at the top of the camera's unzoomed view and cover it;
// when the window changes shape they follow. With the shipped camera (a
// 1280-pixel design height on a 9:16 view) the unzoomed half-height is
// 6.4 + 3 = 9.4 on a 9:16 screen and 4.8 + 3 = 7.8 on a 3:4 one, 10.575
// and 11.7 units wide.
TEST_F(MapRun, TheOverlaysFollowTheScreenWhenItChangesShape) {
    // The overlay sprites' sizes: the shipped art, in the process-wide library.
    static const bool art = [] {
        eng::art::loadArtDirectory(dataDir() + "/art", eng::SpriteLibrary::shared());
        return true;
    }();
    ASSERT_TRUE(art);
    relaunch();  // so the overlays are built with their sprites
    CMapManager& m = *game().mapManager;
    FadeScript* fade = m.fade.get();
    FadeScript* glow = m.glow.get();
    ASSERT_TRUE(fade && glow);
    ASSERT_TRUE(fade->sr && fade->sr->sprite() && glow->sr && glow->sr->sprite());
    fade->Fade(eng::Color::white(), true);
    glow->Fade(std::nullopt, true);
    tw.frame();
    // Scale times the sprite's own size gives the width in world units, whatever size the art was
    // drawn at.
    auto width = [](const FadeScript* f) {
        return f->transform().lossyScale().x * f->sr->sprite()->worldSize().x;
    };
    // The full view is 2 * 9.4 = 18.8 units high, and 18.8 * 9/16 = 10.575 wide.
    tw.world().input().setScreenSize({1080, 1920});
    tw.frames(2);
    EXPECT_NEAR(fade->transform().position().y, 9.4f, 1e-3f);
    EXPECT_NEAR(width(fade), 10.575f, 1e-3f);
    EXPECT_NEAR(glow->transform().position().x, -10.575f / 2, 1e-3f) << "the light rays hang from the left corner";
    // Here the view is 2 * 7.8 = 15.6 high and 15.6 * 3/4 = 11.7 wide: lower but wider, so an
    // overlay that kept its old layout fails on both height and width.
    tw.world().input().setScreenSize({1080, 1440});
    tw.frames(2);
    EXPECT_NEAR(fade->transform().position().y, 7.8f, 1e-3f);
    EXPECT_NEAR(width(fade), 11.7f, 1e-3f);
    EXPECT_NEAR(glow->transform().position().y, 7.8f, 1e-3f);
    EXPECT_NEAR(glow->transform().position().x, -11.7f / 2, 1e-3f);
}

TEST_F(MapRun, TheLastLevelKeepsItsBiome) {
    completeLevel(50);
    EXPECT_EQ(value("currentLevel").Value, 50);
    EXPECT_EQ(biome(), "biomeMuspelheim");
    // Checks every frame for 8 seconds, so a tile that showed only briefly would be caught too.
    for (int i = 0; i < 60 * 8; ++i) {
        EXPECT_TRUE(transitions().empty());
        tw.frame();
    }
}

TEST_F(MapRun, DeathStopsTheGroundAndReviveRunsItAgain) {
    holdFinger();
    start();
    tw.advance(1);
    game().player->DieIfCan();
    tw.advance(3);
    EXPECT_TRUE(map().isStopped);
    EXPECT_EQ(map().GetScrollSpeed(), 0);
    // Raises the revive event directly, with no revive screen involved.
    events().onUIPlayerRevive->Raise();
    tw.advance(1.5f);
    EXPECT_FALSE(map().isStopped);
    EXPECT_FLOAT_EQ(map().GetScrollSpeed(), 3);
}

TEST_F(MapRun, BarrelsComeOnTheirTimerRideTheGroundAndLeaveAtTheExit) {
    value("currentLevel").SetValue(3);  // barrels every 8 to 14 s
    relaunch();
    heroStandsAside();
    holdFinger();
    start();
    MapEntityManager& entities = *game().mapEntityManager;
    eng::Transform& barrels = entities.barrelSpawnParent->transform();
    // The 15 second limit lies just beyond the longest 14 second wait. The loop ends on the frame
    // the barrel appears, so its height can be compared exactly with the spawn height.
    for (int i = 0; i < 60 * 15 && barrels.childCount() == 0; ++i) tw.frame();
    ASSERT_EQ(barrels.childCount(), 1);
    EnemyScript* barrel = barrels.child(0).sceneObject().getComponent<EnemyScript>();
    ASSERT_NE(barrel, nullptr);
    EXPECT_EQ(barrel->transform().position().y, 10.0f);
    EXPECT_EQ(entities.barrelsSpawned, 1);
    // Sixty frames are one second; at scroll speed 3 the barrel goes from 10 to 7.
    tw.frames(60);
    EXPECT_NEAR(barrel->transform().position().y, 7.0f, 0.1f) << "standing on the ground, it moves with it";
    // The reference turns false once the barrel is destroyed; the raw pointer must not be used
    // after the next advance.
    const eng::Ref<EnemyScript> ref(barrel);
    tw.advance(8);
    EXPECT_FALSE(ref) << "gone once past the exit below the view";
}

TEST_F(MapRun, ABrokenChestPaysTheChestDropAndAnUnopenedOneNothing) {
    heroStandsAside();
    holdFinger();
    start();
    tw.advance(1);
    MapEntityManager& entities = *game().mapEntityManager;
    eng::Transform& chests = entities.chestSpawnParent->transform();
    IntVariable& runCoins = value("coinsRun");

    entities.SpawnChest();
    ASSERT_EQ(chests.childCount(), 1);
    const eng::Ref<EnemyScript> unopened(chests.child(0).sceneObject().getComponent<EnemyScript>());
    EXPECT_TRUE(unopened->isChest);
    const int before = runCoins.Value;
    tw.advance(8);
    EXPECT_FALSE(unopened) << "scrolled out";
    EXPECT_EQ(runCoins.Value, before);

    entities.SpawnChest();
    // The newest chest is the last child, whether or not an earlier one is still listed.
    EnemyScript* chest = chests.child(chests.childCount() - 1).sceneObject().getComponent<EnemyScript>();
    ASSERT_TRUE(chest->TakeDamage(1000, true));
    // The cast drops any fraction: a multiplier of 1.25 would give 187.5 and pay 187 coins.
    EXPECT_EQ(runCoins.Value, before + static_cast<int>(game().upgradeManager->GetCurrentCoinMul() * 150));
    EXPECT_EQ(entities.chestsDestroyed, 1);
    EXPECT_EQ(entities.chestsSpawned, 2);
}

TEST_F(MapRun, TheReportNamesTheBiomeAndCountsTheMapEntities) {
    // The counters are set by hand, with no play needed. Their different values, beside two left
    // at 0, would reveal report fields that were swapped.
    game().mapEntityManager->chestsSpawned = 2;
    game().mapEntityManager->barrelsDestroyed = 1;
    eng::Json run = eng::Json::object();
    fillRunReport(run, tw.world(), tw.assets());
    EXPECT_EQ(run["biome"], "biomeMidgard");
    EXPECT_EQ(run["chestsSpawned"], 2);
    EXPECT_EQ(run["chestsDestroyed"], 0);
    EXPECT_EQ(run["barrelsSpawned"], 0);
    EXPECT_EQ(run["barrelsDestroyed"], 1);
}

}  // namespace
}  // namespace rs::testing
