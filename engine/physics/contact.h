#pragma once
// Contact set entries and the trigger events a step produces from them.
#include <cstdint>
#include <limits>

#include "engine/scene/object.h"

namespace eng {

class Collider2D;

// One overlapping pair, by proxy slot. `a` is the collider created first;
// sets are kept sorted by (seqA, seqB), which is also the order events are
// sent in.
struct Contact {
    static constexpr uint32_t kRemoved = std::numeric_limits<uint32_t>::max();

    uint64_t seqA = 0, seqB = 0;
    uint32_t a = kRemoved;  // kRemoved: a collider unregistered since the last step
    uint32_t b = kRemoved;
    // That side was sent Enter (or nobody listens), so it is owed an Exit.
    bool enteredA = false, enteredB = false;

    bool removed() const { return a == kRemoved; }
    bool operator<(const Contact& o) const { return seqA != o.seqA ? seqA < o.seqA : seqB < o.seqB; }
};

enum class TriggerPhase : uint8_t { Enter, Stay, Exit };

// Colliders by proxy slot: a slot named by a queued event is not reused
// before the next step.
struct TriggerEvent {
    uint32_t a = 0, b = 0;
    uint32_t contact = 0;  // Enter and Stay: index into the current contact set
    TriggerPhase phase = TriggerPhase::Enter;
    bool toA = true, toB = true;  // Exit: only the sides that were entered
};

}  // namespace eng
