// Registers the engine classes of the character creation screen from CreateClasses.inc.
#include "VelpaneScriptPackage.h"

#include "ZPawnCreateWnd.h"
#include "ZSelectCtrl.h"

#include "CreateClasses.inc"
