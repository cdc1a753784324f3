// Registers the engine classes of the castle siege, seven-signs, hero and olympiad windows
// from their table, SiegeClasses.inc.
#include "VelpaneScriptPackage.h"

#include "ZHeroTowerWnd.h"
#include "ZManorChangeWnd.h"
#include "ZManorInfoWnd.h"
#include "ZManorSellWnd.h"
#include "ZManorSettingWnd.h"
#include "ZOlympiadWnd.h"
#include "ZSSQWnd.h"
#include "ZSiegeInfoWnd.h"

#include "SiegeClasses.inc"
