// ZCConsole: the chat-line routing with the chat balloons over the speakers, the balloon
// clock, the system lines, and the root window's private messages.
//
// Balloon ownership: each record (ZCChatMsgInfo) holds its own copy of the text, and the
// speaker's engine record gets a copy too (User::ChatBalloonText); no buffer is shared, so
// removing a record or replacing a text never leaves a pawn with freed memory.
#include "ZConsole.h"

#include "ZConsoleCommandChannel.h"

#include "GameData.h"
#include "UnActor.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "User.h"
#include "XMLUIManager.h"
#include "ZConsoleCommandChannel.h"
#include "ZConsoleWindow.h"

namespace {

// Where a chat line goes, by chat type; every type not listed goes to the chat window.
enum EConsoleRootChatRoute { CRROUTE_ChatWnd, CRROUTE_Petition, CRROUTE_Scripts, CRROUTE_CommandChannel };
struct FConsoleRootChatRouteRow {
    INT ChatType;
    INT Route;
};
const FConsoleRootChatRouteRow ConsoleRootChatRoutes[] = {
    {6, CRROUTE_Petition},        {7, CRROUTE_Petition},         // petition lines: no balloon
    {14, CRROUTE_Scripts},                                       // UI event 50
    {15, CRROUTE_CommandChannel}, {16, CRROUTE_CommandChannel},
};
constexpr INT ConsoleRootChatScriptEvent = 50;  // (line, red, green, blue, alpha)
constexpr INT ConsoleRootChatStackCells = 10;

INT ConsoleRootChatRouteOf(INT ChatType) {
    for (const FConsoleRootChatRouteRow& Row : ConsoleRootChatRoutes)
        if (Row.ChatType == ChatType) return Row.Route;
    return CRROUTE_ChatWnd;
}

// Sets (Text non-empty) or clears the balloon on a speaker's record. A balloon set on a
// pawn that had none, and a balloon removed, count as changes for the engine's drawing.
void ConsoleRootChatSetPawnBalloon(User* Speaker, const FString& Text) {
    if (!Speaker || !Speaker->Pawn) return;
    if (Text.Len()) {
        if (!Speaker->ChatBalloonText.Len()) Speaker->ChatBalloonChanges++;
    } else {
        Speaker->ChatBalloonChanges++;
    }
    Speaker->ChatBalloonText = Text;
}

}  // namespace

// ---- Chat lines ------------------------------------------------------------------------------

FString ZCConsole::MakeBalloonText(const TCHAR* Text) {
    FString Message = Text ? Text : TEXT("");
    if (Message.Len() <= CONSOLE_BALLOON_WHOLE_CHARS) return Message;
    INT Keep = CONSOLE_BALLOON_WHOLE_CHARS;
    // Never half of a surrogate pair before the dots.
    if (Message[Keep - 1] >= 0xD800 && Message[Keep - 1] <= 0xDBFF) --Keep;
    return Message.Left(Keep) + TEXT("...");
}

void ZCConsole::AddChatMessage(INT SpeakerID, const TCHAR* Speaker, const TCHAR* Text, DWORD Color, INT ChatType) {
    guard(ZCConsole::AddChatMessage);
    if (!m_pOwner) return;
    // Built in the 1024-unit line buffer and cut there (MakeChatLine).
    const FString Line = ZConsoleWnd::MakeChatLine(Speaker, Text, ChatType);
    switch (ConsoleRootChatRouteOf(ChatType)) {
    case CRROUTE_Petition:
        // The petition chat windows take the line and pop up (or blink their icon). Never a
        // balloon.
        RoutePetitionLine(*Line, Color, ChatType);
        return;
    case CRROUTE_Scripts:
        if (m_pOwner->m_pXMLUIManager) {
            Q5ParamStack Stack(ConsoleRootChatStackCells);
            Stack.PushBack(*Line);
            Stack.PushBack((INT)((Color >> 16) & 0xFF));
            Stack.PushBack((INT)((Color >> 8) & 0xFF));
            Stack.PushBack((INT)(Color & 0xFF));
            Stack.PushBack((INT)((Color >> 24) & 0xFF));
            m_pOwner->m_pXMLUIManager->ExecuteUIEvent(ConsoleRootChatScriptEvent, &Stack);
        }
        break;
    case CRROUTE_CommandChannel:
        // The command channel window shows (also while the channel is closed) and takes the
        // line.
        if (ZCWnd* Channel = GetWnd(CWND_CommandChannel)) {
            Channel->ShowWindow();
            if (ZConsoleCommandChannel* Lines = dynamic_cast<ZConsoleCommandChannel*>(Channel))
                Lines->AddChatMessage(*Line, Color);
        }
        break;
    default: {
        ZConsoleWnd::FConsoleChatLine Filed;
        Filed.SpeakerID = SpeakerID;
        Filed.Speaker = Speaker ? Speaker : TEXT("");
        Filed.Line = Line;
        Filed.Color = Color;
        Filed.ChatType = ChatType;
        m_pOwner->FileChatLine(Filed);
        if (ZConsoleChatWindow* Chat = GetChatWindow()) Chat->AddChatMessage(*Line, Color, ChatType, 0);
        break;
    }
    }

    // A speaker the engine does not know still gets a record; only the pawn is skipped.
    User* Record = m_pOwner->GetUserByID(SpeakerID);
    if (Record && Record->GetPrivateStoreState() != PSS_None) return;  // the store sign speaks for it
    const FString Balloon = MakeBalloonText(Text);
    INT Index = 0;
    while (Index < m_ChatBalloons.Num() && m_ChatBalloons[Index].GetCreatureID() != SpeakerID) Index++;
    if (Index == m_ChatBalloons.Num()) Index = m_ChatBalloons.AddItem(ZCChatMsgInfo());
    ZCChatMsgInfo& Info = m_ChatBalloons[Index];
    Info.SetCreatureID(SpeakerID);
    Info.SetTimeStamp(m_SecondCount);
    Info.SetMsg(Balloon);
    ConsoleRootChatSetPawnBalloon(Record, Balloon);
    unguard;
}

void ZCConsole::AddSystemChatMessage(const TCHAR* Text, INT Param, DWORD Color) {
    guard(ZCConsole::AddSystemChatMessage);
    if (!m_pOwner || !Text || !*Text) return;
    ZConsoleWnd::FConsoleChatLine Filed;
    Filed.Line = ZConsoleWnd::MakeChatLine(nullptr, Text, ZConsoleWnd::CHAT_NoSpeaker);
    Filed.Color = Color;
    Filed.ChatType = ZConsoleWnd::CHAT_System;
    Filed.Routing = Param;  // the chat window's line parameter
    m_pOwner->FileChatLine(Filed);
    // Param is the system line's kind (damage, item use, ...), which picks its lists.
    if (ZConsoleChatWindow* Chat = GetChatWindow()) Chat->AddChatMessage(*Filed.Line, Color, Filed.ChatType, Param);
    unguard;
}

void ZCConsole::AddSystemMessageToChat(INT Index, DWORD Color) {
    guard(ZCConsole::AddSystemMessageToChat);
    const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(Index);
    if (!Msg) return;
    AddSystemChatMessage(*Msg->Text, 0, Color);
    unguard;
}

// ---- The balloon clock -----------------------------------------------------------------------

void ZCConsole::ExpireChatBalloons() {
    guard(ZCConsole::ExpireChatBalloons);
    for (INT i = 0; i < m_ChatBalloons.Num();) {
        const ZCChatMsgInfo& Info = m_ChatBalloons[i];
        if (Info.GetTimeStamp() + CONSOLE_BALLOON_LIFE_TICKS >= m_SecondCount) {
            i++;
            continue;
        }
        if (m_pOwner) ConsoleRootChatSetPawnBalloon(m_pOwner->GetUserByID(Info.GetCreatureID()), FString());
        m_ChatBalloons.Remove(i);
    }
    unguard;
}

// ---- Private messages ------------------------------------------------------------------------

INT ZCConsole::MoveToPosition(const FVector& Position) {
    guard(ZCConsole::MoveToPosition);
    const FVector* Outer = m_pDispatchedMove;
    m_pDispatchedMove = &Position;
    const INT Result = WindowProc(CONSOLE_MSG_MoveToPosition, (WPARAM)&Position, 0);
    m_pDispatchedMove = Outer;
    return Result;
    unguard;
}

INT ZCConsole::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCConsole::WindowProc);
    if (INT Handled = ZCWnd::WindowProc(Msg, WParam, LParam)) return Handled;
    switch (Msg) {
    case CONSOLE_MSG_ControlNotify:
        if ((INT)WParam != CONSOLE_CTRL_LeaveGame) return 0;
        appRequestExit(0);
        return 1;
    case CONSOLE_MSG_MoveToPosition: {
        // The first parameter is a pointer: trusted only when it is the position that
        // MoveToPosition is dispatching right now. From the message queue it could point
        // anywhere.
        const FVector* Position = (const FVector*)WParam;
        if (!Position || Position != m_pDispatchedMove) {
            GLog->Logf(TEXT("Console: move message refused: not dispatched by the module"));
            return 0;
        }
        UQ5NetworkHandler* Net = m_pOwner ? m_pOwner->GetNetworkHandler() : nullptr;
        if (Net) Net->NetMoveToLocation(Net->PlayerObjectID, 3, Position->X, Position->Y, Position->Z);
        return 1;
    }
    default: return 0;
    }
    unguard;
}

// ---- Page commands ---------------------------------------------------------------------------

namespace {

// A token of a page command, as the engine reads it into a buffer of 256 characters.
constexpr INT ConsoleRootPageTokenChars = 256;

UBOOL ConsoleRootPageToken(const TCHAR*& Str, FString& Out) {
    TCHAR Buffer[ConsoleRootPageTokenChars];
    if (!ParseToken(Str, Buffer, ConsoleRootPageTokenChars, 0) || !Buffer[0]) return 0;
    Out = Buffer;
    return 1;
}

// The form value that the next token names; 0 when the token or the value is missing.
UBOOL ConsoleRootPageFormValue(const TCHAR*& Str, ZConsolePageSource* Page, FString& Out) {
    FString Name;
    if (!ConsoleRootPageToken(Str, Name)) return 0;
    const TCHAR* Value = Page->GetFormValue(*Name);
    if (!Value) return 0;
    Out = Value;
    return 1;
}

}  // namespace

// The board post's cells, in order:
//   type | token 2 | token 3 | value of control 4 | fifth | sixth
//   fifth: "-" for types 4, 5 and 7, else the value of the next named control;
//   sixth: "-" for types 4 and 7, else the value of the next named control, and no cell
//          at all when no token follows.
INT ZCConsole::ExecuteLinkCommand(const TCHAR* Command, ZCWnd* SourcePage) {
    guard(ZCConsole::ExecuteLinkCommand);
    if (!Command || !m_pOwner) return 0;
    const TCHAR* Str = Command;
    if (ParseCommand(&Str, TEXT("Link"))) {
        FString Token;
        if (!ConsoleRootPageToken(Str, Token)) return 1;
        Q5ParamStack Stack(ConsoleRootChatStackCells);
        Stack.PushBack(*Token);
        ZConsolePageSource* Page = dynamic_cast<ZConsolePageSource*>(SourcePage);
        if (Page && Page->IsTutorialPage())
            m_pOwner->RequestTutorialLink(&Stack);
        else
            m_pOwner->RequestLinkHtml(&Stack);
        return 1;
    }
    if (!ParseCommand(&Str, TEXT("Write"))) return 0;
    ZConsolePageSource* Page = dynamic_cast<ZConsolePageSource*>(SourcePage);
    if (!Page) return 0;
    FString Type, Second, Third, Fourth, Fifth, Sixth;
    if (!ConsoleRootPageToken(Str, Type) || !ConsoleRootPageToken(Str, Second) ||
        !ConsoleRootPageToken(Str, Third) || !ConsoleRootPageFormValue(Str, Page, Fourth))
        return 0;
    const UBOOL bNoFifth = Type.ExactEquals(TEXT("4")) || Type.ExactEquals(TEXT("5")) || Type.ExactEquals(TEXT("7"));
    const UBOOL bNoSixth = Type.ExactEquals(TEXT("4")) || Type.ExactEquals(TEXT("7"));
    if (bNoFifth)
        Fifth = TEXT("-");
    else if (!ConsoleRootPageFormValue(Str, Page, Fifth))
        return 0;
    UBOOL bSixth = 1;
    if (bNoSixth) {
        Sixth = TEXT("-");
    } else {
        const TCHAR* Peek = Str;
        FString Next;
        if (!ConsoleRootPageToken(Peek, Next))
            bSixth = 0;
        else if (!ConsoleRootPageFormValue(Str, Page, Sixth))
            return 0;
    }
    Q5ParamStack Stack(ConsoleRootChatStackCells);
    for (const FString* Cell : {&Type, &Second, &Third, &Fourth, &Fifth}) Stack.PushBack(**Cell);
    if (bSixth) Stack.PushBack(*Sixth);
    m_pOwner->RequestBoardWrite(&Stack);
    return 1;
    unguard;
}
