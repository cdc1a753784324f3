// Registers the engine classes of the event-match windows from their table,
// EventMatchClasses.inc.
#include "VelpaneScriptPackage.h"

#include "ZBroadcastGMWnd.h"
#include "ZBroadcastObserverMsgWnds.h"
#include "ZBroadcastObserverPanels.h"
#include "ZBroadcastObserverWnd.h"

#include "EventMatchClasses.inc"
