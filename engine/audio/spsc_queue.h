/*
 * Hands values from one thread to another through two counters, each stored by one side only. The
 * release store of a counter, read with acquire on the other side, makes the slot's contents
 * visible before the index that announces them.
 */
#pragma once
// Fixed-size single-producer single-consumer ring: the main loop pushes,
// the audio thread pops. Lock-free and allocation-free after construction.
#include <array>
#include <atomic>
#include <cstddef>

namespace eng {

template <class T, size_t N>
class SpscQueue {
    static_assert((N & (N - 1)) == 0, "capacity must be a power of two");

public:
    bool push(const T& v) {
        size_t head = head_.load(std::memory_order_relaxed);
        // The counters run on unmasked, so full (difference N) and empty (difference 0) stay
        // distinct and every slot is usable.
        if (head - tail_.load(std::memory_order_acquire) == N) return false;
        buffer_[head & (N - 1)] = v;
        head_.store(head + 1, std::memory_order_release);
        return true;
    }
    bool pop(T& out) {
        size_t tail = tail_.load(std::memory_order_relaxed);
        if (tail == head_.load(std::memory_order_acquire)) return false;
        out = buffer_[tail & (N - 1)];
        tail_.store(tail + 1, std::memory_order_release);
        return true;
    }
    static constexpr size_t capacity() { return N; }

private:
    std::array<T, N> buffer_{};
    alignas(64) std::atomic<size_t> head_{0};
    alignas(64) std::atomic<size_t> tail_{0};
};

}  // namespace eng
