// Registers the engine classes of the in-game menus and the replay windows from
// MenuClasses.inc.
#include "VelpaneScriptPackage.h"

#include "ZGameMenuWnds.h"
#include "ZReplayListWnd.h"
#include "ZReplayWnds.h"

#include "MenuClasses.inc"
