// Registers the engine classes of the map, radar and quest windows from their table,
// MapClasses.inc.
#include "VelpaneScriptPackage.h"

#include "ZMapWnds.h"
#include "ZMinimapWnd.h"
#include "ZQuestJournalWnd.h"
#include "ZQuestWnd.h"
#include "ZRadarWnd.h"

#include "MapClasses.inc"
