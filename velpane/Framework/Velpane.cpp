// The module's package: every class the module registers belongs to "Velpane".
#include "Velpane.h"

IMPLEMENT_PACKAGE(Velpane)
