// ZConsoleWnd: players' chat lines as the server delivers them (see ZConsoleWindow.h).
#include "ZConsoleWindow.h"

#include "GameData.h"
#include "UnParamStack.h"
#include "ZConsole.h"

namespace {

// Colour and the type the line is filed as, by the chat type the server gives.
struct FConsoleChatEventRow {
    // The server's chat type this row matches.
    INT Type;
    DWORD Color;
    INT Filed;  // -1: the type as given
};
// Each chat type appears in one row only; the loop below keeps the last match, so row order does
// not matter. Types 6 and 7 share a colour and keep their own type, while 1 and 11 share a colour
// and are both filed as 1.
const FConsoleChatEventRow ConsoleChatEventRows[] = {
    {1, 0xFFFF7200, 1},   {11, 0xFFFF7200, 1},  {2, 0xFFFF00FF, 2},   {3, 0xFF00FF00, 3},
    {4, 0xFF7D77FF, 4},   {6, 0xFF80FFFF, -1},  {7, 0xFF80FFFF, -1},  {8, 0xFFEAA5F5, 8},
    {9, 0xFF77FF99, 9},   {10, 0xFF80FFFF, 10}, {14, 0xFFDCDCDC, 14}, {15, 0xFFFFE87B, 15},
    {16, 0xFF7B7DF2, 16}, {17, 0xFF408CFF, 17}, {18, 0xFF00FFFF, 18},
};
constexpr DWORD ConsoleChatEventDefaultColor = 0xFFDCDCDC;  // any other type, filed as 0
constexpr INT ConsoleChatEventAnnouncerType = 10;
// The system string whose text becomes the sender's name on announcer lines.
constexpr INT ConsoleChatEventAnnouncerString = 328;

}  // namespace

// Reads, in this order, sender id, chat type, name and text from the stack. Returns 0 for a null
// stack or a short or failed read, and 1 once the line is routed.
INT ZConsoleWnd::ReceiveChatEvent(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::ReceiveChatEvent);
    if (!Stack) return 0;
    const INT SenderID = Stack->Top();
    const INT ChatType = Stack->Top();
    FString Name = Stack->TopString();
    FString Text = Stack->TopString();
    // Checked once after all four reads: a failed read shows nothing and filters nothing.
    if (Stack->IsError()) return 0;
    // Only the text is filtered; the name is routed as given or as replaced below.
    FilterBannedWords(Text);
    DWORD Color = ConsoleChatEventDefaultColor;
    INT Filed = CHAT_Normal;
    // A linear scan over the table. Type 7 gives 0xFF80FFFF and files as 7; type 11 gives
    // 0xFFFF7200 and files as 1; type 5 has no row, so it keeps the default colour and
    // CHAT_Normal.
    for (const FConsoleChatEventRow& Row : ConsoleChatEventRows)
        if (Row.Type == ChatType) {
            Color = Row.Color;
            Filed = Row.Filed < 0 ? ChatType : Row.Filed;
        }
    if (ChatType == ConsoleChatEventAnnouncerType) {
        const TCHAR* Announcer = GQ5GameData.GetSystemString(ConsoleChatEventAnnouncerString);
        // A missing system string leaves an empty name, not the sender's.
        Name = Announcer ? Announcer : TEXT("");
    }
    if (ChatType == CHAT_NoSpeaker) Name = FString();
    RouteChatMessage(SenderID, *Name, *Text, Color, Filed);
    // Runs after routing, so the whisper list takes the same name the chat line showed. Nothing is
    // added without an in-game console or its chat window.
    if (ChatType == CHAT_Whisper) {
        ZCConsole* Root = GetInGameConsole();
        if (ZConsoleChatWindow* Chat = Root ? Root->GetChatWindow() : nullptr) Chat->AddWhisperName(*Name);
    }
    return 1;
    unguard;
}
