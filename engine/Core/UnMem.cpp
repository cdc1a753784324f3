#include "UnMem.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "UnOutputDevice.h"

namespace {

class FMallocCounted : public FMalloc {
public:
    constexpr FMallocCounted() = default;
    void* Malloc(size_t Size, const TCHAR* Tag) override {
        void* P = std::malloc(Size ? Size : 1);
        if (!P) appErrorf(TEXT("Ran out of memory allocating %llu bytes (%s)"), (unsigned long long)Size, Tag ? Tag : u"");
        Outstanding++;
        return P;
    }
    void* Realloc(void* Ptr, size_t NewSize, const TCHAR* Tag) override {
        if (!Ptr) return NewSize ? Malloc(NewSize, Tag) : nullptr;
        if (!NewSize) {
            Free(Ptr);
            return nullptr;
        }
        void* P = std::realloc(Ptr, NewSize);
        if (!P) appErrorf(TEXT("Ran out of memory reallocating %llu bytes (%s)"), (unsigned long long)NewSize, Tag ? Tag : u"");
        return P;
    }
    void Free(void* Ptr) override {
        if (!Ptr) return;
        std::free(Ptr);
        Outstanding--;
    }
    INT GetOutstandingAllocations() const override { return Outstanding.load(); }

private:
    std::atomic<INT> Outstanding{0};
};

// Never destroyed: objects with static storage anywhere in the process (the classes, whose
// destructors free their functions and enumerations at exit) free through GMalloc, and the
// order of static destructors across files and libraries is the link order's, not ours.
union FNeverDestroyed {
    constexpr FNeverDestroyed() : Malloc() {}
    ~FNeverDestroyed() {}
    FMallocCounted Malloc;
};
constinit FNeverDestroyed MallocCounted;

}  // namespace

FMalloc* GMalloc = &MallocCounted.Malloc;

void* appMalloc(size_t Size, const TCHAR* Tag) { return GMalloc->Malloc(Size, Tag); }
void* appRealloc(void* Ptr, size_t NewSize, const TCHAR* Tag) { return GMalloc->Realloc(Ptr, NewSize, Tag); }
void appFree(void* Ptr) { GMalloc->Free(Ptr); }
