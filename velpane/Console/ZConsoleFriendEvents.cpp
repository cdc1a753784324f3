// The game's own friend list and its lines, as the server sends them: each event makes a
// friend record and hands it to the messenger window (ZConsoleMessengerViews.h), which keeps
// the list and the friends' conversations. Without a messenger window the values are dropped.
#include "ZConsole.h"
#include "ZConsoleMessengerViews.h"
#include "ZConsoleWindow.h"

namespace {

// The kinds of a friend-changed event.
enum EFriendChange {
    FRIENDCHANGE_Added = 1,
    FRIENDCHANGE_Updated = 2,
    FRIENDCHANGE_Removed = 3,
};

ZConsoleMessengerView* FriendEventsView(const ZConsoleWnd* Console) {
    ZCConsole* Root = Console->GetInGameConsole();
    return Root ? Root->GetMessengerView() : nullptr;
}

// The record in the order the events fill it: database id, name, status, server id.
FGameFriendRecord MakeFriendRecord(INT DBId, const TCHAR* Name, INT Status, INT ServerId) {
    FGameFriendRecord Record;
    Record.DBId = DBId;
    Record.Name = Name ? Name : TEXT("");
    Record.Status = Status;
    Record.ServerId = ServerId;
    return Record;
}

}  // namespace

void ZConsoleWnd::ReceiveFriendAdd(INT DBId, const TCHAR* Name, INT Status, INT ServerId) {
    guard(ZConsoleWnd::ReceiveFriendAdd);
    if (ZConsoleMessengerView* View = FriendEventsView(this)) View->AddGameFriend(MakeFriendRecord(DBId, Name, Status, ServerId));
    unguard;
}

void ZConsoleWnd::ReceiveFriendChange(INT Kind, INT DBId, const TCHAR* Name, INT Status, INT ServerId) {
    guard(ZConsoleWnd::ReceiveFriendChange);
    ZConsoleMessengerView* View = FriendEventsView(this);
    if (!View) return;
    const FGameFriendRecord Record = MakeFriendRecord(DBId, Name, Status, ServerId);
    switch (Kind) {
    case FRIENDCHANGE_Added: View->AddGameFriend(Record); break;
    case FRIENDCHANGE_Updated: View->UpdateGameFriend(Record); break;
    case FRIENDCHANGE_Removed: View->RemoveGameFriend(Record); break;
    default: break;
    }
    unguard;
}

void ZConsoleWnd::ReceiveFriendStatus(INT Status, const TCHAR* Name, INT DBId) {
    guard(ZConsoleWnd::ReceiveFriendStatus);
    if (ZConsoleMessengerView* View = FriendEventsView(this)) View->UpdateGameFriend(MakeFriendRecord(DBId, Name, Status, 0));
    unguard;
}

void ZConsoleWnd::ReceiveFriendMessage(INT Kind, const TCHAR* Sender, const TCHAR* Text) {
    guard(ZConsoleWnd::ReceiveFriendMessage);
    if (!Sender || !Text) return;
    FString Filtered = Text;
    FilterBannedWords(Filtered);
    if (ZConsoleMessengerView* View = FriendEventsView(this)) View->ReceiveGameFriendMessage(Kind, Sender, Filtered);
    unguard;
}

void ZConsoleWnd::ClearGameFriendList() {
    guard(ZConsoleWnd::ClearGameFriendList);
    if (ZConsoleMessengerView* View = FriendEventsView(this)) View->ClearGameFriendList();
    unguard;
}

void ZConsoleWnd::EndGameFriendList() {
    guard(ZConsoleWnd::EndGameFriendList);
    if (ZConsoleMessengerView* View = FriendEventsView(this)) View->RefreshGameFriendList();
    unguard;
}
