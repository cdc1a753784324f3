// Registers the engine classes of this area from its table, HtmlClasses.inc.
#include "VelpaneScriptPackage.h"

#include "ZHtmlControls.h"
#include "ZHtmlViewer.h"

#include "HtmlClasses.inc"
