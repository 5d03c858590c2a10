// Behaviours timed by animation events: locks while the clip plays, loops,
// a self-driven sequence step, shooters and created objects.
#include <gtest/gtest.h>

#include "engine/services/log.h"
#include "stageworld/behaviour/entity_animated_behaviours.h"
#include "stageworld/behaviour/entity_behaviour_graph.h"
#include "stageworld/behaviour/socket.h"
#include "stageworld/enemies/a_enemy.h"
#include "stageworld/enemies/a_shooter.h"
#include "stageworld/enemies/boss_object.h"
#include "tests/stageworld/behaviour/behaviour_test_support.h"

namespace sw::testing {
namespace {

// Drives behaviours on a test clock and checks what they do when a clip's event lands. A test
// hands its behaviours to the graph with add(), calls Setup on the entity's root and then Begin;
// after that tw.advance() runs the animator, whose event calls slot 0 of the dispatcher and so
// reaches the behaviour. The Act and Hold clips last 0.5 s with the event at 0.25 s, so the times
// given to advance() put a check just before or just after an event. Results are read from the
// lock state, the shared log and the created objects.
struct AnimatedFixture : StageFixture {
    std::shared_ptr<Log> log = std::make_shared<Log>();
    AnimatedEntity e;
    EntityBehaviourGraph graph;
    std::vector<bool> lockChanges;

    AnimatedFixture() {
        buildShell();
        e = makeAnimatedEntity(world());
        graph.onLockChanged += [this](bool l) { lockChanges.push_back(l); };
    }
    // Takes the reference before the pointer is moved. It stays valid when more behaviours are
    // added, because the vector moves its unique_ptrs and not the objects they own. Call it before
    // Setup, so that the behaviour is in the list when the graph is set up.
    template <class T>
    T& add(std::unique_ptr<T> b) {
        T& ref = *b;
        graph.m_behaviours.push_back(std::move(b));
        return ref;
    }
    // The trigger argument names an animator parameter of either kind: "Act" is a real trigger,
    // while "Hold" is a bool that stays true for the length of the action.
    std::unique_ptr<EntityAnimatedActionBehaviour> action(const std::string& trigger, int loops, bool controlSelf) {
        auto a = std::make_unique<EntityAnimatedActionBehaviour>();
        a->animationTriggerName = trigger;
        a->loops = loops;
        a->setControlSelf(controlSelf);
        return a;
    }
    int entries(const std::string& state) {
        int n = 0;
        e.animator->stateEntered += [&n, state](int, const std::string& s) {
            if (s == state) ++n;
        };
        return n;
    }
};

// Nothing calls Next() for the second step: the action does so itself when its event lands. The
// third step must begin while the lock is still held, otherwise a listener to the release would
// find the sequence between two steps.
TEST_F(AnimatedFixture, ASelfDrivenActionBeginsTheNextStepBeforeItLetsGo) {
    graph.m_isSequence = true;
    add(std::make_unique<RecordingBehaviour>("First", log));
    EntityAnimatedActionBehaviour& act = add(action("Act", 1, true));
    add(std::make_unique<RecordingBehaviour>("Third", log));
    graph.Setup(*e.root);
    // The lock's release is logged beside the third step's start.
    graph.onLockChanged += [this](bool l) { log->push_back(l ? "locked" : "unlocked"); };
    graph.Begin();
    graph.Next();  // First ends, the action starts its clip
    EXPECT_TRUE(graph.locked());
    EXPECT_EQ(graph.currentBehaviour(), &act);
    // 0.2 s is short of the event at 0.25 s, so the lock must still be there; the next 0.1 s
    // crosses it.
    tw.advance(0.2f);
    EXPECT_TRUE(graph.locked());
    tw.advance(0.1f);  // the event at 0.25 s lands
    EXPECT_FALSE(graph.locked());
    EXPECT_EQ(graph.currentBehaviourIndex(), 2);
    EXPECT_EQ(*log, (Log{"First.Begin", "First.End", "locked", "Third.Begin", "unlocked"}));
    EXPECT_FALSE(e.dispatcher->isBound(0));  // the action's End unbound its slot
}

TEST_F(AnimatedFixture, ATriggerActionPlaysItsClipOncePerLoopAndUnlocksAfterTheLast) {
    EntityAnimatedActionBehaviour& act = add(action("Act", 3, false));
    graph.Setup(*e.root);
    int plays = 0;
    // Subscribed before Begin so that the first entry into Act is counted too.
    e.animator->stateEntered += [&plays](int, const std::string& s) { plays += s == "Act"; };
    graph.Begin();
    for (int loop = 1; loop <= 3; ++loop) {
        EXPECT_TRUE(graph.locked()) << "loop " << loop;
        // Half a second is one full clip, so each pass holds one event: the loop count goes 1, 2,
        // 3 and the lock, checked at the top of the pass, is gone after the third.
        tw.advance(0.5f);
        EXPECT_EQ(act.currentLoop(), loop);
    }
    EXPECT_FALSE(graph.locked());
    EXPECT_EQ(plays, 3);
    tw.advance(1.0f);
    EXPECT_EQ(plays, 3);  // no fourth play
    // One lock spans the three loops; it is not given back and retaken between plays.
    EXPECT_EQ(lockChanges, (std::vector<bool>{true, false}));
}

// Unlike a trigger, which is set again for another play, the bool keeps the looping clip running.
// Events fall at 0.25 s and 0.75 s, so the check at 0.3 s sees one of two loops done and the check
// at 0.8 s sees both.
TEST_F(AnimatedFixture, ABoolActionHoldsItsParameterUntilTheLastLoop) {
    add(action("Hold", 2, false));
    graph.Setup(*e.root);
    graph.Begin();
    EXPECT_TRUE(e.animator->getBool("Hold"));
    tw.advance(0.3f);
    EXPECT_TRUE(e.animator->getBool("Hold"));
    EXPECT_TRUE(graph.locked());
    tw.advance(0.5f);  // the looping clip's second event
    EXPECT_FALSE(e.animator->getBool("Hold"));
    EXPECT_FALSE(graph.locked());
}

// The graph is left as a cluster, so End reaches Other as well as the action. The whole end is
// held back, not just the action's part: Other.End and the callback both wait until the event at
// 0.25 s releases the lock.
TEST_F(AnimatedFixture, EndingWhileTheClipPlaysWaitsForItsEvent) {
    add(action("Act", 1, false));
    add(std::make_unique<RecordingBehaviour>("Other", log));
    graph.Setup(*e.root);
    graph.Begin();
    // Drops Other.Begin, so that an empty log later means that no end has run.
    log->clear();
    int ended = 0;
    graph.End([&] { ++ended; });
    tw.advance(0.2f);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(log->empty());
    tw.advance(0.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(*log, (Log{"Other.End"}));
}

// A shooter that counts what it is asked, firing on its own every `every` ticks.
class CountingShooter : public eng::ComponentT<CountingShooter, AShooter> {
public:
    int shots = 0, ticks = 0, every = 0;
    eng::SceneObject* setupOwner = nullptr;
    eng::SceneObject* setupTarget = nullptr;
    void Setup(eng::SceneObject* o, eng::SceneObject* t) override {
        AShooter::Setup(o, t);
        setupOwner = o;
        setupTarget = t;
    }
    void Shoot() override { ++shots; }
    // With every at 0 the test short-circuits, which avoids a modulo by zero and leaves ticks
    // unchanged. With every at 3 the result is true on ticks 3, 6 and 9.
    bool Tick() override { return every > 0 && ++ticks % every == 0; }
};

// Follows one shooter from creation to removal: it hangs under the socket whose socketName matches
// canonSocket, is set up with the entity and its target, fires once per event and is gone after
// the graph ends.
TEST_F(AnimatedFixture, AnAttackCreatesItsShooterAtTheSocketAndFiresItOnEachEvent) {
    addTemplate("test_cannon", [](eng::SceneObject& root) { root.addComponent<CountingShooter>(); });
    eng::SceneObject& socket = world().create("Socket_mouth", &e.root->transform());
    socket.transform().setLocalPosition({0, -1, 0});
    socket.addComponent<Socket>().socketName = "mouth";
    AEnemy& enemy = e.root->addComponent<AEnemy>();
    Player& p = spawnPlayer();
    // The target is set before Begin, so it is known when the shooter's Setup receives it.
    enemy.SetTarget(&p);
    auto attack = std::make_unique<EntityAnimatedAttackBehaviour>();
    attack->animationTriggerName = "Act";
    attack->loops = 2;
    attack->canonPrefab = "test_cannon";
    attack->placement.canonSocket = "mouth";
    EntityAnimatedAttackBehaviour& a = add(std::move(attack));
    graph.Setup(*e.root);
    graph.Begin();
    CountingShooter* s = dynamic_cast<CountingShooter*>(a.shooter());
    // An assertion that stops the test, since s is dereferenced from here on.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->sceneObject().parentObject(), &socket);
    EXPECT_EQ(s->setupOwner, e.root);
    EXPECT_EQ(s->setupTarget, &p.sceneObject());
    tw.advance(0.5f);
    EXPECT_EQ(s->shots, 1);
    EXPECT_TRUE(graph.locked());
    tw.advance(0.5f);
    EXPECT_EQ(s->shots, 2);
    EXPECT_FALSE(graph.locked());
    // The shooter's own cadence starts the attack again.
    s->every = 1;
    // With every at 1 the shooter's Tick returns true at once, and the attack takes the lock again
    // without another Begin.
    graph.Tick();
    EXPECT_TRUE(graph.locked());
    // Switches the cadence off again, so that the shooter asks for no further attack.
    s->every = 0;
    tw.advance(0.5f);
    // The restarted attack lets go after a single event, although loops is 2: the shot count goes
    // from 2 to 3 and the lock is already free.
    EXPECT_EQ(s->shots, 3);
    EXPECT_FALSE(graph.locked());
    eng::LogCapture capture;
    graph.End();
    // The shooter is looked for after a full frame has passed since End. From here s may point to
    // a destroyed object, so the test asks the behaviour instead.
    tw.frame();
    EXPECT_EQ(a.shooter(), nullptr);
    EXPECT_TRUE(capture.contains(eng::LogLevel::Info, " behaviour end"));
}

class CountingBossObject : public eng::ComponentT<CountingBossObject, BossObject> {
public:
    eng::SceneObject* setupWith = nullptr;
    void Setup(eng::SceneObject& o) override {
        BossObject::Setup(o);
        setupWith = &o;
    }
};

// The first event, at 0.25 s, creates the object; the second, at 0.75 s, must leave it alone.
// Comparing pointers shows that it was not replaced by a new copy either.
TEST_F(AnimatedFixture, AnInstanceIsCreatedWhenTheActionLandsAndOnlyOnce) {
    addTemplate("test_drone", [](eng::SceneObject& root) { root.addComponent<CountingBossObject>(); });
    auto inst = std::make_unique<EntityAnimatedSpawn>();
    inst->animationTriggerName = "Act";
    inst->loops = 2;
    inst->objectPrefab = "test_drone";
    inst->placement.canonSocket = "world";
    EntityAnimatedSpawn& i = add(std::move(inst));
    graph.Setup(*e.root);
    graph.Begin();
    EXPECT_FALSE(i.hasInstance());
    tw.advance(0.3f);
    ASSERT_TRUE(i.hasInstance());
    eng::SceneObject* made = i.objectInstance();
    tw.advance(0.5f);
    EXPECT_EQ(i.objectInstance(), made);
    // "world" objects go under a parent of their own in the enemies' group.
    ASSERT_NE(made->parentObject(), nullptr);
    EXPECT_EQ(made->parentObject()->name(), "test_drone_parent");
    EXPECT_EQ(made->parentObject()->parentObject(), EntitiesParents::instance()->enemiesParent.get());
    EXPECT_EQ(made->getComponent<CountingBossObject>()->setupWith, e.root);
}

// No trigger name is set, so there is no clip to wait for and Begin creates the object itself.
// Position attachment copies the entity's place without making the object its child. The empty
// template also shows that a BossObject component is not required.
TEST_F(AnimatedFixture, AnInstanceWithoutAnimationIsCreatedAtOnceWithoutALock) {
    addTemplate("test_turret", [](eng::SceneObject&) {});
    auto inst = std::make_unique<EntityAnimatedSpawn>();
    inst->objectPrefab = "test_turret";
    inst->placement.socketAttachment = ObjectPlacement::Attachment::Position;
    // Moved before Begin, because the object takes its position when it is created.
    e.root->transform().setPosition({1, 2, 0});
    EntityAnimatedSpawn& i = add(std::move(inst));
    graph.Setup(*e.root);
    graph.Begin();
    EXPECT_FALSE(graph.locked());
    ASSERT_TRUE(i.hasInstance());
    EXPECT_EQ(i.objectInstance()->transform().position(), (eng::Vec3{1, 2, 0}));
    EXPECT_NE(i.objectInstance()->parentObject(), e.root);
}

TEST_F(AnimatedFixture, ARepeatingSpawnMakesACopyOnEveryEventAndHoldsNoLock) {
    addTemplate("test_minion", [](eng::SceneObject&) {});
    auto spawn = std::make_unique<EntityAnimatedSpawnBehaviour>();
    spawn->animationTriggerName = "Hold";
    spawn->objectPrefab = "test_minion";
    EntityAnimatedSpawnBehaviour& s = add(std::move(spawn));
    graph.Setup(*e.root);
    graph.Begin();
    // 1.8 s covers the events at 0.25, 0.75, 1.25 and 1.75 s, hence four copies; the fifth would
    // come at 2.25 s.
    tw.advance(0.5f * 3 + 0.3f);
    EXPECT_EQ(s.spawned(), 4);
    EXPECT_FALSE(graph.locked());
}

}  // namespace
}  // namespace sw::testing
