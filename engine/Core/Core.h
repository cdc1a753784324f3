// Everything of the engine module Core that the other modules use.
#pragma once

#include "CoreTypes.h"
#include "UnString.h"
#include "UnTemplate.h"
#include "UnName.h"
#include "UnOutputDevice.h"
#include "UnObject.h"
#include "UnScript.h"
#include "UnMem.h"
#include "UnTime.h"
#include "UnRandom.h"
#include "UnParse.h"
#include "UnFile.h"
#include "UnConfig.h"
#include "UnParamStack.h"
#include "FBlowFish.h"
#include "UnParamStackObject.h"
