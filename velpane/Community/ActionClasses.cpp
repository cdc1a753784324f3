// Registers the engine classes of the action window from its table, ActionClasses.inc.
#include "VelpaneScriptPackage.h"

#include "ZActionWnd.h"

#include "ActionClasses.inc"
