// The engine's random numbers: one generator for the whole process, seeded by appRandInit.
// The same seed gives the same sequence, which is what a benchmark run relies on to replay
// alike; the processor's cycle counter seeds it where varied values are wanted.
#pragma once

#include "CoreTypes.h"

// Seeds the generator and logs "appRandInit(<seed>)", so the moment of seeding can be seen
// beside the other engine calls of a run.
CORE_API void appRandInit(INT Seed);
// A number from 0 to 0x7FFF.
CORE_API INT appRand();
// A number from 0 to just below 1, from the same generator.
CORE_API FLOAT appFrand();
// The processor's time-stamp counter (any running counter where there is none).
CORE_API QWORD appCycles64();
