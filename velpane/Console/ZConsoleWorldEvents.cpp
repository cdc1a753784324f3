// Game events around the player's character in the world: other players' chat lines with
// their colours, target choice and assistance, equipping from the hot bar, hot-bar
// registration, the clan privilege update, the pet and summon windows, the target window's
// automatic show and hide, the per-frame cursor shape and the macro list from the server.
#include "ZConsoleWindow.h"

#include "GameData.h"
#include "UnParamStack.h"
#include "User.h"
#include "ZConsole.h"

namespace {

// The colour of a player's chat line and the chat type it is filed under.
struct FWorldChatRow {
    INT Type;
    DWORD Color;
    INT Filed;  // -1: filed under its own type
};
const FWorldChatRow WorldChatRows[] = {
    {1, 0xFFFF7200, 1},  {11, 0xFFFF7200, 1}, {2, 0xFFFF00FF, 2},  {3, 0xFF00FF00, 3},
    {4, 0xFF7D77FF, 4},  {6, 0xFF80FFFF, -1}, {7, 0xFF80FFFF, -1}, {8, 0xFFEAA5F5, 8},
    {9, 0xFF77FF99, 9},  {10, 0xFF80FFFF, 10}, {14, 0xFFDCDCDC, 14}, {15, 0xFFFFE87B, 15},
    {16, 0xFF7B7DF2, 16}, {17, 0xFF408CFF, 17}, {18, 0xFF00FFFF, 18},
};
constexpr DWORD WorldChatDefaultColor = 0xFFDCDCDC;  // any other type, filed as normal chat
constexpr INT WorldChatAnnouncerType = 10;           // speaks as system string 328
constexpr INT WorldChatAnnouncerString = 328;

}  // namespace

// ---- Chat lines --------------------------------------------------------------------------

DWORD ZConsoleWnd::GetPlayerChatColor(INT ChatType, INT* OutFiledType) {
    for (const FWorldChatRow& Row : WorldChatRows)
        if (Row.Type == ChatType) {
            if (OutFiledType) *OutFiledType = Row.Filed < 0 ? ChatType : Row.Filed;
            return Row.Color;
        }
    if (OutFiledType) *OutFiledType = CHAT_Normal;
    return WorldChatDefaultColor;
}

void ZConsoleWnd::AddWhisperHistory(const TCHAR* Name) {
    if (!Name || !*Name) return;
    // The newest whisperer last, each name once.
    m_WhisperNames.RemoveItem(FString(Name));
    m_WhisperNames.AddItem(FString(Name));
    if (ZCConsole* Root = GetInGameConsole())
        if (ZConsoleChatWindow* Chat = Root->GetChatWindow()) Chat->AddWhisperName(Name);
}

INT ZConsoleWnd::ReceiveChatEvent(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::ReceiveChatEvent);
    if (!Stack) return 0;
    const INT SenderID = Stack->Top();
    const INT ChatType = Stack->Top();
    const FString Sender = Stack->TopString();
    FString Text = Stack->TopString();
    FilterBannedWords(Text);
    if (!Text.Len()) return 0;

    INT Filed = CHAT_Normal;
    const DWORD Color = GetPlayerChatColor(ChatType, &Filed);
    const TCHAR* Name = *Sender;
    if (ChatType == WorldChatAnnouncerType) {
        const TCHAR* Announcer = GQ5GameData.GetSystemString(WorldChatAnnouncerString);
        Name = Announcer ? Announcer : TEXT("");
    } else if (ChatType == CHAT_NoSpeaker) {
        Name = TEXT("");
    }
    RouteChatMessage(SenderID, Name, *Text, Color, Filed);
    if (ChatType == CHAT_Whisper) AddWhisperHistory(*Sender);
    return 1;
    unguard;
}
