// The engine's random numbers: one generator, seeded by appRandInit. The same seed gives
// the same sequence, which is what a benchmark run relies on to replay alike.
#pragma once

#include "CoreTypes.h"

// Seeds the generator and logs "appRandInit(<seed>)", so the moment of seeding can be seen
// beside the other engine calls of a run.
CORE_API void appRandInit(INT Seed);
// A number from 0 to 0x7FFF.
CORE_API INT appRand();
