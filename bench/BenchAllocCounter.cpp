// The allocation counter of the frame benchmarks (BenchAllocCounter.h): this program's
// allocator, counting while a benchmark asks.
#include "BenchAllocCounter.h"

#include <cstdlib>
#include <new>

#include "Core.h"

// (The replaced operators below are the allocator: their delete is free.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// Every heap allocation of the process goes through malloc, calloc or realloc (operator new
// is replaced below to use malloc); the counter runs only while a benchmark asks for it.

std::atomic<bool> GCountAllocs{false};
std::atomic<size_t> GAllocCount{0};

namespace {
inline void CountAlloc() {
    if (GCountAllocs.load(std::memory_order_relaxed)) GAllocCount.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* malloc(size_t Size) {
    CountAlloc();
    return __libc_malloc(Size);
}
void* calloc(size_t Count, size_t Size) {
    CountAlloc();
    return __libc_calloc(Count, Size);
}
void* realloc(void* Ptr, size_t Size) {
    CountAlloc();
    return __libc_realloc(Ptr, Size);
}
}

void* operator new(size_t Size) {
    if (void* P = malloc(Size ? Size : 1)) return P;
    throw std::bad_alloc();
}
void* operator new[](size_t Size) { return operator new(Size); }
void* operator new(size_t Size, const std::nothrow_t&) noexcept { return malloc(Size ? Size : 1); }
void* operator new[](size_t Size, const std::nothrow_t&) noexcept { return malloc(Size ? Size : 1); }
void* operator new(size_t Size, std::align_val_t Align) {
    CountAlloc();
    void* P = nullptr;
    if (posix_memalign(&P, Max<size_t>((size_t)Align, sizeof(void*)), Size ? Size : 1) != 0) throw std::bad_alloc();
    return P;
}
void* operator new[](size_t Size, std::align_val_t Align) { return operator new(Size, Align); }
void operator delete(void* P) noexcept { free(P); }
void operator delete[](void* P) noexcept { free(P); }
void operator delete(void* P, size_t) noexcept { free(P); }
void operator delete[](void* P, size_t) noexcept { free(P); }
void operator delete(void* P, std::align_val_t) noexcept { free(P); }
void operator delete[](void* P, std::align_val_t) noexcept { free(P); }
void operator delete(void* P, size_t, std::align_val_t) noexcept { free(P); }
void operator delete[](void* P, size_t, std::align_val_t) noexcept { free(P); }
