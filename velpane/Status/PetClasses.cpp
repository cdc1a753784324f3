// Registers the engine classes of PetClasses.inc.
#include "VelpaneScriptPackage.h"

#include "ZCalcWnd.h"
#include "ZFishViewportWnd.h"
#include "ZPetWnd.h"
#include "ZTrainWnd.h"
#include "ZZoneTitleWnd.h"

#include "PetClasses.inc"
