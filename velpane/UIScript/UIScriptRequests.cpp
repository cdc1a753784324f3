// The request natives: UUIScript's server requests (skills, clan management, party
// invitations, coupons, the raid record, the card-key answer of the log-on, the game exit)
// and the party-matching, minimap and audio classes (UIScriptRequests.h).
//
// Each native reads its parameters and hands the values, in the order the engine's network
// handler expects, to the handler the console window offers. Values that travel on a
// parameter stack are pushed onto a stack of capacity 10 that lives until the request
// returns, so the texts pushed stay valid while the handler reads them.
//
// The natives that do nothing but hand their values on are the rows of one table ([ROWS]),
// with one body; the natives with rules of their own are written out after it.
//
// Sections: [ROWS] [UISCRIPT] [CLANDIALOGS] [PARTYMATCH] [MINIMAP] [AUDIO] [SHORTCUT]
#include "UIScriptRequests.h"

#include <tuple>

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
// RequestClanAuth's flag word when it only asks.
constexpr INT REQNAT_CLAN_AUTH_NO_FLAGS = 0;
// NetClanSetPupil's first value: 1 assigns the pupil, 0 takes it away.
constexpr INT REQNAT_PUPIL_ASSIGN = 1;
constexpr INT REQNAT_PUPIL_DELETE = 0;
// A clan nickname's display length at most (Latin letters count 1, others 2).
constexpr INT REQNAT_NICKNAME_MAX_BYTES = 16;
// System messages of the nickname check and their colour.
constexpr INT REQNAT_MSG_NAME_TOO_LONG = 80;
constexpr INT REQNAT_MSG_BANNED_WORD = 204;
constexpr INT REQNAT_NICKNAME_COPY_CHARS = 1024;
constexpr DWORD REQNAT_MSG_COLOR = 0xFFB09B79;
// The chat type of party-matching room chat.
constexpr INT REQNAT_CHAT_PARTYROOM = 14;
// The capacity of the stack a request's values travel on.
constexpr INT REQNAT_STACK_VALUES = 10;

// The clan questions' dialog ids and texts (system messages). The question is put in the
// console's general dialog, whose OK sends the request its dialog id names.
constexpr INT REQNAT_DLG_REGISTER_CREST = 17;
constexpr INT REQNAT_DLG_DECLARE_WAR = 18;
constexpr INT REQNAT_DLG_WITHDRAW_WAR = 20;
constexpr INT REQNAT_DLG_EXPEL_MEMBER = 24;
constexpr INT REQNAT_DLG_LEAVE_CLAN = 26;
constexpr INT REQNAT_DLG_UNREGISTER_CREST = 73;
constexpr INT REQNAT_DLG_REGISTER_EMBLEM = 84;
constexpr INT REQNAT_DLG_UNREGISTER_EMBLEM = 85;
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

// Sends the values, in order, on one stack to the handler's Request.
template <class Op, class... V> void ReqNatSendStack(UQ5NetworkHandler* Net, Op Request, const V&... Values) {
    Q5ParamStack Params(REQNAT_STACK_VALUES);
    (Params.PushBack(Values), ...);
    (Net->*Request)(&Params);
}

// Opens the dialog DialogID with system message MsgIndex; bAsksText adds the text field.
// A Subject fills the message's template, and with bSubjectReturns comes back with the OK.
void ReqNatAsk(INT DialogID, INT MsgIndex, UBOOL bAsksText, const TCHAR* Subject = nullptr,
               UBOOL bSubjectReturns = 0) {
    if (!GConsoleServices) return;
    ZCDialogBoxInfo Info;
    Info.DialogID = DialogID;
    Info.SetSystemMessage(MsgIndex);
    if (bAsksText) {
        Info.EditType = REQNAT_EDIT_TEXT;
        Info.EditMode = 1;
    }
    if (Subject) Info.SetMessageParams(Subject, nullptr, nullptr);
    if (Subject && bSubjectReturns) Info.SetReservedName(Subject);
    GConsoleServices->ShowDialogBox(Info);
}

}  // namespace

// ==== [ROWS] ==================================================================================
// One row per native that only hands its values on:
//   REQUEST_TO_NET(Class, Name, Request, (values))       the handler's Request, the values as
//                                                        its arguments
//   REQUEST_ON_STACK(Class, Name, Request, (values))     the values pushed in order on one
//                                                        stack, and the handler's Request with it
//   REQUEST_TO_CONSOLE(Class, Name, Operation, (values)) the console window's Operation
//   REQUEST_ASK(Class, Name, Dialog, Message, AsksText)  the question put in the general dialog
// A value is either a script parameter, Int(TEXT("Name")) or Str(TEXT("Name")), read in the
// row's order and declared with that name, or a fixed value, Fixed(v), sent at its place. A
// text goes to an argument as its characters. Without a handler (or a console window) the
// parameters are read and nothing is sent.

namespace {

// A value a row reads from the script (declared with Name), or one it always sends.
template <class T> struct TReqNatScriptValue {
    const TCHAR* Name;
};
template <class T> struct TReqNatFixed {
    T Value;
};

// What a row's values are written with.
namespace ReqNatRow {
inline TReqNatScriptValue<INT> Int(const TCHAR* Name) { return {Name}; }
inline TReqNatScriptValue<FString> Str(const TCHAR* Name) { return {Name}; }
template <class T> TReqNatFixed<T> Fixed(T Value) { return {Value}; }
}  // namespace ReqNatRow

// The script parameters among a row's values, in order.
void ReqNatDeclareOne(TArray<FScriptParam>& Params, const TReqNatScriptValue<INT>& V) { Params.AddItem(SP::Int(V.Name)); }
void ReqNatDeclareOne(TArray<FScriptParam>& Params, const TReqNatScriptValue<FString>& V) {
    Params.AddItem(SP::Str(V.Name));
}
template <class T> void ReqNatDeclareOne(TArray<FScriptParam>&, const TReqNatFixed<T>&) {}
template <class... V> TArray<FScriptParam> ReqNatDeclare(const std::tuple<V...>& Row) {
    TArray<FScriptParam> Params;
    std::apply([&Params](const auto&... Each) { (ReqNatDeclareOne(Params, Each), ...); }, Row);
    return Params;
}

// A row's value as the native has it: a script parameter read from the frame (its kind is
// the declared one), a fixed value as it is.
INT ReqNatTake(FFrame& Stack, const TReqNatScriptValue<INT>&) {
    P_GET_INT(Value);
    return Value;
}
FString ReqNatTake(FFrame& Stack, const TReqNatScriptValue<FString>&) {
    P_GET_STR(Value);
    return Value;
}
template <class T> T ReqNatTake(FFrame&, const TReqNatFixed<T>& Fixed) { return Fixed.Value; }

// A value as an argument: a text as its characters.
template <class T> const T& ReqNatArg(const T& Value) { return Value; }
inline const TCHAR* ReqNatArg(const FString& Value) { return *Value; }

// The one body of the rows: reads every value in the row's order (a braced list is
// evaluated left to right), ends the parameters, then hands the values to Send.
template <class Row, class Send> void ReqNatRun(FFrame& Stack, const Row& Values, const Send& To) {
    const auto Read = std::apply([&Stack](const auto&... Each) { return std::tuple{ReqNatTake(Stack, Each)...}; }, Values);
    P_FINISH;
    std::apply(To, Read);
}

// The places a row's values go.
template <class Op> auto ReqNatToNet(Op Request) {
    return [Request](const auto&... Values) {
        if (UQ5NetworkHandler* Net = ReqNatNet()) (Net->*Request)(ReqNatArg(Values)...);
    };
}
template <class Op> auto ReqNatOnStack(Op Request) {
    return [Request](const auto&... Values) {
        if (UQ5NetworkHandler* Net = ReqNatNet()) ReqNatSendStack(Net, Request, Values...);
    };
}
template <class Op> auto ReqNatToConsole(Op Operation) {
    return [Operation](const auto&... Values) {
        if (GConsoleServices) (GConsoleServices->*Operation)(ReqNatArg(Values)...);
    };
}
auto ReqNatAsker(INT DialogID, INT MsgIndex, UBOOL bAsksText) {
    return [=]() { ReqNatAsk(DialogID, MsgIndex, bAsksText); };
}

}  // namespace

#define REQNAT_ROW(Class, Name, Values, Send)                                                    \
    namespace {                                                                                  \
    auto Class##Name##ReqNatRow() {                                                              \
        using namespace ReqNatRow;                                                               \
        return std::make_tuple Values;                                                           \
    }                                                                                            \
    }                                                                                            \
    IMPLEMENT_NATIVE_PARAMS_FROM(Class, Name, [] { return ReqNatDeclare(Class##Name##ReqNatRow()); }) \
    void Class::exec##Name(FFrame& Stack, RESULT_DECL) {                                         \
        guard(Class::exec##Name);                                                                \
        ReqNatRun(Stack, Class##Name##ReqNatRow(), Send);                                        \
        unguard;                                                                                 \
    }
#define REQUEST_TO_NET(Class, Name, Request, Values) \
    REQNAT_ROW(Class, Name, Values, ReqNatToNet(&UQ5NetworkHandler::Request))
#define REQUEST_ON_STACK(Class, Name, Request, Values) \
    REQNAT_ROW(Class, Name, Values, ReqNatOnStack(&UQ5NetworkHandler::Request))
#define REQUEST_TO_CONSOLE(Class, Name, Operation, Values) \
    REQNAT_ROW(Class, Name, Values, ReqNatToConsole(&ZConsoleServices::Operation))
#define REQUEST_ASK(Class, Name, Dialog, Message, AsksText) \
    REQNAT_ROW(Class, Name, (), ReqNatAsker(Dialog, Message, AsksText))

// ---- UIScript: clans ----
REQUEST_TO_NET(UUIScript, RequestClanMemberInfo, NetClanMemberInfo, (Int(TEXT("Value")), Str(TEXT("Name"))))
REQUEST_TO_NET(UUIScript, RequestClanMemberAuth, NetClanMemberAuth, (Int(TEXT("Value")), Str(TEXT("Name"))))
REQUEST_TO_NET(UUIScript, RequestClanGradeList, NetClanGradeList, ())
REQUEST_TO_NET(UUIScript, RequestClanChangeGrade, NetClanChangeGrade, (Str(TEXT("Name")), Int(TEXT("Grade"))))
REQUEST_TO_NET(UUIScript, RequestClanAssignPupil, NetClanSetPupil,
               (Fixed(REQNAT_PUPIL_ASSIGN), Str(TEXT("First")), Str(TEXT("Second"))))
REQUEST_TO_NET(UUIScript, RequestClanDeletePupil, NetClanSetPupil,
               (Fixed(REQNAT_PUPIL_DELETE), Str(TEXT("First")), Str(TEXT("Second"))))
REQUEST_TO_NET(UUIScript, RequestClanWarList, NetClanWarList, (Int(TEXT("First")), Int(TEXT("Second"))))
REQUEST_TO_NET(UUIScript, RequestClanAuth, NetClanAuth,
               (Int(TEXT("Grade")), Fixed(REQNAT_CLAN_AUTH_QUERY), Fixed(REQNAT_CLAN_AUTH_NO_FLAGS)))
REQUEST_ON_STACK(UUIScript, RequestClanReorganizeMember, NetClanReorganizeMember,
                 (Int(TEXT("A")), Str(TEXT("B")), Int(TEXT("C")), Str(TEXT("D"))))
REQUEST_ON_STACK(UUIScript, RequestClanAskJoin, NetAskJoinPledge, (Int(TEXT("TargetID")), Int(TEXT("Value"))))
// The native's name is spelled as the scripts call it.
REQUEST_ON_STACK(UUIScript, RequestClanDeclareWarWidhClanName, NetStartPledgeWar, (Str(TEXT("ClanName"))))
REQUEST_ON_STACK(UUIScript, RequestClanWithdrawWarWithClanName, NetStopPledgeWar, (Str(TEXT("ClanName"))))
// The clan questions: the war's opponent and the mark's file are typed into the dialog.
REQUEST_ASK(UUIScript, RequestClanDeclareWar, REQNAT_DLG_DECLARE_WAR, REQNAT_MSG_DECLARE_WAR, 1)
REQUEST_ASK(UUIScript, RequestClanWithdrawWar, REQNAT_DLG_WITHDRAW_WAR, REQNAT_MSG_WITHDRAW_WAR, 1)
REQUEST_ASK(UUIScript, RequestClanRegisterCrest, REQNAT_DLG_REGISTER_CREST, REQNAT_MSG_REGISTER_MARK, 1)
REQUEST_ASK(UUIScript, RequestClanRegisterEmblem, REQNAT_DLG_REGISTER_EMBLEM, REQNAT_MSG_REGISTER_MARK, 1)
REQUEST_ASK(UUIScript, RequestClanUnregisterCrest, REQNAT_DLG_UNREGISTER_CREST, REQNAT_MSG_UNREGISTER_MARK, 0)
REQUEST_ASK(UUIScript, RequestClanUnregisterEmblem, REQNAT_DLG_UNREGISTER_EMBLEM, REQNAT_MSG_UNREGISTER_MARK, 0)

// ---- UIScript: the rest ----
REQUEST_TO_NET(UUIScript, RequestPCCafeCouponUse, NetPCCafeCouponUse, (Str(TEXT("Code"))))
// Through the console window: it adds the raid-record item and the player's own place.
REQUEST_TO_CONSOLE(UUIScript, RequestRaidRecord, RequestRaidRecord, ())
REQUEST_TO_CONSOLE(UUIScript, RequestSelfTarget, RequestSelfTarget, ())
// A line typed in a party-matching room goes out as that room's chat, to no one by name.
REQUEST_TO_CONSOLE(UUIScript, ProcessPartyMatchChatMessage, SendChatMsgToServer,
                   (Fixed(REQNAT_CHAT_PARTYROOM), Str(TEXT("Text")), Fixed<const TCHAR*>(nullptr)))

// ---- Party matching ----
REQUEST_ON_STACK(UPartyMatchAPI, RequestPartyRoomList, NetPartyRoomList, (Int(TEXT("A")), Int(TEXT("B")), Int(TEXT("C"))))
REQUEST_ON_STACK(UPartyMatchAPI, RequestJoinPartyRoom, NetJoinPartyRoom,
                 (Int(TEXT("RoomNumber")), Fixed(0), Fixed(0), Fixed(0)))
REQUEST_ON_STACK(UPartyMatchAPI, RequestDismissPartyRoom, NetDismissPartyRoom, (Int(TEXT("A"))))
REQUEST_ON_STACK(UPartyMatchAPI, RequestWithdrawPartyRoom, NetWithdrawPartyRoom, (Int(TEXT("A"))))
REQUEST_ON_STACK(UPartyMatchAPI, RequestBanFromPartyRoom, NetBanFromPartyRoom, (Int(TEXT("A"))))
REQUEST_ON_STACK(UPartyMatchAPI, RequestPartyMatchWaitList, NetPartyMatchWaitList,
                 (Int(TEXT("A")), Int(TEXT("B")), Int(TEXT("C")), Int(TEXT("D"))))
REQUEST_ON_STACK(UPartyMatchAPI, RequestExitPartyMatchingWaitingRoom, NetExitPartyMatchingWaitingRoom, ())
REQUEST_ON_STACK(UPartyMatchAPI, RequestAskJoinPartyRoom, NetAskJoinPartyRoom, (Str(TEXT("Name"))))

// ---- Minimap, sounds, hot bar ----
REQUEST_TO_NET(UMiniMapAPI, RequestCursedWeaponList, NetCursedWeaponList, ())
REQUEST_TO_NET(UMiniMapAPI, RequestCursedWeaponLocation, NetCursedWeaponLocation, ())
REQUEST_TO_CONSOLE(UAudioAPI, PlaySound, PlayConsoleSound, (Str(TEXT("SoundName"))))
// Pages 0-9; the console window ignores any other.
REQUEST_TO_CONSOLE(UShortcutAPI, SetShortcutPage, SetShortcutPage, (Int(TEXT("Page"))))

#undef REQUEST_ASK
#undef REQUEST_TO_CONSOLE
#undef REQUEST_ON_STACK
#undef REQUEST_TO_NET
#undef REQNAT_ROW

// ==== [UISCRIPT] ==============================================================================

IMPLEMENT_NATIVE(UUIScript, RequestSkillList)
void UUIScript::execRequestSkillList(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestSkillList);
    P_FINISH;
    GLog->Log(TEXT("Request MagicSkillList"));
    if (UQ5NetworkHandler* Net = ReqNatNet()) ReqNatSendStack(Net, &UQ5NetworkHandler::NetSkillList);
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

IMPLEMENT_NATIVE(UUIScript, UseSkill, SP::Int(TEXT("SkillID")))
void UUIScript::execUseSkill(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execUseSkill);
    P_GET_INT(SkillID);
    P_FINISH;
    if (UQ5NetworkHandler* Net = ReqNatNet())
        ReqNatSendStack(Net, &UQ5NetworkHandler::NetUseSkill, SkillID, GConsoleServices->IsPKMode(),
                        ReqNatShiftDown() ? 1 : 0);
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, RequestInviteParty, SP::Str(TEXT("Name")))
void UUIScript::execRequestInviteParty(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestInviteParty);
    P_GET_STR(Name);
    P_FINISH;
    // The looting setting of the moment goes with the invitation.
    if (UQ5NetworkHandler* Net = ReqNatNet())
        ReqNatSendStack(Net, &UQ5NetworkHandler::NetInviteParty, Name, GQ5PartyLooting);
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
    if (Pledge) ReqNatSendStack(Net, &UQ5NetworkHandler::NetStartPledgeWar, Pledge->Name);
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
    ReqNatSendStack(Net, &UQ5NetworkHandler::NetGiveNickName, MemberName, NickName);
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

// The member's name fills the question's template and comes back with the OK.
IMPLEMENT_NATIVE(UUIScript, RequestClanExpelMember, SP::Int(TEXT("Kind")), SP::Str(TEXT("MemberName")))
void UUIScript::execRequestClanExpelMember(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execRequestClanExpelMember);
    P_GET_INT(Kind);
    P_GET_STR(MemberName);
    P_FINISH;
    ReqNatAsk(REQNAT_DLG_EXPEL_MEMBER, Kind == -1 ? REQNAT_MSG_EXPEL_ACADEMY : REQNAT_MSG_EXPEL, 0, *MemberName, 1);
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
    ReqNatAsk(REQNAT_DLG_LEAVE_CLAN, Kind == -1 ? REQNAT_MSG_LEAVE_ACADEMY : REQNAT_MSG_LEAVE, 0, *Name);
    unguard;
}

// ==== [PARTYMATCH] ============================================================================

namespace {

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

// The same request as a join by room number, with no room and the first value moved last.
IMPLEMENT_NATIVE(UPartyMatchAPI, RequestJoinPartyRoomAuto, SP::Int(TEXT("A")), SP::Int(TEXT("B")), SP::Int(TEXT("C")))
void UPartyMatchAPI::execRequestJoinPartyRoomAuto(FFrame& Stack, RESULT_DECL) {
    guard(UPartyMatchAPI::execRequestJoinPartyRoomAuto);
    P_GET_INT(A);
    P_GET_INT(B);
    P_GET_INT(C);
    P_FINISH;
    if (UQ5NetworkHandler* Net = ReqNatNet()) ReqNatSendStack(Net, &UQ5NetworkHandler::NetJoinPartyRoom, 0, B, C, A);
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
    if (UQ5NetworkHandler* Net = ReqNatNet())
        ReqNatSendStack(Net, &UQ5NetworkHandler::NetManagePartyRoom, A, B, Min, Max, (INT)GQ5PartyLooting, *Sent);
    unguard;
}

