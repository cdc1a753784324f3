// Registers the engine classes of the clan windows from their table, ClanClasses.inc.
#include "VelpaneScriptPackage.h"

#include "ZEmpowerWnd.h"
#include "ZPledgeWnd.h"

#include "ClanClasses.inc"
