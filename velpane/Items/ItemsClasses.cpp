// Registers the engine classes of the item windows from their table, ItemsClasses.inc.
#include "VelpaneScriptPackage.h"

#include "ZEquipItemWnd.h"
#include "ZHennaWnd.h"
#include "ZInvenWeightWnd.h"
#include "ZInventoryWnd.h"
#include "ZItemEnchantWnd.h"

#include "ItemsClasses.inc"
