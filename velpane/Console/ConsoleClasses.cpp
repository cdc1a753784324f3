// Registers the engine classes of this area from its table, ConsoleClasses.inc.
#include "VelpaneScriptPackage.h"

#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZDataManager.h"
#include "ZGaraDialogBox.h"
#include "ZMainWnd.h"

#include "ConsoleClasses.inc"
