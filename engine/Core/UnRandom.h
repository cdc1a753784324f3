// The engine's random numbers: one generator for the whole process, seeded once by whoever
// needs varied values (appRandInit), and the processor's cycle counter that seeds it.
#pragma once

#include "CoreTypes.h"

// Seeds the generator; the same seed gives the same sequence (tests rely on it).
CORE_API void appRandInit(DWORD Seed);
// The next value, 0 to 32767.
CORE_API INT appRand();
// The processor's time-stamp counter (any running counter where there is none).
CORE_API QWORD appCycles64();
