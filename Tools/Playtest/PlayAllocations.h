#pragma once

#include <cstdint>

/// Heap allocations made by the process so far (the play-test binary counts them).
std::uint64_t PlayAllocationCount();
