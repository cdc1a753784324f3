// The skill book: the list asked for once per show and filled by the console's skill events,
// the grids' hit test, and what a click or a drag of a skill does (use it, put it on the hot
// bar, write it into a macro line).
#include <gtest/gtest.h>

#include "ShortcutTestSupport.h"
#include "ZEditBox.h"
#include "ZTabControl.h"

namespace {

class FSkillBookTest : public FShortcutTest {
protected:
    void SetUp() override {
        FShortcutTest::SetUp();
        GIsUseXMLUI = 1;
        LoadStrings("120\tActive\n121\tPassive\n");
        Book = AddWnd(new ZCMagicSkillWnd(), -1, 400, 20, 256, 335, 0);
        ASSERT_NE(Book, nullptr);
        Root()->m_pTabSkillWnd = Book;
    }
    void TearDown() override {
        if (Root()) Root()->m_pTabSkillWnd = nullptr;
        GIsUseXMLUI = 0;
        GIsOnlyQ5Console = 0;
        FShortcutTest::TearDown();
    }
    // The server's skill list entry, through the console's event.
    void SendSkill(INT Kind, INT Level, INT ID, INT Flag = 0) {
        Q5ParamStack Stack(10);
        for (INT V : {Kind, Level, ID, Flag}) Stack.PushInt(V);
        Console->SkillListPacket(&Stack);
    }
    ZCSkillItemWnd* Active() const { return Book->GetSkillWnd()->GetActiveGrid(); }
    ZCSkillItemWnd* Passive() const { return Book->GetSkillWnd()->GetPassiveGrid(); }
    static ZCPoint Cell(ZCSkillItemWnd* Grid, INT i) {
        const ZCRect G = Grid->GetWindowRect();
        return ZCPoint(G.X + 1 + 37 * (i % 6) + 16, G.Y + 1 + 35 * (i / 6) + 16);
    }
    // The book shown with Spark and Stone Skin active and Steady Hand passive.
    void ShowWithSkills() {
        Book->ShowWindow();
        SendSkill(0, 1, SkillSpark);
        SendSkill(0, 1, SkillStone);
        SendSkill(1, 1, SkillSteady);
        TakeRequests();
    }
    ZCMagicSkillWnd* Book = nullptr;
};

}  // namespace

// Showing the book empties it and asks for the list once; showing it again while shown asks
// nothing; hidden and shown again it asks again. The list's entries go to their tab by kind;
// in console-only mode nothing is asked.
TEST_F(FSkillBookTest, TheListIsAskedForOncePerShow) {
    Book->ShowWindow();
    Book->ShowWindow();
    EXPECT_EQ(TakeRequests(), "NetSkillList()");
    SendSkill(0, 1, SkillSpark);
    SendSkill(1, 1, SkillSteady);
    SendSkill(0, 0, SkillStone);  // level 0: dropped
    EXPECT_EQ(Active()->GetItemNum(), 1);
    EXPECT_EQ(Passive()->GetItemNum(), 1);
    Book->HideWindow();
    EXPECT_EQ(Active()->GetItemNum(), 0);
    EXPECT_EQ(Passive()->GetItemNum(), 0);
    Book->ShowWindow();
    EXPECT_EQ(TakeRequests(), "NetSkillList()");
    Book->HideWindow();
    GIsOnlyQ5Console = 1;
    Book->ShowWindow();
    EXPECT_EQ(TakeRequests(), "");
    EXPECT_TRUE(Book->IsShowWindow());
    // A book placed with the shown style into a hidden window (as the script's page holder
    // places it) asks when that window shows.
    GIsOnlyQ5Console = 0;
    ZCWnd* Holder = AddWnd(new ZCWnd(), -1, 10, 400, 256, 335, 0);
    ZCMagicSkillWnd* Placed = new ZCMagicSkillWnd();
    Placed->SetPosition(0, 0, 256, 335);
    ASSERT_NE(Holder->AdoptChild(Placed, ZWS_SHOW), nullptr);
    EXPECT_EQ(TakeRequests(), "");
    Holder->ShowWindow();
    EXPECT_EQ(TakeRequests(), "NetSkillList()");
}

// The grid's hit test: 6 columns of 37 pixels (the last one reaching the right edge), 8 rows of
// 35, -1 outside.
TEST_F(FSkillBookTest, PointsFindTheirCellUpToTheGridsEdges) {
    ShowWithSkills();
    const ZCRect G = Active()->GetWindowRect();
    const struct {
        INT DX, DY, Index;
    } Cases[] = {{0, 0, 0}, {36, 0, 0}, {37, 0, 1}, {6 * 37 - 1, 0, 5}, {6 * 37, 0, 5}, {6 * 37 + 1, 0, -1},
                 {0, 35, 6}, {0, 8 * 35, 42}, {0, 8 * 35 + 1, -1}, {-1, 0, -1}, {0, -1, -1}};
    for (const auto& C : Cases) EXPECT_EQ(Active()->GetItemIndexAtPoint(G.X + C.DX, G.Y + C.DY), C.Index) << C.DX << "," << C.DY;
}

// A click on a skill uses it; a press on one skill released on another uses nothing; a drag
// onto a hot-bar slot registers it there; onto a macro line an active skill writes its command
// and a passive one nothing.
TEST_F(FSkillBookTest, ClicksAndDragsOfASkill) {
    ZCShortcutItemWnd* Slot9 = MakeSlot(9, 100, 600);
    ZCMacroEditWnd* Edit = Editor();
    MacroList()->SetPosition(700, 20, 256, 401);
    Edit->ShowWindow();
    ShowWithSkills();
    EXPECT_TRUE(Active()->IsShowWindow());
    EXPECT_FALSE(Passive()->IsShowWindow());

    const ZCPoint Spark = Cell(Active(), 0), Stone = Cell(Active(), 1);
    Click(Spark.X, Spark.Y);
    EXPECT_EQ(TakeRequests(), "NetUseSkill(2, 0, 0)");
    Send(WM_MOUSEMOVE, Spark.X, Spark.Y);
    Send(WM_LBUTTONDOWN, Spark.X, Spark.Y, MK_LBUTTON);
    Send(WM_LBUTTONUP, Stone.X, Stone.Y);
    EXPECT_EQ(TakeRequests(), "");

    const ZCPoint To = Centre(Slot9);
    Drag(Stone.X, Stone.Y, To.X, To.Y);
    EXPECT_EQ(TakeRequests(), "NetShortCutReg(2, 9, 10, 1)");

    ZCEditBox* Line = Edit->GetLineList()->GetLine(1);
    const ZCPoint LineAt = Centre(Line);
    Drag(Stone.X, Stone.Y, LineAt.X, LineAt.Y);
    EXPECT_TEXT_EQ(Edit->GetLineList()->GetLineText(1), TEXT("/skill Stone Skin"));
    EXPECT_FALSE(Line->IsHighLight());

    // The passive tab (the second tab button), its skill dragged onto the same line.
    const ZCRect Tabs = Book->GetSkillWnd()->GetTabControl()->GetWindowRect();
    Click(Tabs.X + 94 + 1 + 47, Tabs.Y + 11);
    ASSERT_TRUE(Passive()->IsShowWindow());
    EXPECT_FALSE(Active()->IsShowWindow());
    Edit->GetLineList()->SetLineText(1, TEXT("kept"));
    const ZCPoint Steady = Cell(Passive(), 0);
    Drag(Steady.X, Steady.Y, LineAt.X, LineAt.Y);
    EXPECT_TEXT_EQ(Edit->GetLineList()->GetLineText(1), TEXT("kept"));
    EXPECT_EQ(TakeRequests(), "");
}
