// Registers the engine classes of this area from its table, LoginClasses.inc.
#include "VelpaneScriptPackage.h"

#include "ZAuthWnd.h"
#include "ZAutoLogWnd.h"
#include "ZCreditWnd.h"
#include "ZLoginFunctionWnd.h"
#include "ZLoginWnd.h"
#include "ZMessageWnd.h"
#include "ZNoticeWnds.h"

#include "LoginClasses.inc"
