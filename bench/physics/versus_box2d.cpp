// The trigger-physics scene of engine_bench (bench/engine/moving_circles.h)
// on our engine and on Box2D 2.4 in one process, taking turns: each
// iteration runs a short block of steps of ours and then as many of Box2D's,
// so both see the same machine at the same moments, and each engine runs in
// its steady state as it does alone (a single step of one between steps of
// the other would time how fast each refills its caches after the other).
// Box2D gets its fastest path for overlap-only work: every circle a sensor on
// a dynamic body moved by its velocity, ten categories that all collide, no
// contact listener. Steps are timed in the thread's CPU time. Reports the
// median step on each side and their ratio, and the contacts each found (the
// same layout, so they should nearly agree).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <ctime>
#include <cstdint>
#include <vector>

#include "bench/engine/moving_circles.h"

namespace {

using eng::bench::CircleLayout;
using eng::bench::kFieldWidth;
using eng::bench::kStep;

class Box2DCircles {
public:
    explicit Box2DCircles(int count) : layout_(count), world_(b2Vec2(0, 0)) {
        for (int i = 0; i < count; ++i) {
            const size_t k = static_cast<size_t>(i);
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            bd.position.Set(layout_.positions[k].x, layout_.positions[k].y);
            bd.gravityScale = 0;
            b2Body* body = world_.CreateBody(&bd);
            b2CircleShape circle;
            circle.m_radius = layout_.radii[k];
            b2FixtureDef fd;
            fd.shape = &circle;
            fd.isSensor = true;
            fd.filter.categoryBits = static_cast<uint16_t>(1u << (i % 10));
            fd.filter.maskBits = 0x3FF;
            body->CreateFixture(&fd);
            bodies_.push_back(body);
        }
    }
    // Bounces at the edges by turning the velocity; the step moves the bodies.
    void move() {
        for (size_t i = 0; i < bodies_.size(); ++i) {
            const b2Vec2 p = bodies_[i]->GetPosition();
            eng::Vec2& v = layout_.velocities[i];
            if (p.x < 0 || p.x > kFieldWidth) v.x = -v.x;
            if (p.y < 0 || p.y > layout_.height) v.y = -v.y;
            bodies_[i]->SetLinearVelocity(b2Vec2(v.x, v.y));
        }
    }
    void step() { world_.Step(kStep, 1, 1); }
    int touching() {
        int n = 0;
        for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext()) n += c->IsTouching();
        return n;
    }

private:
    CircleLayout layout_;
    b2World world_;
    std::vector<b2Body*> bodies_;
};

// The thread's CPU time, not the wall's: on a shared machine a step the
// scheduler interrupts would otherwise count the other programs' time.
double cpuMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

template <class Step>
double microseconds(Step&& step) {
    const double t0 = cpuMicroseconds();
    step();
    return cpuMicroseconds() - t0;
}

double median(std::vector<double>& v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void BM_TriggerPhysicsVersusBox2D(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::bench::MovingCircles ours(count);
    Box2DCircles box2d(count);
    for (int i = 0; i < 100; ++i) {  // both warm up as engine_bench does
        ours.move();
        ours.step();
        box2d.move();
        box2d.step();
    }
    std::vector<double> oursUs, box2dUs;
    int64_t oursContacts = 0, box2dContacts = 0;
    constexpr int kBlock = 10;
    int64_t steps = 0;
    for (auto _ : state) {
        double total = 0;
        for (int k = 0; k < kBlock; ++k) {
            ours.move();
            const double a = microseconds([&] { ours.step(); });
            oursUs.push_back(a);
            oursContacts += ours.contacts();
            total += a;
        }
        for (int k = 0; k < kBlock; ++k) {
            box2d.move();
            const double b = microseconds([&] { box2d.step(); });
            box2dUs.push_back(b);
            box2dContacts += box2d.touching();
            total += b;
        }
        steps += kBlock;
        state.SetIterationTime(total * 1e-6);
    }
    const double oursMedian = median(oursUs), box2dMedian = median(box2dUs);
    using benchmark::Counter;
    state.counters["ours_us"] = oursMedian;
    state.counters["box2d_us"] = box2dMedian;
    state.counters["box2dOverOurs"] = oursMedian > 0 ? box2dMedian / oursMedian : 0;
    state.counters["oursContacts"] = static_cast<double>(oursContacts) / static_cast<double>(steps);
    state.counters["box2dContacts"] = static_cast<double>(box2dContacts) / static_cast<double>(steps);
}
BENCHMARK(BM_TriggerPhysicsVersusBox2D)->Arg(eng::bench::kDenseCircles)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
