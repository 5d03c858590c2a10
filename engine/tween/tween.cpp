/*
 * Implements the handle side of tweens: each call looks its record up afresh, then reads or edits
 * it, or passes the slot index to the manager. When the lookup fails, setters and controls do
 * nothing and queries give false or zero. Setters return a copy of the handle for chaining.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/services/log.h"
#include "engine/tween/tween_manager.h"

namespace eng {

using detail::kNoTween;
using detail::TweenKind;

// The generation tells this tween from a later one in the same slot, so keep the handle and not
// the returned pointer. A default-made handle has no manager and yields null.
detail::TweenRecord* Tween::record() const { return manager_ ? manager_->find(index_, generation_) : nullptr; }

namespace {
// Warns as well as answers, so callers just return on true. The sequence read the item's timing
// when it was added, and a later change would not fit the timeline.
bool timingLocked(const detail::TweenRecord& r, const char* what) {
    if (r.parent == kNoTween) return false;
    Log::warn(std::string("tween: ") + what + " of an item is fixed once it is in a sequence");
    return true;
}
}  // namespace

Tween Tween::ease(Ease e) const {
    if (auto* r = record()) {
        if (r->kind == TweenKind::Sequence) Log::warn("tween: a sequence plays linearly; ease its items");
        else r->ease = e;
    }
    return *this;
}

Tween Tween::delay(float seconds) const {
    if (auto* r = record()) {
        if (timingLocked(*r, "the delay")) return *this;
        if (r->begun) {
            Log::warn("tween: the delay comes before the start; this tween has started");
            return *this;
        }
        // Both the full delay and the remaining wait are set, so a new delay given while waiting
        // starts the wait over.
        r->delay = r->delayLeft = std::max(0.0f, seconds);
    }
    return *this;
}

Tween Tween::loops(int count, LoopType type) const {
    if (auto* r = record()) {
        if (timingLocked(*r, "the loops")) return *this;
        // Any negative count becomes -1, endless; 0 becomes 1, so a tween plays at least once.
        r->loops = count < 0 ? -1 : std::max(count, 1);
        r->loopType = type;
    }
    return *this;
}

Tween Tween::unscaled(bool on) const {
    if (auto* r = record()) r->unscaled = on;
    return *this;
}

Tween Tween::onComplete(std::function<void()> fn) const {
    // Callback items ignore this, so their onComplete cannot be replaced through a handle.
    if (auto* r = record(); r && r->kind != TweenKind::Callback) r->onComplete = std::move(fn);
    return *this;
}

Tween Tween::onUpdate(std::function<void()> fn) const {
    if (auto* r = record()) r->onUpdate = std::move(fn);
    return *this;
}

Tween Tween::onStepComplete(std::function<void()> fn) const {
    if (auto* r = record()) r->onStepComplete = std::move(fn);
    return *this;
}

Tween Tween::target(ObjectId id) const {
    if (auto* r = record()) {
        r->target = id;
        // A transform tween lives as long as its transform, whatever it is known by.
        if (r->kind != TweenKind::Transform && r->kind != TweenKind::Shake) r->guard = id;
    }
    return *this;
}

Tween Tween::setRelative(bool on) const {
    if (auto* r = record()) r->relative = on;
    return *this;
}

bool Tween::active() const { return record() != nullptr; }

bool Tween::playing() const {
    auto* r = record();
    return r && !r->paused;
}

// False as well once the handle is inert, so it cannot tell that a tween finished earlier.
bool Tween::isComplete() const {
    auto* r = record();
    return r && r->complete();
}

// Zero can mean an inert handle or a tween that has not moved yet; active() tells them apart.
float Tween::elapsed() const {
    auto* r = record();
    return r ? static_cast<float>(r->pos) : 0.0f;
}

float Tween::duration() const {
    auto* r = record();
    return r ? static_cast<float>(r->duration) : 0.0f;
}

int Tween::completedLoops() const {
    auto* r = record();
    return r ? r->done : 0;
}

void Tween::kill(bool complete) const {
    // The manager gets only the index, so the record() check is what keeps an old handle from
    // killing a newer tween in a reused slot.
    if (record()) manager_->kill(index_, complete);
}

void Tween::pause() const {
    // An item inside a sequence keeps its state and logs a warning, as in play().
    if (auto* r = record(); r && !timingLocked(*r, "pausing")) r->paused = true;
}

void Tween::play() const {
    if (auto* r = record(); r && !timingLocked(*r, "pausing")) r->paused = false;
}

void Tween::restart() const {
    // Guarded like kill(), since again only the index is passed.
    if (record()) manager_->restart(index_);
}

}  // namespace eng
