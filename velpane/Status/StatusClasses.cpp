// Registers the engine classes of the status windows from their table, StatusClasses.inc.
#include "VelpaneScriptPackage.h"

#include "ZAbnormalStatusWnd.h"
#include "ZDetailStatusWnd.h"
#include "ZPartyWnd.h"
#include "ZPetStatusWnd.h"
#include "ZStatusWnd.h"

#include "StatusClasses.inc"
