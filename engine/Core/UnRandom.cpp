#include "UnRandom.h"

#include <chrono>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace {
// The C library's classic linear congruence: small, and the same on every platform.
DWORD GRandState = 1;
}  // namespace

void appRandInit(DWORD Seed) { GRandState = Seed; }

INT appRand() {
    GRandState = GRandState * 1103515245u + 12345u;
    return (INT)((GRandState >> 16) & 0x7FFF);
}

QWORD appCycles64() {
#if defined(__x86_64__) || defined(__i386__)
    return (QWORD)__rdtsc();
#else
    return (QWORD)std::chrono::steady_clock::now().time_since_epoch().count();
#endif
}
