// Registers the engine classes of the developer viewers from their table, ViewerClasses.inc.
#include "VelpaneScriptPackage.h"

#include "ZDebugWnd.h"
#include "ZInventoryWnd.h"
#include "ZMSViewerWnd.h"
#include "ZNpcViewerWnd.h"
#include "ZPawnViewerPanels.h"
#include "ZPawnViewerTabs.h"
#include "ZPawnViewerWnd.h"

#include "ViewerClasses.inc"
