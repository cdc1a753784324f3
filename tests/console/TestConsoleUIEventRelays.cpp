// Request forwarders of the manor, hero, olympiad, party-matching, cursed-weapon and
// automatic-use features; the game events relayed to the scripts as UI events; the raid
// record; the small tables (zone names, rank words, automatically usable items); and the
// targeting requests, checked against the recording network handler.
#include <functional>
#include <string>
#include <vector>

#include "EngineGlobals.h"
#include "GameData.h"
#include "KeyState.h"
#include "TestConsoleSupport.h"
#include "ZConsoleShortcutViews.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "User.h"
#include "VirtualKeys.h"

namespace {

// The set-up runs the console set-up, starts the recording network and fills the shared stack with
// 7, "s" and 2.5, the values each stack forwarder must pass on in that order. The tear-down resets
// every global a test may change: the Shift key state, the console-only flag, the engine's pending
// target and landmark, and the game data.
class FConsoleRelaysTest : public FConsoleGameTest {
protected:
    void SetUp() override {
        FConsoleTest::SetUp();
        StartNetwork();
        Stack.PushBack(7);
        Stack.PushBack(TEXT("s"));
        Stack.PushBack(2.5f);
    }
    void TearDown() override {
        PlatformResetKeyState();
        GIsOnlyQ5Console = 0;
        if (Engine) {
            Engine->bPendingTarget = 0;
            Engine->LandMark = nullptr;
        }
        GQ5GameData.Clear();
        FConsoleGameTest::TearDown();
    }
    // The recorded requests, described and joined by blanks.
    std::string Sent() const {
        // Each recorded request is described as "Name(args)", and these are joined by blanks, so
        // "" means nothing was sent.
        return DescribeRequests(Net);
    }
    // Adds a user with this ID and, optionally, a pawn to the handler's user list; the assist test
    // looks targets and members up there.
    void AddUser(INT ID, void* UserPawn = nullptr) {
        User U;
        U.ID = ID;
        U.Pawn = UserPawn;
        Net->AddUser(U);
    }
    // The log history keeps every earlier line, so callers take this count before and after a call
    // and compare the difference.
    static INT CountLogLines(const char* Part) {
        INT N = 0;
        for (const FString& Line : appLogHistory())
            if (ToUtf8(Line).find(Part) != std::string::npos) N++;
        return N;
    }
    Q5ParamStack Stack{10};
};

}  // namespace

// ---- Forwarders ------------------------------------------------------------------------------

TEST_F(FConsoleRelaysTest, FeatureRequestsForwardTheirValuesInOrder) {
    // Each forwarder returns whatever the handler returns (37 here). Those that take the stack
    // send its three values in pushed order, and the others send no values or only the text they
    // are given.
    const struct {
        const char* Op;
        std::function<INT(ZConsoleWnd*, Q5ParamStack*)> Call;
        const char* Expected;
    } Cases[] = {
        {"RequestNamedPlayerAction", [](ZConsoleWnd* C, Q5ParamStack* S) { return C->RequestNamedPlayerAction(S); }, "NetNamedPlayerAction(7, \"s\", 2.5)"},
        {"RequestManorList", [](ZConsoleWnd* C, Q5ParamStack*) { return C->RequestManorList(); }, "NetManorList()"},
        {"RequestProcureCropList", [](ZConsoleWnd* C, Q5ParamStack* S) { return C->RequestProcureCropList(S); }, "NetProcureCropList(7, \"s\", 2.5)"},
        {"RequestSetSeed", [](ZConsoleWnd* C, Q5ParamStack* S) { return C->RequestSetSeed(S); }, "NetSetSeed(7, \"s\", 2.5)"},
        {"RequestSetCrop", [](ZConsoleWnd* C, Q5ParamStack* S) { return C->RequestSetCrop(S); }, "NetSetCrop(7, \"s\", 2.5)"},
        {"RequestWriteHeroWords", [](ZConsoleWnd* C, Q5ParamStack*) { return C->RequestWriteHeroWords(TEXT("Glory")); }, "NetWriteHeroWords(\"Glory\")"},
        {"RequestOlympiadObserverEnd", [](ZConsoleWnd* C, Q5ParamStack*) { return C->RequestOlympiadObserverEnd(); }, "NetOlympiadObserverEnd()"},
        {"RequestOlympiadMatchList", [](ZConsoleWnd* C, Q5ParamStack*) { return C->RequestOlympiadMatchList(); }, "NetOlympiadMatchList()"},
        {"RequestPartyRoomList", [](ZConsoleWnd* C, Q5ParamStack* S) { return C->RequestPartyRoomList(S); }, "NetPartyRoomList(7, \"s\", 2.5)"},
        {"RequestManagePartyRoom", [](ZConsoleWnd* C, Q5ParamStack* S) { return C->RequestManagePartyRoom(S); }, "NetManagePartyRoom(7, \"s\", 2.5)"},
        {"RequestJoinPartyRoom", [](ZConsoleWnd* C, Q5ParamStack* S) { return C->RequestJoinPartyRoom(S); }, "NetJoinPartyRoom(7, \"s\", 2.5)"},
        {"RequestBanFromPartyRoom", [](ZConsoleWnd* C, Q5ParamStack* S) { return C->RequestBanFromPartyRoom(S); }, "NetBanFromPartyRoom(7, \"s\", 2.5)"},
        {"RequestDismissPartyRoom", [](ZConsoleWnd* C, Q5ParamStack* S) { return C->RequestDismissPartyRoom(S); }, "NetDismissPartyRoom(7, \"s\", 2.5)"},
        {"RequestWithdrawPartyRoom", [](ZConsoleWnd* C, Q5ParamStack* S) { return C->RequestWithdrawPartyRoom(S); }, "NetWithdrawPartyRoom(7, \"s\", 2.5)"},
        {"RequestAskJoinPartyRoom", [](ZConsoleWnd* C, Q5ParamStack* S) { return C->RequestAskJoinPartyRoom(S); }, "NetAskJoinPartyRoom(7, \"s\", 2.5)"},
        {"RequestPartyMatchWaitList", [](ZConsoleWnd* C, Q5ParamStack* S) { return C->RequestPartyMatchWaitList(S); }, "NetPartyMatchWaitList(7, \"s\", 2.5)"},
        {"RequestExitPartyMatchingWaitingRoom", [](ZConsoleWnd* C, Q5ParamStack* S) { return C->RequestExitPartyMatchingWaitingRoom(S); }, "NetExitPartyMatchingWaitingRoom(7, \"s\", 2.5)"},
        {"RequestCursedWeaponList", [](ZConsoleWnd* C, Q5ParamStack*) { return C->RequestCursedWeaponList(); }, "NetCursedWeaponList()"},
        {"RequestCursedWeaponLocation", [](ZConsoleWnd* C, Q5ParamStack*) { return C->RequestCursedWeaponLocation(); }, "NetCursedWeaponLocation()"},
        {"RequestAutoUseItem", [](ZConsoleWnd* C, Q5ParamStack* S) { return C->RequestAutoUseItem(S); }, "NetAutoUseItem(7, \"s\", 2.5)"},
    };
    Net->DefaultResult = 37;
    for (const auto& C : Cases) {
        // Cleared per case so each check sees only this forwarder's request.
        Net->ClearRequests();
        EXPECT_EQ(C.Call(Console, &Stack), 37) << C.Op;
        EXPECT_EQ(Sent(), C.Expected) << C.Op;
    }
    // With no network handler, every forwarder returns 0.
    Engine->NetworkHandler = nullptr;
    for (const auto& C : Cases) EXPECT_EQ(C.Call(Console, &Stack), 0) << C.Op << " without a handler";
}

// ---- UI-event relays -------------------------------------------------------------------------

TEST_F(FConsoleRelaysTest, RelaysRaiseTheirUIEventWithTheEventsStack) {
    // All relays go to one script. Those given a stack deliver OnEvent with its values (4,5).
    // Events 44 and 39 carry no values and are delivered twice: once with an empty stack and once
    // with an empty text.
    const struct {
        const char* Op;
        std::function<INT(ZConsoleWnd*, Q5ParamStack*)> Call;
        INT EventID;
        std::vector<std::string> Expected;
    } Cases[] = {
        {"OnExSetCompassZoneCode", [](ZConsoleWnd* C, Q5ParamStack* S) { return C->OnExSetCompassZoneCode(S); }, 9, {"S:OnEvent(9,stack,4,5)"}},
        {"OnExGetBossRecord", [](ZConsoleWnd* C, Q5ParamStack* S) { return C->OnExGetBossRecord(S); }, 10, {"S:OnEvent(10,stack,4,5)"}},
        {"OnExShowScreenMessage", [](ZConsoleWnd* C, Q5ParamStack* S) { return C->OnExShowScreenMessage(S); }, 12, {"S:OnEvent(12,stack,4,5)"}},
        // 44 carries nothing: both deliveries, with an empty stack and an empty text.
        {"PartyMatchEvent44", [](ZConsoleWnd* C, Q5ParamStack*) { return C->PartyMatchEvent44(); }, 44, {"S:OnEvent(44,stack,0,0)", "S:OnEventWithStr(44,)"}},
        {"OnShowPCCafeCouponShowUI", [](ZConsoleWnd* C, Q5ParamStack*) { return C->OnShowPCCafeCouponShowUI(); }, 39, {"S:OnEvent(39,stack,0,0)", "S:OnEventWithStr(39,)"}},
        {"PartyMatchEvent45", [](ZConsoleWnd* C, Q5ParamStack* S) { return C->PartyMatchEvent45(S); }, 45, {"S:OnEvent(45,stack,4,5)"}},
        {"PartyMatchEvent46", [](ZConsoleWnd* C, Q5ParamStack* S) { return C->PartyMatchEvent46(S); }, 46, {"S:OnEvent(46,stack,4,5)"}},
        {"OnListPartyWating", [](ZConsoleWnd* C, Q5ParamStack* S) { return C->OnListPartyWating(S); }, 47, {"S:OnEvent(47,stack,4,5)"}},
        {"PartyMatchEvent48", [](ZConsoleWnd* C, Q5ParamStack* S) { return C->PartyMatchEvent48(S); }, 48, {"S:OnEvent(48,stack,4,5)"}},
        {"PartyMatchEvent49", [](ZConsoleWnd* C, Q5ParamStack* S) { return C->PartyMatchEvent49(S); }, 49, {"S:OnEvent(49,stack,4,5)"}},
        {"OnExListPartyMatchingWaitingRoomStart", [](ZConsoleWnd* C, Q5ParamStack* S) { return C->OnExListPartyMatchingWaitingRoomStart(S); }, 51, {"S:OnEvent(51,stack,4,5)"}},
        {"OnExListPartyMatchingWaitingRoom", [](ZConsoleWnd* C, Q5ParamStack* S) { return C->OnExListPartyMatchingWaitingRoom(S); }, 52, {"S:OnEvent(52,stack,4,5)"}},
    };
    UUIScript* Script = MakeTestScript(TEXT("RecordScript"), "S");
    // All events are registered before any call, so one case cannot see another's registration
    // missing.
    for (const auto& C : Cases) Console->RegisterUIEvent(C.EventID, Script);
    for (const auto& C : Cases) {
        // A fresh stack per case keeps values consumed by an earlier relay from changing the next
        // one.
        Q5ParamStack Values(10);
        Values.PushBack(4);
        Values.PushBack(5);
        EventLog().clear();
        C.Call(Console, &Values);
        EXPECT_EQ(EventLog(), C.Expected) << C.Op;
    }

    // Without the XML UI manager (the XML interface failed to start) none of them reaches
    // for it, the party-matching ones included.
    XMLUIManager* Saved = Console->m_pXMLUIManager;
    // With the manager gone, each relay must return 0 and raise nothing; the manager is put back
    // before the log is checked.
    Console->m_pXMLUIManager = nullptr;
    EventLog().clear();
    for (const auto& C : Cases) {
        Q5ParamStack Values(10);
        Values.PushBack(4);
        EXPECT_EQ(C.Call(Console, &Values), 0) << C.Op;
    }
    Console->m_pXMLUIManager = Saved;
    EXPECT_TRUE(EventLog().empty());
}

// The switch goes to the hot bar, whose slots of the class take it (the hot bar answers 1);
// without a hot bar the answer is the server's value.
TEST_F(FConsoleRelaysTest, AutomaticShotSwitchAnswersTheServersValue) {
    // A shortcut of class 1463 is placed in hot-bar slot 4. Switching 1463 on sets the slot's
    // ItemFlag3 to 1, and switching it off sets it to 0. Class 5789 matches no slot, so the 0 left
    // by the previous case stays. With the hot bar present the answer is 1 each time.
    ASSERT_TRUE(Console->m_pShortcutItemManager);
    ZItemInfo Shot;
    Shot.EtcItemType = ZConsoleWnd::SHORTCUT_Item;
    Shot.Reserved = 4;
    Shot.ClassID = 1463;
    ASSERT_EQ(Console->m_pShortcutItemManager->AddShortcutItem(Shot), 1);
    const struct {
        INT ClassID, On, SlotFlag;
    } Cases[] = {{1463, 1, 1}, {1463, 0, 0}, {5789, 1, 0}};
    for (const auto& C : Cases) {
        Q5ParamStack Values(10);
        Values.PushBack(C.ClassID);
        Values.PushBack(C.On);
        EXPECT_EQ(Console->OnExAutoSoulShot(&Values), 1) << C.ClassID;
        EXPECT_EQ(Console->GetShortcutItem(4)->ItemFlag3, C.SlotFlag) << C.ClassID;
    }
    // Without the shortcut manager, the answer is the On value sent by the server.
    ZConsoleShortcutItems* Saved = Console->m_pShortcutItemManager;
    Console->m_pShortcutItemManager = nullptr;
    for (const auto& C : Cases) {
        Q5ParamStack Values(10);
        Values.PushBack(C.ClassID);
        Values.PushBack(C.On);
        EXPECT_EQ(Console->OnExAutoSoulShot(&Values), C.On) << C.ClassID;
    }
    Console->m_pShortcutItemManager = Saved;
    // A null stack answers 0.
    EXPECT_EQ(Console->OnExAutoSoulShot(nullptr), 0);
}

// ---- Raid record -----------------------------------------------------------------------------

TEST_F(FConsoleRelaysTest, RaidRecordAsksTheServerOrAnswersForItInConsoleOnlyMode) {
    // Online, the request goes to the server. In console-only mode nothing is sent; instead event
    // 10 is raised with an empty stack and one "Network not found" line is logged. If the XML UI
    // is also missing, neither the event nor the line appears.
    UUIScript* Script = MakeTestScript(TEXT("RecordScript"), "S");
    Console->RegisterUIEvent(10, Script);
    const struct {
        const char* Case;
        INT bConsoleOnly;
        bool bXML;
        const char* Sent;
        std::vector<std::string> Events;
        INT NotFoundLines;
    } Cases[] = {
        // The player carries no raid-record item: its server id goes as 0.
        {"online", 0, true, "NetRaidRecord(0)", {}, 0},
        {"console only", 1, true, "", {"S:OnEvent(10,stack,0,0)"}, 1},
        {"console only, no XML UI", 1, false, "", {}, 0},
    };
    for (const auto& C : Cases) {
        // GIsOnlyQ5Console is global; the tear-down sets it back to 0.
        GIsOnlyQ5Console = C.bConsoleOnly;
        XMLUIManager* Saved = Console->m_pXMLUIManager;
        if (!C.bXML) Console->m_pXMLUIManager = nullptr;
        Net->ClearRequests();
        EventLog().clear();
        const INT Before = CountLogLines("Network not found");
        Console->RequestRaidRecord();
        // The manager is restored straight after the call, so later cases and the tear-down see
        // it.
        Console->m_pXMLUIManager = Saved;
        EXPECT_EQ(Sent(), C.Sent) << C.Case;
        EXPECT_EQ(EventLog(), C.Events) << C.Case;
        EXPECT_EQ(CountLogLines("Network not found") - Before, C.NotFoundLines) << C.Case;
    }
}

// ---- Small tables ----------------------------------------------------------------------------

TEST_F(FConsoleRelaysTest, ZoneNamesRankWordsAndAutoUseItems) {
    // Each string's text is "s" plus its id, so an expected name shows which id was read.
    std::string Strings = "id\ttext\n";
    for (INT Id : {1048, 1054, 1056, 1060, 1247, 1248, 1385, 1386, 1387, 1388, 1394, 1443})
        Strings += std::to_string(Id) + "\ts" + std::to_string(Id) + "\n";
    ASSERT_EQ(GQ5GameData.ParseSystemStrings(appFromUTF8(Strings.c_str(), (INT)Strings.size()), TEXT("test")), 0);

    // Zone 1 reads 1048 and zone 7 reads 1054; zone 9 reads 1056 and zone 13 reads 1060; zones 14
    // and 15 read 1247 and 1248; zone 100 reads 1443. With only these strings loaded, zones 8, 16
    // and 0 give null.
    const struct {
        INT Zone;
        const char* Expected;  // null: no name
    } Zones[] = {{1, "s1048"}, {7, "s1054"}, {8, nullptr}, {9, "s1056"}, {13, "s1060"}, {14, "s1247"},
                 {15, "s1248"}, {16, nullptr}, {100, "s1443"}, {0, nullptr}};
    for (const auto& Z : Zones) {
        const TCHAR* Name = Console->GetZoneNameWithZoneID(Z.Zone);
        if (Z.Expected) {
            EXPECT_EQ(Name ? ToUtf8(Name) : "(null)", Z.Expected) << Z.Zone;
        } else {
            EXPECT_EQ(Name, nullptr) << Z.Zone;
        }
    }

    // Rank 2 reads 1388, not 1387. Ranks 9 and -1 give an empty text rather than null.
    const struct {
        INT Rank;
        const char* Expected;
    } Ranks[] = {{0, "s1385"}, {1, "s1386"}, {2, "s1388"}, {8, "s1394"}, {9, ""}, {-1, ""}};
    for (const auto& R : Ranks) EXPECT_EQ(ToUtf8(ZConsoleWnd::GetUserRankText(R.Rank)), R.Expected) << R.Rank;

    // Each run of usable classes is checked at both ends and at a neighbour just outside it: 1463
    // and 1467 are usable, while 1462 and 1468 are not.
    const struct {
        INT ClassID, Expected;
    } Items[] = {{1462, 0}, {1463, 1}, {1467, 1}, {1468, 0}, {1835, 1}, {1836, 0}, {2509, 1}, {2514, 1},
                 {3946, 0}, {3952, 1}, {5789, 1}, {5790, 1}, {5791, 0}, {6535, 1}, {6540, 1}, {6645, 1},
                 {6647, 1}, {6648, 0}};
    for (const auto& I : Items) EXPECT_EQ(ZConsoleWnd::IsAutoUseItem(I.ClassID), I.Expected) << I.ClassID;
    EXPECT_EQ(Console->LoadOption(), 0);
}

// ---- Targeting -------------------------------------------------------------------------------

TEST_F(FConsoleRelaysTest, TargetRequestsCarryThePawnsPlaceAndTheShiftState) {
    // A pawn's place is 1,2,3, and Shift sends 1 as the last value. Self and by-id targeting need
    // a pawn: without one, nothing is sent and by-id returns 0. Targeting at a place uses the
    // given point and needs no pawn. Nearest and next first ask the handler, then target the id it
    // returns.
    const struct {
        const char* Case;
        bool bPawn;
        bool bShift;
        std::function<void(ZConsoleWnd*)> Call;
        const char* Expected;
    } Cases[] = {
        {"self", true, false, [](ZConsoleWnd* C) { C->RequestSelfTarget(); }, "NetTarget(500, 1, 2, 3, 0)"},
        {"self with Shift", true, true, [](ZConsoleWnd* C) { C->RequestSelfTarget(); }, "NetTarget(500, 1, 2, 3, 1)"},
        {"self without a pawn", false, false, [](ZConsoleWnd* C) { C->RequestSelfTarget(); }, ""},
        {"by id", true, false, [](ZConsoleWnd* C) { C->RequestTargetByID(700); }, "NetTarget(700, 1, 2, 3, 0)"},
        {"by id without a pawn", false, false, [](ZConsoleWnd* C) { EXPECT_EQ(C->RequestTargetByID(700), 0); }, ""},
        {"at a place", false, true, [](ZConsoleWnd* C) { C->RequestTargetAt(700, 7.f, 8.f, 9.f); }, "NetTarget(700, 7, 8, 9, 1)"},
        {"nearest", true, false, [](ZConsoleWnd* C) { C->TargetNearest(300, 2); }, "NetFindNearestObject(300, 2) NetTarget(701, 1, 2, 3, 0)"},
        {"next", true, true, [](ZConsoleWnd* C) { C->TargetNext(400, 1); }, "NetFindNextObject(400, 1) NetTarget(702, 1, 2, 3, 1)"},
    };
    Net->NearestObjectID = 701;
    Net->NextObjectID = 702;
    // TargetNext only targets an id that a pawn shows, so 702 gets one; the next test's 703 has
    // none.
    NewObject<APawn>()->ObjectID = 702;  // the next object is shown by a pawn
    for (const auto& C : Cases) {
        if (C.bPawn) StartPlayer();
        else Engine->Client->GetViewport(0)->Actor = nullptr;
        PlatformSetKeyState(VK_SHIFT, C.bShift);
        Net->ClearRequests();
        C.Call(Console);
        EXPECT_EQ(Sent(), C.Expected) << C.Case;
        // Nearest and next leave a target pending (see the last test), and a pending target would
        // block the next case.
        Engine->bPendingTarget = 0;
    }
}

// Nearest returns 0 and next returns 703, which no pawn shows, so only the two queries are sent
// and no target is left pending.
TEST_F(FConsoleRelaysTest, NearestAndNextSendNothingWithoutAnObject) {
    StartPlayer();
    Net->NearestObjectID = 0;
    Net->NextObjectID = 703;  // found, but no pawn shows it
    Console->TargetNearest(300, 0);
    Console->TargetNext(300, 0);
    EXPECT_EQ(Sent(), "NetFindNearestObject(300, 0) NetFindNextObject(300, 0)");
    EXPECT_EQ(Engine->bPendingTarget, 0);
}

// The console targets the member pawn's TargetID from the player's own place, but only if that id
// is a known user (700) or a static world object (800). An unknown id, a target of 0, a member
// without a pawn and an unknown member send nothing.
TEST_F(FConsoleRelaysTest, AssistTargetsWhatTheMemberTargets) {
    StartPlayer();
    APawn* MemberPawn = NewObject<APawn>();
    MemberPawn->ObjectID = 600;
    AddUser(600, MemberPawn);
    AddUser(601);  // a member without a pawn
    AddUser(700);  // a character
    FQ5WorldObject Door;
    Door.ID = 800;
    Net->AddStaticObject(Door);
    const struct {
        const char* Case;
        INT Member;
        INT MemberTarget;
        const char* Expected;
    } Cases[] = {
        {"a character", 600, 700, "NetTarget(700, 1, 2, 3, 0)"},
        {"a world object", 600, 800, "NetTarget(800, 1, 2, 3, 0)"},
        {"an unknown object", 600, 900, ""},
        {"the member targets nothing", 600, 0, ""},
        {"the member has no pawn", 601, 700, ""},
        {"no such member", 602, 700, ""},
    };
    for (const auto& C : Cases) {
        MemberPawn->TargetID = C.MemberTarget;
        Net->ClearRequests();
        Console->AssistPartyMember(C.Member);
        EXPECT_EQ(Sent(), C.Expected) << C.Case;
    }
}

// A request is an attack if Force is set or PK mode is on; otherwise it is a target request. Shift
// makes the last value 1, and without Shift it is ShiftDefault; a target request sends only the
// low byte, so 0x1FF goes as 255. A pending target blocks everything. Each request sent deletes
// the landmark once, with 0.
TEST_F(FConsoleRelaysTest, AttackChoosesBetweenAttackAndTargetRequests) {
    StartPlayer();
    FLandMark Mark;
    const struct {
        const char* Case;
        bool bPending;
        INT PKMode;
        bool bShift;
        INT Force, ShiftDefault;
        const char* Expected;
        INT LandMarkDeletions;
    } Cases[] = {
        {"plain click targets", false, 0, false, 0, 0, "NetTarget(700, 4, 5, 6, 0)", 1},
        {"forced attacks", false, 0, false, 1, 0, "NetAttack(700, 4, 5, 6, 0)", 1},
        {"PK mode forces even when the caller does not", false, 1, false, 0, 0, "NetAttack(700, 4, 5, 6, 0)", 1},
        {"Shift wins over the default", false, 0, true, 1, 0, "NetAttack(700, 4, 5, 6, 1)", 1},
        {"the default without Shift", false, 0, false, 1, 5, "NetAttack(700, 4, 5, 6, 5)", 1},
        {"a target request sends the low byte", false, 0, false, 0, 0x1FF, "NetTarget(700, 4, 5, 6, 255)", 1},
        {"a pending target blocks", true, 1, true, 1, 0, "", 0},
    };
    for (const auto& C : Cases) {
        // A fresh landmark per case keeps the deletion count to this request.
        Mark = FLandMark();
        Engine->LandMark = &Mark;
        Engine->bPendingTarget = C.bPending;
        // PK mode stays on the console between calls, so each case sets it both ways.
        if (C.PKMode) Console->EnablePKMode();
        else Console->DisablePKMode();
        PlatformSetKeyState(VK_SHIFT, C.bShift);
        Net->ClearRequests();
        Console->RequestAttack(700, 4.f, 5.f, 6.f, C.Force, C.ShiftDefault);
        EXPECT_EQ(Sent(), C.Expected) << C.Case;
        EXPECT_EQ(Mark.Deletions.Num(), C.LandMarkDeletions) << C.Case;
        if (C.LandMarkDeletions) {
            EXPECT_EQ(Mark.Deletions(0), 0) << C.Case;
        }
    }
    // PK mode and Shift are reset so the landmark-free attack below sends the plain default 0.
    Console->DisablePKMode();
    PlatformSetKeyState(VK_SHIFT, 0);
    // Without a landmark the attack goes just the same.
    Engine->LandMark = nullptr;
    Engine->bPendingTarget = 0;
    Net->ClearRequests();
    Console->RequestAttack(700, 4.f, 5.f, 6.f, 1, 0);
    EXPECT_EQ(Sent(), "NetAttack(700, 4, 5, 6, 0)");
}

// TargetNext leaves a target pending, and attacks send nothing until the engine clears it.
TEST_F(FConsoleRelaysTest, AfterTargetNextAttacksWaitForTheEngine) {
    StartPlayer();
    Net->NextObjectID = 702;
    NewObject<APawn>()->ObjectID = 702;
    Console->TargetNext(400, 0);
    Net->ClearRequests();
    Console->RequestAttack(702, 1.f, 2.f, 3.f, 1, 0);
    EXPECT_EQ(Sent(), "");
    Engine->bPendingTarget = 0;  // the server answered
    Console->RequestAttack(702, 1.f, 2.f, 3.f, 1, 0);
    EXPECT_EQ(Sent(), "NetAttack(702, 1, 2, 3, 0)");
}
