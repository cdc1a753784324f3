// Running one entry of the action list: the ids the client carries out itself, and the
// action-use request for every other id.
#include "Engine.h"
#include "GameData.h"
#include "ReplayManager.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "User.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZGaraDialogBox.h"

namespace {

// Ranges and keys of the client-handled actions.
constexpr INT ConsoleActionsPickUpRange = 200;
constexpr INT ConsoleActionsTargetRange = 200;  // next and nearest target
constexpr INT ConsoleActionsKeyShift = 0x10;
// The line a player-only action writes when the target is not a player (UI word "Action" 1),
// and its colour.
constexpr INT ConsoleActionsNotPlayerWord = 1;
constexpr DWORD ConsoleActionsNoteColor = 0xFFB09B79;
// System messages and the dialog of the client-handled actions.
constexpr INT ConsoleActionsMsgNoTarget = 242;
constexpr INT ConsoleActionsMsgNotPlayer = 144;
constexpr INT ConsoleActionsMsgChannelNotPlayer = 50;
constexpr INT ConsoleActionsDialogID = 88;
constexpr INT ConsoleActionsDialogMsg = 1722;
constexpr INT ConsoleActionsPartyRoomEvent = 53;  // the party-matching window

// Action ids.
enum EConsoleAction {
    CA_Attack = 2,
    CA_Trade = 3,
    CA_NextTarget = 4,
    CA_NearestTarget = 5,
    CA_Assist = 6,
    CA_PartyInvite = 7,
    CA_LeaveParty = 8,
    CA_ExpelFromParty = 9,
    CA_SellStore = 10,
    CA_PartyRooms = 11,
    CA_PickUp = 18,
    CA_BuyStore = 28,
    CA_PlayerOnly = 40,
    CA_NamedPlayer = 50,
    CA_ReplayRecord = 55,
    CA_ChannelInvite = 56,
    CA_Dialog = 57,
};

UBOOL ConsoleActionsIsSocial(INT ActionID) {
    return (ActionID >= 12 && ActionID <= 14) || (ActionID >= 24 && ActionID <= 26) ||
           (ActionID >= 29 && ActionID <= 31) || (ActionID >= 33 && ActionID <= 35);
}

UBOOL ConsoleActionsIsPlayer(const User* Target) { return Target && !Target->IsNonPlayer(); }

UBOOL ConsoleActionsShiftHeld(UEngine* Engine) {
    if (!Engine || !Engine->Client) return 0;
    UViewport* Viewport = Engine->Client->GetViewport(0);
    return Viewport && Viewport->Input && Viewport->Input->KeyDown(ConsoleActionsKeyShift);
}

}  // namespace

// Returns 0 when a request is sent or a client-side action is carried out, and 1 when the action
// is refused; CA_ReplayRecord and CA_Dialog also return 1 after they act, and CA_PartyRooms passes
// on what OpenPartyRooms reports.
INT ZConsoleWnd::DoAction(INT ActionID, INT PK, INT Shift) {
    guard(ZConsoleWnd::DoAction);
    // The selected User may be null; the cases that need a player check it through
    // ConsoleActionsIsPlayer, which treats null as no player.
    User* Target = GetSelectedActor();
    // The line a player-only action writes instead of its request.
    auto NotAPlayerNote = [this]() {
        const TCHAR* Text = GQ5GameData.GetUIWord(TEXT("Action"), ConsoleActionsNotPlayerWord);
        // A missing or empty UI word writes no line at all.
        if (!Text || !*Text) return;
        // In the game it is a line of the chat window's normal list.
        if (ZCConsole* Root = GetInGameConsole()) {
            if (ZConsoleChatWindow* Chat = Root->GetChatWindow()) Chat->AddChatMessage(Text, ConsoleActionsNoteColor, CHAT_Normal, 0);
            return;
        }
        // With no in-game console, the note is kept in the console's chat record through
        // FileChatLine instead.
        FConsoleChatLine Line;
        Line.Line = Text;
        Line.Color = ConsoleActionsNoteColor;
        Line.ChatType = CHAT_Normal;
        FileChatLine(Line);
    };
    // A request with the target player's name, or the note when the target is no player.
    auto ForPlayer = [&](INT (ZConsoleWnd::*Request)(Q5ParamStack*), UBOOL bLooting) -> INT {
        // Refusals return 1 only after the note is written, so the player always sees why nothing
        // happened.
        if (!ConsoleActionsIsPlayer(Target)) {
            NotAPlayerNote();
            return 1;
        }
        Q5ParamStack Stack(10);
        Stack.PushBack(FString(Target->GetName()));
        // Only the party invite passes bLooting, which adds GQ5PartyLooting as a second cell after
        // the name.
        if (bLooting) Stack.PushBack(GQ5PartyLooting);
        (this->*Request)(&Stack);
        return 0;
    };

    switch (ActionID) {
    case CA_Attack: {
        // The selected character's id, else the selected actor's; from the player's place.
        if (!GetPlayerInfo()) return 1;
        APawn* Actor = GetSelectedActorPointer();
        // The User's id wins over the pawn's: with no User but a pawn whose ObjectID is 7, the id
        // is 7; with neither, it is 0 and the attack is refused.
        const INT TargetID = Target ? Target->ID : Actor ? Actor->ObjectID : 0;
        if (!TargetID) return 1;
        FLOAT X, Y, Z;
        GetPlayerPawnPosition(X, Y, Z);
        RequestAttack(TargetID, X, Y, Z, PK, Shift);
        return 0;
    }
    case CA_NextTarget: {
        APawn* Actor = GetSelectedActorPointer();
        // Here -1 means nothing is selected, while CA_NearestTarget always passes -1.
        TargetNext(ConsoleActionsTargetRange, Target ? Target->ID : Actor ? Actor->ObjectID : -1);
        return 0;
    }
    case CA_NearestTarget:
        TargetNearest(ConsoleActionsTargetRange, -1);
        return 0;
    case CA_Assist:
        AssistTarget();
        return 0;
    case CA_Trade: {
        APawn* Actor = GetSelectedActorPointer();
        if (!Actor) return 1;
        RequestTrade(Actor->ObjectID);
        return 0;
    }
    case CA_PartyInvite:
        return ForPlayer(&ZConsoleWnd::RequestInviteParty, 1);
    case CA_LeaveParty: {
        // Leaving a party sends an empty stack.
        Q5ParamStack Stack(10);
        RequestWithdrawParty(&Stack);
        return 0;
    }
    case CA_ExpelFromParty:
        return ForPlayer(&ZConsoleWnd::RequestOustPartyMember, 0);
    case CA_SellStore:
        RequestPrivateStoreManage();
        return 0;
    case CA_PartyRooms:
        // OpenPartyRooms yields 1 when a network handler exists, which becomes 0 here.
        return OpenPartyRooms() ? 0 : 1;
    case CA_PickUp:
        RequestPickUpNearestItem(ConsoleActionsPickUpRange, -1);
        return 0;
    case CA_BuyStore:
        RequestPrivateStoreBuyManage();
        return 0;
    case CA_PlayerOnly: {
        if (!Target) {
            // An empty selection and a non-player selection show two different system messages.
            AddSystemMessage(ConsoleActionsMsgNoTarget, 0xFFFFFFFF);
            return 1;
        }
        if (!ConsoleActionsIsPlayer(Target)) {
            AddSystemMessage(ConsoleActionsMsgNotPlayer, 0xFFFFFFFF);
            return 1;
        }
        UQ5NetworkHandler* Net = GetNetworkHandler();
        if (!Net) return 1;
        Net->NetPlayerTargetAction(Target->ID);
        return 0;
    }
    case CA_NamedPlayer:
        return ForPlayer(&ZConsoleWnd::RequestNamedPlayerAction, 0);
    case CA_ReplayRecord:
        if (FQ5ReplayManager* Replay = GetReplayManager()) Replay->OnSaveStartStop();
        // Each use toggles recording through OnSaveStartStop, and the result is 1 even when no
        // replay manager exists.
        return 1;
    case CA_ChannelInvite:
        // A null target also fails this check, so both cases show
        // ConsoleActionsMsgChannelNotPlayer.
        if (!ConsoleActionsIsPlayer(Target)) {
            AddSystemMessage(ConsoleActionsMsgChannelNotPlayer, 0xFFFFFFFF);
            return 1;
        } else {
            Q5ParamStack Stack(10);
            Stack.PushBack(FString(Target->GetName()));
            RequestExAskJoinMPCC(&Stack);
            return 0;
        }
    case CA_Dialog: {
        ZCDialogBoxInfo Info;
        Info.DialogID = ConsoleActionsDialogID;
        Info.EditType = 0;
        Info.EditMode = 1;
        Info.SetSystemMessage(ConsoleActionsDialogMsg);
        ShowDialogBox(Info);
        return 1;
    }
    default: break;
    }
    // The social id ranges overlap no case above. An id such as 27, which is in neither, goes on
    // to RequestActionUse.
    if (ConsoleActionsIsSocial(ActionID)) {
        // A gesture: the action list entry at the id's place gives its number.
        const FQ5ActionData* Entry = GQ5GameData.GetActionEntry(ActionID);
        // An entry missing from the table, or with SocialAction below 1, refuses the action.
        if (!Entry || Entry->SocialAction < 1) return 1;
        RequestSocialAction(Entry->SocialAction);
        return 0;
    }
    // A nonzero PK mode replaces the caller's PK. A held Shift key forces Shift to 1 but never
    // clears a Shift the caller passed.
    if (const INT Forced = IsPKMode()) PK = Forced;
    if (ConsoleActionsShiftHeld(m_Engine)) Shift = 1;
    Q5ParamStack Stack(10);
    // The cells go in this order: ActionID, PK, Shift.
    Stack.PushBack(ActionID);
    Stack.PushBack(PK);
    Stack.PushBack(Shift);
    RequestActionUse(&Stack);
    return 0;
    unguard;
}

INT ZConsoleWnd::OpenPartyRooms() {
    guard(ZConsoleWnd::OpenPartyRooms);
    Q5ParamStack Stack(10);
    // The three cells 1, -1 and 1 are always the same.
    Stack.PushBack(1);
    Stack.PushBack(-1);
    Stack.PushBack(1);
    // The result only shows whether a handler existed when the list was requested. The request and
    // the window event run either way.
    const UBOOL bSent = GetNetworkHandler() != nullptr;
    RequestPartyRoomList(&Stack);
    ExecuteUIEvent(ConsoleActionsPartyRoomEvent);
    return bSent;
    unguard;
}
