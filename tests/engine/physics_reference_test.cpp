// Crowded scenes against an all-pairs reference: every step, the trigger
// calls must be exactly those that testing each pair of registered colliders
// predicts, in creation order, through moving, switching on and off, layers,
// shared bodies and shapes of every size. The reference knows nothing of the
// sweep, the strips or the contact sorting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/body2d.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/services/random.h"
#include "engine/testing/test_world.h"
#include "tests/engine/physics_test_support.h"

namespace eng {
namespace {

// Runs a random scene for thirty frames and keeps two transcripts of its trigger calls. The
// recorders write the engine's calls to `log`, while `referenceStep` and `toggle` write the
// predicted ones to `expected`. `build` creates the scene once; each later round moves and toggles
// colliders, runs one frame, then lets the reference catch up before the transcripts are compared
// and cleared. `contacts` carries the reference's state from step to step, so each frame needs
// exactly one `referenceStep` after it.
constexpr float kReferenceStep = 0.02f;

using Lines = testing::TriggerLines;
using testing::TriggerRecorder;

// The scenes are written with designated initialisers, which must follow declaration order, so
// reordering fields here means reordering them in the list at the end.
struct Scene {
    const char* name;
    int circles = 0, boxes = 0;
    float width = 8, height = 20;
    float minSize = 0.05f, maxSize = 0.5f;
    int columns = 0;      // > 0: every collider sits on one of this many x positions
    int huge = 0;         // colliders spanning most of the field
    int bodies = 0;       // body objects, each with three child colliders
    int layers = 1;       // objects spread over this many layers
    bool rotate = false;  // boxes turn
    bool nan = false;     // one collider at a NaN position
    float jitter = 0.05f; // movement per step
    int toggles = 0;      // colliders switched off or on between steps
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Scene& s, std::ostream* os) { *os << s.name; }

class PhysicsReference : public ::testing::TestWithParam<Scene> {
protected:
    eng::testing::TestWorld tw;
    World& world = tw.world();
    // The fixed seed makes a failing scene repeatable. Building, moving and toggling all draw from
    // this one stream, so an added or removed draw changes everything after it.
    Random rng{99};
    Lines log, expected;
    std::vector<Collider2D*> colliders;
    // Reference contact set: pairs of colliders by creation order.
    std::vector<std::pair<Collider2D*, Collider2D*>> contacts;

    // The recorder writes through `out` without a null check, so it is set before any event can
    // arrive.
    SceneObject& listener(const std::string& name, Transform* parent = nullptr) {
        SceneObject& o = world.create(name, parent);
        o.addComponent<TriggerRecorder>().out = &log;
        return o;
    }

    void place(Collider2D& c, const Scene& s) {
        float x = rng.range(0.0f, s.width);
        // With width 8 and 7 columns, index 3 gives x = 8 * 3 / 7, about 3.43, so many colliders
        // share exactly the same x.
        if (s.columns > 0) x = s.width * static_cast<float>(rng.range(0, s.columns)) / static_cast<float>(s.columns);
        c.transform().setPosition({x, rng.range(0.0f, s.height), 0});
    }

    void build(const Scene& s) {
        int n = 0;
        // One counter serves every kind of object except ships, which have their own prefix. Names
        // must stay unique because the transcripts identify objects by name alone.
        auto name = [&n] { return "c" + std::to_string(n++); };
        auto layerOf = [&s, this](SceneObject& o) { o.setLayer(rng.range(0, s.layers)); };
        for (int i = 0; i < s.circles + s.boxes; ++i) {
            SceneObject& o = listener(name());
            layerOf(o);
            Collider2D* c;
            if (i < s.circles) {
                auto& circle = o.addComponent<CircleCollider2D>();
                circle.radius = rng.range(s.minSize, s.maxSize);
                c = &circle;
            } else {
                auto& box = o.addComponent<BoxCollider2D>();
                // A box size is a full extent while a radius is half of one, hence the doubling:
                // draws from 0.05 to 0.5 give sides from 0.1 to 1.
                box.size = {rng.range(s.minSize, s.maxSize) * 2, rng.range(s.minSize, s.maxSize) * 2};
                if (s.rotate) o.transform().setZAngle(rng.range(0.0f, 360.0f));
                c = &box;
            }
            place(*c, s);
            colliders.push_back(c);
        }
        for (int i = 0; i < s.huge; ++i) {
            SceneObject& o = listener(name());
            auto& box = o.addComponent<BoxCollider2D>();
            box.size = {s.width * 0.8f, rng.range(0.5f, s.height * 0.5f)};
            place(box, s);
            colliders.push_back(&box);
        }
        for (int i = 0; i < s.bodies; ++i) {
            SceneObject& ship = listener("ship" + std::to_string(i));
            ship.addComponent<Body2D>();
            layerOf(ship);
            place(ship.addComponent<CircleCollider2D>(), s);
            colliders.push_back(ship.getComponent<CircleCollider2D>());
            for (int k = 0; k < 2; ++k) {
                SceneObject& part = listener(name(), &ship.transform());
                part.transform().setLocalPosition({rng.range(-0.4f, 0.4f), rng.range(-0.4f, 0.4f), 0});
                part.addComponent<CircleCollider2D>().radius = rng.range(s.minSize, s.maxSize);
                colliders.push_back(part.getComponent<CircleCollider2D>());
            }
        }
        if (s.nan) {
            SceneObject& o = listener(name());
            o.transform().setPosition({std::numeric_limits<float>::quiet_NaN(), 1, 0});
            colliders.push_back(&o.addComponent<CircleCollider2D>());
        }
        // Layers 1 and 2 both occur only with at least three layers. One rule blocks a pair across
        // layers, the other a pair within a layer; layer 2 still meets layer 0.
        if (s.layers > 2) {
            world.physics().setLayerCollision(1, 2, false);
            world.physics().setLayerCollision(2, 2, false);
        }
    }

    // Whom a collider's events reach: its object, then its body's if different.
    static std::vector<SceneObject*> receivers(const Collider2D& c) {
        std::vector<SceneObject*> r{&c.sceneObject()};
        // A ship's own circle reports to the ship once, while a part's circle reports to the part
        // and then to the ship.
        if (Body2D* b = c.attachedBody(); b && &b->sceneObject() != &c.sceneObject()) r.push_back(&b->sceneObject());
        return r;
    }
    // The text must match `TriggerRecorder::write` character for character. The last name is that
    // of the other collider's own object, even when a body above it also receives events.
    void expect(Collider2D& to, const char* phase, Collider2D& other) {
        for (SceneObject* o : receivers(to))
            expected.push_back(std::to_string(world.time().frameCount) + " " + o->name() + " " + phase + " " +
                               other.sceneObject().name());
    }

    bool pairs(Collider2D& a, Collider2D& b) const {
        if (&a.sceneObject() == &b.sceneObject()) return false;
        // Two colliders without a body both have a null one, so the null check keeps them from
        // counting as parts of the same body.
        if (a.attachedBody() && a.attachedBody() == b.attachedBody()) return false;
        if (!world.physics().layersCollide(a.sceneObject().layer(), b.sceneObject().layer())) return false;
        // The shape test is the engine's own, so this suite checks which pairs are found and when,
        // not the geometry.
        return overlaps(a.worldShape(), b.worldShape());
    }

    // What one step must send, by testing every pair.
    void referenceStep() {
        std::vector<Collider2D*> live;
        for (Collider2D* c : colliders)
            if (c->isRegistered()) live.push_back(c);
        // Sorting first puts the earlier collider first in each pair and makes the loops below
        // emit pairs in ascending key order, which the merge relies on.
        std::sort(live.begin(), live.end(), [](auto* x, auto* y) { return x->sequence() < y->sequence(); });
        std::vector<std::pair<Collider2D*, Collider2D*>> now;
        for (size_t i = 0; i < live.size(); ++i)
            for (size_t j = i + 1; j < live.size(); ++j)
                if (pairs(*live[i], *live[j])) now.emplace_back(live[i], live[j]);
        auto key = [](const std::pair<Collider2D*, Collider2D*>& p) {
            return std::make_pair(p.first->sequence(), p.second->sequence());
        };
        // Merges two sorted lists. With old pairs (1,2), (1,4) and new pairs (1,3), (1,4) it
        // yields exit for (1,2), enter for (1,3) and stay for (1,4), where neither side is first
        // and both indices advance.
        size_t i = 0, j = 0;
        while (i < contacts.size() || j < now.size()) {
            // The end-of-list tests come first so that neither list is read past its end.
            const bool oldFirst = j == now.size() || (i < contacts.size() && key(contacts[i]) < key(now[j]));
            const bool newFirst = i == contacts.size() || (j < now.size() && key(now[j]) < key(contacts[i]));
            const auto [a, b] = oldFirst ? contacts[i] : now[j];
            const char* phase = oldFirst ? "exit" : newFirst ? "enter" : "stay";
            expect(*a, phase, *b);
            expect(*b, phase, *a);
            if (!newFirst) ++i;
            if (!oldFirst) ++j;
        }
        contacts = std::move(now);
    }

    // Erasing keeps `contacts` sorted and stops the next `referenceStep` from predicting a second
    // exit. Switching on predicts nothing here; any enter comes with the next step.
    void toggle(Collider2D& c) {
        if (c.enabled()) {
            // Exits at once to the other side of each contact, in pair order.
            for (auto it = contacts.begin(); it != contacts.end();)
                if (it->first == &c || it->second == &c) {
                    // Only the partner is told, with `c` as the other collider; `c` itself hears
                    // nothing.
                    expect(it->first == &c ? *it->second : *it->first, "exit", c);
                    it = contacts.erase(it);
                } else {
                    ++it;
                }
        }
        c.setEnabled(!c.enabled());
    }

    void move(const Scene& s) {
        for (Collider2D* c : colliders) {
            Transform& t = c->transform();
            if (t.parent()) continue;  // parts ride on their ship
            Vec3 p = t.position();
            if (std::isnan(p.x)) continue;
            // Clamping keeps the field crowded, and a width of 0 holds every collider at x = 0.
            p.x = std::clamp(p.x + rng.range(-s.jitter, s.jitter), 0.0f, s.width);
            p.y = std::clamp(p.y + rng.range(-s.jitter, s.jitter), 0.0f, s.height);
            t.setPosition(p);
            if (s.rotate && c->sceneObject().getComponent<BoxCollider2D>()) t.setZAngle(t.zAngle() + 7);
        }
    }
};

TEST_P(PhysicsReference, EveryStepSendsWhatTestingEveryPairPredicts) {
    const Scene& s = GetParam();
    build(s);
    int steps = 0, calls = 0;
    for (; steps < 30; ++steps) {
        if (steps > 0) {
            move(s);
            for (int k = 0; k < s.toggles; ++k)
                toggle(*colliders[static_cast<size_t>(rng.range(0, static_cast<int>(colliders.size())))]);
        }
        // One frame of this length runs one physics step. The reference follows it because its
        // lines carry the current frame count.
        tw.frames(1, kReferenceStep);
        referenceStep();
        // Stops at the first mismatch, since the transcripts would not be cleared and later steps
        // would only repeat it.
        ASSERT_EQ(log, expected) << "step " << steps;
        EXPECT_EQ(world.physics().contactCount(), static_cast<int>(contacts.size()));
        calls += static_cast<int>(log.size());
        log.clear();
        expected.clear();
    }
    // Two empty transcripts also compare equal, so this keeps a scene without contacts from
    // passing.
    EXPECT_GT(calls, steps) << "the scene should be busy";
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsReference,
    ::testing::Values(Scene{.name = "FewCircles", .circles = 24, .width = 3, .height = 3},
                      Scene{.name = "UniformCircles", .circles = 500, .toggles = 8},
                      Scene{.name = "Columns", .circles = 400, .boxes = 40, .minSize = 0.05f, .maxSize = 0.15f,
                            .columns = 7, .jitter = 0.0f, .toggles = 4},
                      Scene{.name = "OneColumn", .circles = 200, .width = 0.0f, .columns = 1},
                      Scene{.name = "MixedSizesTurningBoxes", .circles = 200, .boxes = 150, .maxSize = 1.5f,
                            .huge = 4, .rotate = true, .jitter = 0.3f, .toggles = 6},
                      Scene{.name = "LayersAndBodies", .circles = 250, .bodies = 40, .layers = 4, .toggles = 5},
                      Scene{.name = "TinyAndNaN", .circles = 300, .width = 1, .height = 2, .minSize = 0.001f,
                            .maxSize = 0.02f, .nan = true}),
    [](const ::testing::TestParamInfo<Scene>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng
