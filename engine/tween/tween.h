#pragma once
// Handle to a tween living in a TweenManager's pool.
//
//   eng::tween::moveTo(tr, {3, 0, 0}, 0.5f).ease(eng::Ease::OutBack).delay(0.2f).onComplete([] { ... });
//
// A handle is a small copyable value (manager, slot index, generation). Once
// the tween finished or was killed the slot's generation moves on and every
// handle to it is inert: setters do nothing, active() answers false. Handles
// must not outlive their world.
#include <cstdint>
#include <functional>

#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace eng {

class TweenManager;
namespace detail {
struct TweenRecord;
}

// Restart: each loop plays start → end. Yoyo: odd loops play back end → start.
// Incremental: each loop continues from where the previous one ended.
enum class LoopType { Restart, Yoyo, Incremental };

class Tween {
public:
    Tween() = default;
    Tween(TweenManager* manager, uint32_t index, uint32_t generation)
        : manager_(manager), index_(index), generation_(generation) {}

    // Setup. Value tweens ease OutQuad unless told otherwise; shakes and
    // sequences run linearly (a sequence ignores ease: ease its items).
    Tween ease(Ease e) const;
    // Waits this long (once, before the first loop). Start values are read when it ends.
    Tween delay(float seconds) const;
    // count -1 loops forever. Ignored once the tween is inside a sequence.
    Tween loops(int count, LoopType type = LoopType::Restart) const;
    // Advance on unscaled (real) time, so it runs on while the game is paused.
    Tween unscaled(bool on = true) const;
    Tween onComplete(std::function<void()> fn) const;
    Tween onUpdate(std::function<void()> fn) const;
    Tween onStepComplete(std::function<void()> fn) const;  // at the end of each loop
    // The object killTweensOf and isTweening know it by. For value tweens it is
    // also their life: once that object is gone the tween is dropped silently.
    Tween target(ObjectId id) const;
    // End = start + the value given to the factory.
    Tween setRelative(bool on = true) const;

    // State.
    bool active() const;         // alive: not finished, not killed (paused counts)
    bool playing() const;        // active and not paused
    bool isComplete() const;     // sitting at its end (inside onComplete, or a finished sequence item)
    float elapsed() const;       // seconds played since the delay, all loops together
    float duration() const;      // one loop, without the delay
    int completedLoops() const;

    // Control. Items inside a sequence are controlled through the sequence.
    // kill(true) = complete(): jump to the final state, fire onComplete only.
    void kill(bool complete = false) const;
    void complete() const { kill(true); }
    void pause() const;
    void play() const;
    // Back to the captured start values and the delay; plays again.
    void restart() const;

    TweenManager* manager() const { return manager_; }
    uint32_t index() const { return index_; }
    uint32_t generation() const { return generation_; }
    bool operator==(const Tween&) const = default;

protected:
    detail::TweenRecord* record() const;

    TweenManager* manager_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace eng
