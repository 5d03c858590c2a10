#pragma once
// Owns and runs every tween of a world. World::frame calls update() once per
// frame, after the routines: scaled tweens advance by the scaled delta, unscaled
// ones by the real delta. A tween with no time to advance (scaled ones at time
// scale 0) is not updated at all, so its onUpdate is quiet too.
//
// Tweens update in creation order. One created during an update (say in a
// callback) first advances on the next update. Killing from callbacks is safe:
// a dead record stays in its slot until the end of the current (or next)
// update, then goes back to the pool. Records live in one pooled store reused after kills, so steady
// state playback allocates nothing; only the user's std::functions allocate,
// once, when they are handed over.
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shake.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_record.h"

namespace eng {

class World;
class Transform;

class TweenManager {
public:
    explicit TweenManager(World& world);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void update(float scaledDt, float unscaledDt);

    // Only tweens that are not inside a sequence are matched (a sequence goes by its own target).
    // complete = true jumps each to its final state and fires its onComplete.
    int killTweensOf(ObjectId target, bool complete = false);
    int killAll(bool complete = false);
    int activeCount() const;                // live tweens and sequences, paused ones included
    bool isTweening(ObjectId target) const;  // a live tween with this target, paused or not
    size_t poolSize() const { return records_.size(); }  // slots ever made; reused after kills

    World& world() const { return world_; }

    // Building blocks of the factories in value_tweens.h, transform_tweens.h and shake.h.
    Tween createValue(ObjectId target, detail::ValueAccess access, int channels, detail::Channels end,
                      float duration);
    Tween createTransform(Transform& transform, detail::TransformProp prop, int channels, detail::Channels end,
                          float duration);
    Tween createShake(Transform& transform, float duration, const ShakeSettings& settings);
    Sequence createSequence();

    // The live record a handle names, or null.
    detail::TweenRecord* find(uint32_t index, uint32_t generation);
    const detail::TweenRecord* find(uint32_t index, uint32_t generation) const;

private:
    friend class Tween;
    friend class Sequence;
    using Record = detail::TweenRecord;
    using Callback = std::function<void()> Record::*;

    // A playback in progress: stops as soon as a callback killed or restarted its root.
    struct Playback {
        uint32_t root;
        uint32_t version;
        bool fire;  // false for jumps (complete, restart, loop rewinds): no callbacks
    };

    Record& rec(uint32_t i) { return records_[i]; }
    const Record& rec(uint32_t i) const { return records_[i]; }
    uint32_t allocate(detail::TweenKind kind);
    Tween handleOf(uint32_t i) { return Tween(this, i, rec(i).generation); }
    bool guardGone(const Record& r) const;
    bool isTopLevelLive(const Record& r) const;
    void sweep();

    // Control (tween.cpp and sequence.cpp call these through the handles).
    void kill(uint32_t i, bool complete);
    void restart(uint32_t i);
    void markDead(uint32_t i);
    bool canBuild(uint32_t seq);
    void addItem(uint32_t seq, Tween item, double at, bool prepend, bool setsJoinPoint);
    void addCallback(uint32_t seq, double at, std::function<void()> fn);
    void addInterval(uint32_t seq, double seconds);

    // Playback (tween_playback.cpp).
    void advance(uint32_t i, double dt);
    bool ok(const Playback& p) const;
    bool fire(const Playback& p, uint32_t i, Callback which);
    bool seek(const Playback& p, uint32_t i, double t);
    bool seekLeaf(const Playback& p, uint32_t i, double t);
    bool seekSequence(const Playback& p, uint32_t i, double t);
    bool playPass(const Playback& p, uint32_t i, double uTarget);
    bool enterPass(const Playback& p, uint32_t i, bool fromStart);
    bool applyItems(const Playback& p, uint32_t i, double uFrom, double uTo, bool includeStart);
    double nextEvent(uint32_t i, double uFrom, double uTo) const;
    void forgetStart(uint32_t i);
    void jumpToEnd(uint32_t i);
    void begin(uint32_t i);
    void evaluate(Record& r, int pass, double inPass);
    detail::Channels read(const Record& r) const;
    void write(Record& r, const detail::Channels& c);

    // Shake offsets: lifted off before tweens update and put back after, so
    // tweens that write absolute positions compose with them.
    void liftShakes();
    void placeShakes();
    void liftShake(Record& r);
    void placeShake(Record& r);
    void setShakeOffset(Record& r, Vec3 offset);
    void unlistShake(uint32_t i);

    // Every new slot can hold a short sequence: a slot that served a plain
    // tween and later becomes a sequence then needs no allocation.
    static constexpr size_t kReservedSequenceItems = 4;
    static constexpr uint32_t kPrewarmedSlots = 256;  // slots made with the manager

    World& world_;
    std::deque<Record> records_;  // a deque: references stay valid while callbacks create tweens
    std::vector<uint32_t> free_;
    std::vector<uint32_t> dead_;    // killed, back to the pool at the end of the next update
    std::vector<uint32_t> order_;   // top-level tweens in creation order
    std::vector<uint32_t> shakes_;  // shakes holding an offset, in the order they first applied it
    bool lifted_ = false;
};

}  // namespace eng
