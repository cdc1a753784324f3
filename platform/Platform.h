// Everything of the Windows stand-in that the module and the host include.
#pragma once

#include "Win32Types.h"
#include "WinMessages.h"
#include "VirtualKeys.h"
#include "KeyState.h"
#include "WinUser.h"
