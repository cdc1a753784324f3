// Registers the engine classes of the messenger's windows from their table,
// MessengerClasses.inc.
#include "VelpaneScriptPackage.h"

#include "MessengerWnd.h"
#include "MsnAlarmWnd.h"
#include "MsnChatBox.h"
#include "MsnChatWnd.h"
#include "MsnDialogs.h"
#include "MsnInviteWnd.h"
#include "MsnSignInPanels.h"
#include "MsnStatusWnd.h"
#include "MsnTaskWnd.h"
#include "MsnTree.h"
#include "MsnWnd.h"
#include "Q5ChatWnd.h"
#include "Q5FriendWnd.h"

#include "MessengerClasses.inc"
