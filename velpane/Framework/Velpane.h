// The module's common header: the engine stand-ins and the module's package name.
#pragma once

#include "Engine.h"

// The name of the module's script package, "Velpane"; every class of the module is
// registered in it.
DECLARE_PACKAGE()
