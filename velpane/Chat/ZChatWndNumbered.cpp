// ZCChatWnd: the numbered chat commands. A line "/word arguments" whose word the game data
// knows (Commands.tsv) carries out its number here; the console's action words pass numbers
// directly. Arguments come from the parser the line was loaded into.
//
// Numbers 1-108 follow the table of RunNumberedCommand; every other number up to 0x10000000
// (compared without sign, 0 included) and the numbers the table marks as user commands go to
// the server as a user command; larger numbers do nothing.
//
// Bounds: a joined argument (the remaining words, variables replaced, one blank between) is
// held to CHATCMD_JOINED_ARG_UNITS and a longer one refused with a chat line; the nickname is
// the rest of the line, which the parser already holds to its line size.
#include "ZChatWnd.h"

#include "EngineGlobals.h"
#include "GameData.h"
#include "ReplayManager.h"
#include "UnActor.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "User.h"
#include "ZChatListBox.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZWndUtil.h"

namespace {

constexpr INT ChatNumStackCells = 10;
constexpr DWORD ChatNumUserCommandLimit = 0x10000000;
constexpr INT ChatNumRange = 200;  // targeting and pick-up radius
constexpr INT ChatNumShortcutPages = 10, ChatNumShortcutSlots = 12;

// System messages.
enum {
    CHATNUM_MSG_NicknameTooLong = 80,
    CHATNUM_MSG_InviteWhom = 185,
    CHATNUM_MSG_OustWhom = 187,
    CHATNUM_MSG_BannedWord = 204,
    CHATNUM_MSG_AllyInfo = 510,
    CHATNUM_MSG_AllyInfoNoTarget = 511,
    CHATNUM_MSG_MissingArgument = 1256,
    CHATNUM_MSG_NamedPlayerWhom = 1400,
    CHATNUM_MSG_ChannelWhom = 1530,
};
constexpr DWORD ChatNumMissingArgColor = 0xFFB09B79;
constexpr DWORD ChatNumMessageColor = 0xFFFFFFFF;  // the game data's colour wins
const TCHAR* const ChatNumTooLongLine = TEXT("That argument is too long.");
constexpr INT ChatNumTargetRange = 200;  // next and nearest target

// Numbers of the table that go to the server as user commands.
const INT ChatNumUserCommands[] = {52, 61, 62, 72, 73, 74, 76, 77, 81, 82, 83, 88, 89, 90, 92, 93, 96, 99, 100, 102};

// Commands that are one console action each: number, action id.
struct FChatNumActionRow {
    INT Command, Action;
};
const FChatNumActionRow ChatNumActions[] = {
    {57, 0},  {58, 1},  {60, 38}, {63, 15}, {64, 16}, {65, 17},  {67, 19},  {69, 21},
    {70, 22}, {71, 23}, {75, 40}, {105, 55}, {106, 54}, {107, 53}, {108, 52},
};

// Commands that are one social action each: number, social action.
const FChatNumActionRow ChatNumSocials[] = {
    {21, 2},  {22, 3},  {23, 4},  {46, 5},  {47, 6},  {48, 7},
    {49, 8},  {50, 9},  {51, 10}, {54, 11}, {55, 12}, {56, 13},
};

// Dialog commands: number, dialog id, system message, kind (edit type), flag (edit mode),
// whether the chat window owns the answer.
struct FChatNumDialogRow {
    INT Command, DialogID, Message, Kind, Flag, bOwned;
};
const FChatNumDialogRow ChatNumDialogs[] = {
    {31, 49, 512, 3, 0, 1},   {32, 50, 513, 0, 1, 1},   {33, 48, 514, 3, 0, 1},
    {34, 47, 515, 0, 1, 1},   {86, 18, 1531, 0, 1, 0},  {87, 20, 1532, 0, 1, 0},
};

// Hot-bar commands: (PK, Shift) of the use, or equip.
struct FChatNumShortcutRow {
    INT Command, PK, Shift;
};
const FChatNumShortcutRow ChatNumShortcuts[] = {{27, 0, 0}, {28, 1, 0}, {29, 0, 1}};

enum EChatNumArg { CHATNUM_ARG_Missing, CHATNUM_ARG_TooLong, CHATNUM_ARG_Ok };

User* ChatNumPlayerTarget(ZConsoleWnd* Console) {
    User* Target = Console->GetSelectedActor();
    return Target && !Target->IsNonPlayer() ? Target : nullptr;
}

}  // namespace

EChatLineResult ZCChatWnd::ExecuteCommandNumber(INT Type) {
    guard(ZCChatWnd::ExecuteCommandNumber);
    // A number alone has no arguments: none may be left over from an earlier line.
    m_CmdParser.SetString(nullptr);
    return RunNumberedCommand(Type);
    unguard;
}

EChatLineResult ZCChatWnd::RunNumberedCommand(INT Type) {
    guard(ZCChatWnd::RunNumberedCommand);
    ZConsoleWnd* Console = GConsoleWnd;
    if (!Console) return CHATLINE_Nothing;
    UQ5NetworkHandler* Net = Console->GetNetworkHandler();

    // ---- Arguments ----
    auto FirstArg = [this]() {
        const FString* Token = m_CmdParser.GetNextToken();
        return Token ? *Token : FString();
    };
    // The remaining words, each offered to the variable replacement, one blank apart.
    auto JoinedArg = [this](FString& Out) {
        Out = FString();
        INT Count = 0;
        for (FString* Token = m_CmdParser.GetNextToken(); Token; Token = m_CmdParser.GetNextToken(), Count++) {
            m_CmdParser.ReplacePredefinedVar(Token);
            if (Count) Out += TEXT(" ");
            Out += *Token;
            if (Out.Len() > CHATCMD_JOINED_ARG_UNITS) return CHATNUM_ARG_TooLong;
        }
        return Count ? CHATNUM_ARG_Ok : CHATNUM_ARG_Missing;
    };
    auto MissingNotice = [this]() {
        if (const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(CHATNUM_MSG_MissingArgument))
            AddChatMessage(*Msg->Text, ChatNumMissingArgColor, CHATTYPE_System, 0);
    };
    // A joined argument that must be there: the notices for a missing or over-long one.
    auto RequiredArg = [&](FString& Out) {
        const INT Got = JoinedArg(Out);
        if (Got == CHATNUM_ARG_Missing) MissingNotice();
        if (Got == CHATNUM_ARG_TooLong) ShowChatNotice(ChatNumTooLongLine);
        return Got;
    };
    auto ArgFailure = [](INT Got) { return Got == CHATNUM_ARG_TooLong ? CHATLINE_TooLong : CHATLINE_Nothing; };
    auto SystemMessage = [Console](INT Index) { Console->AddSystemMessage(Index, ChatNumMessageColor); };
    // Page 1-10 and slot 1-12 as the next two arguments: the slot index, or -1.
    auto ShortcutSlot = [this]() {
        FString* Page = m_CmdParser.GetNextToken();
        if (!Page) return -1;
        m_CmdParser.ReplacePredefinedVar(Page);
        const FString PageText = *Page;
        FString* Slot = m_CmdParser.GetNextToken();
        if (!Slot) return -1;
        m_CmdParser.ReplacePredefinedVar(Slot);
        const INT P = appAtoi(*PageText), S = appAtoi(**Slot);
        if (P < 1 || P > ChatNumShortcutPages || S < 1 || S > ChatNumShortcutSlots) return -1;
        return (P - 1) * ChatNumShortcutSlots + (S - 1);
    };
    auto UserCommand = [Console, Type]() {
        Q5ParamStack Stack(ChatNumStackCells);
        Stack.PushBack(Type);
        Console->RequestUserCommand(&Stack);
        return CHATLINE_Ran;
    };

    for (const FChatNumActionRow& Row : ChatNumActions)
        if (Row.Command == Type) {
            Console->DoAction(Row.Action, 0, 0);
            return CHATLINE_Ran;
        }
    for (const FChatNumActionRow& Row : ChatNumSocials)
        if (Row.Command == Type) {
            Console->RequestSocialAction(Row.Action);
            return CHATLINE_Ran;
        }
    for (const FChatNumDialogRow& Row : ChatNumDialogs)
        if (Row.Command == Type) {
            ZCDialogBoxInfo Info;
            Info.DialogID = Row.DialogID;
            Info.EditType = Row.Kind;
            Info.EditMode = Row.Flag;
            Info.SetSystemMessage(Row.Message);
            if (Row.bOwned) Info.OwnerHandle = GetHandle();
            Console->ShowDialogBox(Info);
            return CHATLINE_Ran;
        }
    for (const FChatNumShortcutRow& Row : ChatNumShortcuts)
        if (Row.Command == Type) {
            const INT Slot = ShortcutSlot();
            if (Slot < 0) return CHATLINE_Nothing;
            // The use of a slot's record with the PK and Shift flags of the command.
            if (!Console->IsShortcutUsed(Slot)) return CHATLINE_Nothing;
            Console->UseShortcut(Slot, Row.PK, Row.Shift);
            return CHATLINE_Ran;
        }
    for (INT Number : ChatNumUserCommands)
        if (Number == Type) return UserCommand();

    FString Arg;
    switch (Type) {
    case 2: Console->RequestPetitionCancel(); return CHATLINE_Ran;
    case 3: Console->RequestChatCommand3(); return CHATLINE_Ran;
    case 4:
    case 5: Console->RequestSwitch66(Type - 4); return CHATLINE_Ran;
    case 6:
    case 7: Console->RequestSwitch65(Type - 6); return CHATLINE_Ran;
    case 9: {
        User* Target = Console->GetSelectedActor();
        FLOAT X = 0.f, Y = 0.f, Z = 0.f;
        if (!Target || !Console->GetPlayerInfo() || !Console->GetPlayerPawnLocation(X, Y, Z)) return CHATLINE_Nothing;
        Console->RequestForceAttack(Target->ID, X, Y, Z);
        return CHATLINE_Ran;
    }
    case 11: {
        // Trading needs someone standing there: a target shown by a pawn.
        User* Target = Console->GetSelectedActor();
        if (!Target || !Target->Pawn) return CHATLINE_Nothing;
        Console->RequestTrade(Target->ID);
        return CHATLINE_Ran;
    }
    case 8:
    case 10: {
        // Attack the selected target from the player's place; 10 holds Shift.
        User* Target = Console->GetSelectedActor();
        FLOAT X = 0.f, Y = 0.f, Z = 0.f;
        if (!Target || !Console->GetPlayerInfo() || !Console->GetPlayerPawnLocation(X, Y, Z)) return CHATLINE_Nothing;
        Console->RequestAttack(Target->ID, X, Y, Z, 0, Type == 10 ? 1 : 0);
        return CHATLINE_Ran;
    }
    case 12: {
        const INT Got = RequiredArg(Arg);
        if (Got != CHATNUM_ARG_Ok) return ArgFailure(Got);
        // Only a character shown by a pawn can be targeted.
        User* Named = Console->GetUserByName(*Arg);
        if (!Named || !Named->Pawn) return CHATLINE_Nothing;
        Console->RequestTargetByID(Named->ID);
        return CHATLINE_Ran;
    }
    case 13: {
        APawn* Current = Console->GetSelectedActorPointer();
        Console->TargetNext(ChatNumTargetRange, Current ? Current->ObjectID : -1);
        return CHATLINE_Ran;
    }
    case 14:
        Console->TargetNearest(ChatNumTargetRange, -1);
        return CHATLINE_Ran;
    case 15:
        Console->AssistTarget();
        return CHATLINE_Ran;
    case 85: {
        Arg = FirstArg();
        if (Arg.IsEmpty()) {
            User* Target = ChatNumPlayerTarget(Console);
            if (!Target) {
                SystemMessage(CHATNUM_MSG_NamedPlayerWhom);
                return CHATLINE_Nothing;
            }
            Arg = Target->GetName();
        }
        Q5ParamStack Stack(ChatNumStackCells);
        Stack.PushBack(Arg);
        Console->RequestNamedPlayerAction(&Stack);
        return CHATLINE_Ran;
    }
    case 24:
    case 25:
    case 26: {
        // A skill by name, plain (24), forced (25) or holding Shift (26).
        const INT Got = RequiredArg(Arg);
        if (Got != CHATNUM_ARG_Ok) return ArgFailure(Got);
        const FQ5MSData* Skill = GQ5GameData.GetMSCommandData(*Arg);
        if (!Skill) return CHATLINE_Nothing;
        Q5ParamStack Stack(ChatNumStackCells);
        Stack.PushBack(Skill->SkillID);
        Stack.PushBack(Type == 25 ? 1 : 0);
        Stack.PushBack(Type == 26 ? 1 : 0);
        Console->RequestUseSkill(&Stack);
        return CHATLINE_Ran;
    }
    case 16: {
        Arg = FirstArg();
        if (Arg.IsEmpty()) {
            User* Target = ChatNumPlayerTarget(Console);
            if (!Target) {
                SystemMessage(CHATNUM_MSG_InviteWhom);
                return CHATLINE_Nothing;
            }
            Arg = Target->GetName();
        }
        Q5ParamStack Stack(ChatNumStackCells);
        Stack.PushBack(Arg);
        Stack.PushBack(GQ5PartyLooting);
        Console->RequestInviteParty(&Stack);
        return CHATLINE_Ran;
    }
    case 17: {
        Q5ParamStack Stack(ChatNumStackCells);
        Console->RequestWithdrawParty(&Stack);
        return CHATLINE_Ran;
    }
    case 18: {
        const INT Got = JoinedArg(Arg);
        if (Got == CHATNUM_ARG_TooLong) {
            ShowChatNotice(ChatNumTooLongLine);
            return CHATLINE_TooLong;
        }
        if (Got == CHATNUM_ARG_Missing || Arg.IsEmpty()) {
            User* Target = ChatNumPlayerTarget(Console);
            if (!Target) {
                SystemMessage(CHATNUM_MSG_OustWhom);
                return CHATLINE_Nothing;
            }
            Arg = Target->GetName();
        }
        Q5ParamStack Stack(ChatNumStackCells);
        Stack.PushBack(Arg);
        Console->RequestOustPartyMember(&Stack);
        return CHATLINE_Ran;
    }
    case 19: Console->RequestPrivateStoreManage(); return CHATLINE_Ran;
    case 20:
        Console->OpenPartyRooms();
        return CHATLINE_Ran;
    case 30: {
        User* Target = ChatNumPlayerTarget(Console);
        if (!Target) {
            SystemMessage(CHATNUM_MSG_AllyInfoNoTarget);
            return CHATLINE_Nothing;
        }
        SystemMessage(CHATNUM_MSG_AllyInfo);
        Q5ParamStack Stack(ChatNumStackCells);
        Stack.PushBack(Target->ID);
        Console->RequestAllyInfo(&Stack);
        return CHATLINE_Ran;
    }
    case 35: Console->RequestChatCommand35(); return CHATLINE_Ran;
    case 36:
    case 38: {
        const INT Got = RequiredArg(Arg);
        if (Got != CHATNUM_ARG_Ok) return ArgFailure(Got);
        Q5ParamStack Stack(ChatNumStackCells);
        Stack.PushBack(Arg);
        if (Type == 36) Console->RequestChatCommand36(&Stack);
        else Console->RequestChatCommand38(&Stack);
        return CHATLINE_Ran;
    }
    case 37: Console->RequestChatCommand37(); return CHATLINE_Ran;
    case 39: Console->RequestPrivateStoreBuyManage(); return CHATLINE_Ran;
    case 40:
    case 41:
    case 42:
    case 68:
    case 97: return CHATLINE_Nothing;
    case 43:
    case 78:
    case 79: {
        Q5ParamStack Stack(ChatNumStackCells);
        Stack.PushBack(Type == 43 ? 2 : Type == 78 ? 3 : 4);
        Console->RequestChatCommandWithKind(&Stack);
        return CHATLINE_Ran;
    }
    case 44: {
        const INT Got = JoinedArg(Arg);
        if (Got == CHATNUM_ARG_TooLong) {
            ShowChatNotice(ChatNumTooLongLine);
            return CHATLINE_TooLong;
        }
        if (Arg.IsEmpty()) {
            User* Target = ChatNumPlayerTarget(Console);
            if (!Target) {
                MissingNotice();
                return CHATLINE_Nothing;
            }
            Arg = Target->GetName();
        }
        Q5ParamStack Stack(ChatNumStackCells);
        Stack.PushBack(0);
        Stack.PushBack(Arg);
        Console->RequestChatCommandWithKind(&Stack);
        return CHATLINE_Ran;
    }
    case 45: {
        const INT Got = RequiredArg(Arg);
        if (Got != CHATNUM_ARG_Ok) return ArgFailure(Got);
        Q5ParamStack Stack(ChatNumStackCells);
        Stack.PushBack(1);
        Stack.PushBack(Arg);
        Console->RequestChatCommandWithKind(&Stack);
        return CHATLINE_Ran;
    }
    case 53: Console->RequestChatCommand53(); return CHATLINE_Ran;
    case 59:
    case 101: {
        Q5ParamStack Stack(ChatNumStackCells);
        Stack.PushBack(Type == 59 ? 37 : 51);
        Stack.PushBack(0);
        Stack.PushBack(0);
        Console->RequestActionUse(&Stack);
        return CHATLINE_Ran;
    }
    case 66: Console->RequestPickUpNearestItem(ChatNumRange, -1); return CHATLINE_Ran;
    case 84: {
        Arg = FirstArg();
        if (Net) Net->NetPrivateStoreSearch(*Arg);
        return CHATLINE_Ran;
    }
    case 91: Console->RequestDeleteAllyCrest(); return CHATLINE_Ran;
    case 94:
    case 95: {
        Arg = FirstArg();
        if (Arg.IsEmpty()) {
            User* Target = ChatNumPlayerTarget(Console);
            if (!Target) {
                SystemMessage(CHATNUM_MSG_ChannelWhom);
                return CHATLINE_Nothing;
            }
            Arg = Target->GetName();
        }
        Q5ParamStack Stack(ChatNumStackCells);
        Stack.PushBack(Arg);
        if (Type == 94) Console->RequestExAskJoinMPCC(&Stack);
        else Console->RequestExOustFromMPCC(&Stack);
        return CHATLINE_Ran;
    }
    case 98: {
        // The rest of the line, as typed.
        const FString Nick = m_CmdParser.GetRemainStr();
        if (!Nick.IsEmpty()) {
            FString Filtered = Nick;
            if (ZConsoleWnd::FilterBannedWords(Filtered)) {
                SystemMessage(CHATNUM_MSG_BannedWord);
                return CHATLINE_Nothing;
            }
            if (ZWndUtil::GetStringByteLength(Nick) > CHATCMD_NICKNAME_BYTES) {
                SystemMessage(CHATNUM_MSG_NicknameTooLong);
                return CHATLINE_Nothing;
            }
        }
        User* Player = Console->GetPlayerInfo();
        Q5ParamStack Stack(ChatNumStackCells);
        Stack.PushBack(Player ? Player->GetName() : TEXT(""));
        Stack.PushBack(Nick);
        Console->RequestGiveNickName(&Stack);
        return CHATLINE_Ran;
    }
    case 103:
    case 104: {
        FQ5ReplayManager* Replay = Console->GetReplayManager();
        if (!Replay) return CHATLINE_Nothing;
        if (Type == 104) Replay->OnSaveStop();
        else if (!Replay->bRecording) Replay->OnSaveStartStop();
        return CHATLINE_Ran;
    }
    case 1: {
        // The petition form, with the rest of the line as the request's text.
        ZCConsole* Root = Console->GetInGameConsole();
        ZConsolePetitionForm* Form = Root ? Root->GetPetitionForm() : nullptr;
        if (!Form) return CHATLINE_Nothing;
        const FString Rest = m_CmdParser.GetRemainStr();
        Form->OpenPetitionForm(*Rest);
        return CHATLINE_Ran;
    }
    case 80: {
        // Equip from the slot's page and position, as the hot-bar uses give them.
        const INT Slot = ShortcutSlot();
        if (Slot < 0) return CHATLINE_Nothing;
        return Console->Equip(Slot) ? CHATLINE_Ran : CHATLINE_Nothing;
    }
    default: break;
    }
    if ((DWORD)Type <= ChatNumUserCommandLimit) return UserCommand();
    return CHATLINE_Nothing;
    unguard;
}
