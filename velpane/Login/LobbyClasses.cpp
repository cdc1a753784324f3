// Registers the engine classes of the server list and the lobby from LobbyClasses.inc.
#include "VelpaneScriptPackage.h"

#include "ZLobbyWnd.h"
#include "ZServerSelectWnd.h"

#include "LobbyClasses.inc"
