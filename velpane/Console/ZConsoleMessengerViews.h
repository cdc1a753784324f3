// What the console hands on to the messenger frame window (row CWND_Messenger): the game's
// own friend list as the server sends it, a friend's lines, the messenger's presence word
// for the chat window's button, and the sign-out before a restart or the return to the
// log-on screen. The messenger frame implements it; the console finds it by its row
// (ZCConsole::GetMessengerView) and drops the values when it is missing.
#pragma once

#include "Core.h"

// One entry of the game's friend list, as the server sends it.
struct FGameFriendRecord {
    INT DBId = 0;
    FString Name;
    INT Status = 0;  // 0 offline, any other value online
    INT ServerId = 0;
};

class ZConsoleMessengerView {
public:
    virtual ~ZConsoleMessengerView() = default;
    // Adds the friend, or gives the listed friend of that name the record's values.
    virtual void AddGameFriend(const FGameFriendRecord& Friend) = 0;
    // Only a friend already listed.
    virtual void UpdateGameFriend(const FGameFriendRecord& Friend) = 0;
    virtual void RemoveGameFriend(const FGameFriendRecord& Friend) = 0;
    // The list is complete: sorted and shown.
    virtual void RefreshGameFriendList() = 0;
    // A new list follows: the friends, their conversations and the strip are emptied.
    virtual void ClearGameFriendList() = 0;
    // A friend's line of a kind (0 a text; other kinds are the server's notices).
    virtual void ReceiveGameFriendMessage(INT Kind, const FString& Sender, const FString& Text) = 0;
    // The messenger's own presence word ("NLN", "BSY", ...), empty while signed out.
    virtual FString GetMsnStatus() = 0;
    virtual void SignOutMsn() = 0;
};
