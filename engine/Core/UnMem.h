// Memory: the engine's allocator interface and the global GMalloc (the C heap with a count
// of outstanding blocks, so tests can see leaks).
#pragma once

#include <cstring>

#include "CoreTypes.h"

class CORE_API FMalloc {
public:
    virtual ~FMalloc() = default;
    // Never null for a successful request; Malloc(0) gives a distinct block.
    virtual void* Malloc(size_t Size, const TCHAR* Tag) = 0;
    // Realloc(null, n) allocates; Realloc(p, 0) frees and returns null.
    virtual void* Realloc(void* Ptr, size_t NewSize, const TCHAR* Tag) = 0;
    virtual void Free(void* Ptr) = 0;  // null is ignored
    // Blocks handed out and not yet freed.
    virtual INT GetOutstandingAllocations() const = 0;
};

CORE_API extern FMalloc* GMalloc;

CORE_API void* appMalloc(size_t Size, const TCHAR* Tag = TEXT("appMalloc"));
CORE_API void* appRealloc(void* Ptr, size_t NewSize, const TCHAR* Tag = TEXT("appRealloc"));
CORE_API void appFree(void* Ptr);
inline void appMemzero(void* Dest, size_t Count) { if (Count) std::memset(Dest, 0, Count); }
inline void appMemcpy(void* Dest, const void* Src, size_t Count) { if (Count) std::memcpy(Dest, Src, Count); }
inline void appMemmove(void* Dest, const void* Src, size_t Count) { if (Count) std::memmove(Dest, Src, Count); }
inline INT appMemcmp(const void* A, const void* B, size_t Count) { return Count ? std::memcmp(A, B, Count) : 0; }
