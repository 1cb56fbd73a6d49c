#pragma once

#include <cstddef>

/// Counts calls of the global operator new while counting is on (the binary replaces it, except
/// under the address sanitizer, where the count stays 0).
struct AllocationCounter {
    static inline bool counting = false;
    static inline std::size_t count = 0;

    AllocationCounter()
    {
        count = 0;
        counting = true;
    }
    ~AllocationCounter() { counting = false; }
    std::size_t Count() const { return count; }
};
