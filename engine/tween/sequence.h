#pragma once
// A timeline of tweens, callbacks and gaps that plays, loops and is killed as one.
//
//   auto s = eng::tween::sequence(world.tweens());
//   s.append(moveTo(tr, a, 0.5f)).join(scaleTo(tr, 2.0f, 0.5f)).appendInterval(0.2f)
//    .appendCallback([] { ... }).append(moveTo(tr, b, 0.5f));
//
// Items are owned by the sequence (they no longer update on their own) and
// read their start values when the playhead first reaches them. Build a
// sequence before it starts: adding to one that is playing, or to one that
// sits inside another sequence, is refused with a warning. An item's delay,
// duration and loops are read when it is added; infinite loops become one.
#include <functional>

#include "engine/tween/tween.h"

namespace eng {

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Tween t) : Tween(t) {}

    // After everything so far (items and intervals).
    Sequence append(Tween t) const;
    // Starting with the previous appended or joined tween (callbacks and intervals do not count).
    Sequence join(Tween t) const;
    Sequence insert(float at, Tween t) const;
    // At the start, pushing everything else back by its length.
    Sequence prepend(Tween t) const;
    Sequence appendInterval(float seconds) const;
    Sequence appendCallback(std::function<void()> fn) const;
    Sequence insertCallback(float at, std::function<void()> fn) const;

    // The Tween setters, returning the sequence so chains keep going.
    Sequence delay(float seconds) const { Tween::delay(seconds); return *this; }
    Sequence loops(int count, LoopType type = LoopType::Restart) const { Tween::loops(count, type); return *this; }
    Sequence unscaled(bool on = true) const { Tween::unscaled(on); return *this; }
    Sequence onComplete(std::function<void()> fn) const { Tween::onComplete(std::move(fn)); return *this; }
    Sequence onUpdate(std::function<void()> fn) const { Tween::onUpdate(std::move(fn)); return *this; }
    Sequence onStepComplete(std::function<void()> fn) const { Tween::onStepComplete(std::move(fn)); return *this; }
    Sequence target(ObjectId id) const { Tween::target(id); return *this; }
};

namespace tween {
Sequence sequence(TweenManager& manager);
}  // namespace tween

}  // namespace eng
