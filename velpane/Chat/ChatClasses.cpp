// Registers the engine classes of this area from its table, ChatClasses.inc.
#include "VelpaneScriptPackage.h"

#include "ZChatListBox.h"
#include "ZChatWnd.h"
#include "ZChatFilterWnd.h"

#include "ChatClasses.inc"
