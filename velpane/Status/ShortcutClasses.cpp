// Registers the engine classes of the hot bar, the macros and the skill book from their
// table, ShortcutClasses.inc.
#include "VelpaneScriptPackage.h"

#include "ZMacroEditWnd.h"
#include "ZMacroListWnd.h"
#include "ZMagicSkillWnd.h"
#include "ZShortcutItemManager.h"
#include "ZShortcutItemWnd.h"

#include "ShortcutClasses.inc"
