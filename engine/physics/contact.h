#pragma once
// Contact set entries and the trigger events a step produces from them.
#include <cstdint>
#include <vector>

#include "engine/scene/object.h"

namespace eng {

class Collider2D;

// One overlapping pair. `a` is the collider created first; sets are kept
// sorted by (seqA, seqB), which is also the order events are sent in.
struct Contact {
    uint64_t seqA = 0, seqB = 0;
    Collider2D* a = nullptr;  // null: removed since the last step (a collider unregistered)
    Collider2D* b = nullptr;
    // That side was sent Enter (or nobody listens), so it is owed an Exit.
    bool enteredA = false, enteredB = false;

    bool operator<(const Contact& o) const { return seqA != o.seqA ? seqA < o.seqA : seqB < o.seqB; }
};

// Sorts by (seqA, seqB) in linear time (byte-wise radix sort that skips the
// bytes all keys share); `scratch` is a reused buffer.
void sortContacts(std::vector<Contact>& contacts, std::vector<Contact>& scratch);

enum class TriggerPhase : uint8_t { Enter, Stay, Exit };

struct TriggerEvent {
    Ref<Collider2D> a, b;
    uint32_t contact = 0;  // Enter and Stay: index into the current contact set
    TriggerPhase phase = TriggerPhase::Enter;
    bool toA = true, toB = true;  // Exit: only the sides that were entered
};

}  // namespace eng
