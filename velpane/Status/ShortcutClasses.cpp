// Registers the engine classes of the hot bar, the macros and the skill book from their
// table, ShortcutClasses.inc.
#include "VelpaneScriptPackage.h"

#include "ZShortcutItemManager.h"

#include "ShortcutClasses.inc"
