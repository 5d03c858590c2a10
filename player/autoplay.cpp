#include "player/autoplay.h"

#include <algorithm>

#include "core/game_manager.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "player/drag_input_receiver.h"
#include "player/input_manager_new.h"
#include "player/player_script.h"

namespace rs {
namespace {

constexpr float kGripJitter = 0.04f;
// Where a re-grip lands on an axis that ran out: this far from the other side.
constexpr float kRegripFar = 0.25f;
// Spots to try, as shares of the screen, when the preferred one is under a button.
constexpr eng::Vec2 kFallbackPresses[] = {{0.5f, 0.75f}, {0.3f, 0.75f}, {0.7f, 0.75f}, {0.5f, 0.55f},
                                          {0.3f, 0.55f}, {0.7f, 0.55f}, {0.5f, 0.35f}};

}  // namespace

void Autoplay::seed(uint64_t runSeed) { rng_.seed(eng::scrambleSeed(runSeed), kRandomStream); }

bool Autoplay::bind() {
    GameManager* g = game_.get();
    if (!g) {
        g = world().findFirst<GameManager>();
        game_ = g;
    }
    links_ = {};
    if (!g) return false;
    links_.player = g->player.get();
    links_.steering = links_.player ? links_.player->inputReceiver.get() : nullptr;
    links_.enemies = g->enemyManager.get();
    links_.powerUps = g->powerUpManager.get();
    links_.entities = g->mapEntityManager.get();
    inputManager_ = g->inputManager;
    return links_.player && links_.steering;
}

bool Autoplay::inRun() const {
    const GameManager* g = game_.get();
    const PlayerScript* p = links_.player;
    return g && p && g->isGameStarted && !g->isGameCompleted && !p->isDead && p->isStarted &&
           !links_.steering->isDisabled;
}

void Autoplay::onLateUpdate() {
    if (!bind()) return;
    eng::Input& input = world().input();
    if (game_->isGameStopped) return;  // the exit dialog is up: leave the finger be
    if (!inRun()) {
        finger_.lift(input);
        planner.reset();
        wasThreatened_ = wasChasing_ = false;
        regripPending_ = false;
        nextLift_ = -1;
        return;
    }
    const double now = world().time().unscaledTime;
    if (nextLift_ < 0) nextLift_ = now + rng_.range(liftEvery.x, liftEvery.y);
    if (!finger_.isDown()) {
        if (now < upUntil_) return;
        pressAt(regripPending_ ? nextPress_ : gripPoint());
        return;
    }
    if (!finger_.landed(input)) return;

    senses_.look(world(), links_, view_);
    setReach(input.screenSize());
    plan_ = planner.plan(view_);
    if (plan_.threatened && !wasThreatened_) ++counters_.dodges;
    wasThreatened_ = plan_.threatened;
    if (plan_.chasingPickup && !wasChasing_) ++counters_.pickupChases;
    wasChasing_ = plan_.chasingPickup;

    if (now >= nextLift_ && plan_.calm) {
        ++counters_.lifts;
        nextLift_ = now + rng_.range(liftEvery.x, liftEvery.y);
        liftFinger(liftFor, gripPoint());
        return;
    }
    // Out of room on a side while nothing presses: a person takes a fresh grip
    // now, rather than find the edge in the middle of a dodge.
    if (const eng::Vec2 side = sideLowOnRoom(); !plan_.threatened && !plan_.hit && side.sqrMagnitude() > 0) {
        ++counters_.regrips;
        const eng::Vec2 size = input.screenSize();
        // As if the finger wanted past that edge: the new grip leaves room on that side.
        const eng::Vec2 past{finger_.screen().x + side.x * size.x, finger_.screen().y - side.y * size.y};
        liftFinger(regripFor, regripPoint(past, size));
        return;
    }

    // Relative drag: the hero heads for where it was at the press plus the
    // finger's way since, so the finger goes where that sum is the target.
    const DragInputReceiver& s = *links_.steering;
    const eng::Vec3 target{plan_.target.x, plan_.target.y, s.dragStartObjPos.z};
    const eng::Vec2 wanted = s.ScreenPointFor(target);
    const eng::Vec2 size = input.screenSize();
    const bool inside = wanted.x >= size.x * kEdgeMargin && wanted.x <= size.x * (1 - kEdgeMargin) &&
                        wanted.y >= size.y * kEdgeMargin && wanted.y <= size.y * (1 - kEdgeMargin);
    if (inside) {
        edgeFrames_ = 0;
        finger_.moveTo(input, wanted);
        return;
    }
    // Lifting freezes the hero for a moment: in a tight spot the finger goes
    // as far as the edge lets it first, and re-grips once the danger is past.
    if (plan_.threatened && edgeFrames_ < kMaxEdgeFrames) {
        ++edgeFrames_;
        finger_.moveTo(input, {eng::mathf::clamp(wanted.x, size.x * kEdgeMargin, size.x * (1 - kEdgeMargin)),
                               eng::mathf::clamp(wanted.y, size.y * kEdgeMargin, size.y * (1 - kEdgeMargin))});
        return;
    }
    edgeFrames_ = 0;
    ++counters_.regrips;
    liftFinger(regripFor, regripPoint(wanted, size));
}

void Autoplay::setReach(eng::Vec2 screen) {
    const DragInputReceiver& s = *links_.steering;
    const eng::Vec3 lo = s.TargetForScreenPoint({screen.x * kEdgeMargin, screen.y * (1 - kEdgeMargin)});
    const eng::Vec3 hi = s.TargetForScreenPoint({screen.x * (1 - kEdgeMargin), screen.y * kEdgeMargin});
    view_.reachMin = {lo.x, lo.y};
    view_.reachMax = {hi.x, hi.y};
}

// The side (in world directions) where the finger's room runs out before the
// hero's area does, with the hero close to it; zero when there is room.
eng::Vec2 Autoplay::sideLowOnRoom() const {
    auto tight = [](float reach, float bound, float hero, float side) {
        return (reach - bound) * side < -kRoomSlack && (reach - hero) * side < kRoomWanted;
    };
    const eng::Vec2 h = view_.hero;
    eng::Vec2 side;
    if (tight(view_.reachMin.x, view_.boundsMin.x, h.x, -1)) side.x = -1;
    else if (tight(view_.reachMax.x, view_.boundsMax.x, h.x, 1)) side.x = 1;
    if (tight(view_.reachMin.y, view_.boundsMin.y + planner.tuning.bottomKeepOut, h.y, -1)) side.y = -1;
    else if (tight(view_.reachMax.y, view_.boundsMax.y - planner.tuning.topKeepOut, h.y, 1)) side.y = 1;
    return side;
}

void Autoplay::liftFinger(eng::Vec2 seconds, eng::Vec2 nextPress) {
    finger_.lift(world().input());
    upUntil_ = world().time().unscaledTime + rng_.range(seconds.x, seconds.y);
    nextPress_ = nextPress;
    regripPending_ = true;
}

void Autoplay::pressAt(eng::Vec2 screen) {
    ++counters_.presses;
    regripPending_ = false;
    finger_.press(world().input(), usablePressPoint(screen));
}

// A person's thumb comes down a little below the hero.
eng::Vec2 Autoplay::gripPoint() {
    const eng::Vec2 size = world().input().screenSize();
    eng::Vec2 at = size * 0.5f;
    if (const eng::Camera* cam = eng::Camera::main(world()); cam && links_.player)
        at = cam->worldToScreen(links_.player->transform().position());
    at.x += size.x * rng_.range(-kGripJitter, kGripJitter);
    at.y += size.y * (kGripBelowHero + rng_.range(-kGripJitter, kGripJitter));
    return {eng::mathf::clamp(at.x, size.x * kPressMin, size.x * kPressMax),
            eng::mathf::clamp(at.y, size.y * kPressMin, size.y * kPressMax)};
}

// Room on the side the finger ran out of: that axis starts again near the
// other side, the other axis stays about where it was.
eng::Vec2 Autoplay::regripPoint(eng::Vec2 wanted, eng::Vec2 size) {
    auto axis = [&](float want, float current, float extent) {
        float share = current / extent;
        if (want < extent * kEdgeMargin) share = 1 - kRegripFar;
        else if (want > extent * (1 - kEdgeMargin)) share = kRegripFar;
        share += rng_.range(-kGripJitter, kGripJitter);
        return eng::mathf::clamp(share, kPressMin, kPressMax) * extent;
    };
    const eng::Vec2 at = finger_.screen();
    return {axis(wanted.x, at.x, size.x), axis(wanted.y, at.y, size.y)};
}

// The finger must land on the run's touch area, not on a button above it.
eng::Vec2 Autoplay::usablePressPoint(eng::Vec2 preferred) {
    auto* events = world().findFirst<eng::ui::EventSystem>();
    const InputManagerNew* input = inputManager_.get();
    if (!events || !input) return preferred;
    auto usable = [&](eng::Vec2 p) {
        return eng::ui::findPointerHandler(events->raycast(p), eng::ui::kPointerDown) == input;
    };
    if (usable(preferred)) return preferred;
    const eng::Vec2 size = world().input().screenSize();
    for (eng::Vec2 share : kFallbackPresses)
        if (usable({share.x * size.x, share.y * size.y})) return {share.x * size.x, share.y * size.y};
    return preferred;
}

eng::Json Autoplay::report() const {
    return {{"presses", counters_.presses},         {"lifts", counters_.lifts},
            {"regrips", counters_.regrips},         {"dodges", counters_.dodges},
            {"pickupChases", counters_.pickupChases}, {"fingerDown", finger_.isDown()}};
}

}  // namespace rs
