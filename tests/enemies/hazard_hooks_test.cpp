// The animated-decor pieces: an object appears when the animation state its
// hook is attached to ends, and a spinner turns at its speed.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "enemies/hazards/appear_object.h"
#include "enemies/hazards/spin_script.h"
#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "tests/enemies/hazard_test_support.h"

namespace rs::testing {
namespace {

// A two-state animation loop drives an AppearObject hook, and the tests count and locate the
// marked objects it creates; a separate test measures a spinner's angle over one second. Each
// state lasts 0.25 seconds, so Rise ends at 0.25, 0.75, 1.25 and so on, and the expected counts
// follow from those times. The scene is a plain struct apart from the test fixture, which lets the
// seed test build a second, independent one.
const char* kLoop = R"({
  "layers": [{"defaultState": "Rise", "states": [
    {"name": "Rise", "length": 0.25}, {"name": "Rest", "length": 0.25}],
   "transitions": [
    {"from": "Rise", "to": "Rest", "hasExitTime": true},
    {"from": "Rest", "to": "Rise", "hasExitTime": true}]}]
})";

// A marker that lets the tests find what the hook created and tell which of the two templates it
// came from.
struct Appeared : eng::ComponentT<Appeared> {
    int kind = 0;
};

struct AppearScene : HazardScene {
    AppearObject* hook = nullptr;

    AppearScene() {
        // The builder captures kind by value because it runs after the loop variable is gone.
        for (int kind : {1, 2})
            w.templates().registerBuilder("Drop" + std::to_string(kind), [kind](eng::SceneObject& root, const eng::Json&) {
                root.addComponent<Appeared>().kind = kind;
                // The place kept by objects created without random positions.
                root.transform().setLocalPosition({1.5f, -2, 0});
            });
        eng::SceneObject& o = w.create("Decor");
        o.addComponent<eng::Animator>().setController(eng::AnimatorController::fromJson(eng::Json::parse(kLoop)));
        hook = &o.addComponent<AppearObject>();
        hook->state = "Rise";
        hook->myObject = {"Drop1", "Drop2"};
    }
    std::vector<Appeared*> appeared() {
        std::vector<Appeared*> out;
        w.findAll(out);
        return out;
    }
};

struct AppearFixture : ::testing::Test, AppearScene {};

TEST_F(AppearFixture, CreatesOneWhenItsStateEndsAtTheTemplatesPlace) {
    tw.advance(0.2f);
    EXPECT_TRUE(appeared().empty()) << "the state has not ended";
    // Now 0.3 seconds in, past the first end of Rise at 0.25.
    tw.advance(0.1f);
    ASSERT_EQ(appeared().size(), 1u);
    const eng::Vec3 p = appeared()[0]->transform().position();
    EXPECT_FLOAT_EQ(p.x, 1.5f);
    EXPECT_FLOAT_EQ(p.y, -2);
    // This crosses the end of Rest at 0.5, and the next advance crosses the second end of Rise at
    // 0.75.
    tw.advance(0.25f);
    EXPECT_EQ(appeared().size(), 1u) << "leaving the other state creates nothing";
    tw.advance(0.25f);
    EXPECT_EQ(appeared().size(), 2u);
}

TEST_F(AppearFixture, AtRandomSpotsAlongTheTopDrawnFromTheGameplayStream) {
    hook->randomPos = true;
    // Rise ends at 0.25 + 0.5k; the last end before 20.1 is 19.75, with k = 39, which makes 40
    // objects.
    tw.advance(20.1f);
    std::vector<Appeared*> all = appeared();
    ASSERT_EQ(all.size(), 40u);
    std::map<int, int> kinds;
    std::set<int> tenths;
    for (Appeared* a : all) {
        ++kinds[a->kind];
        const eng::Vec3 p = a->transform().position();
        // Positions are checked in tenths, with a small tolerance because 0.1 has no exact float
        // form.
        const float n = p.x * 10;
        EXPECT_NEAR(n, std::round(n), 1e-3f) << "steps of 0.1";
        EXPECT_GE(std::lround(n), AppearObject::kMinTenths);
        EXPECT_LE(std::lround(n), AppearObject::kMaxTenths);
        tenths.insert(int(std::lround(n)));
        EXPECT_FLOAT_EQ(p.y, AppearObject::kRandomY);
        EXPECT_FLOAT_EQ(p.z, 0);
        EXPECT_TRUE(a->transform().rotation().approxEqual(eng::Quat::identity()));
    }
    EXPECT_EQ(kinds.size(), 2u) << "either template";
    EXPECT_GT(tenths.size(), 20u) << "spread over the line";
}

TEST_F(AppearFixture, TheSameSeedGivesTheSameDrops) {
    hook->randomPos = true;
    tw.advance(5.1f);
    std::vector<float> first;
    // Packs place and kind into one number, so a different template at the same spot also breaks
    // the match: kind 2 at x 1.5 gives 2015.
    for (Appeared* a : appeared()) first.push_back(a->transform().position().x * 10 + float(a->kind) * 1000);

    // A new scene brings a new world whose random stream starts from the beginning; drawing again
    // in the first scene would continue its stream instead.
    AppearScene replay;
    replay.hook->randomPos = true;
    replay.tw.advance(5.1f);
    std::vector<float> second;
    for (Appeared* a : replay.appeared()) second.push_back(a->transform().position().x * 10 + float(a->kind) * 1000);
    EXPECT_EQ(first, second);
    // Keeps the comparison from passing on two empty lists: the ends from 0.25 to 4.75 make 10.
    EXPECT_EQ(first.size(), 10u);
}

TEST_F(HazardFixture, ASpinnerTurnsAtItsSpeed) {
    for (float speed : {90.0f, -45.0f, 720.0f, 1.0f}) {
        SCOPED_TRACE(speed);
        eng::SceneObject& o = w.create("Spinner");
        // A start other than zero shows that the script turns from the present angle.
        o.transform().setLocalZAngle(10);
        o.addComponent<SpinScript>().m_spinSpeed = speed;
        // The angle is measured from after this frame, so whatever happens on the first update
        // does not enter the result.
        tw.frame();  // its first update
        const float start = o.transform().localZAngle();
        tw.frames(60);
        const float turned = eng::mathf::deltaAngle(start, o.transform().localZAngle());
        // Sixty frames are one second, so the turn equals the speed; both sides are reduced to the
        // shortest angle, which makes 720 degrees compare as 0.
        EXPECT_NEAR(turned, eng::mathf::deltaAngle(0, speed), 1e-2f);
    }
    EXPECT_FLOAT_EQ(SpinScript().m_spinSpeed, 1);
}

}  // namespace
}  // namespace rs::testing
