// The heal line: shown toward an enemy, it fades in, grows from half to full
// reach in a second and fades out when its time is up; it goes at once when
// its target leaves, is gone or dies, when its healer leaves or dies, and
// when the hero is revived.
#include <gtest/gtest.h>

#include "core/app.h"
#include "core/game_manager.h"
#include "enemies/hazards/line_connection_script.h"
#include "engine/render/sprite_renderer.h"
#include "tests/core/core_test_support.h"
#include "tests/enemies/hazard_test_support.h"

namespace rs::testing {
namespace {

// Attaches a heal line to a motionless healer and follows it from ShowLine() to its end. The tests
// read the line's active flag, scale and remaining time together with its sprite's size and alpha,
// mostly after running some frames. Endings caused by a notice from the healer or the run are
// checked with no frame in between, while those caused by the target are given two frames. The
// last test uses the full run scene, since it needs a run controller to revive the hero.
struct HealLineFixture : HazardFixture {
    EnemyScript* healer = nullptr;
    LineConnectionScript* line = nullptr;
    eng::SceneObject* ally = nullptr;

    void SetUp() override {
        eng::SceneObject& h = w.create("Skald");
        h.transform().setPosition({0, 2, 0});
        healer = &h.addComponent<EnemyScript>();
        healer->setEnabled(false);  // stands still
        eng::SceneObject* l = attachHazard(h, "HealLine");
        ASSERT_NE(l, nullptr);
        line = l->getComponent<LineConnectionScript>();
        ally = &enemyAt({1.5f, 0});
        // Gives the line its first update, so the tests start with the healer already found.
        tw.frame();
    }
    // The script is disabled so the enemy stays put, but its isDead flag can still be set to end a
    // line.
    eng::SceneObject& enemyAt(eng::Vec2 p) {
        eng::SceneObject& o = w.create("Ally");
        o.transform().setPosition(eng::Vec3(p, 0));
        o.addComponent<EnemyScript>().setEnabled(false);
        return o;
    }
    float alpha() const { return line->sr->color().a; }
    // Measured from the line's own position, which is where the sprite starts, and not from the
    // healer's.
    float distanceTo(const eng::SceneObject& o) const {
        return (line->transform().position() - o.transform().position()).magnitude();
    }
};

TEST_F(HealLineFixture, StartsTransparentAndFindsItsHealer) {
    EXPECT_EQ(line->enemyScript.get(), healer);
    EXPECT_FLOAT_EQ(alpha(), 0);
    EXPECT_FALSE(line->active);
}

TEST_F(HealLineFixture, FadesInGrowsToFullReachAndFadesOutWhenItsTimeIsUp) {
    // Noted before the line is shown, so its whole life can be measured in frames however the test
    // advances time in between.
    const int64_t shownAt = w.time().frameCount;
    line->ShowLine(*ally);
    EXPECT_TRUE(line->active);
    EXPECT_FLOAT_EQ(line->showTime, 1);
    EXPECT_FLOAT_EQ(line->scale, 0.5f);
    tw.frame();
    // The first frame draws at scale 0.5 before any growth is added; one frame of growth would
    // exceed this tolerance. A target 2.5 away gets a length of 1.25.
    EXPECT_NEAR(line->sr->size().y, 0.5f * distanceTo(*ally), 1e-4f) << "half reach at first";
    tw.advance(0.1f);
    EXPECT_FLOAT_EQ(alpha(), 1);
    // The sprite runs along -y from the healer to its target.
    const eng::Vec3 down = line->transform().rotation() * eng::Vec3{0, -1, 0};
    const eng::Vec2 toAlly = (ally->transform().position() - line->transform().position()).xy().normalized();
    EXPECT_NEAR(down.x, toAlly.x, 1e-4f);
    EXPECT_NEAR(down.y, toAlly.y, 1e-4f);

    tw.advance(0.4f);
    // About half a second has passed, and the scale gains 0.5 per second: 0.5 + 0.25 = 0.75.
    EXPECT_NEAR(line->scale, 0.5f + 0.5f * 0.5f, 2 * kFrame);
    ally->transform().setPosition({-1, 0.5f, 0});  // it follows its target
    tw.frame();
    // The length was set before this frame's growth was added to the scale, so the tolerance
    // allows for one frame of growth over the whole distance.
    EXPECT_NEAR(line->sr->size().y, line->scale * distanceTo(*ally), 0.5f * kFrame * distanceTo(*ally) + 1e-4f);

    ASSERT_GT(framesUntil([&] { return !line->active; }), 0);
    const float shown = float(w.time().frameCount - shownAt) * kFrame;
    // The line may not end early, and may overrun by at most two frames of rounding.
    EXPECT_GE(shown, LineConnectionScript::kShowSeconds);
    EXPECT_LE(shown, LineConnectionScript::kShowSeconds + 2 * kFrame + 1e-4f);
    EXPECT_NEAR(line->scale, 1, 1e-6f) << "full reach after a second";
    tw.advance(0.12f);
    EXPECT_FLOAT_EQ(alpha(), 0) << "faded out";
}

TEST_F(HealLineFixture, GoesAtOnceWhenItsTargetLeavesIsGoneOrDies) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*end)(eng::World&, eng::SceneObject&);
    };
    const Case cases[] = {
        {"deactivated", [](eng::World&, eng::SceneObject& t) { t.setActive(false); }},
        {"destroyed", [](eng::World& w, eng::SceneObject& t) { w.destroy(t); }},
        {"dead", [](eng::World&, eng::SceneObject& t) { t.getComponent<EnemyScript>()->isDead = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh target, since the one before was switched off, destroyed or
        // marked dead.
        eng::SceneObject& target = enemyAt({1, 0});
        line->ShowLine(target);
        tw.advance(0.2f);
        ASSERT_TRUE(line->active);
        c.end(w, target);
        // Two frames allow for a change that the line can see only in its next update, such as a
        // removal.
        tw.frame();
        tw.frame();
        EXPECT_FALSE(line->active);
        EXPECT_FALSE(line->target);
        EXPECT_FLOAT_EQ(alpha(), 0);
        EXPECT_FLOAT_EQ(line->showTime, 0);
    }
}

TEST_F(HealLineFixture, GoesWhenItsHealerDiesOrLeavesAndIsNotShownByADeadHealer) {
    line->ShowLine(*ally);
    tw.advance(0.2f);
    // Called directly, as the healer would on leaving; the line must be gone before another frame
    // runs.
    healer->OnReachedEndAction(*healer);
    EXPECT_FALSE(line->active);
    EXPECT_FALSE(line->sceneObject().activeSelf()) << "hidden with its healer leaving";

    line->ShowLine(*ally);
    // Leaving switched the line's object off, so ShowLine has to switch it on again before it can
    // update.
    EXPECT_TRUE(line->sceneObject().activeSelf());
    tw.advance(0.2f);
    // The flag is set by hand because calling the notice alone does not run the healer's death.
    // The last ShowLine below depends on it.
    healer->isDead = true;
    healer->OnDeathAction(*healer);
    EXPECT_FALSE(line->active);
    EXPECT_FLOAT_EQ(alpha(), 0);
    line->ShowLine(*ally);
    EXPECT_FALSE(line->active) << "a dead healer shows no line";
}

TEST_F(HealLineFixture, ATooLongLineIsHiddenAndTheNextOneShowsAgain) {
    // The healer stands at y = 2, so this target is about 27 units away.
    eng::SceneObject& far = enemyAt({0, -25});
    line->ShowLine(far);
    tw.advance(0.2f);
    EXPECT_FLOAT_EQ(alpha(), 0);
    // The width is set to zero as well as the alpha. Unless the next ShowLine restores it, a later
    // line would be opaque but have no width.
    EXPECT_FLOAT_EQ(line->sr->size().x, 0);
    line->ShowLine(*ally);
    tw.advance(0.15f);
    EXPECT_FLOAT_EQ(alpha(), 1);
    EXPECT_GT(line->sr->size().x, 0) << "its width is back";
}

// The revive notice comes from the run controller: the whole run scene.
struct HealLineRevive : RunFixture {};

TEST_F(HealLineRevive, EveryHealLineGoesWhenTheHeroIsRevived) {
    eng::World& w = tw.world();
    // The run scene is set up without this fixture's hazards, so they are installed before
    // attachHazard can find the template.
    ASSERT_TRUE(installHazards(w, hazardDataDir()));
    std::vector<LineConnectionScript*> lines;
    eng::SceneObject& target = w.create("Ally");
    target.addComponent<EnemyScript>().setEnabled(false);
    for (float x : {-1.0f, 1.0f}) {
        eng::SceneObject& healer = w.create("Skald");
        healer.transform().setPosition({x, 2, 0});
        healer.addComponent<EnemyScript>().setEnabled(false);
        lines.push_back(attachHazard(healer, "HealLine")->getComponent<LineConnectionScript>());
    }
    tw.frame();
    // Counted after a frame, when both lines have joined the notice, so the figure includes them
    // and whatever else listens.
    const size_t listeners = game().onPlayerRevived.size();
    for (LineConnectionScript* l : lines) l->ShowLine(target);
    tw.advance(0.2f);
    // Revives directly, and the loop below runs before any frame, so the lines must vanish within
    // the notice.
    game().RevivePlayer();
    for (LineConnectionScript* l : lines) {
        EXPECT_FALSE(l->active);
        EXPECT_FLOAT_EQ(l->sr->color().a, 0);
    }
    // Destroyed lines leave the notice.
    for (LineConnectionScript* l : lines) w.destroy(l->sceneObject());
    tw.frame();
    // With two lines, the count must fall by exactly 2. A listener left behind would be called for
    // a destroyed line at the next revival.
    EXPECT_EQ(game().onPlayerRevived.size(), listeners - lines.size());
}

}  // namespace
}  // namespace rs::testing
