// Registers the engine classes of the petition and snoop windows from their table,
// PetitionClasses.inc.
#include "VelpaneScriptPackage.h"

#include "ZGMPetitionWnd.h"
#include "ZGMSnoopManager.h"
#include "ZPetitionWnd.h"

#include "PetitionClasses.inc"
