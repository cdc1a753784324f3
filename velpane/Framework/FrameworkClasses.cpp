// Registers the engine classes of this area from its table, FrameworkClasses.inc.
#include "VelpaneScriptPackage.h"

#include "UIScript.h"
#include "VirtualMain.h"
#include "ZButton.h"
#include "ZControl.h"
#include "ZDrawerWnd.h"
#include "ZFrameCtrl.h"
#include "ZFrameWnd.h"
#include "ZGDevice.h"
#include "ZIcon.h"
#include "ZItem.h"
#include "ZQ5Font.h"
#include "ZWnd.h"

#include "FrameworkClasses.inc"
