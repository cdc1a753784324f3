#include "UnRandom.h"

#include "UnOutputDevice.h"

#include <chrono>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace {
// The multiplier and increment of the classic C library generator: cheap and repeatable.
DWORD GRandomState = 1;
}  // namespace

void appRandInit(INT Seed) {
    if (GLog) GLog->Logf(NAME_Log, TEXT("appRandInit(%i)"), Seed);
    GRandomState = (DWORD)Seed;
}

INT appRand() {
    GRandomState = GRandomState * 214013u + 2531011u;
    return (INT)((GRandomState >> 16) & 0x7FFF);
}

FLOAT appFrand() { return appRand() / 32768.f; }

QWORD appCycles64() {
#if defined(__x86_64__) || defined(__i386__)
    return (QWORD)__rdtsc();
#else
    return (QWORD)std::chrono::steady_clock::now().time_since_epoch().count();
#endif
}
