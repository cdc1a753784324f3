// The query, command and debug natives of UIScript, called by name as the script machine
// calls them: character records and the party from the engine's network handler, texts
// from the sample game's tables, the clock and the keyboard; the chat text, the reload
// command, another window's script and debug lines. Missing data answers false or "" and,
// for a number outside a table, a script warning - never a read past the table.
#include <string>

#include "GameData.h"
#include "KeyState.h"
#include "TestConsoleSupport.h"
#include "UnActor.h"
#include "UnNetwork.h"
#include "UnParamStackObject.h"
#include "UnTime.h"
#include "WinUser.h"
#include "ZConsole.h"
#include "ZWndRef.h"

namespace {

// Shared fixture for the query, command and debug natives. SetUp loads the Velpane package, builds
// and initializes a "RecordScript" test script and takes the console's network handler. TearDown
// puts back every piece of shared state the tests touch, so no test's characters, party, tables,
// keys or hook leak into the next.
class FScriptQueryNativesTest : public FConsoleTest {
protected:
    void SetUp() override {
        FConsoleTest::SetUp();
        // The package is loaded before the script is made, so the natives called by name below are
        // declared and bound on the script's class.
        ASSERT_NE(UObject::LoadPackage(nullptr, TEXT("Velpane")), nullptr);
        Script = MakeTestScript(TEXT("RecordScript"), "S");
        ASSERT_NE(Script, nullptr);
        Script->Initialize();
        Net = Console->GetNetworkHandler();
        ASSERT_NE(Net, nullptr);
        // Both logs are emptied here because LogHas scans the whole history since the last clear;
        // a line left over from the base setup could otherwise satisfy or spoil a check.
        EventLog().clear();
        appClearLogHistory();
    }
    // The lobby pointer is nulled first because tests point it at a User that lives on their own
    // stack. GScriptHook is reset because the chat test's hook captures a local vector by
    // reference, and a later event would reach it after the test has returned.
    void TearDown() override {
        Console->m_pLobbySelectedCharacterInfo = nullptr;
        Net->ClearWorld();
        Net->PartyMembers.clear();
        GQ5GameData.Clear();
        PlatformResetKeyState();
        GScriptHook = nullptr;
        FConsoleTest::TearDown();
    }
    // Fills the global game data from the sample content directory; TearDown clears it, so only
    // tests that call this see any table texts.
    void LoadSampleData() {
        ASSERT_TRUE(GQ5GameData.Load(TEXT(VELPANE_SOURCE_CONTENT_DIR "/GameData")));
    }
    // Returns true as soon as any logged line since the last clear contains Text as a substring;
    // an empty history gives false.
    static bool LogHas(const TCHAR* Text) {
        for (const FString& Line : appLogHistory())
            if (Line.InStr(Text) != INDEX_NONE) return true;
        return false;
    }
    // Calls a native that takes one int and returns a string. Out starts as "untouched", so an
    // expected "" proves the native actually wrote an empty string rather than leaving the result
    // alone.
    FString CallStr(const TCHAR* Native, INT Arg) {
        FString Out = TEXT("untouched");
        EXPECT_TRUE(FScriptCall(Script, Native).Int(Arg).Invoke(&Out)) << ToUtf8(Native);
        return Out;
    }
    UUIScript* Script = nullptr;
    UQ5NetworkHandler* Net = nullptr;
};

// Builds a character record with only ID, Name and Level set; every other field keeps its default,
// so callers set PledgeID themselves when a test needs a clan.
User QueryTestUser(INT ID, const TCHAR* Name, INT Level) {
    User U;
    U.ID = ID;
    U.Name = Name;
    U.Level = Level;
    return U;
}

// ---- Character records -------------------------------------------------------------------

TEST_F(FScriptQueryNativesTest, PlayerInfoFallsBackToTheLobbyCharacterAndIsFalseWithNeither) {
    // Info.Name is preset to "old" and bFound to 7, so the checks can tell a native that writes
    // false and leaves the struct alone from one that never writes at all.
    FUserInfo Info;
    Info.Name = TEXT("old");
    UBOOL bFound = 7;
    ASSERT_TRUE(FScriptCall(Script, TEXT("GetPlayerInfo")).Out(&Info).Invoke(&bFound));
    EXPECT_EQ(bFound, 0);
    EXPECT_TEXT_EQ(Info.Name, TEXT("old"));

    User Chosen = QueryTestUser(12, TEXT("Aldis"), 20);
    // Chosen is a local; TearDown nulls this pointer so it never outlives the test.
    Console->m_pLobbySelectedCharacterInfo = &Chosen;
    ASSERT_TRUE(FScriptCall(Script, TEXT("GetPlayerInfo")).Out(&Info).Invoke(&bFound));
    EXPECT_EQ(bFound, 1);
    EXPECT_TEXT_EQ(Info.Name, TEXT("Aldis"));
    EXPECT_EQ(Info.Level, 20);
    EXPECT_EQ(Info.ID, 12);
}

TEST_F(FScriptQueryNativesTest, UserAndTargetInfoComeFromTheNetworkHandlersRecords) {
    // Two records, IDs 501 and 502, that GetUserInfo and GetTargetInfo look up.
    Net->AddUser(QueryTestUser(501, TEXT("Brannoc"), 33));
    Net->AddUser(QueryTestUser(502, TEXT("Cyra"), 41));
    struct FCase {
        const char* Why;
        INT ID;
        UBOOL bFound;
        const char* Name;
    } const Cases[] = {
        {"a known character", 502, 1, "Cyra"},
        {"an unknown id leaves the struct", 999, 0, "old"},
        {"id 0", 0, 0, "old"},
    };
    // Each case starts from a fresh struct preset to "old", so the unknown-id and id-0 cases prove
    // the native leaves the struct untouched when it finds nothing.
    for (const FCase& C : Cases) {
        FUserInfo Info;
        Info.Name = TEXT("old");
        UBOOL bFound = 7;
        ASSERT_TRUE(FScriptCall(Script, TEXT("GetUserInfo")).Int(C.ID).Out(&Info).Invoke(&bFound)) << C.Why;
        EXPECT_EQ(bFound, C.bFound) << C.Why;
        EXPECT_EQ(ToUtf8(Info.Name), C.Name) << C.Why;
    }

    FUserInfo Target;
    UBOOL bFound = 7;
    ASSERT_TRUE(FScriptCall(Script, TEXT("GetTargetInfo")).Out(&Target).Invoke(&bFound));
    EXPECT_EQ(bFound, 0);  // nothing selected
    // Selecting actor 501 makes GetTargetInfo return Brannoc's record; the selection is put back
    // to 0 at the end of the test.
    Console->m_SelectedActorID = 501;
    ASSERT_TRUE(FScriptCall(Script, TEXT("GetTargetInfo")).Out(&Target).Invoke(&bFound));
    EXPECT_EQ(bFound, 1);
    EXPECT_TEXT_EQ(Target.Name, TEXT("Brannoc"));
    EXPECT_EQ(Target.Level, 33);
    Console->m_SelectedActorID = 0;
}

TEST_F(FScriptQueryNativesTest, ThePlayersPawnGivesRecordPositionAndClanMarks) {
    // Without a player controller: the lobby.
    FVector Pos;
    Pos.X = Pos.Y = Pos.Z = -7.f;
    // With no player controller yet the position comes back as zeros over the -7 preset; only X
    // and Z are checked here.
    ASSERT_TRUE(FScriptCall(Script, TEXT("GetPlayerPosition")).Invoke(&Pos));
    EXPECT_EQ(Pos.X, 0.f);
    EXPECT_EQ(Pos.Z, 0.f);

    // The pawn's ObjectID and Me's ID are both 700, and Dorwen rather than the lobby's Aldis is
    // then reported as the player.
    APlayerController* Controller = ConstructObject<AYsmerePlayerController>();
    APawn* Pawn = ConstructObject<APawn>();
    Pawn->ObjectID = 700;
    Pawn->Location.X = 10.f;
    Pawn->Location.Y = 20.f;
    Pawn->Location.Z = -30.f;
    Controller->Pawn = Pawn;
    // Viewport 0's actor is made the controller; the last line of the test clears it again.
    Engine->Client->GetViewport(0)->Actor = Controller;
    User Me = QueryTestUser(700, TEXT("Dorwen"), 52);
    Me.PledgeID = 44;
    Net->AddUser(Me);
    User Chosen = QueryTestUser(12, TEXT("Aldis"), 20);
    Console->m_pLobbySelectedCharacterInfo = &Chosen;  // the player's own record comes first

    ASSERT_TRUE(FScriptCall(Script, TEXT("GetPlayerPosition")).Invoke(&Pos));
    EXPECT_EQ(Pos.X, 10.f);
    EXPECT_EQ(Pos.Y, 20.f);
    EXPECT_EQ(Pos.Z, -30.f);
    FUserInfo Info;
    UBOOL bFound = 7;
    ASSERT_TRUE(FScriptCall(Script, TEXT("GetPlayerInfo")).Out(&Info).Invoke(&bFound));
    EXPECT_EQ(bFound, 1);
    EXPECT_TEXT_EQ(Info.Name, TEXT("Dorwen"));

    struct FCase {
        const char* Why;
        bool bPledge;
        INT Crest, Emblem;
        UBOOL bHasCrest, bHasEmblem;
    } const Cases[] = {
        {"no clan record", false, 0, 0, 0, 0},
        {"a crest only", true, 5, 0, 1, 0},
        {"an emblem only", true, 0, 9, 0, 1},
        {"both", true, 5, 9, 1, 1},
    };
    // Each case clears the world and adds Me again, so a pledge added in an earlier case cannot
    // answer for a later one; the pledge ID 44 matches Me.PledgeID.
    for (const FCase& C : Cases) {
        Net->ClearWorld();
        Net->AddUser(Me);
        if (C.bPledge) {
            FQ5PledgeInfo Pledge;
            Pledge.PledgeID = 44;
            Pledge.CrestID = C.Crest;
            Pledge.EmblemID = C.Emblem;
            Net->AddPledge(Pledge);
        }
        UBOOL bCrest = 7, bEmblem = 7;
        ASSERT_TRUE(FScriptCall(Script, TEXT("HasClanCrest")).Invoke(&bCrest)) << C.Why;
        ASSERT_TRUE(FScriptCall(Script, TEXT("HasClanEmblem")).Invoke(&bEmblem)) << C.Why;
        EXPECT_EQ(bCrest, C.bHasCrest) << C.Why;
        EXPECT_EQ(bEmblem, C.bHasEmblem) << C.Why;
    }
    // A player without a clan has no marks, whatever clan 0's record says.
    Me.PledgeID = 0;
    // Me is added again with PledgeID 0 and the world is not cleared, so pledge 44 from the last
    // case, with crest 5, is still present when this check runs.
    Net->AddUser(Me);
    UBOOL bCrest = 7;
    ASSERT_TRUE(FScriptCall(Script, TEXT("HasClanCrest")).Invoke(&bCrest));
    EXPECT_EQ(bCrest, 0);
    Engine->Client->GetViewport(0)->Actor = nullptr;
}

// ---- The party ---------------------------------------------------------------------------

TEST_F(FScriptQueryNativesTest, PartyLocationsInMapOrderAndIndicesOutsideTheMapAreRefused) {
    // PartyMembers is indexed by member id. Member 30 is inserted before member 10, yet index 0
    // must give member 10, which shows the natives walk the members in key order rather than
    // insertion order.
    Net->PartyMembers[30] = PartyInfo{30, 300.f, 301.f, 302.f};
    Net->PartyMembers[10] = PartyInfo{10, 100.f, -101.f, 102.f};
    INT Count = -1;
    ASSERT_TRUE(FScriptCall(Script, TEXT("GetPartyMemberCount")).Invoke(&Count));
    EXPECT_EQ(Count, 2);
    struct FCase {
        INT Index;
        UBOOL bFound;
        FLOAT X, Y;
    } const Cases[] = {
        {0, 1, 100.f, -101.f},  // map order: member 10 first
        {1, 1, 300.f, 301.f},
        {2, 0, -7.f, -7.f},  // index = count
        {-1, 0, -7.f, -7.f},
    };
    // Loc is preset to -7 and bFound to 7, so the refused indices 2 (equal to the count) and -1
    // must leave the vector as it was.
    for (const FCase& C : Cases) {
        FVector Loc;
        Loc.X = Loc.Y = Loc.Z = -7.f;
        UBOOL bFound = 7;
        ASSERT_TRUE(FScriptCall(Script, TEXT("GetPartyMemberLocation")).Int(C.Index).Out(&Loc).Invoke(&bFound));
        EXPECT_EQ(bFound, C.bFound) << C.Index;
        EXPECT_EQ(Loc.X, C.X) << C.Index;
        EXPECT_EQ(Loc.Y, C.Y) << C.Index;
    }
}

// ---- Texts from the sample tables --------------------------------------------------------

TEST_F(FScriptQueryNativesTest, SampleTextsAndNumbersOutsideTheTablesGiveEmptyTextWithAWarning) {
    // The system strings and system messages warn for a number outside their tables. Castle, zone
    // and looting names only answer "", so their bWarns is false even where the text is empty.
    LoadSampleData();
    struct FCase {
        const TCHAR* Native;
        INT ID;
        const char* Text;
        bool bWarns;
    } const Cases[] = {
        {TEXT("GetSystemString"), 52, "Weight", false},
        {TEXT("GetSystemString"), 999999, "", true},
        {TEXT("GetSystemString"), -1, "", true},
        {TEXT("GetSystemMessage"), 77, "The character could not be created.", false},
        {TEXT("GetSystemMessage"), 0x7FFFFFFF, "", true},
        {TEXT("GetSystemMessage"), -5, "", true},
        {TEXT("GetCastleName"), 1, "Greywater Keep", false},
        {TEXT("GetCastleName"), 4242, "", false},
        {TEXT("GetZoneNameWithZoneID"), 2, "Ashford", false},
        {TEXT("GetZoneNameWithZoneID"), 9, "Ironvale", false},
        {TEXT("GetZoneNameWithZoneID"), 15, "Greywatch", false},
        {TEXT("GetZoneNameWithZoneID"), 8, "", false},
        {TEXT("GetZoneNameWithZoneID"), 16, "", false},
        {TEXT("GetZoneNameWithZoneID"), 1, "", false},  // no string 1048 in the sample
        {TEXT("GetLootingMethodName"), 0, "Finder keeps", false},
        {TEXT("GetLootingMethodName"), 4, "Finder keeps with turns", false},
        {TEXT("GetLootingMethodName"), 5, "", false},
        {TEXT("GetLootingMethodName"), -1, "", false},
    };
    // The log is cleared for each case so the warning check sees only that case's call.
    for (const FCase& C : Cases) {
        appClearLogHistory();
        EXPECT_EQ(ToUtf8(CallStr(C.Native, C.ID)), C.Text) << ToUtf8(C.Native) << " " << C.ID;
        EXPECT_EQ(LogHas(TEXT("does not exist")), C.bWarns) << ToUtf8(C.Native) << " " << C.ID;
    }
}

// MakeFullSystemMsg fills markers in the order they appear in the template, not by the digit after
// $s. For example "$s2 gave $s1" with A and B gives "A gave B", and a third marker only drops its
// $, giving "A,B,s3".
TEST_F(FScriptQueryNativesTest, FullSystemMessageTakesParametersInOrderAndParticlesFollowTheWord) {
    struct FCase {
        const char* Why;
        FString Template, P1, P2, Expected;
    } const Cases[] = {
        {"$s2 before $s1 takes the parameters in order", TEXT("$s2 gave $s1"), TEXT("A"), TEXT("B"), TEXT("A gave B")},
        {"a third marker loses only its $", TEXT("$s1,$s2,$s3"), TEXT("A"), TEXT("B"), TEXT("A,B,s3")},
        {"object particle after a syllable without a final consonant", u"$s1%\uC744", u"\uAC00", TEXT(""),
         u"\uAC00\uB97C"},
        {"object particle after a syllable with one", u"$s1%\uC744", u"\uAC01", TEXT(""), u"\uAC01\uC744"},
    };
    // Both string arguments are always passed; the particle cases use an empty second parameter
    // because their template has only one marker.
    for (const FCase& C : Cases) {
        FString Out;
        ASSERT_TRUE(FScriptCall(Script, TEXT("MakeFullSystemMsg")).Str(C.Template).Str(C.P1).Str(C.P2).Invoke(&Out))
            << C.Why;
        EXPECT_TEXT_EQ(Out, C.Expected) << C.Why;
    }
}

TEST_F(FScriptQueryNativesTest, FullSystemMessageFromLongParametersStaysInItsBuffer) {
    // A 5000-unit parameter inside "[$s1]" must give a result shorter than 4096 units but longer
    // than 4000, so it is cut to its buffer and not dropped.
    const FString Long(5000, (TCHAR)'x');
    FString Out;
    ASSERT_TRUE(FScriptCall(Script, TEXT("MakeFullSystemMsg")).Str(TEXT("[$s1]")).Str(Long).Str(TEXT("")).Invoke(&Out));
    EXPECT_LT(Out.Len(), 4096);
    EXPECT_GT(Out.Len(), 4000);
}

// ---- The clock and the keyboard ----------------------------------------------------------

TEST_F(FScriptQueryNativesTest, TimeStringIsTwoDigitsEach) {
    FSystemTime Wall;
    Wall.Year = 2024;
    Wall.Hour = 9;
    Wall.Minute = 5;
    Wall.Second = 3;
    // The wall clock is fixed at 09:05:03; each field below 10 must come out zero-padded to two
    // digits.
    appSetTestClock(10.0, &Wall);
    FString Out;
    ASSERT_TRUE(FScriptCall(Script, TEXT("GetTimeString")).Invoke(&Out));
    EXPECT_TEXT_EQ(Out, TEXT("09:05:03"));
}

TEST_F(FScriptQueryNativesTest, KeyDownOnlyWhileHeldNotWhenToggled) {
    struct FCase {
        const char* Why;
        BOOL bHeld, bToggled;
        UBOOL bDown;
    } const Cases[] = {
        {"released", FALSE, FALSE, 0},
        {"toggled on but not held", FALSE, TRUE, 0},
        {"held", TRUE, FALSE, 1},
    };
    // Each case resets all key state, then sets the toggle and the held state of VK_CAPITAL
    // separately. Caps Lock has a toggle state, so it can show that toggled-on alone is not
    // "down".
    for (const FCase& C : Cases) {
        PlatformResetKeyState();
        PlatformSetKeyToggle(VK_CAPITAL, C.bToggled);
        PlatformSetKeyState(VK_CAPITAL, C.bHeld);
        UBOOL bDown = 7;
        ASSERT_TRUE(FScriptCall(Script, TEXT("IsKeyDown")).Int(VK_CAPITAL).Invoke(&bDown)) << C.Why;
        EXPECT_EQ(bDown, C.bDown) << C.Why;
    }
}

// ---- Commands ----------------------------------------------------------------------------

TEST_F(FScriptQueryNativesTest, ReloadCommandInAnyCaseReloadsAtTheNextTickNotInsideTheCall) {
    const TCHAR* const Commands[] = {TEXT("///reloadui"), TEXT("///ReLoadUI"), TEXT("///RELOADUI")};
    for (const TCHAR* Command : Commands) {
        appClearLogHistory();
        // ExecuteCommand only asks for a reload; the "Reloading XMLUI..." line must not appear
        // until the manager's next Tick.
        ASSERT_TRUE(FScriptCall(Script, TEXT("ExecuteCommand")).Str(Command).Invoke());
        EXPECT_EQ(Console->m_pXMLUIManager->IsReloadRequested(), 1) << ToUtf8(Command);
        EXPECT_FALSE(LogHas(TEXT("Reloading XMLUI..."))) << ToUtf8(Command);
        // The tick carries out the reload, logs it and clears the request, so each command in the
        // loop starts with no request pending.
        Console->m_pXMLUIManager->Tick(0.f);
        EXPECT_TRUE(LogHas(TEXT("Reloading XMLUI..."))) << ToUtf8(Command);
        EXPECT_EQ(Console->m_pXMLUIManager->IsReloadRequested(), 0) << ToUtf8(Command);
    }
}

TEST_F(FScriptQueryNativesTest, OtherCommandsDoNotReload) {
    // Two slashes, a trailing space, a different command and an empty string all leave the request
    // at 0. The match is exact apart from letter case.
    const TCHAR* const Commands[] = {TEXT("//reloadui"), TEXT("///reloadui "), TEXT("/invite Cyra"), TEXT("")};
    for (const TCHAR* Command : Commands) {
        ASSERT_TRUE(FScriptCall(Script, TEXT("ExecuteCommand")).Str(Command).Invoke());
        EXPECT_EQ(Console->m_pXMLUIManager->IsReloadRequested(), 0) << ToUtf8(Command);
    }
}

TEST_F(FScriptQueryNativesTest, ChatMessageRaisesEvent54WithTheTextBoundedOnACharacterBoundary) {
    // The script registers for event 54 first; without that SetChatMessage would raise no OnEvent
    // for the hook to see.
    ASSERT_TRUE(FScriptCall(Script, TEXT("RegisterEvent")).Int(54).Invoke());
    std::vector<FString> Seen;
    // The hook reads the chat text from the top of the manager's parameter stack, starting from
    // read index 0, and ignores every event other than OnEvent.
    GScriptHook = [&](UUIScript*, const std::string& Event) {
        if (Event != "OnEvent") return;
        Q5ParamStack* Params = Console->m_pXMLUIManager->GetParamStack()->GetParamStack();
        ASSERT_NE(Params, nullptr);
        Params->SetReadIndex(0);
        Seen.push_back(Params->TopString());
    };
    // In UTF-16 this character takes two units. So 254 letters plus the pair make 256 units, and a
    // cut at 255 would split the pair, which is why the whole pair goes. With 253 letters the pair
    // ends at unit 255 and stays, while the trailing "e" is cut.
    const FString Smile = u"\U0001F600";  // one character, two units
    struct FCase {
        const char* Why;
        FString Text;
        FString Expected;
    } const Cases[] = {
        {"a percent sign stays", TEXT("50% off %s %d"), TEXT("50% off %s %d")},
        {"255 units fit", FString(255, (TCHAR)'a'), FString(255, (TCHAR)'a')},
        {"longer text is cut to 255 units", FString(300, (TCHAR)'b'), FString(255, (TCHAR)'b')},
        {"a pair across the cut is dropped whole", FString(254, (TCHAR)'c') + Smile, FString(254, (TCHAR)'c')},
        {"a pair before the cut stays", FString(253, (TCHAR)'d') + Smile + TEXT("e"),
         FString(253, (TCHAR)'d') + Smile},
    };
    for (const FCase& C : Cases) {
        Seen.clear();
        // Exactly one event must reach the hook per call; Seen is cleared before each case.
        ASSERT_TRUE(FScriptCall(Script, TEXT("SetChatMessage")).Str(C.Text).Invoke()) << C.Why;
        ASSERT_EQ(Seen.size(), 1u) << C.Why;
        EXPECT_TEXT_EQ(Seen[0], C.Expected) << C.Why;
    }
}

// The page windows' classes come with their own windows; a test window stands in for the
// skill page.
class FScriptTabPageNativesTest : public FScriptQueryNativesTest {
protected:
    void SetUp() override {
        // bKeepInGameRoot is set before the base SetUp runs, and this fixture's tests then expect
        // GetInGameConsole to be non-null.
        bKeepInGameRoot = 1;
        FScriptQueryNativesTest::SetUp();
        // Slot 1's maker is replaced by one that builds a named test window. TearDown sets it back
        // to null so later tests never call this lambda.
        ZConsoleWnd::TabPageMaker(1) = []() -> ZCWnd* {
            ZCHNTestWnd* Page = new ZCHNTestWnd();
            Page->SetWindowName(TEXT("SkillPage"));
            return Page;
        };
    }
    void TearDown() override {
        ZConsoleWnd::TabPageMaker(1) = nullptr;
        FScriptQueryNativesTest::TearDown();
    }
};

TEST_F(FScriptTabPageNativesTest, APagePlacedAgainReplacesAndDestroysTheOneBefore) {
    ZCConsole* Root = Console->GetInGameConsole();
    ASSERT_NE(Root, nullptr);
    // Before MainWnd exists nothing is made.
    ASSERT_TRUE(FScriptCall(Script, TEXT("SetTabSkillWnd")).Int(4).Int(6).Invoke());
    EXPECT_EQ(Root->m_pTabSkillWnd, nullptr);

    ZCHNTestWnd* Main = NewTopWnd(TEXT("MainWnd"), 100, 50, 400, 400);
    ZCHNTestWnd* Holder = NewChildWnd(Main, TEXT("WndHolder1"), 10, 20, 300, 350);
    // The page is placed inside WndHolder1, found as a child of MainWnd once MainWnd is registered
    // by name.
    Console->m_pXMLUIManager->AddWindow(TEXT("MainWnd"), Main);

    ASSERT_TRUE(FScriptCall(Script, TEXT("SetTabSkillWnd")).Int(4).Int(6).Invoke());
    ZCWnd* First = Root->m_pTabSkillWnd;
    ASSERT_NE(First, nullptr);
    EXPECT_EQ(First->GetParentWnd(), Holder);
    // The two int arguments become the page's offset from the holder's origin: 4 across and 6
    // down.
    EXPECT_EQ(First->GetWindowRect().X - Holder->GetWindowRect().X, 4);
    EXPECT_EQ(First->GetWindowRect().Y - Holder->GetWindowRect().Y, 6);
    EXPECT_EQ(First->GetWindowRect().Width, 256.f);
    EXPECT_EQ(First->GetWindowRect().Height, 335.f);
    // A window reference taken before the next call, so the test can see that the first page has
    // been destroyed.
    const ZCWndRef FirstRef = ZCWndRef::To(First);

    // With X and Y left out a second page is still built. The holder then has one child, so the
    // old page was removed and not just covered.
    ASSERT_TRUE(FScriptCall(Script, TEXT("SetTabSkillWnd")).Invoke());  // X and Y left out
    ZCWnd* Second = Root->m_pTabSkillWnd;
    ASSERT_NE(Second, nullptr);
    EXPECT_FALSE(FirstRef) << "the replaced page is destroyed";
    EXPECT_EQ(Holder->GetChildCount(), 1);
    EXPECT_EQ(Second->GetParentWnd(), Holder);

    // A page whose window class is not in the module makes nothing.
    ASSERT_TRUE(FScriptCall(Script, TEXT("SetTabStatusWnd")).Int(1).Int(1).Invoke());
    EXPECT_EQ(Root->m_pTabStatusWnd, nullptr);
}

TEST_F(FScriptQueryNativesTest, GetScriptFindsTheWindowsOrItsParentsScriptAndNoneWhenMissing) {
    ZCHNTestWnd* Main = NewTopWnd(TEXT("MainWnd"));
    ZCHNTestWnd* Child = NewChildWnd(Main, TEXT("Child"));
    UUIScript* MainScript = MakeTestScript(TEXT("RecordScript"), "M");
    // Only MainWnd has a script; MainWnd.Child has none, so its lookup must climb to the parent's
    // script.
    Main->Script = MainScript;
    Console->m_pXMLUIManager->AddWindow(TEXT("MainWnd"), Main);
    (void)Child;
    struct FCase {
        const TCHAR* Name;
        UObject* Expected;
    } const Cases[] = {
        {TEXT("MainWnd"), MainScript},
        {TEXT("MainWnd.Child"), MainScript},
        {TEXT("NoSuchWnd"), nullptr},
        {TEXT("MainWnd.NoSuchChild"), nullptr},
    };
    for (const FCase& C : Cases) {
        // Found is preset to this script's own pointer, so the null expectations prove the native
        // wrote null for a missing window.
        UObject* Found = (UObject*)Script;  // a marker: the native must write null too
        ASSERT_TRUE(FScriptCall(Script, TEXT("GetScript")).Str(C.Name).Invoke(&Found)) << ToUtf8(C.Name);
        EXPECT_EQ(Found, C.Expected) << ToUtf8(C.Name);
    }
    // The script is detached from the window before it is destroyed, so the window holds no
    // pointer to a destroyed object.
    Main->Script = nullptr;
    MainScript->ConditionalDestroy();
}

TEST_F(FScriptQueryNativesTest, DebugLogsTheTextAsItStands) {
    // The percent signs and %s/%d in the text must reach the log unchanged, behind the "XMLUI - "
    // prefix.
    ASSERT_TRUE(FScriptCall(Script, TEXT("Debug")).Str(TEXT("100% %s %d done")).Invoke());
    EXPECT_TRUE(LogHas(TEXT("XMLUI - 100% %s %d done")));
}

TEST_F(FScriptQueryNativesTest, DebugMessageBoxCutsOnACharacterBoundary) {
    const FString Smile = u"\U0001F600";
    struct FCase {
        const char* Why;
        FString Text, Expected;
    } const Cases[] = {
        {"a short text", TEXT("ok"), TEXT("ok")},
        {"cut to 255 units", FString(400, (TCHAR)'z'), FString(255, (TCHAR)'z')},
        {"a pair across the cut is dropped whole", FString(254, (TCHAR)'y') + Smile, FString(254, (TCHAR)'y')},
    };
    for (const FCase& C : Cases) {
        // The text goes in as the argument of a "%s" format, and it is cut at 255 units without
        // splitting a surrogate pair, as in the chat test.
        ZConsoleWnd::ShowDebugMessageBox(TEXT("Debug"), TEXT("%s"), *C.Text);
        EXPECT_TEXT_EQ(PlatformGetLastMessageBoxText(), C.Expected) << C.Why;
    }
}

}  // namespace

// ---- Console operations reached by name ----------------------------------------------------

// A script asks for a class's party icon, runs an action and puts the windows back as the
// console itself would; each reaches the console's own operation.
TEST_F(FScriptQueryNativesTest, ClassIconActionAndDefaultLayoutReachTheConsole) {
    // For each class id, including the unlikely 9999, the native must give the console's own icon
    // name, with a null name read as "".
    for (INT Class : {0, 57, 88, 9999}) {
        const TCHAR* Expected = ZConsoleWnd::GetClassIconName(Class);
        EXPECT_TRUE(CallStr(TEXT("GetClassIconName"), Class) == (Expected ? Expected : TEXT(""))) << Class;
    }

    // An id the client does not carry out itself becomes an action-use request; the script
    // passes neither PK nor Shift, so only the key held at the time sets Shift.
    for (INT bShift : {0, 1}) {
        // Shift is set for each pass. FindLastRequest takes the newest NetActionUse request, so
        // the second pass checks the request made with Shift held.
        PlatformSetKeyState(VK_SHIFT, bShift);
        ASSERT_TRUE(FScriptCall(Script, TEXT("DoAction")).Int(1).Invoke());
        const FNetRequest* R = Net->FindLastRequest(TEXT("NetActionUse"));
        ASSERT_NE(R, nullptr);
        EXPECT_EQ(R->GetInt(0), 1);
        EXPECT_EQ(R->GetInt(1), 0);
        EXPECT_EQ(R->GetInt(2), bShift);
    }
}

// This fixture only keeps the in-game root alive, so SetDefaultPosition has windows to put back.
class FScriptDefaultLayoutTest : public FScriptQueryNativesTest {
protected:
    void SetUp() override {
        bKeepInGameRoot = 1;
        FScriptQueryNativesTest::SetUp();
    }
};

TEST_F(FScriptDefaultLayoutTest, SetDefaultPositionPutsTheRootsWindowsBack) {
    ZCConsole* Root = Console->GetInGameConsole();
    ASSERT_NE(Root, nullptr);
    ZCWnd* W = Root->AdoptChild(new ZCWnd(), ZWS_SHOW);
    ASSERT_NE(W, nullptr);
    // The stored default size is 90 by 40.
    W->SetDefaultPositionInfo(0, 1, 12, 34, 90, 40);
    // The window is then resized to 300 by 200, so the checks below can only pass if the native
    // restored the stored size.
    W->SetWindowSize(300.f, 200.f);
    ASSERT_TRUE(FScriptCall(Script, TEXT("SetDefaultPosition")).Invoke());
    EXPECT_EQ((INT)W->GetWindowRect().Width, 90);
    EXPECT_EQ((INT)W->GetWindowRect().Height, 40);
}
