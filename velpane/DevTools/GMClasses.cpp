// Registers the engine classes of the game master's panel and views from their table,
// GMClasses.inc.
#include "VelpaneScriptPackage.h"

#include "ZGMActionWnd.h"
#include "ZGMDetailStatusWnd.h"
#include "ZGMInventoryWnd.h"
#include "ZGMMagicSkillWnd.h"
#include "ZGMQuestWnd.h"
#include "ZGMStoreWnd.h"
#include "ZGMWnd.h"
#include "ZQuestWnd.h"

#include "GMClasses.inc"
