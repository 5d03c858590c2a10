// The shipped power-ups: every kind the game talks about exists, looks like
// itself, and drops somewhere.
#include <set>
#include <string>

#include "tests/player/powerup_test_support.h"

namespace rs::testing {
namespace {

// These tests read the shipped assets as they are and start no power-up. The first goes through
// all kinds and checks each one's texts, time and sprites; the second works backwards from the
// effects and looks for the kinds that the levels' pools can drop. A change to the shipped
// power-ups or level pools can therefore fail here without a change in code.
TEST_F(PowerupRun, EveryShippedKindHasItsOwnLooksANameAndTime) {
    std::set<std::string> looks;
    const auto kinds = tw.assets().all<PowerUpData>();
    ASSERT_EQ(kinds.size(), 9u);
    for (const PowerUpData* p : kinds) {
        SCOPED_TRACE(p->name());
        EXPECT_GT(p->m_duration, 0);
        EXPECT_FALSE(p->displayName.empty());
        EXPECT_NE(eng::SpriteLibrary::shared().find(p->collectibleSprite), nullptr);
        EXPECT_NE(eng::SpriteLibrary::shared().find(p->iconSprite), nullptr);
        // One set holds collectible and icon names together, so a sprite shared by two kinds
        // fails, and so does one kind using the same sprite for both.
        EXPECT_TRUE(looks.insert(p->collectibleSprite).second) << "shared collectible look";
        EXPECT_TRUE(looks.insert(p->iconSprite).second) << "shared icon look";
    }
}

TEST_F(PowerupRun, EveryEffectHasAKindAndEveryLevelDropsSome) {
    struct Effect {
        const char* what;
        bool (*has)(const PowerUpData&);
    };
    const Effect effects[] = {
        {"shield", [](const PowerUpData& p) { return p.shield; }},
        {"magnet", [](const PowerUpData& p) { return p.magnet; }},
        {"thunder", [](const PowerUpData& p) { return p.conduit; }},
        {"ability boost", [](const PowerUpData& p) { return p.abilityDouble; }},
        {"lines", [](const PowerUpData& p) { return p.shootingLinesBonus > 0; }},
        {"gold", [](const PowerUpData& p) { return p.goldDropMultiplier > 1; }},
        {"piercing", [](const PowerUpData& p) { return p.pierce; }},
        {"frost", [](const PowerUpData& p) { return p.freeze; }},
        {"hammer", [](const PowerUpData& p) { return p.hammer; }},
    };
    // The pools of all levels are merged into a set of pointers, so a kind that drops in several
    // levels counts once.
    std::set<const PowerUpData*> dropped;
    for (const LevelDefinition* def : tw.assets().all<LevelDefinition>()) {
        EXPECT_FALSE(def->powerupPool.empty()) << def->name();
        dropped.insert(def->powerupPool.begin(), def->powerupPool.end());
    }
    for (const Effect& e : effects) {
        int found = 0;
        // Each true adds 1. The expected sum of 1 rejects an effect that no level drops as well as
        // one given by two dropping kinds.
        for (const PowerUpData* p : dropped) found += e.has(*p);
        EXPECT_EQ(found, 1) << e.what << ": one dropping kind";
    }
    EXPECT_TRUE(config().playerConfig.revivePowerup && config().playerConfig.revivePowerup->shield)
        << "a revive protects";
}

}  // namespace
}  // namespace rs::testing
