// The pawn viewer's character panel with its animation list, and the shortcut bar.
#include "GameData.h"
#include "UnConfig.h"
#include "ViewerTestSupport.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZEditBox.h"
#include "ZPawnViewerPanels.h"
#include "ZPawnViewerWnd.h"

namespace {

using FPanel = ZCPawnView_CharacterSelectWnd;

class FPawnPanelTest : public FViewerTest {
protected:
    void SetUp() override {
        FViewerTest::SetUp();
        // The window constants give the size, and ASSERT_NE ends the test inside SetUp when no
        // viewer is made, so the fixture's pointers are only read once a viewer exists.
        Viewer = MakeViewer<ZCPawnViewrWnd>(900, 100, ZCPawnViewrWnd::WIDTH, ZCPawnViewrWnd::HEIGHT, 0x10002);
        ASSERT_NE(Viewer, nullptr);
        Panel = Viewer->GetCharacterWnd();
        List = Panel->GetList();
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> Out;
        for (INT i = 0; i < List->GetRowNum(); i++) Out.push_back(ToUtf8(List->GetRowText(i)));
        return Out;
    }
    // When the name is absent, std::find returns end and the result equals the row count. With the
    // ungrouped mesh, "Run" gives 1. Callers pass the index on without checking it.
    INT RowOf(const char* Name) const {
        const std::vector<std::string> All = Rows();
        return (INT)(std::find(All.begin(), All.end(), Name) - All.begin());
    }
    // The play button's title is the state the test reads: it switches between two captions as
    // play pauses and resumes.
    std::string Caption() const { return ToUtf8(Panel->GetPlayButton()->GetTitleText()); }
    ZCPawnViewrWnd* Viewer = nullptr;
    FPanel* Panel = nullptr;
    ZCPawnView_CharacterSelect_List* List = nullptr;
};

TEST_F(FPawnPanelTest, AnimationsAreListedInTheMeshsOrderOrGroupedByAction) {
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Wait", "Run", "Run_Atk", "Walk", "Atk01", "Social_Bow", "Jump"}));
    ClickCheck(Panel->GetGroupCheck());
    // A sequence goes into the first group its name fits: "Run_Atk" with the runs.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Run", "Run_Atk", "Walk", "Atk01", "Wait", "Social_Bow", "Jump"}));

    // A mesh of 501 sequences keeps the last 500.
    FString Many;
    // Builds 501 comma-joined entries "S0:10:30" through "S500:10:30". The comma goes before each
    // entry except the first (i is 0 there).
    for (INT i = 0; i <= 500; i++) Many += FString::Printf(TEXT("%sS%d:10:30"), i ? TEXT(",") : TEXT(""), i);
    ASSERT_EQ(GQ5GameData.ParseMeshes(FString(TEXT("mesh\tsequences\nBig.Mesh\t")) + Many + TEXT("\n"), TEXT("big")), 0);
    PlayerPawn()->SetMesh(LoadObject<USkeletalMesh>(nullptr, TEXT("Big.Mesh")), 9);
    // The group check toggles again, and the list refills from the new mesh. 501 sequences into
    // LIST_MAX_ROWS rows drops S0, which is why the front row is S1.
    ClickCheck(Panel->GetGroupCheck());
    ASSERT_EQ(List->GetRowNum(), ZCPawnView_CharacterSelect_List::LIST_MAX_ROWS);
    EXPECT_EQ(Rows().front(), "S1");
    EXPECT_EQ(Rows().back(), "S500");
}

TEST_F(FPawnPanelTest, TheSameRowTwiceReturnsThePawnToWaiting) {
    AQ5Pawn* Pawn = PlayerPawn();
    // Draining the call log first leaves only this test's calls for the comparison further down.
    TakeCalls(Pawn->AnimCalls);
    List->SetSelectedRow(RowOf("Run"));
    // The click position plays no part in choosing the row, since SetSelectedRow has already
    // picked it. The right click plays that row.
    Mouse(List, WM_RBUTTONDOWN, 0, 0);
    EXPECT_TEXT_EQ(Pawn->GetCurAnimName(), TEXT("Run"));
    EXPECT_TRUE(Pawn->bListPlay);
    EXPECT_FALSE(Pawn->bIdle);
    Mouse(List, WM_RBUTTONDOWN, 0, 0);
    EXPECT_TEXT_EQ(Pawn->GetCurAnimName(), TEXT("Wait"));
    EXPECT_FALSE(Pawn->bListPlay);
    EXPECT_TRUE(Pawn->bIdle);
    // A double click loops; a third play of the row plays it again.
    Mouse(List, WM_LBUTTONDBLCLK, 0, 0);
    // Three calls in order: the first right click plays Run, the second goes back to Wait, and the
    // double click plays Run again with different trailing flags.
    EXPECT_EQ(TakeCalls(Pawn->AnimCalls),
              (std::vector<std::string>{"PlayAnim(0,Run,1.00,0.00,0,1)", "PlayAnim(0,Wait,1.00,0.00,1,0)", "PlayAnim(0,Run,1.00,0.00,1,1)"}));
    // Filling the list anew (grouping on) keeps the row played last: that row, another
    // sequence now, still returns the playing pawn to waiting.
    const INT Played = List->GetLastPlayedRow();
    // Toggling grouping reorders the rows but leaves the remembered row index unchanged.
    ClickCheck(Panel->GetGroupCheck());
    EXPECT_EQ(List->GetLastPlayedRow(), Played);
    List->SetSelectedRow(Played);
    Mouse(List, WM_RBUTTONDOWN, 0, 0);
    EXPECT_EQ(TakeCalls(Pawn->AnimCalls), (std::vector<std::string>{"PlayAnim(0,Wait,1.00,0.00,1,0)"}));
}

TEST_F(FPawnPanelTest, PlayPausesAndResumesTheSelectedAnimationWithItsCaption) {
    AQ5Pawn* Pawn = PlayerPawn();
    List->SetSelectedRow(RowOf("Atk01"));
    Notify(Panel, FPanel::PLAY_BTN_ID);
    EXPECT_EQ(Caption(), "대기");
    EXPECT_TEXT_EQ(Pawn->GetCurAnimName(), TEXT("Atk01"));
    // Atk01 runs 30 frames at 30 a second, so half a second reaches frame 15.0 of 30.0.
    appAdvanceTestClock(0.5);
    EXPECT_TEXT_EQ(Panel->GetFrameText(), TEXT("15.0/30.0"));
    Notify(Panel, FPanel::PLAY_BTN_ID);
    EXPECT_EQ(Caption(), "재생");
    EXPECT_FLOAT_EQ(Pawn->GetAnimPlayRate(), 0.f);
    appAdvanceTestClock(0.5);
    EXPECT_TEXT_EQ(Panel->GetFrameText(), TEXT("15.0/30.0")) << "a paused animation keeps its frame";
    // With speed 0.5, resuming gives a play rate of 0.5 × 30 = 15.
    Type(Panel->GetSpeedEdit(), TEXT("0.5"));
    Notify(Panel, FPanel::PLAY_BTN_ID);
    EXPECT_EQ(Caption(), "대기");
    EXPECT_FLOAT_EQ(Pawn->GetAnimPlayRate(), 15.f);
    Notify(Panel, FPanel::STOP_BTN_ID);
    EXPECT_TEXT_EQ(Pawn->GetCurAnimName(), TEXT("Wait"));
}

class FShortcutBarTest : public FViewerTest {
protected:
    ZCPawnView_ShortCutWnd* MakeBar(const std::string& Ini) {
        WriteGameFile("System/Q5.ini", Ini);
        GConfig->Reset();
        // The ini is written and GConfig reset before the bar is made, so the bar reads these
        // settings as it is built.
        return MakeViewer<ZCPawnView_ShortCutWnd>(0, 0, ZCPawnView_ShortCutWnd::WIDTH, ZCPawnView_ShortCutWnd::HEIGHT, 0x4002);
    }
};

// The cases trace slot 0 as x 31..63 and y 6..38, with slots 37 apart. Slot 9 spans 364..396. x =
// 401, where an eleventh slot would start, hits nothing.
TEST_F(FShortcutBarTest, SlotsLieBetweenTheirEdgesAndTheGapsHitNothing) {
    struct FCase {
        INT X, Y, Slot;
    } Cases[] = {
        {31, 6, 0},  {63, 20, 0}, {64, 20, -1}, {67, 20, -1}, {68, 20, 1}, {30, 20, -1},
        {40, 5, -1}, {40, 38, 0}, {40, 39, -1}, {31 + 37 * 9 + 32, 20, 9}, {31 + 37 * 10, 20, -1},
    };
    for (const FCase& C : Cases) EXPECT_EQ(ZCPawnView_ShortCutWnd::GetSlotAt(C.X, C.Y), C.Slot) << C.X << "," << C.Y;
}

TEST_F(FShortcutBarTest, AClickRunsTheSlotsCommandThroughTheEngineAndTheViewport) {
    ZCPawnView_ShortCutWnd* Bar = MakeBar(
        "[Q5PawnViewer]\nShortcutCommand0=pawnviewer 3\nShortcutName0=TwentyCharacterLabel\nShortcutCommand2=open 01_02.unr\n");
    ASSERT_NE(Bar, nullptr);
    EXPECT_TEXT_EQ(Bar->GetLabel(0), TEXT("TwentyCharacter")) << "labels keep 15 characters";
    EXPECT_TEXT_EQ(Bar->GetCommand(2), TEXT("open 01_02.unr"));
    UViewport* Viewport = Engine->Client->GetViewport(0);
    // Both logs are cleared so only the three clicks' Exec calls are compared.
    Viewport->Calls.Empty();
    Game()->Calls.Empty();
    Mouse(Bar, WM_LBUTTONDOWN, 40, 20);
    Mouse(Bar, WM_LBUTTONDOWN, 66, 20);  // between slots 0 and 1
    // 31 + 74 + 5 = 110 lies inside slot 2, which holds the "open" command. The gap click before
    // it adds no call.
    Mouse(Bar, WM_LBUTTONDOWN, 31 + 37 * 2 + 5, 20);
    EXPECT_EQ(TakeCalls(Game()->Calls), (std::vector<std::string>{"Exec(pawnviewer 3)", "Exec(open 01_02.unr)"}));
    EXPECT_EQ(TakeCalls(Viewport->Calls), (std::vector<std::string>{"Exec(pawnviewer 3)", "Exec(open 01_02.unr)"}));
    EXPECT_TEXT_EQ(Game()->OpenedMap, TEXT("01_02.unr"));
    // An empty slot passes its empty command on.
    Mouse(Bar, WM_LBUTTONDOWN, 31 + 37 + 5, 20);
    EXPECT_EQ(TakeCalls(Game()->Calls), std::vector<std::string>({"Exec()"}));
}

}  // namespace
