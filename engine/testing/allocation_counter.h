#pragma once
// Counts heap allocations made through operator new in this process, so tests
// and benchmarks can check that a steady-state frame allocates nothing.
#include <cstdint>

namespace eng::testing {

uint64_t allocationCount();
bool allocationCountingAvailable();  // false under AddressSanitizer

// Allocations made between construction and `count()`.
class AllocationScope {
public:
    AllocationScope() : start_(allocationCount()) {}
    uint64_t count() const { return allocationCount() - start_; }

private:
    uint64_t start_;
};

}  // namespace eng::testing
