#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

// The address sanitizer brings its own operator new, which must stay in charge of every block:
// under it nothing is counted.
#if !defined(__SANITIZE_ADDRESS__)

void* operator new(std::size_t size)
{
    if (AllocationCounter::counting)
        ++AllocationCounter::count;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

#endif
