// Registers the script-facing classes of the script binding from their table,
// UIScriptClasses.inc. Each class's header is included here.
#include "VelpaneScriptPackage.h"

#include "UIAPIControls.h"
#include "UIAPIItemList.h"
#include "UIAPIMinimap.h"
#include "UIAPIStatus.h"
#include "UIAPIWindow.h"
#include "UIDataNatives.h"
#include "UIScript.h"
#include "UIScriptRequests.h"

#include "UIScriptClasses.inc"
