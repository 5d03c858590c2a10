#pragma once
// A fingerprint of a world's simulated state: every live object in creation
// order (name, tag, layer, active state, world position, rotation and scale,
// its components' types and enabled flags), the clocks, and both random
// streams. Two runs that agree on it agree on everything the game can see.
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class World;

// 64-bit FNV-1a; feed bytes in a fixed order.
class Fnv1a {
public:
    void bytes(const void* data, size_t n);
    void text(std::string_view s) {
        bytes(s.data(), s.size());
        u64(s.size());
    }
    void u64(uint64_t v) { bytes(&v, sizeof v); }
    void f32(float v);  // by bit pattern, with -0 folded into 0
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 1469598103934665603ull;
};

uint64_t hashWorldState(const World& world);
std::string hashToHex(uint64_t h);

}  // namespace eng
