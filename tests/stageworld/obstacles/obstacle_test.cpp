// Obstacles: entries released in order on their lanes (mirrored or drawn),
// charging objects behind a warning, and the movers that give them their
// character: border bounces, snakes of parts, growth and a short chase.
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/body2d.h"
#include "engine/scene/template_library.h"
#include "engine/services/random.h"
#include "stageworld/content/hazard_templates.h"
#include "stageworld/obstacles/movers.h"
#include "stageworld/obstacles/obstacle.h"
#include "tests/stageworld/stage_test_support.h"

namespace sw::testing {
namespace {

// No transition uses Out, so nothing in this controller consumes the trigger, and a test can still
// read it with getBool after it was set.
const char* kWarningController = R"({"parameters": [{"name": "Out", "type": "trigger"}],
    "layers": [{"name": "Base", "defaultState": "Blink", "states": [{"name": "Blink", "length": 1, "loop": true}]}]})";

// Registers two things an obstacle can release, a charge with a warning and a chaser, and puts the
// player at x 1.5 as the target for the chase.
struct ObstacleFixture : StageFixture {
    ObstacleFixture() {
        content->animators.add("warning", controllerFromJson(kWarningController));
        // The builders hold this pointer into content, so they must not run once content is gone.
        const eng::AnimatorLibrary* animators = &content->animators;
        // A charge waits 1 s before it starts, with its warning shown 3 units below it.
        world().templates().registerBuilder("charge", [animators](eng::SceneObject& root, const eng::Json&) {
            buildSubObstacle(root, eng::parseJson(R"({"timeBeforeStart": 1, "collider": {"radius": 0.3},
                "warning": {"animator": "warning", "at": [0, -3]}})").value(), *animators);
        });
        world().templates().registerBuilder("chaser", [animators](eng::SceneObject& root, const eng::Json&) {
            buildSubObstacle(root, eng::parseJson(R"({"timeBeforeStart": 0.5, "follow": 2})").value(), *animators);
        });
        buildShell();
        spawnPlayer({1.5f, -3, 0});
    }

    // Returns the obstacle inactive, so a test can still edit its entries; releasing begins when
    // the test activates it. The speed is a factor on each entry's own speed.
    Obstacle& obstacle(std::vector<Obstacle::SubObstacleParams> entries, bool mirror = false, float speed = 1) {
        eng::SceneObject& o = world().create("Obstacle", EntitiesParents::enemies());
        o.setActive(false);
        Obstacle& ob = o.addComponent<Obstacle>();
        ob.m_subObstaclesParams = std::move(entries);
        ob.Configure(speed, mirror, &player->sceneObject());
        return ob;
    }
    // The wait is counted after this entry is released and delays the one behind it, not the entry
    // itself.
    static Obstacle::SubObstacleParams entry(int lane, float wait, const char* what = "charge", float speed = 10) {
        Obstacle::SubObstacleParams p;
        p.position = lane;
        p.timeBeforeNext = wait;
        p.speed = speed;
        p.objectToSpawn = what;
        return p;
    }
    std::vector<SubObstacle*> charges() { return liveComponents<SubObstacle>(world()); }
    // Lanes are 1.2 apart with lane 0 at -2.4, so x = 1.2 gives 3.6 / 1.2 = lane 3. Rounding
    // absorbs small errors in the position.
    static int laneAt(float x) { return int(std::lround((x + 2.4f) / 1.2f)); }
};

TEST_F(ObstacleFixture, EntriesComeInOrderOnTheirLanesAfterTheirWaitsThenTheObstacleGoes) {
    // The first comes at 0 and its wait puts lane 3 at 0.5. A wait of 0 releases lane 4 together
    // with it, and the wait of 1 puts lane 1 at 1.5.
    Obstacle& ob = obstacle({entry(0, 0.5f), entry(3, 0), entry(4, 1), entry(1, 0)});
    // A weak handle, so the test can ask at the end whether the obstacle has destroyed itself.
    eng::Ref<Obstacle> handle(&ob);
    ob.sceneObject().setActive(true);
    std::vector<std::pair<float, int>> released;  // time, lane
    size_t seen = 0;
    for (float t = 0; t < 2.5f; t += tw.kFrame) {
        tw.frame();
        std::vector<SubObstacle*> now = charges();
        // New charges are recognised by their place in the list, which needs them to come after
        // the older ones.
        for (size_t i = seen; i < now.size(); ++i) released.push_back({t, laneAt(now[i]->transform().position().x)});
        seen = now.size();
    }
    ASSERT_EQ(released.size(), 4u);
    const std::pair<float, int> expected[] = {{0, 0}, {0.5f, 3}, {0.5f, 4}, {1.5f, 1}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(released[i].first, expected[i].first, 2 * tw.kFrame) << i;
        EXPECT_EQ(released[i].second, expected[i].second) << i;
    }
    // The charges hang under the shared enemies parent, not under the obstacle, so they outlast
    // it.
    for (SubObstacle* s : charges()) EXPECT_EQ(s->transform().parent(), EntitiesParents::enemies());
    EXPECT_FALSE(handle);
}

// Mirroring turns lane n into 4 - n, which leaves the middle lane 2 where it is.
TEST_F(ObstacleFixture, AMirroredObstacleUsesTheLaneOppositeTheMiddle) {
    struct Row {
        int lane;
        bool mirror;
        int released;
    } rows[] = {{1, false, 1}, {1, true, 3}, {0, true, 4}, {4, true, 0}, {2, true, 2}};
    for (const Row& r : rows) {
        Obstacle& ob = obstacle({entry(r.lane, 0)}, r.mirror);
        EXPECT_EQ(ob.laneOf(ob.m_subObstaclesParams[0]), r.released) << r.lane << " mirrored " << r.mirror;
        world().destroy(ob.sceneObject());
    }
    tw.frame();
    Obstacle& drawn = obstacle({entry(0, 0)});
    // The draw replaces the entry's fixed lane 0.
    drawn.m_subObstaclesParams[0].randomPosition = true;
    std::set<int> lanes;
    // If the five lanes are equally likely, the chance that 200 draws miss one is about 5 *
    // 0.8^200, far too small to matter. The exact set also shows that no lane outside 0 to 4 is
    // drawn.
    for (int i = 0; i < 200; ++i) lanes.insert(drawn.laneOf(drawn.m_subObstaclesParams[0]));
    EXPECT_EQ(lanes, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(ObstacleFixture, AChargeWaitsBehindItsWarningThenLeavesItBehind) {
    // The entry's speed of 8 and the factor of 1.5 give the 12 expected below.
    Obstacle& ob = obstacle({entry(2, 0, "charge", 8)}, false, 1.5f);
    ob.sceneObject().setActive(true);
    tw.frame();
    ASSERT_EQ(charges().size(), 1u);
    SubObstacle& s = *charges()[0];
    eng::SceneObject* warning = s.m_warningObject.get();
    ASSERT_NE(warning, nullptr);
    tw.frame();
    EXPECT_TRUE(warning->activeSelf());
    EXPECT_EQ(warning->transform().parent(), &s.transform());
    const float y0 = s.transform().position().y;
    // Together with the two frames already run, this stays short of the 1 s wait; the next 0.15 s
    // goes past it.
    tw.advance(0.9f);
    EXPECT_FALSE(s.started());
    EXPECT_FLOAT_EQ(s.transform().position().y, y0);
    tw.advance(0.15f);
    ASSERT_TRUE(s.started());
    EXPECT_FLOAT_EQ(s.m_speed.y, 12);  // the entry's speed times the obstacle's factor
    const eng::Body2D* body = s.sceneObject().getComponent<eng::Body2D>();
    // The speed is stored as a positive number and applied downwards.
    EXPECT_FLOAT_EQ(body->velocity.y, -12);
    // The warning stays where it was shown.
    EXPECT_EQ(warning->transform().parent(), s.transform().parent());
    // The charge now moves at 12 units a second, so a warning still attached to it would be about
    // 3.6 units lower after 0.3 s.
    const float warnY = warning->transform().position().y;
    tw.advance(0.3f);
    EXPECT_FLOAT_EQ(warning->transform().position().y, warnY);
    eng::Animator* a = warning->getComponentInChildren<eng::Animator>(true);
    ASSERT_NE(a, nullptr);
    // Out once the charge is past the middle of the field.
    while (s.transform().position().y >= 0) {
        EXPECT_FALSE(a->getBool("Out"));
        tw.frame();
    }
    // The loop ends on the frame in which the charge crossed the middle; one more frame gives it
    // the chance to notice and set the trigger.
    tw.frame();
    EXPECT_TRUE(a->getBool("Out"));
    // Weak handles are taken while both objects still exist, because the plain pointers may dangle
    // once they are destroyed.
    eng::Ref<eng::SceneObject> w(warning), charge(&s.sceneObject());
    tw.advance(2);
    EXPECT_FALSE(w);
    EXPECT_FALSE(charge);
}

TEST_F(ObstacleFixture, AChaserLeansTowardsThePlayerForAMomentOnly) {
    // A speed of 0 leaves the sideways chase as the movement to measure.
    Obstacle& ob = obstacle({entry(0, 0, "chaser", 0)});
    ob.sceneObject().setActive(true);
    tw.frame();
    ASSERT_EQ(charges().size(), 1u);
    SubObstacle& s = *charges()[0];
    FollowTarget* f = s.sceneObject().getComponent<FollowTarget>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->target.get(), &player->sceneObject());
    const float x0 = s.transform().position().x;  // lane 0, at -2.4
    // The gap is 1.5 - (-2.4) = 3.9, and about 95% of it is closed, which brings the chaser to
    // roughly x = 1.3.
    tw.advance(FollowTarget::kDuration);
    const float x1 = s.transform().position().x;
    // x' = (target - x) * 2: after 1.5 s, 1 - e^-3 of the way to the player.
    EXPECT_NEAR((x1 - x0) / (1.5f - x0), 1 - std::exp(-3.0f), 0.02f);
    // Moved to the other side after the chase has ended. A chase still running at rate 2 would
    // close about 63% of the new gap in half a second, some 1.5 units, far beyond the 0.05
    // allowed.
    player->transform().setPosition({-1, -3, 0});
    tw.advance(0.5f);
    EXPECT_NEAR(s.transform().position().x, x1, 0.05f);
}

struct ObstacleMoverFixture : StageFixture {
    ObstacleMoverFixture() { buildShell(); }
    // Gives back an inactive object that already has its body, so mover components can be added
    // and set before they start.
    eng::SceneObject& mover(eng::Vec3 at, eng::Vec2 velocity) {
        eng::SceneObject& o = world().create("Mover");
        o.setActive(false);
        o.transform().setPosition(at);
        o.addComponent<eng::Body2D>().velocity = velocity;
        return o;
    }
};

TEST(BorderBounceDraw, AnEmptyRangeGivesNoOffsetAndOthersEveryValue) {
    eng::Random random(3, 1);
    // A range of zero or less has no values to draw from and has to give 0.
    EXPECT_EQ(BorderBounce::bounceOffset(0, random), 0);
    EXPECT_EQ(BorderBounce::bounceOffset(-2, random), 0);
    std::set<int> seen;
    // The upper end is left out: a range of 2 gives -2 to 1, never 2.
    for (int i = 0; i < 400; ++i) seen.insert(BorderBounce::bounceOffset(2, random));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1}));
}

// The count of remaining bounces drops from 6 to 0 with the six turns, and at 0 a contact no
// longer turns the object back.
TEST_F(ObstacleMoverFixture, SixBouncesAndTheSeventhContactPassesThrough) {
    eng::SceneObject& o = mover({0, 0, 0}, {20, 0});
    BorderBounce& b = o.addComponent<BorderBounce>();
    b.m_topBorder = b.m_bottomBorder = 0;  // only the sides
    o.setActive(true);
    EXPECT_EQ(b.m_remainingBounces, 6);
    int turns = 0;
    float lastVx = 20;
    for (int i = 0; i < 60 * 6; ++i) {
        tw.frame();
        const float vx = o.getComponent<eng::Body2D>()->velocity.x;
        // A turn is a change of sign in the sideways velocity between two frames.
        if ((vx > 0) != (lastVx > 0)) ++turns;
        lastVx = vx;
        // Beyond 6 the object has left through a side, so the loop can stop early.
        if (std::fabs(o.transform().position().x) > 6) break;
    }
    EXPECT_EQ(turns, 6);
    EXPECT_EQ(b.m_remainingBounces, 0);
    EXPECT_GT(std::fabs(o.transform().position().x), 6);  // gone through a border
}

TEST_F(ObstacleMoverFixture, AVerticalBounceTurnsTheObjectOverAndMirrorsItsAngle) {
    // Starts just short of the bottom and moves down at 4 units a second, so the contact comes
    // within the few frames run below.
    eng::SceneObject& o = mover({0, -7.4f, 0}, {1, -4});
    o.transform().setLocalEulerAngles({0, 0, 30});
    BorderBounce& b = o.addComponent<BorderBounce>();
    o.setActive(true);
    tw.frames(3);
    const eng::Body2D& body = *o.getComponent<eng::Body2D>();
    EXPECT_FLOAT_EQ(body.velocity.y, 4);
    EXPECT_FLOAT_EQ(body.velocity.x, 1);
    EXPECT_FLOAT_EQ(o.transform().localScale().y, -1);  // moving up: drawn upside down
    // An angle of 30 mirrored is -30, which reads as 330.
    EXPECT_NEAR(o.transform().localEulerAngles().z, 330, 1e-3f);
    // Only one bounce is used up over the three frames, so the same contact is not counted again
    // while the object moves away.
    EXPECT_EQ(b.m_remainingBounces, 5);
}

// Each part names the one ahead of it as its next object, which makes a chain from the head to the
// last part. Parts begin as children of the head and have to move out to its parent, or they would
// be carried along by its transform as well.
TEST_F(ObstacleMoverFixture, SnakePartsFollowAtTheirLengthAndGoWithThePartTheyFollow) {
    eng::SceneObject& group = world().create("Group");
    eng::SceneObject& head = mover({0, 0, 0}, {0, -3});
    head.transform().setParent(&group.transform(), true);
    eng::SceneObject* next = &head;
    std::vector<eng::SceneObject*> parts;
    for (int i = 0; i < 3; ++i) {
        eng::SceneObject& part = world().create("Part", &head.transform());
        part.setActive(false);
        // The parts start 0.5, 1 and 1.5 above the head, trailing behind it as it moves down.
        part.transform().setPosition({0, 0.5f * float(i + 1), 0});
        // A velocity the part has to clear, since its place comes from the part ahead and not from
        // the body.
        part.addComponent<eng::Body2D>().velocity = {5, 5};
        SnakePart& sp = part.addComponent<SnakePart>();
        sp.m_nextObject = next;
        sp.m_partLength = 0.5f;
        parts.push_back(&part);
        next = &part;
    }
    head.setActive(true);
    // Activated only after every link and length is set.
    for (eng::SceneObject* p : parts) p->setActive(true);
    tw.frame();
    for (eng::SceneObject* p : parts) {
        EXPECT_EQ(p->transform().parent(), &group.transform());  // out of the head, still in its group
        EXPECT_EQ(p->getComponent<eng::Body2D>()->velocity, eng::Vec2{});
    }
    tw.advance(1);
    // Turns the head from down to sideways, so the chain has to bend while keeping its spacing.
    head.getComponent<eng::Body2D>()->velocity = {3, 0};
    tw.advance(1);
    eng::Vec3 ahead = head.transform().position();
    for (eng::SceneObject* p : parts) {
        const eng::Vec3 at = p->transform().position();
        EXPECT_NEAR((at - ahead).magnitude(), 0.5f, 0.01f);
        // Its up axis points from the part it follows back to it.
        const eng::Vec3 up = p->transform().up();
        const eng::Vec3 away = (at - ahead).normalized();
        // The dot product of two unit vectors is 1 only when they point the same way.
        EXPECT_NEAR(up.x * away.x + up.y * away.y, 1, 0.02f);
        ahead = at;
    }
    eng::Ref<eng::SceneObject> last(parts.back());
    // The parts are no longer children of the head, so they go one after another along the chain:
    // the head and then three parts, which is why four frames are run.
    world().destroy(head);
    tw.frames(4);  // each part goes the frame after the one it follows
    EXPECT_FALSE(last);
}

// A velocity of (3, 4) has length 5 and gains 2 in a second, so it ends near 7 with the same 3 to
// 4 ratio, about (4.2, 5.6). The scale (1, 2) grows from about 2.24 to 2.74 and stays twice as
// high as wide.
TEST_F(ObstacleMoverFixture, SpeedAndScaleGrowSteadilyAlongTheirOwnDirections) {
    eng::SceneObject& o = mover({0, 0, 0}, {3, 4});
    o.transform().setLocalScale({1, 2, 0});
    o.addComponent<SpeedModifier>().m_speedModifier = 2;
    o.addComponent<ScaleModifier>().m_scaleModifier = 0.5f;
    o.setActive(true);
    tw.advance(1);
    const eng::Vec2 v = o.getComponent<eng::Body2D>()->velocity;
    EXPECT_NEAR(v.magnitude(), 7, 0.05f);
    EXPECT_NEAR(v.x / v.y, 0.75f, 1e-4f);
    const eng::Vec3 s = o.transform().localScale();
    EXPECT_NEAR(s.magnitude(), std::sqrt(5.0f) + 0.5f, 0.02f);
    EXPECT_NEAR(s.y / s.x, 2, 1e-4f);
}

}  // namespace
}  // namespace sw::testing
