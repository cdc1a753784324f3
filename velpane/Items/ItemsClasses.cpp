// Registers the engine classes of the item windows from their table, ItemsClasses.inc.
#include "VelpaneScriptPackage.h"

#include "ZDeliverWnd.h"
#include "ZEquipItemWnd.h"
#include "ZHennaWnd.h"
#include "ZInvenWeightWnd.h"
#include "ZInventoryWnd.h"
#include "ZItemEnchantWnd.h"
#include "ZManorShopWnd.h"
#include "ZShopWnd.h"
#include "ZStoreWnd.h"
#include "ZTradeWnd.h"

#include "ItemsClasses.inc"
