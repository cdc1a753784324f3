// The console window's chat operations: NPC speech from the server, the player's chat line
// to the server, the chat tab switches and the lines snooped for a game master. Lines are
// built by MakeChatLine (cut to the chat line buffer) and kept in the console's records of
// what the chat window and the snoop windows receive.
#include "Engine.h"
#include "EngineGlobals.h"
#include "GameData.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"

namespace {

// NPC speech by incoming chat type: colour 0xAARRGGBB and the type the line is filed under.
// Type 10 speaks as system string ConsoleChatAnnouncerString instead of the NPC's name.
struct FConsoleChatNpcRow {
    INT Type;
    DWORD Color;
    INT Filed;
};
const FConsoleChatNpcRow ConsoleChatNpcRows[] = {
    {1, 0xFFFF7200, 1},  {2, 0xFFFF00FF, 2},  {3, 0xFF00FF00, 3},  {4, 0xFF7D77FF, 4},
    {6, 0xFF80FFFF, 6},  {7, 0xFF80FFFF, 7},  {8, 0xFFEAA5F5, 8},  {9, 0xFF77FF99, 9},
    {10, 0xFF80FFFF, 7}, {15, 0xFFFFE87B, 7}, {16, 0xFF7B7DF2, 7}, {18, 0xFF7B7DF2, 7},
};
constexpr DWORD ConsoleChatDefaultColor = 0xFFDCDCDC;  // any other type, filed as normal chat
constexpr INT ConsoleChatAnnouncerType = 10;
constexpr INT ConsoleChatAnnouncerString = 328;
// The server sends NPC ids offset by this; the NPC table counts from 0.
constexpr SQWORD ConsoleChatNpcIdBase = 1000000;

// Snooped lines by chat type; other types are not shown.
const DWORD ConsoleChatSnoopColors[][2] = {
    {0, 0xFFDCDCDC}, {1, 0xFFFF7200}, {2, 0xFFFF00FF}, {3, 0xFF00FF00},
    {4, 0xFF7D77FF}, {8, 0xFFEAA5F5}, {9, 0xFF77FF99},
};

// The request stack of a chat line holds 10 cells, as every request stack.
constexpr INT ConsoleChatStackCells = 10;
// The records keep the newest lines only: the server may talk for a whole session.
constexpr INT ConsoleChatKeptLines = 256;

template <class T> void ConsoleChatKeep(TArray<T>& Lines, const T& Line) {
    if (Lines.Num() >= ConsoleChatKeptLines) Lines.Remove(0, Lines.Num() - ConsoleChatKeptLines + 1);
    Lines.AddItem(Line);
}

UBOOL ConsoleChatIsHighSurrogate(TCHAR C) { return C >= 0xD800 && C <= 0xDBFF; }

}  // namespace

// ---- Lines -------------------------------------------------------------------------------

FString ZConsoleWnd::MakeChatLine(const TCHAR* Speaker, const TCHAR* Text, INT ChatType) {
    FString Line;
    if (ChatType == CHAT_NoSpeaker) {
        Line = Text ? Text : TEXT("");
    } else {
        Line = Speaker ? Speaker : TEXT("");
        Line += TEXT(": ");
        Line += Text ? Text : TEXT("");
    }
    // The line buffer holds CHAT_LINE_UNITS units with its terminator: a longer line keeps
    // its beginning, and never half of a surrogate pair.
    const INT Max = CHAT_LINE_UNITS - 1;
    if (Line.Len() > Max) {
        INT Keep = Max;
        if (ConsoleChatIsHighSurrogate(Line[Keep - 1])) --Keep;
        Line = Line.Left(Keep);
    }
    return Line;
}

DWORD ZConsoleWnd::GetNpcSayColor(INT ChatType, INT* OutFiledType) {
    for (const FConsoleChatNpcRow& Row : ConsoleChatNpcRows)
        if (Row.Type == ChatType) {
            if (OutFiledType) *OutFiledType = Row.Filed;
            return Row.Color;
        }
    if (OutFiledType) *OutFiledType = CHAT_Normal;
    return ConsoleChatDefaultColor;
}

DWORD ZConsoleWnd::GetSnoopColor(INT ChatType) {
    for (const auto& Row : ConsoleChatSnoopColors)
        if ((INT)Row[0] == ChatType) return Row[1];
    return 0;
}

void ZConsoleWnd::RouteChatMessage(INT SpeakerID, const TCHAR* Speaker, const TCHAR* Text, DWORD Color,
                                   INT ChatType) {
    guard(ZConsoleWnd::RouteChatMessage);
    // In the game the root window routes the line by type and sets the speaker's balloon.
    if (ZCConsole* Root = GetInGameConsole()) {
        Root->AddChatMessage(SpeakerID, Speaker, Text, Color, ChatType);
        return;
    }
    FConsoleChatLine Line;
    Line.SpeakerID = SpeakerID;
    Line.Speaker = Speaker ? Speaker : TEXT("");
    Line.Line = MakeChatLine(Speaker, Text, ChatType);
    Line.Color = Color;
    Line.ChatType = ChatType;
    ConsoleChatKeep(m_ChatLines, Line);
    unguard;
}

void ZConsoleWnd::FileChatLine(const FConsoleChatLine& Line) { ConsoleChatKeep(m_ChatLines, Line); }

// ---- The chat tab switches -----------------------------------------------------------------

namespace {
ZConsoleChatWindow* ConsoleChatWindowOf(ZConsoleWnd* Console) {
    ZCConsole* Root = Console->GetInGameConsole();
    return Root ? Root->GetChatWindow() : nullptr;
}
}  // namespace

void ZConsoleWnd::EnablePartyChat(INT bOn) {
    m_bPartyChatTab = bOn ? 1 : 0;
    if (ZConsoleChatWindow* Chat = ConsoleChatWindowOf(this)) Chat->EnablePartyChat(m_bPartyChatTab);
}

void ZConsoleWnd::EnablePledgeChat(INT bOn) {
    m_bPledgeChatTab = bOn ? 1 : 0;
    if (ZConsoleChatWindow* Chat = ConsoleChatWindowOf(this)) Chat->EnablePledgeChat(m_bPledgeChatTab);
}

void ZConsoleWnd::EnableAllyChat(INT bOn) {
    m_bAllyChatTab = bOn ? 1 : 0;
    if (ZConsoleChatWindow* Chat = ConsoleChatWindowOf(this)) Chat->EnableAllyChat(m_bAllyChatTab);
}

// ---- Incoming ----------------------------------------------------------------------------

INT ZConsoleWnd::NpcSay(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::NpcSay);
    if (!Stack) return 0;
    const INT SpeakerID = Stack->Top();
    const INT ChatType = Stack->Top();
    const INT NpcID = Stack->Top();
    const FString Text = Stack->TopString();
    if (!Text.Len()) return 0;

    // An id below the offset names no NPC (and must not wrap around).
    const SQWORD TableID = (SQWORD)NpcID - ConsoleChatNpcIdBase;
    const TCHAR* Name = TableID >= 0 ? GQ5GameData.GetNpcName((INT)TableID) : nullptr;
    if (ChatType == ConsoleChatAnnouncerType) Name = GQ5GameData.GetSystemString(ConsoleChatAnnouncerString);
    INT Filed = CHAT_Normal;
    const DWORD Color = GetNpcSayColor(ChatType, &Filed);
    if (ChatType == CHAT_Whisper && Name && *Name) {
        // The newest whisperer last, each name once.
        m_WhisperNames.RemoveItem(FString(Name));
        m_WhisperNames.AddItem(FString(Name));
    }
    RouteChatMessage(SpeakerID, Name ? Name : TEXT(""), *Text, Color, Filed);
    return 1;
    unguard;
}

INT ZConsoleWnd::ReceiveSnoopMessage(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::ReceiveSnoopMessage);
    if (!Stack) return 0;
    const INT ObjectID = Stack->Top();
    const FString SnoopedName = Stack->TopString();
    Stack->SetReadIndex(Stack->GetReadIndex() + 1);  // a value the snoop windows do not use
    const INT ChatType = Stack->Top();
    const FString Speaker = Stack->TopString();
    // No text at all: nothing happens.
    if (Stack->GetKind(Stack->GetReadIndex()) != PK_String) return 0;
    const FString Text = Stack->TopString();
    // The character gets its window even when this line is dropped below: the game master
    // sees from the title whom the server reports.
    ZCConsole* Root = GetInGameConsole();
    ZConsoleSnoopManager* Snoop = Root ? Root->GetSnoopManager() : nullptr;
    if (Snoop) Snoop->AssignSnoopWnd(ObjectID, *SnoopedName);
    const DWORD Color = GetSnoopColor(ChatType);
    if (!Color) return 0;
    FConsoleSnoopLine Line;
    Line.ObjectID = ObjectID;
    Line.SnoopedName = SnoopedName;
    Line.Line = MakeChatLine(*Speaker, *Text, CHAT_Normal);
    Line.Color = Color;
    ConsoleChatKeep(m_SnoopLines, Line);
    if (Snoop) Snoop->AddSnoopMessage(ObjectID, *Line.Line, Color, ChatType);
    return 1;
    unguard;
}

// ---- Outgoing ----------------------------------------------------------------------------

INT ZConsoleWnd::SendChatMsgToServer(INT ChatType, const TCHAR* Text, const TCHAR* TargetName) {
    guard(ZConsoleWnd::SendChatMsgToServer);
    if (GIsOnlyQ5Console) {
        // No network: the player sees the line echoed in the chat window, as normal chat.
        ZCConsole* Root = GetInGameConsole();
        if (ZConsoleChatWindow* Chat = Root ? Root->GetChatWindow() : nullptr) {
            Chat->AddChatMessage(*MakeChatLine(nullptr, Text, CHAT_NoSpeaker), ConsoleChatDefaultColor, CHAT_Normal, 0);
            return 0;
        }
        FConsoleChatLine Line;
        Line.Line = MakeChatLine(nullptr, Text, CHAT_NoSpeaker);
        Line.Color = ConsoleChatDefaultColor;
        Line.ChatType = CHAT_Normal;
        ConsoleChatKeep(m_ChatLines, Line);
        return 0;
    }
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Net) return 0;
    Q5ParamStack Stack(ConsoleChatStackCells);
    Stack.PushBack(ChatType);
    Stack.PushBack(Text);
    Stack.PushBack(TargetName);
    Net->NetSendChat(&Stack);
    return 0;
    unguard;
}

// ---- The chat window for the scripts -----------------------------------------------------

INT ZConsoleWnd::ExecuteChatCommand(const FString& Text) {
    ZCConsole* Root = GetInGameConsole();
    ZConsoleChatWindow* Chat = Root ? Root->GetChatWindow() : nullptr;
    // A script's text may carry what the server sent: it runs as relayed text, so it can
    // chat or run numbered commands but never reach the engine's console.
    return Chat ? Chat->ExecuteChatLine(*Text, CHATSRC_Engine) : 0;
}

INT ZConsoleWnd::ExecuteChatCommandFromAction(const FString& Word) {
    ZCConsole* Root = GetInGameConsole();
    ZConsoleChatWindow* Chat = Root ? Root->GetChatWindow() : nullptr;
    return Chat ? Chat->ExecuteChatCommandNumber(GQ5GameData.GetCommandTypeFromAction(*Word)) : 0;
}

void ZConsoleWnd::SetChatInputText(const FString& Text) {
    ZCConsole* Root = GetInGameConsole();
    if (ZConsoleChatWindow* Chat = Root ? Root->GetChatWindow() : nullptr) Chat->SetStringInEditBox(*Text);
}

void ZConsoleWnd::OpenBoard(INT Kind) {
    ZCConsole* Root = GetInGameConsole();
    ZConsoleBoardWindow* Board = Root ? dynamic_cast<ZConsoleBoardWindow*>(Root->GetWnd(CWND_Board)) : nullptr;
    if (!Board) return;
    Board->OpenBBS(Kind);
    Board->ShowBoardTab(Kind);
}
