// How tweens move through time: loops, yoyo passes, sequence timelines and
// the callbacks met on the way.
#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_manager.h"

namespace eng {

using detail::Channels;
using detail::SlotState;
using detail::TransformProp;
using detail::TweenKind;

namespace {

struct Where {
    int pass;       // loop index
    double inPass;  // seconds into that loop
    int done;       // loops finished at this point
};

Where locate(const detail::TweenRecord& r, double t) {
    double d = r.duration;
    // No length, so t can't be divided: a finite tween stands in its last loop with all loops done
    // (3 loops give pass 2, done 3), an endless one stays where it is.
    if (d <= 0) return r.finite() ? Where{std::max(r.loops - 1, 0), 0, r.loops} : Where{r.pass, 0, r.done};
    // With duration 2 and 3 loops, t = 4.5 gives pass 2 and 0.5 seconds into it, while t = 6 gives
    // pass 2 at its full 2 seconds rather than the start of a fourth loop.
    if (r.finite() && t >= d * r.loops) return {r.loops - 1, d, r.loops};
    double k = std::floor(t / d);
    return {static_cast<int>(k), t - k * d, static_cast<int>(k)};
}

bool backwardPass(const detail::TweenRecord& r, int pass) { return r.loopType == LoopType::Yoyo && pass % 2 == 1; }
// Sequence-timeline position `inPass` seconds into a loop.
double uAt(const detail::TweenRecord& r, int pass, double inPass) {
    return backwardPass(r, pass) ? r.duration - inPass : inPass;
}
double passStart(const detail::TweenRecord& r, int pass) { return backwardPass(r, pass) ? r.duration : 0.0; }
double passEnd(const detail::TweenRecord& r, int pass) { return backwardPass(r, pass) ? 0.0 : r.duration; }

// Exact at both ends, unlike a + (b - a) * t.
float mix(float a, float b, float t) { return a * (1.0f - t) + b * t; }

template <class T>
Channels toChannels(T v) {
    if constexpr (std::is_same_v<T, float>) return {v, 0, 0, 0};
    else if constexpr (std::is_same_v<T, Vec2>) return {v.x, v.y, 0, 0};
    else if constexpr (std::is_same_v<T, Vec3>) return {v.x, v.y, v.z, 0};
    else return {v.r, v.g, v.b, v.a};
}

template <class T>
T fromChannels(const Channels& c) {
    if constexpr (std::is_same_v<T, float>) return c[0];
    else if constexpr (std::is_same_v<T, Vec2>) return {c[0], c[1]};
    else if constexpr (std::is_same_v<T, Vec3>) return {c[0], c[1], c[2]};
    else return {c[0], c[1], c[2], c[3]};
}

}  // namespace

// ---------------------------------------------------------------- values

Channels TweenManager::read(const Record& r) const {
    if (r.kind == TweenKind::Value) {
        return std::visit(
            [](const auto& a) -> Channels {
                if constexpr (std::is_same_v<std::decay_t<decltype(a)>, std::monostate>) return {};
                else return a.get ? toChannels(a.get()) : Channels{};
            },
            r.access);
    }
    const Transform& t = *r.transform;
    switch (r.prop) {
        case TransformProp::Position: return toChannels(t.position());
        case TransformProp::PositionX: return {t.position().x, 0, 0, 0};
        case TransformProp::PositionY: return {t.position().y, 0, 0, 0};
        case TransformProp::LocalPosition: return toChannels(t.localPosition());
        case TransformProp::LocalPositionX: return {t.localPosition().x, 0, 0, 0};
        case TransformProp::LocalPositionY: return {t.localPosition().y, 0, 0, 0};
        case TransformProp::Scale: return toChannels(t.localScale());
        case TransformProp::ScaleX: return {t.localScale().x, 0, 0, 0};
        case TransformProp::ScaleY: return {t.localScale().y, 0, 0, 0};
        case TransformProp::LocalZAngle: return {t.localZAngle(), 0, 0, 0};
    }
    return {};
}

void TweenManager::write(Record& r, const Channels& c) {
    if (r.kind == TweenKind::Value) {
        std::visit(
            [&c](auto& a) {
                using A = std::decay_t<decltype(a)>;
                if constexpr (!std::is_same_v<A, std::monostate>)
                    if (a.set) a.set(fromChannels<std::decay_t<decltype(a.get())>>(c));
            },
            r.access);
        return;
    }
    Transform& t = *r.transform;
    Vec3 v;
    // The single-axis cases read the whole vector again right before writing, so two tweens on x
    // and y of one transform don't undo each other.
    switch (r.prop) {
        case TransformProp::Position: t.setPosition(fromChannels<Vec3>(c)); break;
        case TransformProp::PositionX: v = t.position(); v.x = c[0]; t.setPosition(v); break;
        case TransformProp::PositionY: v = t.position(); v.y = c[0]; t.setPosition(v); break;
        case TransformProp::LocalPosition: t.setLocalPosition(fromChannels<Vec3>(c)); break;
        case TransformProp::LocalPositionX: v = t.localPosition(); v.x = c[0]; t.setLocalPosition(v); break;
        case TransformProp::LocalPositionY: v = t.localPosition(); v.y = c[0]; t.setLocalPosition(v); break;
        case TransformProp::Scale: t.setLocalScale(fromChannels<Vec3>(c)); break;
        case TransformProp::ScaleX: v = t.localScale(); v.x = c[0]; t.setLocalScale(v); break;
        case TransformProp::ScaleY: v = t.localScale(); v.y = c[0]; t.setLocalScale(v); break;
        case TransformProp::LocalZAngle: t.setLocalZAngle(c[0]); break;
    }
}

// Runs on the first seek rather than at creation, so a tween that waited out a delay or earlier
// sequence items starts from the value its target has by then.
void TweenManager::begin(uint32_t i) {
    Record& r = rec(i);
    r.begun = true;
    if (r.kind == TweenKind::Shake) {
        r.offset = {};
        // forgetStart() can bring a listed shake here again; listing it twice would add its offset
        // twice.
        if (!r.shakeListed) {
            r.shakeListed = true;
            r.base = r.lastWritten = r.transform->localPosition();
            r.appliedOffset = {};
            shakes_.push_back(i);
        }
        return;
    }
    if (r.kind != TweenKind::Value && r.kind != TweenKind::Transform) return;
    r.from = read(r);
    // From 3 with an end value of 2, a relative tween goes to 5 and an absolute one to 2.
    for (int c = 0; c < r.channels; ++c) r.to[c] = r.relative ? r.from[c] + r.endValue[c] : r.endValue[c];
    // An absolute angle is reached the short way round; relative ones turn by the amount given.
    if (r.prop == TransformProp::LocalZAngle && r.kind == TweenKind::Transform && !r.relative)
        r.to[0] = r.from[0] + mathf::deltaAngle(r.from[0], r.endValue[0]);
}

void TweenManager::evaluate(Record& r, int pass, double inPass) {
    double x = r.duration > 0 ? inPass / r.duration : 1.0;
    // Flipped before easing, so the way back retraces the same curve.
    if (backwardPass(r, pass)) x = 1.0 - x;
    float e = evaluateEase(r.ease, static_cast<float>(x));
    if (r.kind == TweenKind::Shake) {
        // Rest, the waypoints, rest again, at an even pace.
        size_t segments = r.path.size() + 1;
        // With 3 waypoints there are 4 segments: an eased value of 0.375 gives at = 1.5, halfway
        // from the first waypoint to the second.
        float at = e * float(segments);
        // At an eased value of 1 with 4 segments the index would be 4, one past the last; capped
        // to 3 it leaves f = 1, which lands on rest exactly.
        size_t seg = std::min(static_cast<size_t>(at), segments - 1);
        float f = at - float(seg);
        Vec2 a = seg == 0 ? Vec2{} : r.path[seg - 1];
        Vec2 b = seg + 1 < segments ? r.path[seg] : Vec2{};
        Vec3 o{mix(a.x, b.x, f), mix(a.y, b.y, f), 0};
        if (r.snapping) o = {std::round(o.x), std::round(o.y), 0};
        setShakeOffset(r, o);
        return;
    }
    // Incremental loops carry on from where the last one ended.
    float carry = r.loopType == LoopType::Incremental ? float(pass) : 0.0f;
    Channels v{};
    for (int c = 0; c < r.channels; ++c) {
        float a = r.from[c], b = r.to[c];
        // From 0 to 10 in pass 2, both ends shift by 20 and the loop runs from 20 to 30.
        if (carry != 0) {
            float change = b - a;
            a += change * carry;
            b += change * carry;
        }
        v[c] = mix(a, b, e);
    }
    write(r, v);
}

// ---------------------------------------------------------------- playback

bool TweenManager::ok(const Playback& p) const {
    // A restart leaves the tween live, so the version is what tells the old playback to stop.
    // Versions carry over when a slot is reused.
    const Record& r = rec(p.root);
    return r.state == SlotState::Live && r.version == p.version;
}

bool TweenManager::fire(const Playback& p, uint32_t i, Callback which) {
    if (!p.fire) return true;
    Record& r = rec(i);
    std::function<void()>& slot = r.*which;
    if (!slot) return ok(p);
    // Moved out while it runs, so the callback may replace itself or kill its tween.
    std::function<void()> fn = std::move(slot);
    slot = nullptr;
    uint32_t generation = r.generation;
    fn();
    // Put back unless the tween was killed or the callback installed a successor. A restart keeps
    // the generation, so the callback survives it.
    if (r.generation == generation && !slot) slot = std::move(fn);
    return ok(p);
}

void TweenManager::advance(uint32_t i, double dt) {
    Record& r = rec(i);
    if (r.delayLeft > 0) {
        // With 0.1 left and a step of 0.25, the delay ends and 0.15 remains to play.
        r.delayLeft -= dt;
        if (r.delayLeft > 0) return;
        dt = -r.delayLeft;  // the rest of the frame already plays
        r.delayLeft = 0;
    }
    if (!r.finite() && r.duration <= 0) r.loops = 1;  // an endless loop of nothing would never end
    Playback p{i, r.version, true};
    double t = r.pos + dt;
    if (r.finite()) t = std::min(t, r.totalDuration());
    if (!seek(p, i, t)) return;
    if (r.complete() && fire(p, i, &Record::onComplete)) markDead(i);
}

void TweenManager::jumpToEnd(uint32_t i) {
    Record& r = rec(i);
    if (!r.finite()) r.loops = r.pass + 1;  // endless: the end of the loop it is in
    seek(Playback{i, r.version, false}, i, r.totalDuration());
}

bool TweenManager::seek(const Playback& p, uint32_t i, double t) {
    Record& r = rec(i);
    if (r.kind != TweenKind::Sequence) return seekLeaf(p, i, t);
    bool ran = seekSequence(p, i, t);
    if (!p.fire) r.fresh = true;  // after a jump the next move counts its starting point
    return ran;
}

bool TweenManager::seekLeaf(const Playback& p, uint32_t i, double t) {
    Record& r = rec(i);
    if (guardGone(r)) return true;  // an item whose object is gone: nothing to write, nothing to tell
    if (!r.begun) begin(i);
    Where w = locate(r, t);
    // Direction is taken before pos changes, and pos and pass are stored before the callbacks, so
    // a restart inside one isn't overwritten afterwards.
    bool forward = t >= r.pos;
    r.pos = t;
    r.pass = w.pass;
    evaluate(r, w.pass, w.inPass);
    if (!fire(p, i, &Record::onUpdate)) return false;
    if (!forward) {
        r.done = w.done;
        return true;
    }
    // One large step can finish several loops: at duration 1, a step from 0 to 2.5 writes the
    // value once but fires onStepComplete twice.
    while (r.done < w.done) {
        ++r.done;
        if (!fire(p, i, &Record::onStepComplete)) return false;
    }
    return true;
}

bool TweenManager::seekSequence(const Playback& p, uint32_t i, double t) {
    Record& r = rec(i);
    if (!r.begun) {
        r.begun = true;
        r.pass = r.done = 0;
        r.u = 0;
        r.fresh = true;
    }
    Where w = locate(r, t);
    if (t >= r.pos) {
        // Each loop boundary is played through separately. At duration 2, going from 1.5 to 2.5
        // plays the timeline to 2, fires onStepComplete, enters the next loop and plays 0.5 more:
        // up to 0.5 after a restart, down to 1.5 in a yoyo.
        while (r.pass < w.pass) {
            if (!playPass(p, i, passEnd(r, r.pass))) return false;
            r.done = std::max(r.done, r.pass + 1);
            r.pos = (r.pass + 1) * r.duration;
            if (!fire(p, i, &Record::onStepComplete)) return false;
            ++r.pass;
            if (!enterPass(p, i, true)) return false;
        }
        if (!playPass(p, i, uAt(r, w.pass, w.inPass))) return false;
        r.pos = t;
        if (!fire(p, i, &Record::onUpdate)) return false;
        while (r.done < w.done) {
            ++r.done;
            if (!fire(p, i, &Record::onStepComplete)) return false;
        }
        return true;
    }
    while (r.pass > w.pass) {
        if (!playPass(p, i, passStart(r, r.pass))) return false;
        --r.pass;
        if (!enterPass(p, i, false)) return false;
    }
    if (!playPass(p, i, uAt(r, w.pass, w.inPass))) return false;
    r.pos = t;
    r.done = w.done;
    return fire(p, i, &Record::onUpdate);
}

bool TweenManager::enterPass(const Playback& p, uint32_t i, bool fromStart) {
    Record& r = rec(i);
    // A yoyo pass begins where the last one ended, so u and the items can stay as they are.
    if (r.loopType != LoopType::Yoyo) {
        // Restart jumps to the other end of the timeline, silently; the items follow.
        Playback jump{p.root, p.version, false};
        if (fromStart && r.loopType == LoopType::Incremental) {
            forgetStart(i);  // items read their start values again, from where the last loop left them
        } else if (!applyItems(jump, i, r.u, fromStart ? 0.0 : r.duration, true)) {
            return false;
        }
        r.u = fromStart ? 0.0 : r.duration;
    }
    // Lets the first step include its starting point. Without it a callback at 0 would be missed
    // when the loop restarts; in a yoyo, one at the turning point fires on arrival and again on
    // leaving.
    r.fresh = true;
    return true;
}

void TweenManager::forgetStart(uint32_t i) {
    // Clears progress without writing to targets, so begin() reads new start values at the next
    // seek. Nested sequences are cleared all the way down.
    for (const detail::SequenceItem& item : rec(i).items) {
        Record& k = rec(item.index);
        k.begun = false;
        k.pos = k.u = 0;
        k.pass = k.done = 0;
        k.fresh = true;
        if (k.kind == TweenKind::Sequence) forgetStart(item.index);
    }
}

bool TweenManager::playPass(const Playback& p, uint32_t i, double uTarget) {
    Record& r = rec(i);
    // Stop at every item boundary on the way, so whatever happens in between
    // happens in time order even when one frame covers a lot of timeline.
    for (;;) {
        // Tweens at 0 to 1 and 1 to 3, moved from 0.5 to 2, stop at 1 first: the first writes its
        // end and fires onComplete before the second begins and reads its start value.
        double next = nextEvent(i, r.u, uTarget);
        if (!applyItems(p, i, r.u, next, r.fresh)) return false;
        r.fresh = false;
        r.u = next;
        if (next == uTarget) return true;
    }
}

bool TweenManager::applyItems(const Playback& p, uint32_t i, double uFrom, double uTo, bool includeStart) {
    Record& s = rec(i);
    bool backward = uTo < uFrom;
    size_t n = s.items.size();
    for (size_t j = 0; j < n; ++j) {
        // Later items first when going back, so the earliest start value is the one left standing.
        const detail::SequenceItem item = s.items[backward ? n - 1 - j : j];
        Record& k = rec(item.index);
        if (k.state != SlotState::Live) continue;
        if (k.kind == TweenKind::Callback) {
            double c = item.at;
            // The range leaves out its start and includes its end: steps 0 to 1 and 1 to 2 fire a
            // callback at 1 once. includeStart adds the start for a fresh first step.
            bool crossed = backward ? uTo <= c && (includeStart ? c <= uFrom : c < uFrom)
                                    : c <= uTo && (includeStart ? uFrom <= c : uFrom < c);
            if (crossed && !fire(p, item.index, &Record::onComplete)) return false;
            continue;
        }
        double startsAt = item.at + k.delay;
        bool reached = uTo >= startsAt;
        // An item not yet reached has written nothing and is left alone; one that has begun goes
        // on, so rewinding past its start restores its start value.
        if (!reached && !k.begun) continue;
        // The span without the delay is the item's playing time: at 1 with delay 0.5 and span 2.5,
        // it starts at 1.5, and position 4 gives 2, not 2.5.
        double local = std::clamp(uTo - startsAt, 0.0, std::max(0.0, item.span - k.delay));
        // A nested sequence that was jumped back to 0 is already at local 0, yet its callbacks at
        // 0 still have to fire.
        bool freshSequence = k.kind == TweenKind::Sequence && k.fresh && reached;
        // Items that have not moved write nothing, so a finished tween doesn't overwrite a later
        // one on the same property.
        if (k.begun && local == k.pos && !freshSequence) continue;
        bool wasComplete = k.begun && k.complete();
        if (!seek(p, item.index, local)) return false;
        if (!backward && !wasComplete && k.complete() && !fire(p, item.index, &Record::onComplete)) return false;
    }
    return true;
}

double TweenManager::nextEvent(uint32_t i, double uFrom, double uTo) const {
    if (uFrom == uTo) return uTo;
    const Record& s = rec(i);
    bool forward = uTo > uFrom;
    double best = uTo;
    auto consider = [&](double x) {
        if (forward ? (x > uFrom && x < best) : (x < uFrom && x > best)) best = x;
    };
    for (const detail::SequenceItem& item : s.items) {
        consider(item.at);
        const Record& k = rec(item.index);
        if (k.kind == TweenKind::Callback) continue;
        double startsAt = item.at + k.delay;
        consider(startsAt);
        consider(item.at + item.span);
        double d = k.duration;
        int loops = std::max(k.loops, 1);
        if (d <= 0) continue;
        if (loops > 1) {  // each loop's end is an event of its own (onStepComplete)
            // Start 1, duration 2, 3 loops: from 3.5, rel is 1.25, so the next boundary is m = 2
            // at 5 going forward and m = 1 at 3 going back. The item's own start and end are
            // handled above.
            double rel = (uFrom - startsAt) / d;
            double m = forward ? std::floor(rel) + 1 : std::ceil(rel) - 1;
            if (m >= 1 && m <= loops - 1) consider(startsAt + m * d);
        }
        if (k.kind != TweenKind::Sequence) continue;
        // A nested sequence: its next event inside the loop the move starts in.
        double total = d * loops;
        double a = std::clamp(uFrom - startsAt, 0.0, total), b = std::clamp(uTo - startsAt, 0.0, total);
        if (a == b) continue;
        // On a boundary the direction decides: with d = 2 and a = 2, forward takes pass 1,
        // backward pass 0.
        int pass = forward ? std::min(static_cast<int>(std::floor(a / d)), loops - 1)
                           : std::max(static_cast<int>(std::ceil(a / d)) - 1, 0);
        double lo = pass * d;
        double ia = a - lo, ib = std::clamp(b - lo, 0.0, d);
        bool back = backwardPass(k, pass);
        double ua = back ? d - ia : ia, ub = back ? d - ib : ib;
        double ue = nextEvent(item.index, ua, ub);
        // ue equal to ub is just the end of the searched stretch. An event found is turned back
        // into outer time: start 1, lo 2, a backward pass of 2 seconds and inner position 0.5 give
        // 4.5.
        if (ue != ub) consider(startsAt + lo + (back ? d - ue : ue));
    }
    return best;
}

// ---------------------------------------------------------------- shakes

void TweenManager::liftShake(Record& r) {
    if (guardGone(r)) return;
    Transform& t = *r.transform;
    // Untouched since we wrote it: restore the rest point exactly rather than
    // subtracting, so a shake on its own returns bit for bit.
    Vec3 p = t.localPosition();
    // Base 10 with offset 2 was written as 12; if other code moved it to 15, subtracting leaves 13
    // and keeps that move.
    t.setLocalPosition(p == r.lastWritten ? r.base : p - r.appliedOffset);
    r.appliedOffset = {};
}

void TweenManager::placeShake(Record& r) {
    if (guardGone(r)) return;
    Transform& t = *r.transform;
    r.base = t.localPosition();
    r.lastWritten = r.base + r.offset;
    r.appliedOffset = r.offset;
    t.setLocalPosition(r.lastWritten);
}

void TweenManager::liftShakes() {
    lifted_ = true;
    // Two shakes on one transform stack: rest 0, then 1, then 3. In reverse, each finds the
    // position it wrote and restores it exactly.
    for (size_t k = shakes_.size(); k-- > 0;) liftShake(rec(shakes_[k]));  // last placed, first lifted
}

void TweenManager::placeShakes() {
    for (uint32_t i : shakes_) placeShake(rec(i));
    lifted_ = false;
}

void TweenManager::setShakeOffset(Record& r, Vec3 offset) {
    if (lifted_) {
        r.offset = offset;  // placed after every tween has written
        return;
    }
    liftShake(r);
    r.offset = offset;
    placeShake(r);
}

void TweenManager::unlistShake(uint32_t i) {
    Record& r = rec(i);
    // Leaves the offset it has (none, once completed) where it is.
    if (lifted_) placeShake(r);
    // The slot must be listed, which markDead() checks first: erase() on a missing entry would be
    // undefined. The order of the others is kept.
    shakes_.erase(std::find(shakes_.begin(), shakes_.end(), i));
    r.shakeListed = false;
}

}  // namespace eng
