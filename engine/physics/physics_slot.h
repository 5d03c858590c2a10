#pragma once
// A component's index in a PhysicsWorld array. Copies start unregistered, so
// cloning a live collider or body never duplicates its registration.
#include <cstdint>

namespace eng {

struct PhysicsSlot {
    int32_t index = -1;

    PhysicsSlot() = default;
    PhysicsSlot(const PhysicsSlot&) {}
    PhysicsSlot& operator=(const PhysicsSlot&) { return *this; }
    bool valid() const { return index >= 0; }
};

}  // namespace eng
