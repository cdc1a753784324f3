// Registers the engine classes of the page-link controls and the community board from their
// table, HtmlLinkClasses.inc.
#include "VelpaneScriptPackage.h"

#include "ZBoardWnd.h"
#include "ZDynamicLinker.h"

#include "HtmlLinkClasses.inc"
