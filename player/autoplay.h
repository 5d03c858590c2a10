#pragma once
// Plays a run like a fair player (--autoplay): keeps a finger on the screen
// and steers the hero by dragging it, through the same input a touch screen
// feeds. It lines up under enemies, dodges what it can see coming, picks up
// power-ups when the way is clear, re-grips when the finger nears a screen
// edge and lifts it briefly now and then. Its own random stream comes from
// the run's seed, so a run stays a function of its options.
#include <cstdint>

#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/services/json.h"
#include "engine/services/random.h"
#include "player/autoplay_finger.h"
#include "player/autoplay_planner.h"
#include "player/autoplay_senses.h"
#include "player/autoplay_view.h"

namespace rs {

class GameManager;
class InputManagerNew;

class Autoplay : public eng::ComponentT<Autoplay> {
public:
    // Keeps the finger this share of the screen away from each edge.
    static constexpr float kEdgeMargin = 0.04f;
    // Where a finger goes down, as a share of the screen.
    static constexpr float kPressMin = 0.15f, kPressMax = 0.85f;
    // A fresh grip lands this far below the hero, as a share of the screen height.
    static constexpr float kGripBelowHero = 0.12f;
    // Frames the finger may wait at an edge for a danger to pass before re-gripping anyway.
    static constexpr int kMaxEdgeFrames = 20;
    // In a quiet moment it re-grips when the finger has less than this much
    // room (world units of hero movement) left on a side the area still has.
    static constexpr float kRoomWanted = 1.0f;
    static constexpr float kRoomSlack = 0.3f;
    // Its random sequence, beside the world's gameplay and visual streams.
    static constexpr uint64_t kRandomStream = 0x6175746f706c6179ull;

    // Seconds of real time between two idle lifts, and how long one lasts.
    eng::Vec2 liftEvery{6, 14};
    eng::Vec2 liftFor{0.12f, 0.3f};
    // How long the finger stays up to re-grip at an edge.
    eng::Vec2 regripFor{0.03f, 0.08f};
    AutoplayPlanner planner;

    // Its stream: the run's seed, on a stream of its own.
    void seed(uint64_t runSeed);

    struct Counters {
        int presses = 0;        // the finger went down
        int lifts = 0;          // idle lifts, as a person re-gripping
        int regrips = 0;        // lifts forced by a screen edge
        int dodges = 0;         // times standing still would have run into something
        int pickupChases = 0;   // times it set off over a pickup
    };
    const Counters& counters() const { return counters_; }
    // The report's `run.autoplay`.
    eng::Json report() const;

    void onLateUpdate() override;

private:
    bool bind();
    bool inRun() const;
    void pressAt(eng::Vec2 screen);
    eng::Vec2 gripPoint();
    eng::Vec2 regripPoint(eng::Vec2 wanted, eng::Vec2 screenSize);
    eng::Vec2 usablePressPoint(eng::Vec2 preferred);
    void liftFinger(eng::Vec2 seconds, eng::Vec2 nextPress);
    void setReach(eng::Vec2 screen);
    eng::Vec2 sideLowOnRoom() const;

    eng::Random rng_{1, kRandomStream};
    eng::Ref<GameManager> game_;
    eng::Ref<InputManagerNew> inputManager_;
    AutoplayWorldLinks links_;  // looked up afresh every frame
    AutoplaySenses senses_;
    AutoplayView view_;
    AutoplayPlan plan_;
    AutoplayFinger finger_;
    Counters counters_;
    double upUntil_ = 0;
    double nextLift_ = -1;
    eng::Vec2 nextPress_;
    bool regripPending_ = false;  // nextPress_ is where the finger goes down again
    int edgeFrames_ = 0;
    bool wasThreatened_ = false;
    bool wasChasing_ = false;
};

}  // namespace rs
