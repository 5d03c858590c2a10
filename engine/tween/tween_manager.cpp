/*
 * Keeps tweens in reusable slots and drives them once per frame. Creation takes a slot, fills its
 * record and returns a handle of slot index plus generation; movement itself runs through
 * advance(), seek() and fire(). A kill just marks the record dead and raises its generation, so
 * old handles stop matching at once while loops and callbacks higher up the stack can still touch
 * the record. sweep(), the last step of update(), empties dead records and returns their slots. A
 * tween that joins a sequence gets a parent index, after which update() and the kill functions
 * reach it through that sequence.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/services/random.h"

namespace eng {

using detail::kNoTween;
using detail::SlotState;
using detail::TweenKind;

TweenManager::TweenManager(World& world) : world_(world) {
    // Ready slots, so the first busy moments of a scene do not allocate.
    for (uint32_t i = 0; i < kPrewarmedSlots; ++i) records_.emplace_back().items.reserve(kReservedSequenceItems);
    free_.reserve(kPrewarmedSlots);
    order_.reserve(kPrewarmedSlots);
    for (uint32_t i = kPrewarmedSlots; i-- > 0;) free_.push_back(i);  // slot 0 is used first
}
TweenManager::~TweenManager() = default;

// ---------------------------------------------------------------- pool

uint32_t TweenManager::allocate(TweenKind kind) {
    uint32_t i;
    if (!free_.empty()) {
        i = free_.back();
        free_.pop_back();
    } else {
        i = static_cast<uint32_t>(records_.size());
        records_.emplace_back().items.reserve(kReservedSequenceItems);
        // Room for every slot in the free list and the play order, so killing and reusing never allocates.
        free_.reserve(records_.size());
        order_.reserve(records_.size());
    }
    Record& r = rec(i);
    // A clean record, keeping the slot's generation and its buffers' capacity.
    uint32_t generation = r.generation, version = r.version;
    std::vector<Vec2> path = std::move(r.path);
    std::vector<detail::SequenceItem> items = std::move(r.items);
    path.clear();
    items.clear();
    r = Record{};
    // Carried on from the slot's previous tween: starting again at 0 would let a handle or
    // Playback kept from back then match the new one.
    r.generation = generation;
    r.version = version;
    r.path = std::move(path);
    r.items = std::move(items);
    r.state = SlotState::Live;
    r.kind = kind;
    order_.push_back(i);
    return i;
}

// A handle goes stale when its tween dies, since markDead() raises the generation: a handle with
// generation 3 no longer matches a slot now at 4, even if a new tween lives there.
detail::TweenRecord* TweenManager::find(uint32_t index, uint32_t generation) {
    if (index >= records_.size()) return nullptr;
    Record& r = rec(index);
    return r.state == SlotState::Live && r.generation == generation ? &r : nullptr;
}

const detail::TweenRecord* TweenManager::find(uint32_t index, uint32_t generation) const {
    return const_cast<TweenManager*>(this)->find(index, generation);
}

bool TweenManager::guardGone(const Record& r) const {
    return r.guard.valid() && ObjectRegistry::find(r.guard) == nullptr;
}

bool TweenManager::isTopLevelLive(const Record& r) const {
    return r.state == SlotState::Live && r.parent == kNoTween;
}

// Callbacks and accessors are released here and not in markDead(), because a setter may kill its
// own tween and must outlive its own call. Slots become Free before the play order is filtered,
// which removes their old entries; otherwise a reused slot would be listed twice and advance twice
// in a frame.
void TweenManager::sweep() {
    for (uint32_t i : dead_) {
        Record& r = rec(i);
        r.onComplete = nullptr;
        r.onUpdate = nullptr;
        r.onStepComplete = nullptr;
        r.access = std::monostate{};
        r.transform = nullptr;
        r.state = SlotState::Free;
        free_.push_back(i);
    }
    dead_.clear();
    std::erase_if(order_, [this](uint32_t i) { return !isTopLevelLive(rec(i)); });
}

// ---------------------------------------------------------------- creation

Tween TweenManager::createValue(ObjectId target, detail::ValueAccess access, int channels, detail::Channels end,
                                float duration) {
    uint32_t i = allocate(TweenKind::Value);
    Record& r = rec(i);
    r.target = target;
    r.guard = target;
    r.access = std::move(access);
    r.channels = channels;
    r.endValue = end;
    // std::max with 0 first turns a negative duration, and NaN too, into 0. The start value isn't
    // read yet; begin() does that on first play.
    r.duration = std::max(0.0f, duration);
    return handleOf(i);
}

Tween TweenManager::createTransform(Transform& transform, detail::TransformProp prop, int channels,
                                    detail::Channels end, float duration) {
    uint32_t i = allocate(TweenKind::Transform);
    Record& r = rec(i);
    r.transform = &transform;
    r.target = r.guard = transform.sceneObject().id();
    r.prop = prop;
    r.channels = channels;
    r.endValue = end;
    r.duration = std::max(0.0f, duration);
    return handleOf(i);
}

Tween TweenManager::createShake(Transform& transform, float duration, const ShakeSettings& settings) {
    uint32_t i = allocate(TweenKind::Shake);
    Record& r = rec(i);
    r.transform = &transform;
    r.target = r.guard = transform.sceneObject().id();
    r.ease = Ease::Linear;
    r.snapping = settings.snapping;
    r.duration = std::max(0.0f, duration);
    shakePath(world_.random().visual, duration, settings, r.path);
    return handleOf(i);
}

Sequence TweenManager::createSequence() {
    uint32_t i = allocate(TweenKind::Sequence);
    rec(i).ease = Ease::Linear;
    return Sequence(handleOf(i));
}

// ---------------------------------------------------------------- frame

void TweenManager::update(float scaledDt, float unscaledDt) {
    liftShakes();
    // Tweens created from here on wait for the next update.
    size_t n = order_.size();
    // Walks by index: a callback that creates a tween may make order_ reallocate, which would
    // break iterators, while r stays valid because records_ is a deque.
    for (size_t k = 0; k < n; ++k) {
        uint32_t i = order_[k];
        Record& r = rec(i);
        if (!isTopLevelLive(r)) continue;
        if (guardGone(r)) {  // its object was destroyed: dropped without a word
            markDead(i);
            continue;
        }
        if (r.paused) continue;
        double dt = r.unscaled ? unscaledDt : scaledDt;
        if (dt > 0) advance(i, dt);
    }
    placeShakes();
    sweep();
}

// ---------------------------------------------------------------- control

void TweenManager::markDead(uint32_t i) {
    Record& r = rec(i);
    // A second kill does nothing, which keeps a slot from entering dead_, and later free_, twice.
    if (r.state != SlotState::Live) return;
    if (r.shakeListed) unlistShake(i);
    r.state = SlotState::Dead;
    // The generation cuts off handles; the version stops a playback that is running with this
    // tween as its root.
    ++r.generation;
    ++r.version;
    dead_.push_back(i);
    for (const detail::SequenceItem& item : r.items) markDead(item.index);
}

void TweenManager::kill(uint32_t i, bool complete) {
    Record& r = rec(i);
    if (r.state != SlotState::Live) return;
    if (r.parent != kNoTween) {
        Log::warn("tween: an item of a sequence is controlled through its sequence");
        return;
    }
    if (complete && !guardGone(r)) {
        jumpToEnd(i);
        r.delayLeft = 0;
        // onComplete may restart the tween: then it lives on.
        if (!fire(Playback{i, r.version, true}, i, &Record::onComplete)) return;
    }
    markDead(i);
}

void TweenManager::restart(uint32_t i) {
    Record& r = rec(i);
    if (r.state != SlotState::Live) return;
    if (r.parent != kNoTween) {
        Log::warn("tween: an item of a sequence is controlled through its sequence");
        return;
    }
    ++r.version;  // a playback running in a callback stops
    // Writes the start value back. begun stays set, so begin() is not run again and the replay
    // keeps the stored start values. A tween that has not begun has written nothing and needs no
    // rewind.
    if (r.begun) seek(Playback{i, r.version, false}, i, 0);
    r.pos = 0;
    r.pass = 0;
    r.done = 0;
    r.u = 0;
    r.fresh = true;
    r.delayLeft = r.delay;
    r.paused = false;
}

int TweenManager::killTweensOf(ObjectId target, bool complete) {
    if (!target.valid()) return 0;
    int killed = 0;
    size_t n = order_.size();  // tweens started by onComplete callbacks are spared
    for (size_t k = 0; k < n; ++k) {
        uint32_t i = order_[k];
        // Tested again for each slot, because the onComplete of one kill may have killed others. A
        // tween restarted by its own onComplete still counts as killed.
        if (isTopLevelLive(rec(i)) && rec(i).target == target) {
            kill(i, complete);
            ++killed;
        }
    }
    return killed;
}

int TweenManager::killAll(bool complete) {
    int killed = 0;
    size_t n = order_.size();
    for (size_t k = 0; k < n; ++k) {
        uint32_t i = order_[k];
        if (isTopLevelLive(rec(i))) {
            kill(i, complete);
            ++killed;
        }
    }
    return killed;
}

int TweenManager::activeCount() const {
    int n = 0;
    for (uint32_t i : order_)
        if (isTopLevelLive(rec(i))) ++n;
    return n;
}

bool TweenManager::isTweening(ObjectId target) const {
    if (!target.valid()) return false;
    for (uint32_t i : order_)
        if (isTopLevelLive(rec(i)) && rec(i).target == target) return true;
    return false;
}

// ---------------------------------------------------------------- sequence building

bool TweenManager::canBuild(uint32_t seq) {
    const Record& s = rec(seq);
    if (s.state != SlotState::Live || s.kind != TweenKind::Sequence) return false;
    if (s.parent != kNoTween) {
        Log::warn("tween: a sequence inside another sequence can no longer change");
        return false;
    }
    // Part of the delay used up counts as started: with delay 2 and 1.5 left, building is refused.
    if (s.begun || s.delayLeft < s.delay) {
        Log::warn("tween: a sequence can not change once it has started");
        return false;
    }
    return true;
}

void TweenManager::addItem(uint32_t seq, Tween item, double at, bool prepend, bool setsJoinPoint) {
    if (!canBuild(seq)) return;
    Record* c = item.manager() == this ? find(item.index(), item.generation()) : nullptr;
    if (!c) {
        Log::warn("tween: only a live tween of the same world can join a sequence");
        return;
    }
    uint32_t ci = item.index();
    // Longer circles can't arise either: if this sequence were already somewhere inside the item,
    // it would have a parent and canBuild() would have refused it.
    if (ci == seq) {
        Log::warn("tween: a sequence can not contain itself");
        return;
    }
    if (c->parent != kNoTween) {
        Log::warn("tween: that tween already belongs to a sequence");
        return;
    }
    if (c->begun || c->delayLeft < c->delay) {
        Log::warn("tween: a tween that has started can not join a sequence");
        return;
    }
    if (!c->finite()) {
        Log::warn("tween: infinite loops inside a sequence play once");
        c->loops = 1;
    }
    Record& s = rec(seq);
    // Delay included: delay 0.5 and total duration 2 take 2.5 seconds. Prepending that moves items
    // at 0 and 1 to 2.5 and 3.5 and lengthens the sequence by 2.5.
    double span = c->delay + c->totalDuration();
    if (prepend) {
        for (detail::SequenceItem& it : s.items) it.at += span;
        s.lastAt += span;
        s.duration += span;
        s.items.insert(s.items.begin(), {ci, 0.0, span});
    } else {
        // upper_bound places the item after those with the same start, so equal times play in the
        // order they were added. applyItems() relies on this sorting.
        auto pos = std::upper_bound(s.items.begin(), s.items.end(), at,
                                    [](double a, const detail::SequenceItem& it) { return a < it.at; });
        s.items.insert(pos, {ci, at, span});
        s.duration = std::max(s.duration, at + span);
        if (setsJoinPoint) s.lastAt = at;
    }
    // update() skips the record from here on, and with it the item's own pause flag and unscaled
    // setting.
    c->parent = seq;
}

void TweenManager::addCallback(uint32_t seq, double at, std::function<void()> fn) {
    if (!canBuild(seq)) return;
    uint32_t ci = allocate(TweenKind::Callback);
    Record& c = rec(ci);
    c.onComplete = std::move(fn);
    c.parent = seq;
    c.ease = Ease::Linear;
    Record& s = rec(seq);
    auto pos = std::upper_bound(s.items.begin(), s.items.end(), at,
                                [](double a, const detail::SequenceItem& it) { return a < it.at; });
    s.items.insert(pos, {ci, at, 0.0});
    // A callback past the end extends the timeline: at 3 in a sequence of 1 second the duration
    // becomes 3, else playback would stop before reaching it.
    s.duration = std::max(s.duration, at);
}

void TweenManager::addInterval(uint32_t seq, double seconds) {
    if (!canBuild(seq)) return;
    // Adds empty time at the end; zero, negative and NaN intervals change nothing.
    if (seconds > 0) rec(seq).duration += seconds;
}

}  // namespace eng
