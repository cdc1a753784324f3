#include "UnRandom.h"

#include "UnOutputDevice.h"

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
