// ZCChatWnd: the typed-line interpreter. Every line the player types, every chat command of
// a macro, every command link of a page and every line the engine relays ends here.
//
//   line starts with        | kind (parser)        | what happens
//   anything but '/'        | plain chat           | completed, typed, flood-checked, sent
//   "//" (game data)        | builder command      | to the server when the builder level is not 0
//   "///"                   | client command       | RELOADUI, UIDEBUG, SetState, yo, setcl, then
//                           |                      | the engine's console (allow-list only)
//   "/word"                 | numbered command     | ZChatWndNumbered.cpp
//
// Which source may give which kind:
//
//   kind      | edit box | macro | page link | engine
//   plain     | yes      | yes   | no        | yes
//   builder   | yes      | yes   | no        | yes
//   client    | yes      | yes   | no        | no
//   numbered  | yes      | yes   | yes       | yes
#include "ZChatWnd.h"

#include "EngineGlobals.h"
#include "GameData.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "User.h"
#include "ZChatListBox.h"
#include "ZConsoleWindow.h"

namespace {

// The engine console commands a client command may reach: those the chat commands are meant
// for. The frame-rate display is the one a builder at the highest level may still use.
const TCHAR* const ChatCmdEngineAllowList[] = {
    TEXT("STAT FPS"),
};

// Client-command words.
const TCHAR* const ChatCmdReloadUI = TEXT("RELOADUI");
const TCHAR* const ChatCmdUIDebug = TEXT("UIDEBUG");
const TCHAR* const ChatCmdSetState = TEXT("SetState");
const TCHAR* const ChatCmdStoreSearch = TEXT("YO");
const TCHAR* const ChatCmdSetLimits = TEXT("SETCL");
constexpr INT ChatCmdTopBuilderLevel = 9;
constexpr INT ChatCmdSetLimitsValues = 8;
constexpr INT ChatCmdStackCells = 10;

// Client lines of the interpreter.
constexpr DWORD ChatCmdNoticeColor = 0xFFDCDCDC;
const TCHAR* const ChatCmdStoreSearchLine = TEXT("search private store!!!!!!!!!!");
const TCHAR* const ChatCmdSetLimitsUsage = TEXT("[howto] ///setcl start end server sec char enter senten weight");
const TCHAR* const ChatCmdSourceRefusedLine = TEXT("That command can only be typed in the chat box.");
const TCHAR* const ChatCmdEngineRefusedLine = TEXT("Unknown client command: ");

// The chat types of the prefix table, in the order a line's first character is tried:
// each type's ASCII and full-width form, and for tells the third form U+FF02.
struct FChatCmdPrefixRow {
    INT Type;
    TCHAR Ascii, Wide, Other;
};
const FChatCmdPrefixRow ChatCmdPrefixes[] = {
    {CHATTYPE_Shout, TEXT('!'), 0xFF01, 0},     {CHATTYPE_Pledge, TEXT('@'), 0xFF20, 0},
    {CHATTYPE_Party, TEXT('#'), 0xFF03, 0},     {CHATTYPE_Tell, 0x0022, 0x201D, 0xFF02},
    {CHATTYPE_Petition, TEXT('&'), 0xFF06, 0},  {CHATTYPE_PetitionGM, TEXT('*'), 0xFF0A, 0},
    {CHATTYPE_Market, TEXT('+'), 0xFF0B, 0},    {CHATTYPE_Ally, TEXT('$'), 0xFF04, 0},
    {CHATTYPE_Hero, TEXT('%'), 0xFF05, 0},
};
// Forces normal chat in the new chat mode.
constexpr TCHAR ChatCmdNormalAscii = TEXT('~'), ChatCmdNormalWide = 0xFF5E;
constexpr TCHAR ChatCmdTellOther = 0xFF02;

// The chat type of a tab in the new chat mode.
const INT ChatCmdTabType[CHATTAB_Count] = {CHATTYPE_Normal, CHATTYPE_Market, CHATTYPE_Party, CHATTYPE_Pledge,
                                           CHATTYPE_Ally};

INT ChatCmdPrefixType(TCHAR C) {
    for (const FChatCmdPrefixRow& Row : ChatCmdPrefixes)
        if (C == Row.Ascii || C == Row.Wide || (Row.Other && C == Row.Other)) return Row.Type;
    return -1;
}

// Any form of the table (the normal-chat pair included) except U+FF02.
UBOOL ChatCmdIsPrefixForm(TCHAR C) {
    if (C == ChatCmdNormalAscii || C == ChatCmdNormalWide) return 1;
    if (C == ChatCmdTellOther) return 0;
    return ChatCmdPrefixType(C) >= 0;
}

UBOOL ChatCmdIsBlank(TCHAR C) { return C == 0x0020 || C == 0x3000; }

// Text cut to at most Units UTF-16 units, never between the halves of a surrogate pair.
FString ChatCmdCut(const FString& Text, INT Units) {
    if (Text.Len() <= Units) return Text;
    INT Keep = Units;
    if (Keep > 0 && Text[Keep - 1] >= 0xD800 && Text[Keep - 1] <= 0xDBFF) Keep--;
    return Text.Left(Keep);
}

ZConsoleWnd* ChatCmdConsole() { return GConsoleWnd; }

INT ChatCmdBuilderLevel() {
    ZConsoleWnd* Console = ChatCmdConsole();
    User* Player = Console ? Console->GetPlayerInfo() : nullptr;
    return Player ? Player->BuilderLevel : 0;
}

}  // namespace

INT IsChatEngineCommandAllowed(const TCHAR* Command) {
    if (!Command) return 0;
    const FString Trimmed = FString(Command).Trim();
    for (const TCHAR* Allowed : ChatCmdEngineAllowList)
        if (Trimmed == Allowed) return 1;
    return 0;
}

void ZCChatWnd::ShowChatNotice(const TCHAR* Text) {
    if (ZConsoleWnd* Console = ChatCmdConsole()) Console->AddClientChatMessage(Text, ChatCmdNoticeColor);
}

EChatLineResult ZCChatWnd::ExecuteCommand(const TCHAR* Text, EChatLineSource Source) {
    guard(ZCChatWnd::ExecuteCommand);
    if (!Text) return CHATLINE_Nothing;
    const INT Kind = m_CmdParser.GetCommandType(Text);
    switch (Kind) {
    case CMDKIND_NoText: return CHATLINE_Nothing;
    case CMDKIND_PlainChat:
    case FQ5GameData::COMMAND_Builder:
    case FQ5GameData::COMMAND_Client: return ExecuteBuilderUnrealCommand(Kind, Text, Source);
    default: return RunNumberedCommand(Kind);
    }
    unguard;
}

UBOOL ZCChatWnd::IsLinkCommand(const TCHAR* Text) {
    if (!Text || (Text[0] != '/' && Text[0] != 0xFF0F)) return 0;
    // The parser is left loaded with the line; a link that runs loads it again.
    const INT Kind = m_CmdParser.GetCommandType(Text);
    return Kind != FQ5GameData::COMMAND_Builder && Kind != FQ5GameData::COMMAND_Client &&
           (DWORD)Kind <= (DWORD)FQ5GameData::COMMAND_Builder;
}

EChatLineResult ZCChatWnd::ExecuteBuilderUnrealCommand(INT Kind, const TCHAR* Text, EChatLineSource Source) {
    guard(ZCChatWnd::ExecuteBuilderUnrealCommand);
    const UBOOL bOwnHands = Source == CHATSRC_EditBox || Source == CHATSRC_Macro;
    if (Source == CHATSRC_HtmlLink || (Kind == FQ5GameData::COMMAND_Client && !bOwnHands)) {
        ShowChatNotice(ChatCmdSourceRefusedLine);
        return CHATLINE_SourceRefused;
    }
    if (Kind == CMDKIND_PlainChat) return ExecutePlainChat(Text);
    if (Kind == FQ5GameData::COMMAND_Builder) {
        if (ChatCmdBuilderLevel() == 0) return CHATLINE_Nothing;
        ZConsoleWnd* Console = ChatCmdConsole();
        if (!Console) return CHATLINE_Nothing;
        const FString Line(Text);
        Q5ParamStack Stack(ChatCmdStackCells);
        Stack.PushBack(ChatCmdCut(Line.Mid(2), CHATCMD_LINE_UNITS));
        Console->RequestBuilderCommand(&Stack);
        return CHATLINE_Ran;
    }
    if (!GIsOnlyQ5Console && ChatCmdBuilderLevel() == 0) return CHATLINE_Nothing;
    return ExecuteClientCommand(Text);
    unguard;
}

EChatLineResult ZCChatWnd::ExecuteClientCommand(const TCHAR* Text) {
    guard(ZCChatWnd::ExecuteClientCommand);
    ZConsoleWnd* Console = ChatCmdConsole();
    if (!Console) return CHATLINE_Nothing;
    const FString Typed = ChatCmdCut(FString(Text).Mid(3), CHATCMD_LINE_UNITS);
    const FString Upper = Typed.Caps();
    if (Upper == ChatCmdReloadUI) {
        Console->ReloadXMLUI();
        return CHATLINE_Ran;
    }
    if (Upper == ChatCmdUIDebug) {
        ZCConsole* Root = Console->GetInGameConsole();
        if (ZCWnd* Debug = Root ? Root->GetWnd(CWND_XMLDebug) : nullptr) Debug->ShowWindow();
        return CHATLINE_Ran;
    }
    const TCHAR* Stream = *Upper;
    if (ParseCommand(&Stream, ChatCmdSetState)) {
        // The state's name as typed: the upper-cased copy only found the word.
        const INT NameAt = Typed.Len() - appStrlen(Stream);
        Console->SetUIState(Typed.Mid(NameAt).Trim());
        return CHATLINE_Ran;
    }
    // The line handed on, and whether a command of the interface took it. A line the
    // interface took is not also handed to the engine's console, which has no such command.
    UBOOL bTaken = 0;
    if (Upper.StartsWith(ChatCmdStoreSearch)) {
        const FString* Search = m_CmdParser.GetNextToken();
        if (UQ5NetworkHandler* Net = Console->GetNetworkHandler())
            Net->NetPrivateStoreSearch(Search ? **Search : TEXT(""));
        ShowChatNotice(ChatCmdStoreSearchLine);
        bTaken = 1;
    } else if (Upper.StartsWith(ChatCmdSetLimits)) {
        FString Values[ChatCmdSetLimitsValues];
        INT Read = 0;
        for (; Read < ChatCmdSetLimitsValues; Read++) {
            const FString* Token = m_CmdParser.GetNextToken();
            if (!Token) break;
            Values[Read] = *Token;
        }
        if (Read == ChatCmdSetLimitsValues)
            m_ChatMark.ResetMark(appAtoi(*Values[0]), appAtoi(*Values[1]), appAtoi(*Values[2]), appAtoi(*Values[3]),
                                 appAtoi(*Values[4]), appAtoi(*Values[5]), appAtoi(*Values[6]), appAtof(*Values[7]));
        else
            ShowChatNotice(ChatCmdSetLimitsUsage);
        bTaken = 1;
    }
    // The highest builder level may only reach the frame-rate display ("/// stat fps").
    if (ChatCmdBuilderLevel() == ChatCmdTopBuilderLevel && !(Upper.Mid(1) == TEXT("stat fps")))
        return bTaken ? CHATLINE_Ran : CHATLINE_Nothing;
    if (bTaken) return CHATLINE_Ran;
    if (!IsChatEngineCommandAllowed(*Upper)) {
        ShowChatNotice(*(FString(ChatCmdEngineRefusedLine) + Upper.Trim()));
        return CHATLINE_EngineRefused;
    }
    Console->ExecEngineCommand(*Upper);
    return CHATLINE_Ran;
    unguard;
}

FString ZCChatWnd::CompleteSentenceWithoutPDV(const TCHAR* Text) {
    guard(ZCChatWnd::CompleteSentenceWithoutPDV);
    if (!Text) return FString();
    const UBOOL bAlly = Text[0] == TEXT('$');
    FString Out;
    UBOOL bReplacedAny = 0;
    UBOOL bFirst = 1;
    for (FString* Token = m_CmdParser.SetString(bAlly ? Text + 1 : Text); Token; Token = m_CmdParser.GetNextToken()) {
        const UBOOL bReplaced = m_CmdParser.ReplacePredefinedVar(Token);
        bReplacedAny |= bReplaced;
        if (bFirst) {
            Out = bAlly ? FString(bReplaced ? TEXT("$") : TEXT("$ ")) + *Token : *Token;
            bFirst = 0;
        } else {
            // Words stay apart: a name put in for a variable is followed by one blank too.
            Out += TEXT(" ");
            Out += *Token;
        }
        if (Out.Len() > CHATCMD_LINE_UNITS) break;
    }
    return ChatCmdCut(bReplacedAny ? Out : FString(Text), CHATCMD_LINE_UNITS);
    unguard;
}

UBOOL ZCChatWnd::PassFloodCheck(const FString& Text) {
    m_ChatMark.UpdateMark(Text.Len(), *Text);
    if (!m_ChatMark.GetChatLimit()) return 1;
    if (ZConsoleWnd* Console = ChatCmdConsole()) Console->AddSystemMessage(CHATMARK_MSG_Refused, CHATMARK_NoticeColor);
    return 0;
}

EChatLineResult ZCChatWnd::ExecutePlainChat(const TCHAR* Text) {
    guard(ZCChatWnd::ExecutePlainChat);
    ZConsoleWnd* Console = ChatCmdConsole();
    if (!Console) return CHATLINE_Nothing;
    const FString Line = CompleteSentenceWithoutPDV(Text);
    if (Line.IsEmpty()) return CHATLINE_Nothing;
    const TCHAR C = Line[0];
    INT Type = GIsOldChat ? CHATTYPE_Normal : ChatCmdTabType[m_nChatType];
    const INT Prefixed = ChatCmdPrefixType(C);
    if (Prefixed >= 0) Type = Prefixed;

    if (GIsOldChat && Prefixed < 0) {
        if (!PassFloodCheck(Line)) return CHATLINE_FloodRefused;
        Console->SendChatMsgToServer(CHATTYPE_Normal, *Line, nullptr);
        return CHATLINE_Sent;
    }
    if (!GIsOldChat && (C == ChatCmdNormalAscii || C == ChatCmdNormalWide)) Type = CHATTYPE_Normal;

    if (Type == CHATTYPE_Tell) {
        INT NameEnd = 1;
        while (NameEnd < Line.Len() && !ChatCmdIsBlank(Line[NameEnd])) NameEnd++;
        const FString Name = Line.Mid(1, NameEnd - 1);
        if (Name.IsEmpty()) {
            if (!PassFloodCheck(Line)) return CHATLINE_FloodRefused;
            Console->SendChatMsgToServer(CHATTYPE_Tell, *Line, nullptr);
            return CHATLINE_Sent;
        }
        // The blank and at least one character of message.
        if (Line.Len() - NameEnd < 2) return CHATLINE_Nothing;
        const FString Message = Line.Mid(NameEnd + 1);
        m_WhisperInfo.SetWhisperName(*Name);
        m_WhisperInfo.AddWhisperName(*Name);
        if (!PassFloodCheck(Message)) return CHATLINE_FloodRefused;
        Console->SendChatMsgToServer(CHATTYPE_Tell, *Message, *Name);
        return CHATLINE_Sent;
    }

    const UBOOL bStrip = GIsOldChat ? 1 : ChatCmdIsPrefixForm(C);
    const FString Send = bStrip ? Line.Mid(1) : Line;
    if (Send.IsEmpty()) return CHATLINE_Nothing;
    if ((Type == CHATTYPE_Normal || Type == CHATTYPE_Shout || Type == CHATTYPE_Market) && !PassFloodCheck(Send))
        return CHATLINE_FloodRefused;
    Console->SendChatMsgToServer(Type, *Send, nullptr);
    return CHATLINE_Sent;
    unguard;
}
