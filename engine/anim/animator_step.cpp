// One update of an Animator: the transition and event rules documented in animator.h.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/services/log.h"

namespace eng {

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

bool conditionHolds(const AnimCondition& c, ParamType type, const AnimParamValue& v) {
    switch (c.mode) {
        case ConditionMode::If: return v.b;
        case ConditionMode::IfNot: return !v.b;
        case ConditionMode::Greater: return type == ParamType::Int ? double(v.i) > c.threshold : v.f > float(c.threshold);
        case ConditionMode::Less: return type == ParamType::Int ? double(v.i) < c.threshold : v.f < float(c.threshold);
        case ConditionMode::Equals: return double(v.i) == c.threshold;
        case ConditionMode::NotEqual: return double(v.i) != c.threshold;
    }
    return false;
}

// First moment strictly after `after` (state seconds) at which `t` is due, or kNever.
// Always computed the same way, so a moment found once compares equal when found again.
double nextExitMoment(const AnimTransition& t, const AnimState& s, double after) {
    const double at = t.exitTime * s.length;
    if (!s.loop || t.exitTime >= 1) return at > after ? at : kNever;
    if (at > after) return at;
    // The division may round either way across a whole pass: try the neighbours too.
    const double k = std::floor((after - at) / s.length);
    for (double i = k; i <= k + 2; i += 1)
        if (double m = i * s.length + at; m > after) return m;
    return kNever;
}

}  // namespace

// Walks one animator through one update. Every callback may destroy, disable
// or restart the animator, so after each one the animator is looked up again
// through its handle and nothing cached from before is trusted.
struct AnimatorStepper {
    Ref<Animator> self;
    const AnimatorController& controller;  // held alive by the caller
    uint64_t epoch;

    struct Exit {
        bool stopped = false;
        int transition = -1;
        double leftover = 0;  // animator seconds still to play after the transition
    };

    Animator* live() const {
        Animator* a = self.get();
        if (!a || a->epoch_ != epoch || !a->isActiveAndEnabled() || a->isPendingDestroy()) return nullptr;
        return a;
    }

    bool conditionsHold(const Animator& a, const AnimTransition& t) const {
        for (const AnimCondition& c : t.conditions)
            if (!conditionHolds(c, controller.parameters()[size_t(c.parameter)].type, a.params_[size_t(c.parameter)]))
                return false;
        return true;
    }

    // False when the animator stopped. Called with the animator live.
    bool stepLayer(size_t li, double remaining) {
        const AnimLayer& layer = controller.layers()[li];
        for (int changes = 0;; ++changes) {
            Animator* a = self.get();
            if (changes == Animator::kMaxStateChangesPerUpdate) {
                if (!a->warnedChangeLimit_) {
                    a->warnedChangeLimit_ = true;
                    Log::warn(a->describe() + ": layer \"" + layer.name + "\" stopped after " +
                              std::to_string(Animator::kMaxStateChangesPerUpdate) + " state changes in one update");
                }
                return true;
            }
            int t = firstConditionTransition(*a, layer, li);
            if (t < 0) {
                Exit exit = advanceState(li, remaining);
                if (exit.stopped) return false;
                if (exit.transition < 0) return true;
                t = exit.transition;
                remaining = exit.leftover;
            }
            if (!changeState(li, t)) return false;
        }
    }

    int firstConditionTransition(const Animator& a, const AnimLayer& layer, size_t li) const {
        const int current = a.layers_[li].state;
        for (int ti : layer.anyTransitions) {
            const AnimTransition& t = layer.transitions[size_t(ti)];
            if (t.to == current && !t.canTransitionToSelf) continue;
            if (conditionsHold(a, t)) return ti;
        }
        for (int ti : layer.states[size_t(current)].conditionTransitions)
            if (conditionsHold(a, layer.transitions[size_t(ti)])) return ti;
        return -1;
    }

    bool changeState(size_t li, int ti) {
        Animator* a = self.get();
        const AnimLayer& layer = controller.layers()[li];
        const AnimTransition& t = layer.transitions[size_t(ti)];
        for (const AnimCondition& c : t.conditions)
            if (controller.parameters()[size_t(c.parameter)].type == ParamType::Trigger)
                a->params_[size_t(c.parameter)].b = false;
        Animator::LayerState& ls = a->layers_[li];
        const std::string& from = layer.states[size_t(ls.state)].name;
        ls = {t.to, 0.0};
        a->stateExited(int(li), from);
        if (!(a = live())) return false;
        a->stateEntered(int(li), layer.states[size_t(t.to)].name);
        return live() != nullptr;
    }

    // Plays `remaining` animator seconds of the current state, up to the first
    // exit transition that fires.
    Exit advanceState(size_t li, double remaining) {
        const AnimLayer& layer = controller.layers()[li];
        Animator* a = self.get();
        const AnimState& s = layer.states[size_t(a->layers_[li].state)];
        const double t0 = a->layers_[li].time;

        if (!s.loop && t0 >= s.length) {  // holding the last frame
            for (int ti : s.exitTransitions)
                if (conditionsHold(*a, layer.transitions[size_t(ti)])) return {false, ti, remaining};
            return {};
        }
        const double d = remaining * s.speed;
        if (!(d > 0)) return {};
        const double target = t0 + d;
        const double t1 = !s.loop && target > s.length ? s.length : target;

        for (double at = t0;;) {
            double due = kNever;
            for (int ti : s.exitTransitions) due = std::min(due, nextExitMoment(layer.transitions[size_t(ti)], s, at));
            const bool exitDue = due <= t1;
            if (!fireEvents(s, at, exitDue ? due : t1)) return {true};
            a = self.get();
            if (!exitDue) {
                a->layers_[li].time = t1;
                return {};
            }
            a->layers_[li].time = due;
            for (int ti : s.exitTransitions) {
                const AnimTransition& t = layer.transitions[size_t(ti)];
                if (nextExitMoment(t, s, at) == due && conditionsHold(*a, t)) return {false, ti, (target - due) / s.speed};
            }
            if (!s.loop && due >= s.length) return {};  // holds its end from now on
            at = due;
        }
    }

    // Events in [from, to), plus those at the very end of a one-shot clip once it is reached.
    bool fireEvents(const AnimState& s, double from, double to) {
        if (s.events.empty()) return true;
        if (!s.loop) {
            const bool atEnd = to >= s.length;
            for (const AnimEventDef& e : s.events) {
                if (e.time < from) continue;
                if (e.time > to || (e.time == to && !atEnd)) break;
                if (!fire(e)) return false;
            }
            return true;
        }
        // One pass back as well, in case the division rounded up.
        for (double k = std::max(0.0, std::floor(from / s.length) - 1); k * s.length < to; k += 1) {
            const double base = k * s.length;
            for (const AnimEventDef& e : s.events) {
                const double x = base + e.time;
                if (x < from) continue;
                if (x >= to) return true;
                if (!fire(e)) return false;
            }
        }
        return true;
    }

    bool fire(const AnimEventDef& e) {
        const AnimationEvent event{controller.eventFunctions()[size_t(e.function)], e.intArg, e.floatArg, e.stringArg};
        Animator* a = self.get();
        const size_t n = a->bindings_.size();  // handlers bound meanwhile wait for the next event
        for (size_t i = 0; i < n; ++i) {
            if (a->bindings_[i].functionIndex != e.function) continue;
            std::shared_ptr<Animator::EventHandler> handler = a->bindings_[i].handler;
            (*handler)(event);
            if (!(a = live())) return false;
        }
        return true;
    }
};

void Animator::advance(float dt) {
    const double step = double(dt) * double(speed);
    if (!controller_ || !(step > 0)) return;
    std::shared_ptr<const AnimatorController> keep = controller_;  // a callback may swap it
    AnimatorStepper stepper{Ref<Animator>(this), *keep, epoch_};
    for (size_t li = 0; li < keep->layers().size(); ++li)
        if (!stepper.stepLayer(li, step)) return;
}

}  // namespace eng
