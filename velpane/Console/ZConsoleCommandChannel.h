// What the console window and the in-game root ask of the command channel window (row
// CWND_CommandChannel): the channel's events and chat lines. The command channel window
// implements it.
#pragma once

#include "Velpane.h"

class Q5ParamStack;

class ZConsoleCommandChannel {
public:
    virtual ~ZConsoleCommandChannel() = default;
    // One channel chat line in Color (0xAARRGGBB).
    virtual void AddChatMessage(const TCHAR* Text, DWORD Color) = 0;
    // The information page: emptied, then the channel's name, routing type and two counts
    // (name, routing, count, count).
    virtual void ClearCommandInfo() = 0;
    virtual void AddCommandInfo(Q5ParamStack* Stack) = 0;
    // One member party: (party name, number).
    virtual void AddCommandMember(Q5ParamStack* Stack) = 0;
    // The routing type: (type).
    virtual void SetRoutingType(Q5ParamStack* Stack) = 0;
    // Whether the player is in a channel (the low byte counts).
    virtual void SetChOpenStatus(INT bOpen) = 0;
    virtual INT IsChOpened() = 0;
};
