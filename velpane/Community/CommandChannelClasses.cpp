// Registers the engine classes of the command channel window from its table,
// CommandChannelClasses.inc.
#include "VelpaneScriptPackage.h"

#include "ZCommandChannelWnd.h"

#include "CommandChannelClasses.inc"
