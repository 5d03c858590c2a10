// The behaviour graph: sequence and cluster order, lock counting, the
// deferred end of a locked graph and its single use, empty graphs.
#include <gtest/gtest.h>

#include "engine/services/log.h"
#include "stageworld/behaviour/entity_behaviour_graph.h"
#include "tests/stageworld/behaviour/behaviour_test_support.h"

namespace sw::testing {
namespace {

// Checks the order in which a behaviour graph calls its behaviours and how locks delay its end.
// make() fills the graph with recorders named A, B, C and so on, sets it up on a fresh entity and
// clears the log, so a test sees just the calls it causes. A sequence passes Begin, Tick and End
// to its current behaviour, while a cluster passes them to its whole list. Tests take and release
// locks through the recorders in place of an animation. The plain tests at the end build their own
// graphs.
struct GraphFixture : ::testing::Test {
    eng::testing::TestWorld tw;
    std::shared_ptr<Log> log = std::make_shared<Log>();
    EntityBehaviourGraph graph;
    // Non-owning pointers into the graph's list, kept so that a test can lock a given behaviour;
    // they are valid while the graph keeps its entries.
    std::vector<RecordingBehaviour*> b;

    void make(bool sequence, int count) {
        graph.m_isSequence = sequence;
        for (int i = 0; i < count; ++i) {
            auto r = std::make_unique<RecordingBehaviour>(std::string(1, char('A' + i)), log);
            // The raw pointer has to be read before the move, which leaves r empty.
            b.push_back(r.get());
            graph.m_behaviours.push_back(std::move(r));
        }
        graph.Setup(tw.world().create("Entity"));
        log->clear();
    }
};

TEST_F(GraphFixture, SequenceRunsOneBehaviourAtATimeAndLoops) {
    make(true, 3);
    EXPECT_EQ(graph.currentBehaviourIndex(), 0);
    graph.Begin();
    graph.Tick();
    // Three steps through three behaviours go A to B, B to C and C back to A, so the log ends with
    // A running for the second time.
    for (int i = 0; i < 3; ++i) {
        graph.Next();
        graph.Tick();
    }
    EXPECT_EQ(*log, (Log{"A.Begin", "A.Tick", "A.End", "B.Begin", "B.Tick", "B.End", "C.Begin", "C.Tick", "C.End",
                         "A.Begin", "A.Tick"}));
    log->clear();
    graph.End();
    // A sequence ends its current behaviour alone; B and C were already ended when Next() left
    // them.
    EXPECT_EQ(*log, (Log{"A.End"}));
}

TEST_F(GraphFixture, ClusterRunsEveryBehaviourInListOrderAndRefusesNext) {
    make(false, 3);
    graph.Begin();
    graph.Tick();
    // Capture starts before Next() so that the refusal's warning is caught. The log shows no entry
    // between the ticks and the ends, so the refused call touched no behaviour.
    eng::LogCapture capture;
    graph.Next();
    graph.End();
    EXPECT_EQ(*log, (Log{"A.Begin", "B.Begin", "C.Begin", "A.Tick", "B.Tick", "C.Tick", "A.End", "B.End", "C.End"}));
    EXPECT_TRUE(capture.contains(eng::LogLevel::Warn,
                                 "EntityBehaviourGraph - Attempting to play next behaviour of a non-sequence graph."));
}

// Two Tick calls leave one round in the log. The graph has not been begun, so ticking does not
// depend on Begin.
TEST_F(GraphFixture, PausedGraphDoesNotTick) {
    make(false, 2);
    graph.Pause();
    graph.Tick();
    graph.Resume();
    graph.Tick();
    EXPECT_EQ(*log, (Log{"A.Tick", "B.Tick"}));
}

// The count goes 1, 2, 2, 1, 0 and stays at 0. Subscribers hear the step from 0 to 1 and the one
// from 1 to 0, and nothing in between.
TEST_F(GraphFixture, LocksAreCountedAndOnlyTheEdgesAreAnnounced) {
    make(false, 2);
    std::vector<bool> heard;
    graph.onLockChanged += [&](bool l) { heard.push_back(l); };
    b[0]->lock();
    b[1]->lock();
    b[0]->lock();  // already locked: no change
    EXPECT_EQ(graph.lockCount(), 2);
    b[0]->unlock();
    EXPECT_TRUE(graph.locked());
    b[1]->unlock();
    EXPECT_FALSE(graph.locked());
    b[1]->unlock();  // never below zero
    EXPECT_EQ(graph.lockCount(), 0);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(GraphFixture, EndOfALockedGraphWaitsForTheLastLockAndRunsItsCallbackOnce) {
    make(false, 2);
    std::vector<bool> heard;
    graph.onLockChanged += [&](bool l) { heard.push_back(l); };
    int callbacks = 0;
    b[0]->lock();
    // Forgets the "locked" notice from the line above, so heard starts with the release that
    // triggers the deferred end.
    heard.clear();
    graph.End([&] { ++callbacks; });
    EXPECT_TRUE(log->empty());
    EXPECT_TRUE(graph.endDeferred());
    b[0]->unlock();
    EXPECT_EQ(*log, (Log{"A.End", "B.End"}));
    EXPECT_EQ(callbacks, 1);
    // Used once: locking and unlocking the graph later ends nothing more, and
    // the graph's own subscribers hear every change again.
    log->clear();
    b[1]->lock();
    b[1]->unlock();
    EXPECT_TRUE(log->empty());
    EXPECT_EQ(callbacks, 1);
    // The first false is the release that ran the end; true and false come from the later lock and
    // unlock of B.
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
}

TEST_F(GraphFixture, EndOfAnUnlockedGraphIsImmediate) {
    make(true, 2);
    int callbacks = 0;
    graph.End([&] { ++callbacks; });
    EXPECT_EQ(*log, (Log{"A.End"}));
    EXPECT_EQ(callbacks, 1);
}

// With no entries there is no current behaviour, so each call must cope with an empty list in both
// modes. End still runs its callback, because a caller may be waiting on it.
TEST(BehaviourGraph, EmptyGraphsDoNothing) {
    eng::testing::TestWorld tw;
    for (bool sequence : {true, false}) {
        EntityBehaviourGraph g;
        g.m_isSequence = sequence;
        g.Setup(tw.world().create("Entity"));
        g.Begin();
        g.Tick();
        eng::LogCapture capture;
        g.Next();
        int called = 0;
        g.End([&] { ++called; });
        EXPECT_EQ(called, 1);
        EXPECT_EQ(g.currentBehaviour(), nullptr);
    }
}

TEST(BehaviourGraph, LooksBehavioursUpByTheirExactType) {
    eng::testing::TestWorld tw;
    auto log = std::make_shared<Log>();
    EntityBehaviourGraph g;
    g.m_behaviours.push_back(std::make_unique<OtherBehaviour>());
    g.m_behaviours.push_back(std::make_unique<RecordingBehaviour>("R1", log));
    g.m_behaviours.push_back(std::make_unique<RecordingBehaviour>("R2", log));
    // The single lookup returns the first match in list order, R1 rather than R2.
    EXPECT_EQ(g.GetBehaviour<RecordingBehaviour>()->name, "R1");
    EXPECT_EQ(g.GetBehaviours<RecordingBehaviour>().size(), 2u);
    EXPECT_EQ(g.GetBehaviours<OtherBehaviour>().size(), 1u);
    // A base type is not the exact type of any entry.
    EXPECT_EQ(g.GetBehaviour<EntityBehaviour>(), nullptr);
    EXPECT_TRUE(g.GetBehaviours<EntityBehaviour>().empty());
}

TEST(BehaviourGraph, CopiesOwnTheirBehaviours) {
    eng::testing::TestWorld tw;
    auto log = std::make_shared<Log>();
    EntityBehaviourGraph g;
    g.m_isSequence = true;
    g.m_behaviours.push_back(std::make_unique<RecordingBehaviour>("A", log));
    // Copied before either Setup, then each graph is given its own entity. If the two shared one
    // behaviour, the second Setup would overwrite the first and both would report "Two".
    EntityBehaviourGraph copy = g;
    g.Setup(tw.world().create("One"));
    copy.Setup(tw.world().create("Two"));
    EXPECT_NE(copy.m_behaviours[0].get(), g.m_behaviours[0].get());
    EXPECT_EQ(g.m_behaviours[0]->entity()->name(), "One");
    EXPECT_EQ(copy.m_behaviours[0]->entity()->name(), "Two");
    EXPECT_EQ(copy.m_behaviours[0]->graphIndex(), 0);
}

}  // namespace
}  // namespace sw::testing
