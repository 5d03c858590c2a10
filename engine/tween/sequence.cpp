/*
 * Translates timeline calls into items with a start time, which the manager stores. Each builder
 * method first checks record(), so an inert handle adds nothing yet still returns itself and the
 * chain goes on.
 */
#include "engine/tween/sequence.h"

#include <algorithm>

#include "engine/tween/tween_manager.h"

namespace eng {

// The current duration is the start time: on a 2 s sequence the tween is placed at 2.
Sequence Sequence::append(Tween t) const {
    if (auto* r = record()) manager_->addItem(index_, t, r->duration, false, true);
    return *this;
}

// Uses lastAt instead of the duration, so the tween runs beside the previous one.
Sequence Sequence::join(Tween t) const {
    if (auto* r = record()) manager_->addItem(index_, t, r->lastAt, false, true);
    return *this;
}

// A negative time is clamped to the sequence's start.
Sequence Sequence::insert(float at, Tween t) const {
    if (record()) manager_->addItem(index_, t, std::max(0.0f, at), false, false);
    return *this;
}

Sequence Sequence::prepend(Tween t) const {
    if (record()) manager_->addItem(index_, t, 0, true, false);
    return *this;
}

Sequence Sequence::appendInterval(float seconds) const {
    if (record()) manager_->addInterval(index_, seconds);
    return *this;
}

Sequence Sequence::appendCallback(std::function<void()> fn) const {
    if (auto* r = record()) manager_->addCallback(index_, r->duration, std::move(fn));
    return *this;
}

Sequence Sequence::insertCallback(float at, std::function<void()> fn) const {
    if (record()) manager_->addCallback(index_, std::max(0.0f, at), std::move(fn));
    return *this;
}

namespace tween {
Sequence sequence(TweenManager& manager) { return manager.createSequence(); }
}  // namespace tween

}  // namespace eng
