// Registers the engine classes of the developer tools from their table, DevToolsClasses.inc.
#include "VelpaneScriptPackage.h"

#include "Q5WordWrapperWnd.h"

#include "DevToolsClasses.inc"
