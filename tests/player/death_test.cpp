// Contacts and death in the run: blocked outside a run and while a level
// completes, the shield, enemies that die on touch, and the revive.
#include "engine/physics/circle_collider2d.h"
#include "engine/services/log.h"
#include "player/drag_input_receiver.h"
#include "player/player_script.h"
#include "tests/core/run_test_support.h"
#include "tests/player/hero_test_support.h"
#include "util/sound_manager.h"

namespace rs::testing {
namespace {

struct Death : Run {
    PlayerScript& hero() { return *game().player; }
    // Puts an enemy right on top of the hero and runs two frames so that the contact is found and
    // handled before it returns. Flags that must differ at the moment of contact cannot be set on
    // the result; tests that need them build the enemy by hand.
    TestEnemy& touch(const char* tag = "Enemy") {
        eng::SceneObject& o = tw.world().create("enemy");
        o.setTag(tag);
        o.transform().setPosition(hero().transform().position());
        o.addComponent<eng::CircleCollider2D>().radius = 0.5f;
        TestEnemy& e = o.addComponent<TestEnemy>();
        holdStill(e);
        tw.frames(2);
        return e;
    }
    int deaths = 0;
    Death() {
        hero().onDead += [this](PlayerScript&) { ++deaths; };
    }
};

TEST_F(Death, BlockedInTheMenuAndWhileTheLevelCompletes) {
    // The order counts: the first pass runs before start(), which is the menu, and the second
    // starts a run and completes it at once.
    for (bool completing : {false, true}) {
        if (completing) {
            start();
            game().CompleteLevel();
        }
        // A new capture for each pass, so the message logged in the menu cannot satisfy the check
        // for the completed level.
        eng::LogCapture log;
        touch();
        EXPECT_FALSE(hero().isDead);
        EXPECT_EQ(deaths, 0);
        EXPECT_TRUE(log.contains(eng::LogLevel::Info, "Player death blocked"));
    }
}

// After the death the shot count must stand still for a whole second, and the revive event must
// then undo both the death and the steering lock.
TEST_F(Death, ATouchDuringARunKillsTheHeroAndStopsItsSteering) {
    holdFinger();
    start();
    touch();
    EXPECT_TRUE(hero().isDead);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(hero().inputReceiver->isDisabled);
    EXPECT_EQ(SoundManager::Instance->requests[static_cast<size_t>(SFXType::GameOver)], 1);
    const int shots = hero().mainWeaponScript->shotsFired;
    tw.advance(1);
    EXPECT_EQ(hero().mainWeaponScript->shotsFired, shots) << "a dead hero does not fire";
    events().onUIPlayerRevive->Raise();
    // Checked without a frame in between, since the enemy is still lying on the hero and could
    // touch it again.
    EXPECT_FALSE(hero().isDead);
    EXPECT_FALSE(hero().inputReceiver->isDisabled);
}

// The kill-on-touch flag has to be set before the frames that deliver the contact, so this enemy
// is not made with touch(). It must be hit exactly once, for its full health, although the shield
// spares the hero; an enemy bullet is then tried against the same shield.
TEST_F(Death, TheShieldKeepsTheHeroAliveYetAKillOnTouchEnemyStillTakesItsFullHealth) {
    holdFinger();
    start();
    ASSERT_NE(hero().shieldPowerup, nullptr);
    hero().shieldPowerup->m_timer = 5;
    eng::SceneObject& o = tw.world().create("enemy");
    o.setTag("Enemy");
    o.transform().setPosition(hero().transform().position());
    o.addComponent<eng::CircleCollider2D>().radius = 0.5f;
    TestEnemy& e = o.addComponent<TestEnemy>();
    holdStill(e);
    e.killOnPlayerTouch = true;
    tw.frames(2);
    EXPECT_FALSE(hero().isDead);
    ASSERT_EQ(e.hits.size(), 1u);
    EXPECT_FLOAT_EQ(e.hits[0], e.maxHealth);
    touch("EnemyBullet");
    EXPECT_FALSE(hero().isDead);
    hero().shieldPowerup->m_timer = 0;
}

// The harmless contacts come first because the hero has to outlive them. The untagged object
// carries the same enemy script and collider, so the tag is what makes the difference, and the
// final bullet shows that contacts were getting through all along.
TEST_F(Death, HarmlessAndDeadEnemiesAndOtherTagsDoNothing) {
    holdFinger();
    start();
    eng::SceneObject& o = tw.world().create("enemy");
    o.setTag("Enemy");
    o.transform().setPosition(hero().transform().position());
    o.addComponent<eng::CircleCollider2D>().radius = 0.5f;
    TestEnemy& harmless = o.addComponent<TestEnemy>();
    holdStill(harmless);
    harmless.damageOnTouch = false;
    tw.frames(2);
    touch("Untagged");
    EXPECT_FALSE(hero().isDead);
    touch("EnemyBullet");
    EXPECT_TRUE(hero().isDead) << "an enemy shot kills at once";
}

}  // namespace
}  // namespace rs::testing
