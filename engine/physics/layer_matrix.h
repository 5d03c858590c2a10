#pragma once
// Which object layers produce trigger contacts with which: a symmetric 32×32
// bit matrix, everything colliding by default. Layer numbers are taken modulo 32.
#include <array>
#include <cstdint>

namespace eng {

class LayerMatrix {
public:
    static constexpr int kLayers = 32;

    LayerMatrix() { rows_.fill(~0u); }

    static uint32_t index(int layer) { return static_cast<uint32_t>(layer) & (kLayers - 1); }
    static uint32_t bit(int layer) { return 1u << index(layer); }

    void set(int a, int b, bool collide) {
        uint32_t ia = index(a), ib = index(b);
        if (collide) {
            rows_[ia] |= 1u << ib;
            rows_[ib] |= 1u << ia;
        } else {
            rows_[ia] &= ~(1u << ib);
            rows_[ib] &= ~(1u << ia);
        }
    }
    bool collide(int a, int b) const { return (rows_[index(a)] & bit(b)) != 0; }
    // Bit i set: `layer` collides with layer i.
    uint32_t row(int layer) const { return rows_[index(layer)]; }

private:
    std::array<uint32_t, kLayers> rows_;
};

}  // namespace eng
