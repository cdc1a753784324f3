// The request natives, each called by name through the script machine as a script calls
// them, against the engine's recording network handler: what reaches the handler (name and
// values in order), what the log shows of it (secrets masked), and the requests' own rules
// (party-room levels and title, clan rights, nickname length, war by character).
#include <functional>
#include <string>

#include "EngineGlobals.h"
#include "GameData.h"
#include "KeyState.h"
#include "TestConsoleSupport.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UIScriptRequests.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UnNetwork.h"
#include "User.h"
#include "ZGaraDialogBox.h"

namespace {

class FRequestNativesTest : public FConsoleTest {
protected:
    // Loads the Velpane package and binds the natives of the four request classes, naming the
    // class if one does not bind. It then makes the recording script "S", whose own natives the
    // table cases call, and finds the party-match and mini-map objects. Last, it installs a fresh
    // recording handler as the engine's network handler, so every request a native sends lands in
    // Net->Requests.
    void SetUp() override {
        FConsoleTest::SetUp();
        ASSERT_NE(UObject::LoadPackage(nullptr, TEXT("Velpane")), nullptr);
        for (UClass* C : {UPartyMatchAPI::StaticClass(), UMiniMapAPI::StaticClass(), UAudioAPI::StaticClass(),
                           UShortcutAPI::StaticClass()})
            ASSERT_EQ(BindNatives(C), 0) << ToUtf8(C->GetName());
        Script = MakeTestScript(TEXT("RecordScript"), "S");
        ASSERT_NE(Script, nullptr);
        PartyMatch = APIObject(UPartyMatchAPI::StaticClass());
        MiniMap = APIObject(UMiniMapAPI::StaticClass());
        Net = ConstructObject<UQ5NetworkHandler>();
        Engine->NetworkHandler = Net;
        // The log is cleared after all setup, so CountLog and ScriptWarnings see only what the
        // test body writes.
        appClearLogHistory();
    }
    // Tests hold Shift down and change the looting global, and both outlive the fixture. They are
    // put back to 0 here so the next test starts from the same state.
    void TearDown() override {
        PlatformSetKeyState(VK_SHIFT, 0);
        GQ5PartyLooting = 0;
        FConsoleTest::TearDown();
        UObject::CollectGarbage();
    }

    // The one script object of a request class (the classes hold no state).
    static UObject* APIObject(UClass* Class) {
        // Looks the object up by the name "Test" plus the class name in the transient package
        // before constructing one. Calling it twice in a test therefore gives the same object.
        const FString Name = FString(TEXT("Test")) + Class->GetName();
        if (UObject* Found = UObject::StaticFindObject(Class, UObject::GetTransientPackage(), *Name, 1)) return Found;
        return UObject::StaticConstructObject(Class, UObject::GetTransientPackage(), FName(*Name));
    }
    // Every request the handler recorded since SetUp, described, joined by "; ".
    std::string Sent() const {
        std::string Out;
        // With no requests the result is the empty string, which is what the cases that expect
        // nothing sent compare against.
        for (const FNetRequest& R : Net->Requests) Out += (Out.empty() ? "" : "; ") + ToUtf8(R.Describe());
        return Out;
    }
    // Counts matching lines, not matches: a line holding the needle twice still adds 1.
    static INT CountLog(const TCHAR* Needle) {
        INT N = 0;
        for (const FString& Line : appLogHistory()) N += Line.InStr(Needle) >= 0;
        return N;
    }
    // Counts log events of kind NAME_ScriptWarning, whatever their text.
    static INT ScriptWarnings() {
        INT N = 0;
        for (INT Event : appLogHistoryEvents()) N += Event == NAME_ScriptWarning;
        return N;
    }
    // RequestManagePartyRoom by name with its five values.
    void ManageRoom(INT Min, INT Max, const FString& Title) {
        // The first two values are always 3 and 4. In the recorded request the looting setting
        // sits between the maximum and the title, e.g. (3, 4, 20, 30, 3, "Hunt") with looting 3.
        EXPECT_TRUE(FScriptCall(PartyMatch, TEXT("RequestManagePartyRoom"))
                        .Int(3).Int(4).Int(Min).Int(Max).Str(Title).Invoke());
    }

    // The script object the script-class natives are called on, named "S".
    UUIScript* Script = nullptr;
    UObject* PartyMatch = nullptr;
    UObject* MiniMap = nullptr;
    // Owned by the object system; SetUp makes it the engine's network handler.
    UQ5NetworkHandler* Net = nullptr;
};

// ---- Every request native, by name, to the request it records ----------------------------

struct FReqNatCase {
    // The native's name, as the script calls it.
    const char* Native;
    // Pushes the native's values onto the call in script order.
    std::function<void(FScriptCall&)> Args;
    const char* Sent;  // the recorded requests, described
};

using FReqNatArgs = std::function<void(FScriptCall&)>;
// For natives that take no values.
const FReqNatArgs ReqNatNone = [](FScriptCall&) {};

// Called on the recording script. The invite shows looting 2 because the test sets GQ5PartyLooting
// to 2 first. Chat goes out with 14 and an empty third value. Assign and delete pupil send the
// same request with 1 and 0. Without a player pawn, RequestSelfTarget sends nothing. Both card-key
// values appear masked.
const FReqNatCase GReqNatScriptCases[] = {
    {"RequestSkillList", ReqNatNone, "NetSkillList()"},
    // Through the console window, with the raid-record item's server id (none carried: 0).
    {"RequestRaidRecord", ReqNatNone, "NetRaidRecord(0)"},
    // No player pawn in this fixture: nothing to target.
    {"RequestSelfTarget", ReqNatNone, ""},
    {"UseSkill", [](FScriptCall& C) { C.Int(1201); }, "NetUseSkill(1201, 0, 0)"},
    {"RequestInviteParty", [](FScriptCall& C) { C.Str(TEXT("Bora")); }, "NetInviteParty(\"Bora\", 2)"},
    {"ProcessPartyMatchChatMessage", [](FScriptCall& C) { C.Str(TEXT("hi all")); }, "NetSendChat(14, \"hi all\", \"\")"},
    {"RequestPCCafeCouponUse", [](FScriptCall& C) { C.Str(TEXT("AB12")); }, "NetPCCafeCouponUse(\"AB12\")"},
    {"RequestClanMemberInfo", [](FScriptCall& C) { C.Int(5).Str(TEXT("Bora")); }, "NetClanMemberInfo(5, \"Bora\")"},
    {"RequestClanMemberAuth", [](FScriptCall& C) { C.Int(6).Str(TEXT("Bora")); }, "NetClanMemberAuth(6, \"Bora\")"},
    {"RequestClanGradeList", ReqNatNone, "NetClanGradeList()"},
    {"RequestClanChangeGrade", [](FScriptCall& C) { C.Str(TEXT("Bora")).Int(3); }, "NetClanChangeGrade(\"Bora\", 3)"},
    {"RequestClanAssignPupil", [](FScriptCall& C) { C.Str(TEXT("Bora")).Str(TEXT("Juno")); },
     "NetClanSetPupil(1, \"Bora\", \"Juno\")"},
    {"RequestClanDeletePupil", [](FScriptCall& C) { C.Str(TEXT("Bora")).Str(TEXT("Juno")); },
     "NetClanSetPupil(0, \"Bora\", \"Juno\")"},
    {"RequestClanWarList", [](FScriptCall& C) { C.Int(1).Int(2); }, "NetClanWarList(1, 2)"},
    {"RequestClanReorganizeMember", [](FScriptCall& C) { C.Int(1).Str(TEXT("Bora")).Int(2).Str(TEXT("Juno")); },
     "NetClanReorganizeMember(1, \"Bora\", 2, \"Juno\")"},
    {"RequestClanAskJoin", [](FScriptCall& C) { C.Int(77).Int(-1); }, "NetAskJoinPledge(77, -1)"},
    {"RequestClanDeclareWarWidhClanName", [](FScriptCall& C) { C.Str(TEXT("Wolves")); },
     "NetStartPledgeWar(\"Wolves\")"},
    {"RequestClanWithdrawWarWithClanName", [](FScriptCall& C) { C.Str(TEXT("Wolves")); },
     "NetStopPledgeWar(\"Wolves\")"},
    {"RequestClanChangeNickName", [](FScriptCall& C) { C.Str(TEXT("Bora")).Str(TEXT("Swift")); },
     "NetGiveNickName(\"Bora\", \"Swift\")"},
    {"RequestClanAuth", [](FScriptCall& C) { C.Int(4); }, "NetClanAuth(4, 1, 0)"},
    {"RequestAuthCardKeyLogin", [](FScriptCall& C) { C.Int(12).Str(TEXT("345")); }, "NetAuthCardKeyLogin(****, ****)"},
};

// Called on the party-match object. Each case's values are checked cell by cell against the
// described request.
const FReqNatCase GReqNatPartyCases[] = {
    {"RequestPartyRoomList", [](FScriptCall& C) { C.Int(1).Int(2).Int(3); }, "NetPartyRoomList(1, 2, 3)"},
    {"RequestJoinPartyRoom", [](FScriptCall& C) { C.Int(9); }, "NetJoinPartyRoom(9, 0, 0, 0)"},
    // The first value moves to the last cell; the room cell is 0.
    {"RequestJoinPartyRoomAuto", [](FScriptCall& C) { C.Int(5).Int(6).Int(7); }, "NetJoinPartyRoom(0, 6, 7, 5)"},
    {"RequestDismissPartyRoom", [](FScriptCall& C) { C.Int(9); }, "NetDismissPartyRoom(9)"},
    {"RequestWithdrawPartyRoom", [](FScriptCall& C) { C.Int(9); }, "NetWithdrawPartyRoom(9)"},
    {"RequestBanFromPartyRoom", [](FScriptCall& C) { C.Int(9); }, "NetBanFromPartyRoom(9)"},
    {"RequestPartyMatchWaitList", [](FScriptCall& C) { C.Int(1).Int(2).Int(3).Int(4); },
     "NetPartyMatchWaitList(1, 2, 3, 4)"},
    {"RequestExitPartyMatchingWaitingRoom", ReqNatNone, "NetExitPartyMatchingWaitingRoom()"},
    {"RequestAskJoinPartyRoom", [](FScriptCall& C) { C.Str(TEXT("Bora")); }, "NetAskJoinPartyRoom(\"Bora\")"},
};

// Called on the mini-map object; neither native takes a value.
const FReqNatCase GReqNatMiniMapCases[] = {
    {"RequestCursedWeaponList", ReqNatNone, "NetCursedWeaponList()"},
    {"RequestCursedWeaponLocation", ReqNatNone, "NetCursedWeaponLocation()"},
};

// Every table case must both run and record exactly its described requests, nothing more.
TEST_F(FRequestNativesTest, EachRequestNativeRecordsItsRequestWithTheScriptsValuesInOrder) {
    // The invite-party case expects this 2 as its last value, so it must be set before the loop.
    GQ5PartyLooting = 2;
    auto Run = [&](UObject* Obj, const FReqNatCase& C) {
        // Clearing before each case lets Sent() show only this native's requests.
        Net->ClearRequests();
        // The native name is held as UTF-8 in the table and converted for the call.
        FScriptCall Call(Obj, *appFromUTF8(C.Native));
        C.Args(Call);
        EXPECT_TRUE(Call.Invoke()) << C.Native;
        EXPECT_EQ(Sent(), C.Sent) << C.Native;
    };
    for (const FReqNatCase& C : GReqNatScriptCases) Run(Script, C);
    for (const FReqNatCase& C : GReqNatPartyCases) Run(PartyMatch, C);
    for (const FReqNatCase& C : GReqNatMiniMapCases) Run(MiniMap, C);
}

// The mini-map cases are not run here.
TEST_F(FRequestNativesTest, WithoutANetworkHandlerNothingIsSentAndNothingBreaks) {
    // With no handler installed, each native must still report a successful call.
    Engine->NetworkHandler = nullptr;
    for (const FReqNatCase& C : GReqNatScriptCases) {
        FScriptCall Call(Script, *appFromUTF8(C.Native));
        C.Args(Call);
        EXPECT_TRUE(Call.Invoke()) << C.Native;
    }
    for (const FReqNatCase& C : GReqNatPartyCases) {
        FScriptCall Call(PartyMatch, *appFromUTF8(C.Native));
        C.Args(Call);
        EXPECT_TRUE(Call.Invoke()) << C.Native;
    }
    // Restoring Net and finding it empty shows that no request went to the recording handler while
    // it was unplugged.
    Engine->NetworkHandler = Net;
    EXPECT_EQ(Sent(), "");
}

// The card-key answers are secrets: the log line masks both, the server sees them in full.
TEST_F(FRequestNativesTest, CardKeyAnswersAreMaskedInTheLogAndANonNumberIsSentAsZero) {
    // The second answer arrives as a string; "7733" is sent as the number 7733.
    ASSERT_TRUE(FScriptCall(Script, TEXT("RequestAuthCardKeyLogin")).Int(4821).Str(TEXT("7733")).Invoke());
    // "abc" is not a number, and the assertion below expects it to go out as 0.
    ASSERT_TRUE(FScriptCall(Script, TEXT("RequestAuthCardKeyLogin")).Int(5).Str(TEXT("abc")).Invoke());
    ASSERT_EQ(Net->Requests.Num(), 2);
    EXPECT_EQ(Net->Requests[0].GetInt(0), 4821);
    EXPECT_EQ(Net->Requests[0].GetInt(1), 7733);
    EXPECT_EQ(Net->Requests[1].GetInt(1), 0);
    // Both nonzero answers of the first call are hidden behind the same mask.
    EXPECT_EQ(CountLog(TEXT("NetAuthCardKeyLogin(****, ****)")), 1);
    EXPECT_EQ(CountLog(TEXT("NetAuthCardKeyLogin(****, 0)")), 1);  // a zero answer hides nothing
    // Neither secret may appear anywhere in the log, in any line.
    EXPECT_EQ(CountLog(TEXT("4821")), 0);
    EXPECT_EQ(CountLog(TEXT("7733")), 0);
}

// The log line reads "Request MagicSkillList" and must appear exactly once.
TEST_F(FRequestNativesTest, RequestSkillListWritesItsLogLine) {
    ASSERT_TRUE(FScriptCall(Script, TEXT("RequestSkillList")).Invoke());
    EXPECT_EQ(CountLog(TEXT("Request MagicSkillList")), 1);
}

// The table case without Shift sends (1201, 0, 0). Here Shift is held, so the third value becomes
// 1 while the second stays 0.
TEST_F(FRequestNativesTest, UseSkillSendsPKModeAndTheShiftKey) {
    PlatformSetKeyState(VK_SHIFT, 1);
    ASSERT_TRUE(FScriptCall(Script, TEXT("UseSkill")).Int(56).Invoke());
    EXPECT_EQ(Sent(), "NetUseSkill(56, 0, 1)");
}

// The script's self-target goes through the console window: the player's own character at
// the pawn's place, with the Shift state.
TEST_F(FRequestNativesTest, RequestSelfTargetTargetsThePlayersOwnCharacter) {
    // The pawn's ObjectID and Location become the first four values, and Shift held gives the
    // final 1.
    APlayerController* Controller = ConstructObject<AYsmerePlayerController>();
    APawn* Pawn = ConstructObject<APawn>();
    Pawn->ObjectID = 500;
    Pawn->Location = FVector(1.f, 2.f, 3.f);
    Controller->Pawn = Pawn;
    // The native finds the player through the first viewport's actor.
    Engine->Client->GetViewport(0)->Actor = Controller;
    PlatformSetKeyState(VK_SHIFT, 1);
    ASSERT_TRUE(FScriptCall(Script, TEXT("RequestSelfTarget")).Invoke());
    EXPECT_EQ(Sent(), "NetTarget(500, 1, 2, 3, 1)");
    // The viewport is unhooked before the actors are destroyed, so it never points at a destroyed
    // controller.
    Engine->Client->GetViewport(0)->Actor = nullptr;
    Controller->ConditionalDestroy();
    Pawn->ConditionalDestroy();
}

// ---- Party rooms ---------------------------------------------------------------------------

struct FReqNatLevelCase {
    // The levels the script passes in.
    INT Min, Max;
    // The levels expected in cells 2 and 3 of the request.
    INT SentMin, SentMax;
    const char* Why;
};

// Trace {90, 10}: the minimum is held down to 80, and the maximum of 10 is raised to that minimum,
// giving 80, 80. For {-5, -9} both are raised to 1.
TEST_F(FRequestNativesTest, PartyRoomLevelsAreHeldToOneToEightyWithTheMaximumNotBelowTheMinimum) {
    const FReqNatLevelCase Cases[] = {
        {0, 100, 1, 80, "both outside: the nearest limits"},
        {50, 20, 50, 50, "maximum below the minimum: the minimum"},
        {90, 10, 80, 80, "minimum above 80: 80, and the maximum follows"},
        {-5, -9, 1, 1, "both negative"},
        {10, 40, 10, 40, "inside: as given"},
        {1, 80, 1, 80, "the limits themselves"},
    };
    for (const FReqNatLevelCase& C : Cases) {
        // Each case is checked against the last room request only, after a clear.
        Net->ClearRequests();
        ManageRoom(C.Min, C.Max, TEXT("Hunt"));
        const FNetRequest* R = Net->FindLastRequest(TEXT("NetManagePartyRoom"));
        ASSERT_NE(R, nullptr) << C.Why;
        EXPECT_EQ(R->GetInt(2), C.SentMin) << C.Why;
        EXPECT_EQ(R->GetInt(3), C.SentMax) << C.Why;
    }
}

// The looting value is read at each call, not once, so the two requests carry 3 and then 1.
TEST_F(FRequestNativesTest, PartyRoomRequestCarriesTheLootingSettingOfTheMoment) {
    GQ5PartyLooting = 3;
    ManageRoom(20, 30, TEXT("Hunt"));
    GQ5PartyLooting = 1;
    ManageRoom(20, 30, TEXT("Hunt"));
    EXPECT_EQ(Sent(), "NetManagePartyRoom(3, 4, 20, 30, 3, \"Hunt\"); NetManagePartyRoom(3, 4, 20, 30, 1, \"Hunt\")");
}

// An empty title sends the game data's default title; without one, the empty title.
TEST_F(FRequestNativesTest, PartyRoomWithoutATitleSendsTheGameDataDefault) {
    // No UI words are loaded yet, so the empty title goes out empty.
    ManageRoom(10, 20, TEXT(""));
    // Loads one word, group PartyRoom key 0, as the default title; 0 from the parser means the
    // text was accepted.
    ASSERT_EQ(GQ5GameData.ParseUIWords(TEXT("group\tkey\ttext\nPartyRoom\t0\tParty wanted\n"), TEXT("words")), 0);
    ManageRoom(10, 20, TEXT(""));
    // A title that is given is never replaced by the default.
    ManageRoom(10, 20, TEXT("Hunt"));
    EXPECT_EQ(Sent(), "NetManagePartyRoom(3, 4, 10, 20, 0, \"\"); NetManagePartyRoom(3, 4, 10, 20, 0, \"Party wanted\"); "
                      "NetManagePartyRoom(3, 4, 10, 20, 0, \"Hunt\")");
    // Cleared so later tests do not get this default title.
    GQ5GameData.Clear();
}

// The room's title buffer holds 1023 characters; a longer title is cut there, and a cut that
// would split a surrogate pair leaves the whole pair out.
TEST_F(FRequestNativesTest, PartyRoomTitleIsCutToItsBufferOnACharacterBoundary) {
    struct FTitleCase {
        FString Title;
        INT SentLen;
        const char* Why;
    };
    FString Exact, Long, SplitPair;
    // Exact is 1023 characters, which fits the buffer exactly. Long adds 5 more, for 1028.
    for (INT i = 0; i < 1023; i++) Exact += TEXT("a");
    Long = Exact + TEXT("bcdef");
    // 1022 letters plus a two-unit pair makes 1024 units. Cutting at 1023 would keep only the
    // pair's first half, so the expected length is 1022.
    for (INT i = 0; i < 1022; i++) SplitPair += TEXT("a");
    SplitPair += FString(u"\U0001F600");  // a pair at 1022..1023: the cut would split it
    const FTitleCase Cases[] = {
        {TEXT("Hunt"), 4, "short: as given"},
        {Exact, 1023, "exactly the buffer: as given"},
        {Long, 1023, "longer: cut to the buffer"},
        {SplitPair, 1022, "a pair across the end: left out whole"},
    };
    for (const FTitleCase& C : Cases) {
        Net->ClearRequests();
        ManageRoom(10, 20, C.Title);
        const FNetRequest* R = Net->FindLastRequest(TEXT("NetManagePartyRoom"));
        ASSERT_NE(R, nullptr) << C.Why;
        const FString Title = R->GetString(5);
        EXPECT_EQ(Title.Len(), C.SentLen) << C.Why;
        // Comparing with the original's Left shows the cut keeps a prefix and changes nothing
        // before it.
        EXPECT_TRUE(Title == C.Title.Left(C.SentLen)) << C.Why;
    }
}

// ---- Clans --------------------------------------------------------------------------------

struct FReqNatAuthCase {
    // Entries of the script's rights array; any nonzero value sets its bit.
    std::vector<INT> Flags;
    // The flag word expected in cell 2 of the request.
    INT SentFlags;
    // How many script warnings the call should log.
    INT Warnings;
    const char* Why;
};

// Each right is one bit of the flag word, set for any entry that is not 0; only the first 32
// count, and a shorter array is told about rather than read past.
TEST_F(FRequestNativesTest, EditClanAuthSendsOneBitPerRightAndWarnsOfAShortArray) {
    // FirstThree holds 0, 5 and -1: entry 0 is zero, so only bits 1 and 2 are set, giving 0x6.
    // Long has 40 ones, but only 32 bits exist, so the word is all ones, which is -1.
    std::vector<INT> Zeros32(32, 0), FirstThree(32, 0), Last(32, 0), Long(40, 1);
    FirstThree[0] = 0, FirstThree[1] = 5, FirstThree[2] = -1;
    Last[31] = 1;
    const FReqNatAuthCase Cases[] = {
        {Zeros32, 0, 0, "all zero"},
        {FirstThree, 0x6, 0, "0, 5, -1 and zeros: bits 1 and 2"},
        {Last, (INT)0x80000000u, 0, "the last right is the top bit"},
        {Long, -1, 0, "entries past 32 are not read"},
        {{1, 1}, 0x3, 1, "two given: the rest 0, with a warning"},
        {{}, 0, 1, "none given"},
    };
    for (const FReqNatAuthCase& C : Cases) {
        Net->ClearRequests();
        // The log is cleared per case so ScriptWarnings counts only this call's warning.
        appClearLogHistory();
        TArray<INT> Flags;
        for (INT F : C.Flags) Flags.AddItem(F);
        // The rights go in as an array struct after the clan value 7.
        ASSERT_TRUE(FScriptCall(Script, TEXT("RequestEditClanAuth")).Int(7).Struct(Flags).Invoke()) << C.Why;
        const FNetRequest* R = Net->FindLastRequest(TEXT("NetClanAuth"));
        ASSERT_NE(R, nullptr) << C.Why;
        EXPECT_EQ(R->GetInt(0), 7) << C.Why;
        // This native sends 2 in the second cell, where RequestClanAuth in the table sends 1.
        EXPECT_EQ(R->GetInt(1), 2) << C.Why;
        EXPECT_EQ(R->GetInt(2), C.SentFlags) << C.Why;
        EXPECT_EQ(ScriptWarnings(), C.Warnings) << C.Why;
    }
}

// Each of these Latin letters counts one byte and each of these Hangul syllables two. So 8
// syllables make 16 bytes and are sent, and 9 make 18 and are not.
TEST_F(FRequestNativesTest, NicknameLongerThanSixteenDisplayBytesIsNotSent) {
    struct FNickCase {
        const char16_t* Nick;
        UBOOL bSent;
        const char* Why;
    };
    const FNickCase Cases[] = {
        {u"abcdefghijklmnop", 1, "16 Latin letters"},
        {u"abcdefghijklmnopq", 0, "17 Latin letters"},
        {u"\uAC00\uAC01\uAC02\uAC03\uAC04\uAC05\uAC06\uAC07", 1, "8 Korean characters: 16 bytes"},
        {u"\uAC00\uAC01\uAC02\uAC03\uAC04\uAC05\uAC06\uAC07\uAC08", 0, "9 Korean characters: 18 bytes"},
        {u"", 1, "empty: sent unchecked"},
    };
    for (const FNickCase& C : Cases) {
        Net->ClearRequests();
        ASSERT_TRUE(FScriptCall(Script, TEXT("RequestClanChangeNickName")).Str(TEXT("Bora")).Str(C.Nick).Invoke());
        // A refused nickname records no request at all, not an empty one.
        EXPECT_EQ(Net->CountRequests(TEXT("NetGiveNickName")), C.bSent ? 1 : 0) << C.Why;
    }
}

// The console's banned-word filter: a nickname holding a banned word is refused with 204
// and sends nothing; a party-room title goes out with the word replaced.
TEST_F(FRequestNativesTest, BannedWordsRefuseANicknameAndAreReplacedInARoomTitle) {
    // The parsed table sets "***" as the replacement and "darn" as a banned word.
    ASSERT_EQ(GQ5GameData.ParseBannedWords(TEXT("kind\ttext\nreplacement\t***\nword\tdarn\n"), TEXT("banned")), 0);
    struct FCase {
        const TCHAR* Nick;
        UBOOL bSent;
        const char* Why;
    } const Cases[] = {
        {TEXT("Swift"), 1, "a clean nickname"},
        {TEXT("xDarnx"), 0, "a banned word in other letter case"},
        {TEXT("darn"), 0, "the banned word alone"},
    };
    for (const FCase& C : Cases) {
        Net->ClearRequests();
        // System messages are cleared per case, though this test checks only what was sent.
        Console->m_SystemMessageLines.Empty();
        ASSERT_TRUE(FScriptCall(Script, TEXT("RequestClanChangeNickName")).Str(TEXT("Bora")).Str(C.Nick).Invoke());
        EXPECT_EQ(Net->CountRequests(TEXT("NetGiveNickName")), C.bSent ? 1 : 0) << C.Why;
    }
    Net->ClearRequests();
    // In a title the word is replaced in place and the rest of the text is kept.
    ManageRoom(10, 20, TEXT("darn good hunt"));
    EXPECT_EQ(Sent(), "NetManagePartyRoom(3, 4, 10, 20, 0, \"*** good hunt\")");
    GQ5GameData.Clear();
}

// Leaving the clan asks first; the leader, or a player whose own record is unknown, is
// told 239 and asked nothing.
TEST_F(FRequestNativesTest, LeavingTheClanAsksUnlessThePlayerLeadsIt) {
    // Message 68 is the plain question, 1876 the academy one, and 239 the refusal; $s1 is filled
    // with the clan name.
    GQ5GameData.ParseSystemMsgs(TEXT("id\ttext\tsound\tvoice\tkind\tcolour\n"
                                     "68\tLeave $s1?\t\t\t0\tFFFFFFFF\n"
                                     "1876\tLeave the academy of $s1?\t\t\t0\tFFFFFFFF\n"
                                     "239\tThe leader cannot leave.\t\t\t0\tFFFFFFFF\n"),
                                TEXT("reqnat"));
    APlayerController* Controller = ConstructObject<AYsmerePlayerController>();
    APawn* Pawn = ConstructObject<APawn>();
    Pawn->ObjectID = 700;
    Controller->Pawn = Pawn;
    // The native finds the player's own record by the pawn's ObjectID, 700.
    Engine->Client->GetViewport(0)->Actor = Controller;
    struct FCase {
        const char* Why;
        bool bRecord;
        bool bLeader;
        INT Kind;
        const char* Dialog;  // the question, or "" when none opens
    } const Cases[] = {
        {"no record of the player", false, false, 0, ""},
        {"the clan's leader", true, true, 0, ""},
        {"a member", true, false, 0, "Leave Hawks?"},
        {"an academy member", true, false, -1, "Leave the academy of Hawks?"},
    };
    for (const FCase& C : Cases) {
        // Each case starts from an empty world, no open dialog and no system lines, so results do
        // not carry over.
        Net->ClearWorld();
        if (Console->m_pGaraDialogBox1) Console->m_pGaraDialogBox1->HideWindow();
        Console->m_SystemMessageLines.Empty();
        if (C.bRecord) {
            // The record's ID matches the pawn's ObjectID; UF_PledgeMaster in Flags marks the
            // leader.
            User Me;
            Me.ID = 700;
            if (C.bLeader) Me.Flags |= UF_PledgeMaster;
            Net->AddUser(Me);
        }
        // Kind -1 selects the academy question, and 0 the plain one.
        ASSERT_TRUE(FScriptCall(Script, TEXT("RequestClanLeave")).Str(TEXT("Hawks")).Int(C.Kind).Invoke()) << C.Why;
        ZCGaraDialogBox* Dlg = Console->m_pGaraDialogBox1;
        const bool bAsked = Dlg && Dlg->IsShowWindow();
        // A dialog is expected exactly when the case names a question.
        EXPECT_EQ(bAsked, *C.Dialog != 0) << C.Why;
        if (bAsked) {
            // Both questions use dialog id 26; only the text differs.
            EXPECT_EQ(Dlg->GetDialogID(), 26) << C.Why;
            EXPECT_EQ(ToUtf8(Dlg->GetMessage()), C.Dialog) << C.Why;
        }
        // When no question opens, exactly one system line appears (the 239 refusal); when one
        // opens, none does.
        EXPECT_EQ(Console->m_SystemMessageLines.Num(), *C.Dialog ? 0 : 1) << C.Why;
    }
    // Only asking happens here; no case sends a leave request.
    EXPECT_EQ(Sent(), "");
    Engine->Client->GetViewport(0)->Actor = nullptr;
    GQ5GameData.Clear();
}

// ID 10 has no user record, 11 has no clan, and 13's clan 301 is unknown to the console. Only 12,
// in the recorded clan 300, leads to a war request. That request carries the clan's name, not its
// id.
TEST_F(FRequestNativesTest, WarByCharacterNeedsTheCharactersClanAndItsRecord) {
    User NoClan, Wolf, Stray;
    NoClan.ID = 11;
    Wolf.ID = 12, Wolf.PledgeID = 300;
    Stray.ID = 13, Stray.PledgeID = 301;  // a clan the console has no record of
    Net->AddUser(NoClan);
    Net->AddUser(Wolf);
    Net->AddUser(Stray);
    ZPledgeInfo Wolves;
    Wolves.PledgeID = 300;
    Wolves.Name = TEXT("Wolves");
    // Gives the console the name "Wolves" for clan 300.
    Console->SetPledgeInfo(Wolves);
    for (INT ID : {10, 11, 13, 12})
        ASSERT_TRUE(FScriptCall(Script, TEXT("RequestClanDeclareWarWithUserID")).Int(ID).Invoke());
    EXPECT_EQ(Sent(), "NetStartPledgeWar(\"Wolves\")");
}

// ---- Clan questions ------------------------------------------------------------------------

struct FReqNatDialogCase {
    // The native's name, as the script calls it.
    const char* Native;
    FReqNatArgs Args;
    // The dialog id the question must open with.
    INT DialogID;
    const char* Message;  // the filled text the dialog shows
    // The dialog's edit mode and edit type as the table expects them.
    INT EditMode;
    INT EditType;
    // The member name held for the OK; empty for questions about no member.
    const char* ReservedName;
};

// Each question opens the first general dialog with its id and text, sends nothing itself,
// and the expelled member's name comes back with the OK.
TEST_F(FRequestNativesTest, ClanQuestionsOpenTheirDialogAndSendNothing) {
    // The expel questions fill $s1 with the member's name. The crest and emblem questions share
    // one text each.
    GQ5GameData.ParseSystemMsgs(TEXT("id\ttext\tsound\tvoice\tkind\tcolour\n"
                                     "69\tExpel $s1?\t\t\t0\tFFFFFFFF\n"
                                     "1871\tExpel $s1 from the academy?\t\t\t0\tFFFFFFFF\n"
                                     "1531\tDeclare war on which clan?\t\t\t0\tFFFFFFFF\n"
                                     "1532\tEnd the war with which clan?\t\t\t0\tFFFFFFFF\n"
                                     "208\tThe file of the mark?\t\t\t0\tFFFFFFFF\n"
                                     "1182\tRemove the mark?\t\t\t0\tFFFFFFFF\n"),
                                TEXT("reqnat"));
    // Kind -1 picks the academy expel text, 1871, and 0 picks the plain one, 69; both open dialog
    // 24. Crest and emblem show the same text under different ids: 17 and 84, then 73 and 85. The
    // questions that ask for a clan or a file have edit mode 1 and type 0; the rest have 0 and 3.
    const FReqNatDialogCase Cases[] = {
        {"RequestClanExpelMember", [](FScriptCall& C) { C.Int(-1).Str(TEXT("Bora")); }, 24,
         "Expel Bora from the academy?", 0, 3, "Bora"},
        {"RequestClanExpelMember", [](FScriptCall& C) { C.Int(0).Str(TEXT("Juno")); }, 24, "Expel Juno?", 0, 3, "Juno"},
        {"RequestClanDeclareWar", ReqNatNone, 18, "Declare war on which clan?", 1, 0, ""},
        {"RequestClanWithdrawWar", ReqNatNone, 20, "End the war with which clan?", 1, 0, ""},
        {"RequestClanRegisterCrest", ReqNatNone, 17, "The file of the mark?", 1, 0, ""},
        {"RequestClanRegisterEmblem", ReqNatNone, 84, "The file of the mark?", 1, 0, ""},
        {"RequestClanUnregisterCrest", ReqNatNone, 73, "Remove the mark?", 0, 3, ""},
        {"RequestClanUnregisterEmblem", ReqNatNone, 85, "Remove the mark?", 0, 3, ""},
    };
    // The dialog is not hidden between cases, so each call must set the id, text, edit settings
    // and reserved name again.
    for (const FReqNatDialogCase& C : Cases) {
        FScriptCall Call(Script, *appFromUTF8(C.Native));
        C.Args(Call);
        ASSERT_TRUE(Call.Invoke()) << C.Native;
        ZCGaraDialogBox* Dlg = Console->m_pGaraDialogBox1;
        ASSERT_NE(Dlg, nullptr) << C.Native;
        EXPECT_TRUE(Dlg->IsShowWindow()) << C.Native;
        EXPECT_EQ(Dlg->GetDialogID(), C.DialogID) << C.Native;
        EXPECT_EQ(ToUtf8(Dlg->GetMessage()), C.Message) << C.Native;
        EXPECT_EQ(Dlg->GetEditMode(), C.EditMode) << C.Native;
        EXPECT_EQ(Dlg->GetEditType(), C.EditType) << C.Native;
        EXPECT_EQ(ToUtf8(Dlg->GetReservedName()), C.ReservedName) << C.Native;
    }
    // Sending is left to the dialog's OK, so none of these natives records a request.
    EXPECT_EQ(Sent(), "");
}

// ---- Sounds -------------------------------------------------------------------------------

TEST_F(FRequestNativesTest, PlaySoundIgnoresAnEmptyNameAndNone) {
    // Plays are counted through the client's recorded call list.
    UObject* Audio = APIObject(UAudioAPI::StaticClass());
    ASSERT_NE(Engine->Client, nullptr);
    // Emptied so only this test's calls are counted.
    Engine->Client->Calls.Empty();
    // "", "None" and "none" are all skipped, so the check against None ignores letter case.
    for (const TCHAR* Name : {TEXT(""), TEXT("None"), TEXT("none"), TEXT("ItemSound.click")})
        ASSERT_TRUE(FScriptCall(Audio, TEXT("PlaySound")).Str(Name).Invoke());
    INT Played = 0;
    for (const FString& Call : Engine->Client->Calls) Played += Call.InStr(TEXT("PlaySound(")) >= 0;
    EXPECT_EQ(Played, 1);
    // The one sound played is the real one, passed as given.
    EXPECT_EQ(Engine->Client->Calls.Num() > 0 ? ToUtf8(Engine->Client->Calls.Last()) : "", "PlaySound(ItemSound.click)");
}

// ---- Hot-bar page --------------------------------------------------------------------------

// Pages 0-9 become current and raise UI event 60 with the page; 10 and -1 change nothing.
TEST_F(FRequestNativesTest, ShortcutPageAcceptsZeroToNineAndTellsTheScripts) {
    // The shortcut object is found or made as any other request object.
    UObject* Shortcut = APIObject(UShortcutAPI::StaticClass());
    // Only scripts registered for event 60 hear the page change; here that is "S".
    Console->RegisterUIEvent(60, Script);
    struct FCase {
        INT Page;
        INT Current;        // the page afterwards
        const char* Event;  // what the scripts heard, "" for nothing
    } const Cases[] = {
        {3, 3, "S:OnEventWithStr(60,ShortcutPage=3)"},
        {10, 3, ""},
        {-1, 3, ""},
        {0, 0, "S:OnEventWithStr(60,ShortcutPage=0)"},
        {9, 9, "S:OnEventWithStr(60,ShortcutPage=9)"},
    };
    for (const FCase& C : Cases) {
        // Cleared per case so only this call's events are compared.
        EventLog().clear();
        ASSERT_TRUE(FScriptCall(Shortcut, TEXT("SetShortcutPage")).Int(C.Page).Invoke()) << C.Page;
        EXPECT_EQ(Console->GetShortcutPage(), C.Current) << C.Page;
        std::string Heard;
        for (const std::string& L : EventLog())
            if (L.rfind("S:OnEventWithStr(60", 0) == 0) Heard += L;
        EXPECT_EQ(Heard, C.Event) << C.Page;
    }
}

}  // namespace
