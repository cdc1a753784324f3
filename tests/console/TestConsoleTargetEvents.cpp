// The target's events and the per-frame follow-ups: the targeting keys, assisting the
// target, the new target's level difference, the cursor over the world after each frame's
// rendering (with the label of an item on the ground) and the target window's check on each
// tick. One table per operation.
#include <string>
#include <vector>

#include "GameData.h"
#include "KeyState.h"
#include "TestConsoleSupport.h"
#include "UnActor.h"
#include "UnCanvas.h"
#include "UnClient.h"
#include "UnNetwork.h"
#include "User.h"
#include "VirtualKeys.h"
#include "VirtualMain.h"
#include "ZConsole.h"

namespace {

// Stands in for the target status window and the game master's panel.
class ZCTargetEventsTestWnd : public ZCHNTestWnd, public ZConsoleTargetStatus, public ZConsoleGMPanel {
public:
    void SetLevelDiff(INT Value) override { LevelDiffs.push_back(Value); }
    void ResizeBy(INT) override {}
    void SetNameBoxText(const TCHAR* Name) override { NameBox = ToUtf8(FString(Name)); }
    std::vector<INT> LevelDiffs;
    std::string NameBox;
};

class FConsoleTargetEventsTest : public FConsoleGameTest {
public:
    using FConsoleTest::Console;
    using FConsoleTest::Engine;
    using FConsoleGameTest::Net;
    void SetUp() override {
        bKeepInGameRoot = 1;
        FConsoleTest::SetUp();
        PlatformResetKeyState();
        GQ5GameData.Clear();
        StartNetwork();
        // The player (500) at (1, 2, 3); a player (700) and an NPC (701) around.
        StartPlayer();
        AddUser(500, TEXT("Hero"), 0);
        AddUser(700, TEXT("Pat"), 0);
        AddUser(701, TEXT("Wolf"), UF_NonPlayer);
    }
    void TearDown() override {
        PlatformResetKeyState();
        if (Engine) Engine->HitActor = nullptr;
        GQ5GameData.Clear();
        FConsoleGameTest::TearDown();
    }
    // The character's pawn, which has targeted TargetID.
    APawn* GivePawn(INT ID, INT TargetID) {
        APawn* Pawn = NewObject<APawn>();
        Pawn->ObjectID = ID;
        Pawn->TargetID = TargetID;
        if (User* Record = Net->NetGetUserByID(ID)) Record->Pawn = Pawn;
        return Pawn;
    }
    // A stand-in window filed under Row of the in-game root (the root takes it down).
    ZCTargetEventsTestWnd* FileWnd(INT Row) {
        ZCConsole* Root = Console->GetInGameConsole();
        // The row's own window (the target status window of the Status area) makes way.
        if (ZCWnd* Own = Root->GetWnd(Row)) {
            Root->UnRegisterChildWindow(Own->GetHandle());
            delete Own;
        }
        ZCTargetEventsTestWnd* W = Root->AdoptChild(new ZCTargetEventsTestWnd(), 0);
        EXPECT_EQ(Root->FileRowWnd(Row, W), 1) << Row;
        return W;
    }
    std::string Sent() const { return DescribeRequests(Net); }
    UCanvas* Canvas() const { return Engine->Client->GetViewport(0)->Canvas; }
    // The ground-item labels drawn since the canvas was cleared, as "text@z", '|' between.
    std::string Labels() const {
        std::string Out;
        for (const FCanvasCall* C : Canvas()->FindCalls(TEXT("Draw3DCoordText")))
            Out += (Out.empty() ? "" : "|") + ToUtf8(C->Args(4).AsString()) + "@" +
                   std::to_string((INT)C->Args(2).AsFloat());
        return Out;
    }
    INT CursorIndex() const { return Console->m_pVirtualWndMain->GetCurrentCursorIndex(); }

};

}  // namespace

// The engine's targeting keys: 4 the next object after the current target (-1 without
// one), 5 the nearest object, both within 200; 6 the target's own target; others nothing.
TEST_F(FConsoleTargetEventsTest, TargetingKeysByKind) {
    GivePawn(700, 701);
    Net->NearestObjectID = 900;
    const struct {
        INT Kind;
        INT Selected;  // the current target (0: none)
        const char* Sent;
    } Cases[] = {
        {ZConsoleWnd::TARGETKIND_Next, 0, "NetFindNextObject(200, -1)"},
        {ZConsoleWnd::TARGETKIND_Next, 700, "NetFindNextObject(200, 700)"},
        {ZConsoleWnd::TARGETKIND_Nearest, 700, "NetFindNearestObject(200, -1) NetTarget(900, 1, 2, 3, 0)"},
        {ZConsoleWnd::TARGETKIND_Assist, 700, "NetTarget(701, 1, 2, 3, 0)"},
        {ZConsoleWnd::TARGETKIND_Assist, 0, ""},
        {3, 700, ""},
        {7, 700, ""},
        {0, 700, ""},
        {-4, 700, ""},
    };
    for (const auto& C : Cases) {
        Net->ClearRequests();
        Console->m_SelectedActorID = C.Selected;
        Console->SelectTargetByKind(C.Kind);
        EXPECT_EQ(Sent(), C.Sent) << "kind " << C.Kind << " target " << C.Selected;
    }
}

// Assisting: what the current target's character has targeted, found as a character or as
// a world object, from the player's place; nothing for anything missing on the way.
TEST_F(FConsoleTargetEventsTest, AssistingTargetsTheTargetsTarget) {
    FQ5WorldObject Gate;
    Gate.ID = 950;
    Net->AddStaticObject(Gate);
    FQ5WorldObject Coin;
    Coin.ID = 960;
    Net->AddGroundItem(Coin);
    AddUser(702, TEXT("Ghost"), 0);  // a record without a pawn
    const struct {
        const char* Case;
        INT Selected;
        INT TargetsID;  // what the selected character's pawn has targeted (-1: it has no pawn)
        bool bShift;
        INT ServerResult;
        const char* Sent;
        INT Result;
    } Cases[] = {
        {"no current target", 0, 701, false, 1, "", 0},
        {"a target without a pawn", 702, -1, false, 1, "", 0},
        {"a target that targets nothing", 700, 0, false, 1, "", 0},
        {"a target that targets a character", 700, 701, false, 1, "NetTarget(701, 1, 2, 3, 0)", 1},
        {"a target that targets the player", 701, 500, false, 1, "NetTarget(500, 1, 2, 3, 0)", 1},
        {"a target that targets a static object", 700, 950, false, 1, "NetTarget(950, 1, 2, 3, 0)", 1},
        {"a target that targets an item on the ground", 700, 960, false, 1, "NetTarget(960, 1, 2, 3, 0)", 1},
        {"a target that targets an unknown object", 700, 999, false, 1, "", 0},
        {"Shift held", 700, 701, true, 1, "NetTarget(701, 1, 2, 3, 1)", 1},
        {"the server refuses", 700, 701, false, 0, "NetTarget(701, 1, 2, 3, 0)", 0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        Net->ClearRequests();
        Net->SetResult(TEXT("NetTarget"), C.ServerResult);
        PlatformSetKeyState(VK_SHIFT, C.bShift);
        Console->m_SelectedActorID = C.Selected;
        if (C.TargetsID >= 0) GivePawn(C.Selected, C.TargetsID);
        EXPECT_EQ(Console->AssistTarget(), C.Result);
        EXPECT_EQ(Sent(), C.Sent);
    }
}

// Action 6 is the same assist.
TEST_F(FConsoleTargetEventsTest, TheAssistActionAssists) {
    GivePawn(700, 701);
    Console->m_SelectedActorID = 700;
    EXPECT_EQ(Console->DoAction(6, 0, 0), 0);
    EXPECT_EQ(Sent(), "NetTarget(701, 1, 2, 3, 0)");
}

// The level difference always reaches the target window; the game master's panel takes the
// target's name only for a player target and only while it is shown.
TEST_F(FConsoleTargetEventsTest, TheLevelDifferenceAndTheGameMastersNameBox) {
    ZCTargetEventsTestWnd* Status = FileWnd(CWND_TargetStatus);
    ZCTargetEventsTestWnd* Panel = FileWnd(CWND_GM);
    ASSERT_TRUE(Status && Panel);
    const struct {
        const char* Case;
        INT Selected;
        bool bPanelShown;
        const char* NameBox;  // "-": left as it was
    } Cases[] = {
        {"a player, the panel shown", 700, true, "Pat"},
        {"a player, the panel hidden", 700, false, "-"},
        {"an NPC, the panel shown", 701, true, "-"},
        {"no target, the panel shown", 0, true, "-"},
        {"an id without a record, the panel shown", 799, true, "-"},
    };
    INT Diff = -3;
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        Status->LevelDiffs.clear();
        Panel->NameBox = "-";
        if (C.bPanelShown) Panel->ShowWindow();
        else Panel->HideWindow();
        Console->m_SelectedActorID = C.Selected;
        Console->ReceiveTargetLevelDiff(++Diff);
        EXPECT_EQ(Status->LevelDiffs, std::vector<INT>{Diff});
        EXPECT_EQ(Panel->NameBox, C.NameBox);
        EXPECT_TRUE(Panel->LevelDiffs.empty());
    }
}

TEST_F(FConsoleTargetEventsTest, TheLevelDifferenceWithoutTheWindowsChangesNothing) {
    Console->m_SelectedActorID = 700;
    Console->ReceiveTargetLevelDiff(5);
    Console->DestroyInGameRootWnd();
    Console->ReceiveTargetLevelDiff(5);
    EXPECT_EQ(Sent(), "");
}

namespace {
// What lies under the mouse in one row of the cursor table.
enum ETargetEventsHover {
    TEH_Nothing,
    TEH_Item,             // an item on the ground with its record (Gold Coin, 1,234 of them)
    TEH_ItemNoRecord,     // an item the handler has no record of
    TEH_Character,        // Pat's pawn
    TEH_IgnoredPawn,      // Pat's pawn with PAWNF_CursorIgnored
    TEH_UnknownPawn,      // a pawn without a character record
};
struct FTargetEventsCursorCase {
    const char* Case;
    ETargetEventsHover Hover;
    void (*Set)(FConsoleTargetEventsTest&, APawn& Hovered, User& Player, User& Pat);
    INT Cursor;         // the cursor index after the frame (4: left as it was)
    const char* Label;  // the labels drawn
};
constexpr INT TargetEventsUnset = Q5CURSOR_ItemDrag;  // the cursor each row starts from
void TargetEventsNone(FConsoleTargetEventsTest&, APawn&, User&, User&) {}
void TargetEventsControl(FConsoleTargetEventsTest&, APawn&, User&, User&) { PlatformSetKeyState(VK_CONTROL, 1); }
void TargetEventsSelectPat(FConsoleTargetEventsTest& T, APawn&, User&, User&) { T.Console->m_SelectedActorID = 700; }
void TargetEventsColourOff(FConsoleTargetEventsTest&, APawn&, User&, User&) { GQ5UseColorCursor = 0; }
}  // namespace

// The cursor through the frame's post-render pass: the kind by what the engine's hit test
// left under the mouse, the keys and the modes; the label of an item on the ground. The
// kinds are 0 normal, 1 attack, 2 talk, 3 pick up.
TEST_F(FConsoleTargetEventsTest, TheCursorFollowsWhatIsUnderTheMouseEachFrame) {
    GQ5GameData.ParseItems(TEXT("id\tname\tadditional name\tkind\tdata type\tconsume type\tdescription\n")
                               TEXT("57\tGold Coin\t\t2\t0\t3\td\n"),
                           TEXT("target events test"));
    FQ5WorldObject Coins;
    Coins.ID = 960;
    Coins.ClassID = 57;
    Coins.Count = 1234;
    Coins.bStackable = 1;
    Net->AddGroundItem(Coins);
    AQ5Pickup* Item = NewObject<AQ5Pickup>();
    Item->ObjectID = 960;
    Item->Location = FVector(100.f, 0.f, 10.f);
    Item->CollisionHeight = 30.f;
    AQ5Pickup* Stray = NewObject<AQ5Pickup>();
    Stray->ObjectID = 961;
    APawn* Stranger = NewObject<APawn>();
    Stranger->ObjectID = 799;
    using T = FConsoleTargetEventsTest;
    const FTargetEventsCursorCase Cases[] = {
        {"nothing", TEH_Nothing, TargetEventsNone, ZConsoleWnd::CURSOR_Normal, ""},
        {"nothing, Control held (PK)", TEH_Nothing, TargetEventsControl, ZConsoleWnd::CURSOR_Attack, ""},
        {"an item on the ground", TEH_Item, TargetEventsControl, ZConsoleWnd::CURSOR_PickUp, "Gold Coin(1,234)@25"},
        {"an item without a record", TEH_ItemNoRecord, TargetEventsNone, ZConsoleWnd::CURSOR_PickUp, ""},
        {"an item, colour cursors off", TEH_Item, TargetEventsColourOff, TargetEventsUnset, "Gold Coin(1,234)@25"},
        {"an ignored pawn", TEH_IgnoredPawn, TargetEventsNone, ZConsoleWnd::CURSOR_Normal, ""},
        {"an ignored pawn, Control held", TEH_IgnoredPawn, TargetEventsControl, ZConsoleWnd::CURSOR_Attack, ""},
        {"a pawn without a record, Control held", TEH_UnknownPawn, TargetEventsControl, ZConsoleWnd::CURSOR_Normal, ""},
        {"a character", TEH_Character, TargetEventsNone, ZConsoleWnd::CURSOR_Normal, ""},
        {"a character, Control held", TEH_Character, TargetEventsControl, ZConsoleWnd::CURSOR_Attack, ""},
        {"a character, PK mode on", TEH_Character, [](T& t, APawn&, User&, User&) { t.Console->EnablePKMode(); },
         ZConsoleWnd::CURSOR_Attack, ""},
        {"a character, colour cursors off, Control held", TEH_Character,
         [](T&, APawn&, User&, User&) { GQ5UseColorCursor = 0; PlatformSetKeyState(VK_CONTROL, 1); }, TargetEventsUnset, ""},
        {"a character, the player's attack word set", TEH_Character,
         [](T&, APawn&, User& Me, User&) { Me.AttackCursorWord = 1; }, ZConsoleWnd::CURSOR_Attack, ""},
        {"a character with its attack word set", TEH_Character,
         [](T&, APawn&, User&, User& Pat) { Pat.AttackCursorWord = 1; }, ZConsoleWnd::CURSOR_Attack, ""},
        {"a talkable character that is not the target", TEH_Character,
         [](T&, APawn& P, User&, User&) { P.bTalkable = 1; }, ZConsoleWnd::CURSOR_Normal, ""},
        {"the target", TEH_Character, TargetEventsSelectPat, ZConsoleWnd::CURSOR_Normal, ""},
        {"the target, attackable", TEH_Character,
         [](T& t, APawn& P, User&, User&) { t.Console->m_SelectedActorID = 700; P.bAttackable = 1; },
         ZConsoleWnd::CURSOR_Attack, ""},
        {"the target, talkable", TEH_Character,
         [](T& t, APawn& P, User&, User&) { t.Console->m_SelectedActorID = 700; P.bTalkable = 1; },
         ZConsoleWnd::CURSOR_Talk, ""},
        {"the target, selling", TEH_Character,
         [](T& t, APawn&, User&, User& Pat) { t.Console->m_SelectedActorID = 700; Pat.PrivateStoreState = PSS_Sell; },
         ZConsoleWnd::CURSOR_Talk, ""},
        {"the target, managing its store", TEH_Character,
         [](T& t, APawn&, User&, User& Pat) { t.Console->m_SelectedActorID = 700; Pat.PrivateStoreState = PSS_SellManage; },
         ZConsoleWnd::CURSOR_Normal, ""},
        {"the target, clans at war", TEH_Character,
         [](T& t, APawn&, User& Me, User& Pat) {
             t.Console->m_SelectedActorID = 700;
             Me.PledgeID = 10;
             Pat.PledgeID = 20;
         },
         ZConsoleWnd::CURSOR_Attack, ""},
        {"the target, clans at war, the player's clan surrendered, talkable", TEH_Character,
         [](T& t, APawn& P, User& Me, User& Pat) {
             t.Console->m_SelectedActorID = 700;
             Me.PledgeID = 10;
             Me.SurrenderWarID = 3;
             Pat.PledgeID = 20;
             P.bTalkable = 1;
             t.Net->AddSurrender(10, 3);
         },
         ZConsoleWnd::CURSOR_Normal, ""},
    };
    UViewport* Viewport = Engine->Client->GetViewport(0);
    for (const FTargetEventsCursorCase& C : Cases) {
        SCOPED_TRACE(C.Case);
        // A fresh world for the row.
        PlatformResetKeyState();
        Console->DisablePKMode();
        Console->m_SelectedActorID = 0;
        GQ5UseColorCursor = 1;
        Console->m_pVirtualWndMain->SetQ5Cursor(TargetEventsUnset, nullptr, nullptr);
        Net->ClearWorld();
        Net->AddGroundItem(Coins);
        Net->AddPledgeWar(10, 20);  // clan 10 (the player's, where a row says) is at war with 20
        User* Me = AddUser(500, TEXT("Hero"), 0);
        User* Pat = AddUser(700, TEXT("Pat"), 0);
        APawn* PatPawn = GivePawn(700, 0);
        PatPawn->Location = FVector(200.f, 0.f, 0.f);
        Viewport->MouseX = 320.f;
        Viewport->MouseY = 240.f;
        C.Set(*this, *PatPawn, *Me, *Pat);
        switch (C.Hover) {
        case TEH_Nothing: Engine->HitActor = nullptr; break;
        case TEH_Item: Engine->HitActor = Item; break;
        case TEH_ItemNoRecord: Engine->HitActor = Stray; break;
        case TEH_Character: Engine->HitActor = PatPawn; break;
        case TEH_IgnoredPawn:
            PatPawn->PawnFlags = PAWNF_CursorIgnored;
            Engine->HitActor = PatPawn;
            break;
        case TEH_UnknownPawn: Engine->HitActor = Stranger; break;
        }
        Canvas()->ClearCalls();
        Console->ConsolePostRender(Canvas());
        EXPECT_EQ(CursorIndex(), C.Cursor);
        EXPECT_EQ(Labels(), C.Label);
    }
}

// Frames that leave the cursor alone: the mouse outside the viewport, the interface's own
// window under the mouse (normal, no label), a locked cursor (an icon is dragged), and no
// in-game root window.
TEST_F(FConsoleTargetEventsTest, FramesThatLeaveTheWorldCursorAlone) {
    GQ5GameData.ParseItems(TEXT("id\tname\tadditional name\tkind\tdata type\tconsume type\tdescription\n")
                               TEXT("57\tGold Coin\t\t2\t0\t3\td\n"),
                           TEXT("target events test"));
    FQ5WorldObject Coin;
    Coin.ID = 960;
    Coin.ClassID = 57;
    Net->AddGroundItem(Coin);
    AQ5Pickup* Item = NewObject<AQ5Pickup>();
    Item->ObjectID = 960;
    Engine->HitActor = Item;
    PlatformSetKeyState(VK_CONTROL, 1);
    UViewport* Viewport = Engine->Client->GetViewport(0);
    auto Frame = [&](FLOAT X, FLOAT Y) {
        Console->m_pVirtualWndMain->SetQ5Cursor(TargetEventsUnset, nullptr, nullptr);
        Viewport->MouseX = X;
        Viewport->MouseY = Y;
        Canvas()->ClearCalls();
        Console->ConsolePostRender(Canvas());
    };
    const struct {
        FLOAT X, Y;
    } Outside[] = {{-1.f, 10.f}, {10.f, -1.f}, {640.f, 10.f}, {10.f, 480.f}};
    for (const auto& P : Outside) {
        Frame(P.X, P.Y);
        EXPECT_EQ(CursorIndex(), TargetEventsUnset) << P.X << "," << P.Y;
        EXPECT_EQ(Labels(), "") << P.X << "," << P.Y;
    }
    Frame(639.f, 479.f);
    EXPECT_EQ(CursorIndex(), ZConsoleWnd::CURSOR_PickUp);
    EXPECT_EQ(Labels(), "Gold Coin@0");

    Console->LockCursor();
    Frame(10.f, 10.f);
    EXPECT_EQ(CursorIndex(), TargetEventsUnset);
    Console->UnlockCursor();

    // A window of the interface takes the mouse move.
    NewTopWnd(TEXT("panel"), 0, 0, 100, 100)->ShowWindow();
    Console->DispatchWndMsg(WM_MOUSEMOVE, 0, MAKELPARAM(50, 50));
    ASSERT_TRUE(Console->m_pVirtualWndMain->IsCursorOverInterface());
    Frame(50.f, 50.f);
    EXPECT_EQ(CursorIndex(), ZConsoleWnd::CURSOR_Normal);
    EXPECT_EQ(Labels(), "");

    Console->DestroyInGameRootWnd();
    Frame(10.f, 10.f);
    EXPECT_EQ(CursorIndex(), TargetEventsUnset);
}

// Each tick the target window follows the target: in "GamingState" (not with the XML UI
// alone) it shows and takes the focus while there is a target, and hides without one.
TEST_F(FConsoleTargetEventsTest, TheTargetWindowFollowsTheTargetEachTick) {
    ZCTargetEventsTestWnd* Status = FileWnd(CWND_TargetStatus);
    ASSERT_TRUE(Status);
    FQ5WorldObject Gate;
    Gate.ID = 950;
    Net->AddStaticObject(Gate);
    APawn* Stranger = NewObject<APawn>();
    Stranger->ObjectID = 799;
    enum { NoTarget, Character, PawnOnly, StaticObject };
    const struct {
        const char* Case;
        const TCHAR* State;
        INT OnlyXML;
        INT Target;
        bool bShownBefore;
        bool bShown;
        bool bFocused;  // the target window has the focus after the tick
    } Cases[] = {
        {"a character targeted", TEXT("GamingState"), 0, Character, false, true, true},
        {"a pawn without a record targeted", TEXT("GamingState"), 0, PawnOnly, false, true, true},
        {"a static object targeted", TEXT("GamingState"), 0, StaticObject, false, true, true},
        {"shown already: the focus stays where it is", TEXT("GamingState"), 0, Character, true, true, false},
        {"no target", TEXT("GamingState"), 0, NoTarget, true, false, false},
        {"no target, hidden already", TEXT("GamingState"), 0, NoTarget, false, false, false},
        {"another state", TEXT("LoginState"), 0, Character, false, false, false},
        {"another state keeps a shown window", TEXT("LoginState"), 0, NoTarget, true, true, false},
        {"the XML UI alone", TEXT("GamingState"), 1, Character, false, false, false},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        Console->SetUIState(C.State);
        GIsOnlyXMLUI = C.OnlyXML;
        Console->m_SelectedActorID = C.Target == Character ? 700 : C.Target == StaticObject ? 950 : 0;
        Engine->Client->TargetedActor = C.Target == PawnOnly ? Stranger : nullptr;
        if (C.bShownBefore) Status->ShowWindow();
        else Status->HideWindow();
        Status->KillFocus();
        Console->Tick(0.01f);
        EXPECT_EQ(Status->IsShowWindow() != 0, C.bShown);
        EXPECT_EQ(Status->HasFocus() != 0, C.bFocused);
    }
    GIsOnlyXMLUI = 0;
}
