// What the console's log-on events need of the server-list and lobby windows, which live in
// the log-on area above the console. The windows of the in-game root's rows CWND_LoginServer
// and CWND_Lobby implement these; the console finds them by row and asks with dynamic_cast,
// so a root without them (tests, a reduced layout) drops the events and says so.
#pragma once

#include "Core.h"

class Q5ParamStack;
class User;

class ZCServerListTarget {
public:
    // The server the account used last: it is put first when the list is sorted.
    virtual void SetLastServerID(INT ServerID) = 0;
    // One server as the ten values of the server-list event.
    virtual void AddServer(Q5ParamStack* Stack) = 0;
    virtual void EndServerList() = 0;
    // A measurement came back for the servers whose first connection value is Key.
    virtual void SetServerTime(INT Key, INT Value) = 0;
    // The notice's server mask: 16 bytes, one bit per server id 1 to 128; null clears it.
    virtual void SetServerMask(const BYTE* Mask) = 0;
    // A row as the server log-on takes it: the server id, its two connection values and its
    // age-limit text.
    struct FServerRow {
        INT ServerID = 0;
        INT Connection1 = 0;
        INT Connection2 = 0;
        FString AgeLimitText;
    };
    virtual INT GetServerRowCount() = 0;
    // Selects row Index in place (no scrolling) and reads it; 0 for an index outside the list.
    virtual UBOOL SelectServerRow(INT Index, FServerRow& Row) = 0;

protected:
    ~ZCServerListTarget() = default;
};

class ZCLobbyTarget {
public:
    // 1 when the character was taken; 0 when the lobby already holds its seven.
    virtual INT AddCharacterInfo(const User& Info) = 0;
    virtual void ClearCharacterList() = 0;
    virtual void GameStart() = 0;
    // A character picked in the scene (its index in the list).
    virtual void SelectCharacter(INT Index) = 0;
    // The selected character's index; -1 none.
    virtual INT GetSelectedCharacter() const = 0;
    // The lobby's question dialog (delete, restore) goes away unanswered.
    virtual void HideDialog() = 0;
    // Forgets the pawns without destroying them, before the lobby level is loaded again.
    virtual void ClearPawnLinks() = 0;

protected:
    ~ZCLobbyTarget() = default;
};
