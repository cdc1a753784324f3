// Registers the engine classes of this area from its table, XMLClasses.inc.
#include "VelpaneScriptPackage.h"

#include "ZXMLDebugWnd.h"

#include "XMLClasses.inc"
