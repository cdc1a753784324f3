// The request natives: UUIScript's server requests (skills, clan management, party
// invitations, coupons, the raid record, the card-key answer of the log-on, the game exit)
// and the party-matching, minimap and audio classes (UIScriptRequests.h).
//
// Each native reads its parameters and hands the values, in the order the engine's network
// handler expects, to the handler the console window offers. Values that travel on a
// parameter stack are pushed onto a stack of capacity 10 that lives until the request
// returns, so the texts pushed stay valid while the handler reads them.
//
// Sections: [UISCRIPT] [CLANDIALOGS] [PARTYMATCH] [MINIMAP] [AUDIO]
#include "UIScriptRequests.h"

#include "EngineGlobals.h"
#include "GameData.h"
#include "UIScript.h"
#include "UnClient.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "User.h"
#include "VelpaneScriptPackage.h"
#include "ZDialogBox.h"
#include "ZConsoleServices.h"
#include "ZWndUtil.h"

UPartyMatchAPI::~UPartyMatchAPI() { ConditionalDestroy(); }
UMiniMapAPI::~UMiniMapAPI() { ConditionalDestroy(); }
UAudioAPI::~UAudioAPI() { ConditionalDestroy(); }
UShortcutAPI::~UShortcutAPI() { ConditionalDestroy(); }

namespace {

// The handler the requests go to; null without a console window or a handler.
UQ5NetworkHandler* ReqNatNet() { return GConsoleServices ? GConsoleServices->GetNetworkHandler() : nullptr; }

// Whether Shift is held in the engine viewport's input (a skill used with Shift held is cast
// without moving).
UBOOL ReqNatShiftDown() {
    UViewport* Viewport = GConsoleServices ? GConsoleServices->GetMainViewport() : nullptr;
    return Viewport && Viewport->Input && Viewport->Input->KeyDown(VK_SHIFT);
}

// The clan rights a grade's edit sends: one flag per right, each sent as one bit of the
// request's flag word (bit n: entry n of the script's array, set when the entry is not 0).
constexpr INT REQNAT_CLAN_AUTH_FLAGS = 32;
// RequestClanAuth's kinds: 1 asks for a grade's rights, 2 sets them.
constexpr INT REQNAT_CLAN_AUTH_QUERY = 1;
constexpr INT REQNAT_CLAN_AUTH_EDIT = 2;
// A clan nickname's display length at most (Latin letters count 1, others 2).
constexpr INT REQNAT_NICKNAME_MAX_BYTES = 16;
// System messages of the nickname check and their colour.
constexpr INT REQNAT_MSG_NAME_TOO_LONG = 80;
constexpr INT REQNAT_MSG_BANNED_WORD = 204;
constexpr INT REQNAT_NICKNAME_COPY_CHARS = 1024;
constexpr DWORD REQNAT_MSG_COLOR = 0xFFB09B79;
// The chat type of party-matching room chat.
constexpr INT REQNAT_CHAT_PARTYROOM = 14;

}  // namespace

// ==== [UISCRIPT] ==============================================================================

IMPLEMENT_NATIVE(UUIScript, RequestSkillList)
void UUIScript::execRequestSkillList(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestSkillList);
    P_FINISH;
    GLog->Log(TEXT("Request MagicSkillList"));
    Q5ParamStack Params(10);
    if (UQ5NetworkHandler* Net = ReqNatNet()) Net->NetSkillList(&Params);
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, RequestAuthCardKeyLogin, SP::Int(TEXT("First")), SP::Str(TEXT("Second")))
void UUIScript::execRequestAuthCardKeyLogin(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestAuthCardKeyLogin);
    P_GET_INT(First);
    P_GET_STR(Second);
    P_FINISH;
    // A text that is not a number answers 0, as the engine's decimal reader gives it.
    if (UQ5NetworkHandler* Net = ReqNatNet()) Net->NetAuthCardKeyLogin(First, appAtoi(*Second));
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, RequestExit)
void UUIScript::execRequestExit(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestExit);
    P_FINISH;
    appRequestExit(0);
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, RequestRaidRecord)
void UUIScript::execRequestRaidRecord(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestRaidRecord);
    P_FINISH;
    if (GConsoleServices) GConsoleServices->RequestRaidRecord();
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, RequestSelfTarget)
void UUIScript::execRequestSelfTarget(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestSelfTarget);
    P_FINISH;
    if (GConsoleServices) GConsoleServices->RequestSelfTarget();
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, UseSkill, SP::Int(TEXT("SkillID")))
void UUIScript::execUseSkill(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execUseSkill);
    P_GET_INT(SkillID);
    P_FINISH;
    UQ5NetworkHandler* Net = ReqNatNet();
    if (!Net) return;
    Q5ParamStack Params(10);
    Params.PushBack(SkillID);
    Params.PushBack(GConsoleServices->IsPKMode());
    Params.PushBack(ReqNatShiftDown() ? 1 : 0);
    Net->NetUseSkill(&Params);
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, RequestInviteParty, SP::Str(TEXT("Name")))
void UUIScript::execRequestInviteParty(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestInviteParty);
    P_GET_STR(Name);
    P_FINISH;
    UQ5NetworkHandler* Net = ReqNatNet();
    if (!Net) return;
    Q5ParamStack Params(10);
    Params.PushBack(Name);
    Params.PushBack(GQ5PartyLooting);
    Net->NetInviteParty(&Params);
    unguard;
}

// A line typed in a party-matching room goes out as that room's chat, to no one by name.
IMPLEMENT_NATIVE(UUIScript, ProcessPartyMatchChatMessage, SP::Str(TEXT("Text")))
void UUIScript::execProcessPartyMatchChatMessage(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execProcessPartyMatchChatMessage);
    P_GET_STR(Text);
    P_FINISH;
    if (GConsoleServices) GConsoleServices->SendChatMsgToServer(REQNAT_CHAT_PARTYROOM, *Text, nullptr);
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, RequestPCCafeCouponUse, SP::Str(TEXT("Code")))
void UUIScript::execRequestPCCafeCouponUse(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestPCCafeCouponUse);
    P_GET_STR(Code);
    P_FINISH;
    if (UQ5NetworkHandler* Net = ReqNatNet()) Net->NetPCCafeCouponUse(Code);
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, RequestClanMemberInfo, SP::Int(TEXT("Value")), SP::Str(TEXT("Name")))
void UUIScript::execRequestClanMemberInfo(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestClanMemberInfo);
    P_GET_INT(Value);
    P_GET_STR(Name);
    P_FINISH;
    if (UQ5NetworkHandler* Net = ReqNatNet()) Net->NetClanMemberInfo(Value, *Name);
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, RequestClanMemberAuth, SP::Int(TEXT("Value")), SP::Str(TEXT("Name")))
void UUIScript::execRequestClanMemberAuth(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestClanMemberAuth);
    P_GET_INT(Value);
    P_GET_STR(Name);
    P_FINISH;
    if (UQ5NetworkHandler* Net = ReqNatNet()) Net->NetClanMemberAuth(Value, *Name);
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, RequestClanGradeList)
void UUIScript::execRequestClanGradeList(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestClanGradeList);
    P_FINISH;
    if (UQ5NetworkHandler* Net = ReqNatNet()) Net->NetClanGradeList();
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, RequestClanChangeGrade, SP::Str(TEXT("Name")), SP::Int(TEXT("Grade")))
void UUIScript::execRequestClanChangeGrade(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestClanChangeGrade);
    P_GET_STR(Name);
    P_GET_INT(Grade);
    P_FINISH;
    if (UQ5NetworkHandler* Net = ReqNatNet()) Net->NetClanChangeGrade(*Name, Grade);
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, RequestClanAssignPupil, SP::Str(TEXT("First")), SP::Str(TEXT("Second")))
void UUIScript::execRequestClanAssignPupil(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestClanAssignPupil);
    P_GET_STR(First);
    P_GET_STR(Second);
    P_FINISH;
    if (UQ5NetworkHandler* Net = ReqNatNet()) Net->NetClanSetPupil(1, *First, *Second);
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, RequestClanDeletePupil, SP::Str(TEXT("First")), SP::Str(TEXT("Second")))
void UUIScript::execRequestClanDeletePupil(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestClanDeletePupil);
    P_GET_STR(First);
    P_GET_STR(Second);
    P_FINISH;
    if (UQ5NetworkHandler* Net = ReqNatNet()) Net->NetClanSetPupil(0, *First, *Second);
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, RequestClanWarList, SP::Int(TEXT("First")), SP::Int(TEXT("Second")))
void UUIScript::execRequestClanWarList(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestClanWarList);
    P_GET_INT(First);
    P_GET_INT(Second);
    P_FINISH;
    if (UQ5NetworkHandler* Net = ReqNatNet()) Net->NetClanWarList(First, Second);
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, RequestClanReorganizeMember, SP::Int(TEXT("A")), SP::Str(TEXT("B")), SP::Int(TEXT("C")),
                 SP::Str(TEXT("D")))
void UUIScript::execRequestClanReorganizeMember(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestClanReorganizeMember);
    P_GET_INT(A);
    P_GET_STR(B);
    P_GET_INT(C);
    P_GET_STR(D);
    P_FINISH;
    UQ5NetworkHandler* Net = ReqNatNet();
    if (!Net) return;
    Q5ParamStack Params(10);
    Params.PushBack(A);
    Params.PushBack(B);
    Params.PushBack(C);
    Params.PushBack(D);
    Net->NetClanReorganizeMember(&Params);
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, RequestClanAskJoin, SP::Int(TEXT("TargetID")), SP::Int(TEXT("Value")))
void UUIScript::execRequestClanAskJoin(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestClanAskJoin);
    P_GET_INT(TargetID);
    P_GET_INT(Value);
    P_FINISH;
    UQ5NetworkHandler* Net = ReqNatNet();
    if (!Net) return;
    Q5ParamStack Params(10);
    Params.PushBack(TargetID);
    Params.PushBack(Value);
    Net->NetAskJoinPledge(&Params);
    unguard;
}

// The native's name is spelled as the scripts call it.
IMPLEMENT_NATIVE(UUIScript, RequestClanDeclareWarWidhClanName, SP::Str(TEXT("ClanName")))
void UUIScript::execRequestClanDeclareWarWidhClanName(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestClanDeclareWarWidhClanName);
    P_GET_STR(ClanName);
    P_FINISH;
    UQ5NetworkHandler* Net = ReqNatNet();
    if (!Net) return;
    Q5ParamStack Params(10);
    Params.PushBack(ClanName);
    Net->NetStartPledgeWar(&Params);
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, RequestClanWithdrawWarWithClanName, SP::Str(TEXT("ClanName")))
void UUIScript::execRequestClanWithdrawWarWithClanName(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestClanWithdrawWarWithClanName);
    P_GET_STR(ClanName);
    P_FINISH;
    UQ5NetworkHandler* Net = ReqNatNet();
    if (!Net) return;
    Q5ParamStack Params(10);
    Params.PushBack(ClanName);
    Net->NetStopPledgeWar(&Params);
    unguard;
}

// Declares war on the clan of a character: nothing when the character is unknown, has no
// clan, or its clan has no record.
IMPLEMENT_NATIVE(UUIScript, RequestClanDeclareWarWithUserID, SP::Int(TEXT("UserID")))
void UUIScript::execRequestClanDeclareWarWithUserID(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestClanDeclareWarWithUserID);
    P_GET_INT(UserID);
    P_FINISH;
    UQ5NetworkHandler* Net = ReqNatNet();
    if (!Net) return;
    const User* Target = Net->NetGetUserByID(UserID);
    if (!Target || Target->GetPledgeID() <= 0) return;
    const ZPledgeInfo* Pledge = GConsoleServices->GetPledgeByID(Target->GetPledgeID());
    if (!Pledge) return;
    Q5ParamStack Params(10);
    Params.PushBack(Pledge->Name);
    Net->NetStartPledgeWar(&Params);
    unguard;
}

// A nickname longer than the clan list shows (display length above 16) is refused with
// system message 80 and not sent; an empty one clears the nickname and is sent unchecked.
IMPLEMENT_NATIVE(UUIScript, RequestClanChangeNickName, SP::Str(TEXT("MemberName")), SP::Str(TEXT("NickName")))
void UUIScript::execRequestClanChangeNickName(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestClanChangeNickName);
    P_GET_STR(MemberName);
    P_GET_STR(NickName);
    P_FINISH;
    UQ5NetworkHandler* Net = ReqNatNet();
    if (!Net) return;
    if (NickName.Len() > 0) {
        // The filter runs on a copy of what the nickname buffer holds; a banned word refuses
        // the nickname rather than sending a changed one.
        FString Filtered = NickName.Left(REQNAT_NICKNAME_COPY_CHARS - 1);
        if (GConsoleServices->FilterTextBannedWords(Filtered)) {
            GConsoleServices->AddSystemMessage(REQNAT_MSG_BANNED_WORD, REQNAT_MSG_COLOR);
            return;
        }
    }
    if (NickName.Len() > 0 && ZWndUtil::GetStringByteLength(NickName) > REQNAT_NICKNAME_MAX_BYTES) {
        GConsoleServices->AddSystemMessage(REQNAT_MSG_NAME_TOO_LONG, REQNAT_MSG_COLOR);
        return;
    }
    Q5ParamStack Params(10);
    Params.PushBack(MemberName);
    Params.PushBack(NickName);
    Net->NetGiveNickName(&Params);
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, RequestClanAuth, SP::Int(TEXT("Grade")))
void UUIScript::execRequestClanAuth(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestClanAuth);
    P_GET_INT(Grade);
    P_FINISH;
    if (UQ5NetworkHandler* Net = ReqNatNet()) Net->NetClanAuth(Grade, REQNAT_CLAN_AUTH_QUERY, 0);
    unguard;
}

// Sets a grade's 32 rights from the script's array. Only the first 32 entries count; an
// array shorter than that is read as if the missing entries were 0, and the script is told
// (its caller meant to send every right), rather than reading past the array's end.
IMPLEMENT_NATIVE(UUIScript, RequestEditClanAuth, SP::Int(TEXT("Grade")), SP::Array<INT>(TEXT("Flags")))
void UUIScript::execRequestEditClanAuth(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestEditClanAuth);
    P_GET_INT(Grade);
    P_GET_TARRAY(INT, Flags);
    P_FINISH;
    if (Flags.Num() < REQNAT_CLAN_AUTH_FLAGS)
        GLog->Logf(NAME_ScriptWarning, TEXT("RequestEditClanAuth: %d of %d clan rights given; the rest are sent as 0"),
                   Flags.Num(), REQNAT_CLAN_AUTH_FLAGS);
    DWORD Bits = 0;
    for (INT i = 0; i < REQNAT_CLAN_AUTH_FLAGS && i < Flags.Num(); i++)
        if (Flags[i] != 0) Bits |= 1u << i;
    if (UQ5NetworkHandler* Net = ReqNatNet()) Net->NetClanAuth(Grade, REQNAT_CLAN_AUTH_EDIT, (INT)Bits);
    unguard;
}

// ==== [CLANDIALOGS] ===========================================================================
// These natives send nothing: they put the question to the player in the console's general
// dialog, whose OK sends the request its dialog id names.

namespace {

// The clan questions' dialog ids and texts (system messages).
enum EReqNatClanDialog {
    REQNAT_DLG_REGISTER_CREST = 17,
    REQNAT_DLG_DECLARE_WAR = 18,
    REQNAT_DLG_WITHDRAW_WAR = 20,
    REQNAT_DLG_EXPEL_MEMBER = 24,
    REQNAT_DLG_LEAVE_CLAN = 26,
    REQNAT_DLG_UNREGISTER_CREST = 73,
    REQNAT_DLG_REGISTER_EMBLEM = 84,
    REQNAT_DLG_UNREGISTER_EMBLEM = 85,
};
constexpr INT REQNAT_MSG_EXPEL_ACADEMY = 1871;  // expelling when Kind is -1
constexpr INT REQNAT_MSG_EXPEL = 69;
constexpr INT REQNAT_MSG_LEAVE_ACADEMY = 1876;  // leaving when Kind is -1
constexpr INT REQNAT_MSG_LEAVE = 68;
constexpr INT REQNAT_MSG_LEADER_CANNOT_LEAVE = 239;
constexpr INT REQNAT_MSG_DECLARE_WAR = 1531;
constexpr INT REQNAT_MSG_WITHDRAW_WAR = 1532;
constexpr INT REQNAT_MSG_REGISTER_MARK = 208;
constexpr INT REQNAT_MSG_UNREGISTER_MARK = 1182;
// The dialogs that ask for a text: plain text in the edit box, shown and read on OK.
constexpr INT REQNAT_EDIT_TEXT = 0;

// Opens the dialog DialogID with system message MsgIndex; bAsksText adds the text field.
void ReqNatAsk(INT DialogID, INT MsgIndex, UBOOL bAsksText) {
    if (!GConsoleServices) return;
    ZCDialogBoxInfo Info;
    Info.DialogID = DialogID;
    Info.SetSystemMessage(MsgIndex);
    if (bAsksText) {
        Info.EditType = REQNAT_EDIT_TEXT;
        Info.EditMode = 1;
    }
    GConsoleServices->ShowDialogBox(Info);
}

}  // namespace

// The member's name fills the question's template and comes back with the OK.
IMPLEMENT_NATIVE(UUIScript, RequestClanExpelMember, SP::Int(TEXT("Kind")), SP::Str(TEXT("MemberName")))
void UUIScript::execRequestClanExpelMember(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestClanExpelMember);
    P_GET_INT(Kind);
    P_GET_STR(MemberName);
    P_FINISH;
    if (!GConsoleServices) return;
    ZCDialogBoxInfo Info;
    Info.DialogID = REQNAT_DLG_EXPEL_MEMBER;
    Info.SetSystemMessage(Kind == -1 ? REQNAT_MSG_EXPEL_ACADEMY : REQNAT_MSG_EXPEL);
    Info.SetMessageParams(*MemberName, nullptr, nullptr);
    Info.SetReservedName(*MemberName);
    GConsoleServices->ShowDialogBox(Info);
    unguard;
}

// The clan's leader cannot leave it; nor can a player whose own record is not known.
IMPLEMENT_NATIVE(UUIScript, RequestClanLeave, SP::Str(TEXT("Name")), SP::Int(TEXT("Kind")))
void UUIScript::execRequestClanLeave(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestClanLeave);
    P_GET_STR(Name);
    P_GET_INT(Kind);
    P_FINISH;
    if (!GConsoleServices) return;
    const User* Player = GConsoleServices->GetPlayerUserRecord();
    if (!Player || Player->IsPledgeMaster()) {
        GConsoleServices->AddSystemMessage(REQNAT_MSG_LEADER_CANNOT_LEAVE, REQNAT_MSG_COLOR);
        return;
    }
    ZCDialogBoxInfo Info;
    Info.DialogID = REQNAT_DLG_LEAVE_CLAN;
    Info.SetSystemMessage(Kind == -1 ? REQNAT_MSG_LEAVE_ACADEMY : REQNAT_MSG_LEAVE);
    Info.SetMessageParams(*Name, nullptr, nullptr);
    GConsoleServices->ShowDialogBox(Info);
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, RequestClanDeclareWar)
void UUIScript::execRequestClanDeclareWar(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestClanDeclareWar);
    P_FINISH;
    ReqNatAsk(REQNAT_DLG_DECLARE_WAR, REQNAT_MSG_DECLARE_WAR, 1);
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, RequestClanWithdrawWar)
void UUIScript::execRequestClanWithdrawWar(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestClanWithdrawWar);
    P_FINISH;
    ReqNatAsk(REQNAT_DLG_WITHDRAW_WAR, REQNAT_MSG_WITHDRAW_WAR, 1);
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, RequestClanRegisterCrest)
void UUIScript::execRequestClanRegisterCrest(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestClanRegisterCrest);
    P_FINISH;
    ReqNatAsk(REQNAT_DLG_REGISTER_CREST, REQNAT_MSG_REGISTER_MARK, 1);
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, RequestClanRegisterEmblem)
void UUIScript::execRequestClanRegisterEmblem(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestClanRegisterEmblem);
    P_FINISH;
    ReqNatAsk(REQNAT_DLG_REGISTER_EMBLEM, REQNAT_MSG_REGISTER_MARK, 1);
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, RequestClanUnregisterCrest)
void UUIScript::execRequestClanUnregisterCrest(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestClanUnregisterCrest);
    P_FINISH;
    ReqNatAsk(REQNAT_DLG_UNREGISTER_CREST, REQNAT_MSG_UNREGISTER_MARK, 0);
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, RequestClanUnregisterEmblem)
void UUIScript::execRequestClanUnregisterEmblem(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestClanUnregisterEmblem);
    P_FINISH;
    ReqNatAsk(REQNAT_DLG_UNREGISTER_EMBLEM, REQNAT_MSG_UNREGISTER_MARK, 0);
    unguard;
}

// ==== [PARTYMATCH] ============================================================================

namespace {

// Sends the values, in order, on one stack to a party-matching request of the handler.
template <class... A>
void ReqNatPartySend(INT (UQ5NetworkHandler::*Op)(Q5ParamStack*), A... Values) {
    UQ5NetworkHandler* Net = ReqNatNet();
    if (!Net) return;
    Q5ParamStack Params(10);
    (Params.PushBack(Values), ...);
    (Net->*Op)(&Params);
}

// The title as the room's 1024-character buffer holds it: at most 1023 characters, never
// ending in the first half of a surrogate pair.
FString ReqNatPartyTitle(const FString& Title) {
    // An empty title asks for the game data's default one (UIWords "PartyRoom" 0).
    if (Title.IsEmpty()) {
        const TCHAR* Default = GQ5GameData.GetUIWord(TEXT("PartyRoom"), 0);
        return Default ? FString(Default) : FString();
    }
    auto Cut = [](const FString& Text) {
        if (Text.Len() <= PARTYROOM_TITLE_CHARS) return Text;
        INT Keep = PARTYROOM_TITLE_CHARS;
        const TCHAR Last = (*Text)[Keep - 1];
        if (Last >= 0xD800 && Last <= 0xDBFF) --Keep;
        return Text.Left(Keep);
    };
    // Banned words go out replaced; a longer replacement may not push the title past the
    // buffer, so it is cut again.
    FString Kept = Cut(Title);
    if (GConsoleServices && GConsoleServices->FilterTextBannedWords(Kept)) Kept = Cut(Kept);
    return Kept;
}

}  // namespace

IMPLEMENT_NATIVE(UPartyMatchAPI, RequestPartyRoomList, SP::Int(TEXT("A")), SP::Int(TEXT("B")), SP::Int(TEXT("C")))
void UPartyMatchAPI::execRequestPartyRoomList(FFrame& Stack, RESULT_DECL) {
    guard(UPartyMatchAPI::execRequestPartyRoomList);
    P_GET_INT(A);
    P_GET_INT(B);
    P_GET_INT(C);
    P_FINISH;
    ReqNatPartySend(&UQ5NetworkHandler::NetPartyRoomList, A, B, C);
    unguard;
}

IMPLEMENT_NATIVE(UPartyMatchAPI, RequestJoinPartyRoom, SP::Int(TEXT("RoomNumber")))
void UPartyMatchAPI::execRequestJoinPartyRoom(FFrame& Stack, RESULT_DECL) {
    guard(UPartyMatchAPI::execRequestJoinPartyRoom);
    P_GET_INT(RoomNumber);
    P_FINISH;
    ReqNatPartySend(&UQ5NetworkHandler::NetJoinPartyRoom, RoomNumber, 0, 0, 0);
    unguard;
}

// The same request as a join by room number, with no room and the first value moved last.
IMPLEMENT_NATIVE(UPartyMatchAPI, RequestJoinPartyRoomAuto, SP::Int(TEXT("A")), SP::Int(TEXT("B")), SP::Int(TEXT("C")))
void UPartyMatchAPI::execRequestJoinPartyRoomAuto(FFrame& Stack, RESULT_DECL) {
    guard(UPartyMatchAPI::execRequestJoinPartyRoomAuto);
    P_GET_INT(A);
    P_GET_INT(B);
    P_GET_INT(C);
    P_FINISH;
    ReqNatPartySend(&UQ5NetworkHandler::NetJoinPartyRoom, 0, B, C, A);
    unguard;
}

IMPLEMENT_NATIVE(UPartyMatchAPI, RequestDismissPartyRoom, SP::Int(TEXT("A")))
void UPartyMatchAPI::execRequestDismissPartyRoom(FFrame& Stack, RESULT_DECL) {
    guard(UPartyMatchAPI::execRequestDismissPartyRoom);
    P_GET_INT(A);
    P_FINISH;
    ReqNatPartySend(&UQ5NetworkHandler::NetDismissPartyRoom, A);
    unguard;
}

IMPLEMENT_NATIVE(UPartyMatchAPI, RequestWithdrawPartyRoom, SP::Int(TEXT("A")))
void UPartyMatchAPI::execRequestWithdrawPartyRoom(FFrame& Stack, RESULT_DECL) {
    guard(UPartyMatchAPI::execRequestWithdrawPartyRoom);
    P_GET_INT(A);
    P_FINISH;
    ReqNatPartySend(&UQ5NetworkHandler::NetWithdrawPartyRoom, A);
    unguard;
}

IMPLEMENT_NATIVE(UPartyMatchAPI, RequestBanFromPartyRoom, SP::Int(TEXT("A")))
void UPartyMatchAPI::execRequestBanFromPartyRoom(FFrame& Stack, RESULT_DECL) {
    guard(UPartyMatchAPI::execRequestBanFromPartyRoom);
    P_GET_INT(A);
    P_FINISH;
    ReqNatPartySend(&UQ5NetworkHandler::NetBanFromPartyRoom, A);
    unguard;
}

IMPLEMENT_NATIVE(UPartyMatchAPI, RequestPartyMatchWaitList, SP::Int(TEXT("A")), SP::Int(TEXT("B")),
                 SP::Int(TEXT("C")), SP::Int(TEXT("D")))
void UPartyMatchAPI::execRequestPartyMatchWaitList(FFrame& Stack, RESULT_DECL) {
    guard(UPartyMatchAPI::execRequestPartyMatchWaitList);
    P_GET_INT(A);
    P_GET_INT(B);
    P_GET_INT(C);
    P_GET_INT(D);
    P_FINISH;
    ReqNatPartySend(&UQ5NetworkHandler::NetPartyMatchWaitList, A, B, C, D);
    unguard;
}

IMPLEMENT_NATIVE(UPartyMatchAPI, RequestExitPartyMatchingWaitingRoom)
void UPartyMatchAPI::execRequestExitPartyMatchingWaitingRoom(FFrame& Stack, RESULT_DECL) {
    guard(UPartyMatchAPI::execRequestExitPartyMatchingWaitingRoom);
    P_FINISH;
    ReqNatPartySend(&UQ5NetworkHandler::NetExitPartyMatchingWaitingRoom);
    unguard;
}

IMPLEMENT_NATIVE(UPartyMatchAPI, RequestAskJoinPartyRoom, SP::Str(TEXT("Name")))
void UPartyMatchAPI::execRequestAskJoinPartyRoom(FFrame& Stack, RESULT_DECL) {
    guard(UPartyMatchAPI::execRequestAskJoinPartyRoom);
    P_GET_STR(Name);
    P_FINISH;
    ReqNatPartySend(&UQ5NetworkHandler::NetAskJoinPartyRoom, *Name);
    unguard;
}

// Levels are held to 1..80 with the maximum never below the minimum; the looting cell is the
// party looting setting of the moment; the title is cut to the room's title buffer.
IMPLEMENT_NATIVE(UPartyMatchAPI, RequestManagePartyRoom, SP::Int(TEXT("A")), SP::Int(TEXT("B")),
                 SP::Int(TEXT("MinLevel")), SP::Int(TEXT("MaxLevel")), SP::Str(TEXT("Title")))
void UPartyMatchAPI::execRequestManagePartyRoom(FFrame& Stack, RESULT_DECL) {
    guard(UPartyMatchAPI::execRequestManagePartyRoom);
    P_GET_INT(A);
    P_GET_INT(B);
    P_GET_INT(MinLevel);
    P_GET_INT(MaxLevel);
    P_GET_STR(Title);
    P_FINISH;
    const INT Min = Clamp(MinLevel, PARTYROOM_MIN_LEVEL, PARTYROOM_MAX_LEVEL);
    const INT Max = Clamp(MaxLevel, Min, PARTYROOM_MAX_LEVEL);
    const FString Sent = ReqNatPartyTitle(Title);
    ReqNatPartySend(&UQ5NetworkHandler::NetManagePartyRoom, A, B, Min, Max, (INT)GQ5PartyLooting, *Sent);
    unguard;
}

// ==== [MINIMAP] ===============================================================================

IMPLEMENT_NATIVE(UMiniMapAPI, RequestCursedWeaponList)
void UMiniMapAPI::execRequestCursedWeaponList(FFrame& Stack, RESULT_DECL) {
    guard(UMiniMapAPI::execRequestCursedWeaponList);
    P_FINISH;
    if (UQ5NetworkHandler* Net = ReqNatNet()) Net->NetCursedWeaponList();
    unguard;
}

IMPLEMENT_NATIVE(UMiniMapAPI, RequestCursedWeaponLocation)
void UMiniMapAPI::execRequestCursedWeaponLocation(FFrame& Stack, RESULT_DECL) {
    guard(UMiniMapAPI::execRequestCursedWeaponLocation);
    P_FINISH;
    if (UQ5NetworkHandler* Net = ReqNatNet()) Net->NetCursedWeaponLocation();
    unguard;
}

// ==== [AUDIO] =================================================================================

IMPLEMENT_NATIVE(UAudioAPI, PlaySound, SP::Str(TEXT("SoundName")))
void UAudioAPI::execPlaySound(FFrame& Stack, RESULT_DECL) {
    guard(UAudioAPI::execPlaySound);
    P_GET_STR(SoundName);
    P_FINISH;
    if (GConsoleServices) GConsoleServices->PlayConsoleSound(*SoundName);
    unguard;
}

// ==== [SHORTCUT] ==============================================================================

IMPLEMENT_NATIVE(UShortcutAPI, SetShortcutPage, SP::Int(TEXT("Page")))
void UShortcutAPI::execSetShortcutPage(FFrame& Stack, RESULT_DECL) {
    guard(UShortcutAPI::execSetShortcutPage);
    P_GET_INT(Page);
    P_FINISH;
    if (GConsoleServices) GConsoleServices->SetShortcutPage(Page);
    unguard;
}
