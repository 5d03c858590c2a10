/*
 * Replaces the global operator new and delete so that heap requests made through them raise one
 * shared counter before malloc or aligned_alloc serves them. Frees do not lower the counter, so a
 * caller measures by comparing two readings. When the replacements are compiled out, it stays at
 * zero and the availability function returns false.
 */
#include "engine/testing/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// AddressSanitizer brings its own operator new; counting is off in those builds.
#ifndef __SANITIZE_ADDRESS__
#define RUNESTORM_COUNT_ALLOCATIONS 1
#endif

namespace {
std::atomic<uint64_t> g_allocations{0};

[[maybe_unused]] void* allocate(std::size_t size) {
    // Atomic, so increments from several threads are not lost; relaxed order suffices because no
    // other data is published through the counter.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like failure here.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

[[maybe_unused]] void* allocateAligned(std::size_t size, std::align_val_t align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    std::size_t a = static_cast<std::size_t>(align);
    // aligned_alloc wants a multiple of the alignment: 40 bytes at 32 becomes 71 / 32 * 32 = 64.
    std::size_t rounded = (size + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, rounded ? rounded : a)) return p;
    throw std::bad_alloc();
}
}  // namespace

namespace eng::testing {
uint64_t allocationCount() { return g_allocations.load(std::memory_order_relaxed); }
#ifdef RUNESTORM_COUNT_ALLOCATIONS
bool allocationCountingAvailable() { return true; }
#else
bool allocationCountingAvailable() { return false; }
#endif
}  // namespace eng::testing

#ifdef RUNESTORM_COUNT_ALLOCATIONS

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return allocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocateAligned(size, a); }
// free accepts blocks from both malloc and aligned_alloc and ignores null, so the delete forms can
// share it.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
#endif
