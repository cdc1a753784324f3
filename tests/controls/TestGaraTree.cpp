// The window-based tree: item windows laid out over the rows the tree draws, clicks that
// toggle and select (and leave an item alone inside its button area), windows of closed
// branches and of rows outside the view hidden, the label tooltip, deleting items with
// their windows, the quest journal's current item, and scrolling with the tree control.
#include <algorithm>
#include <functional>

#include "SimpleControlTestSupport.h"
#include "VirtualKeys.h"
#include "ZGaraTree.h"
#include "ZSliderBar.h"

namespace {

class GaraTreeTest : public FSimpleControlTest {
public:
    // The control at (10, 10) in the panel: screen (30, 30), 200 x 150; its tree is 184 wide.
    enum { CX = PanelX + 10, CY = PanelY + 10, CW = 200, CH = 150, ICON = 16 };

    ZCGaraTreeCtrl* Ctrl = nullptr;
    ZCGaraTree* Tree = nullptr;
    UTexture* IconTex = nullptr;

    void SetUp() override {
        FSimpleControlTest::SetUp();
        IconTex = ZCObject::LoadTexture(TEXT("Q5UI_VD3.QUESTWND.QuestWndInfoIcon_1"), 1);
        Ctrl = NewWnd<ZCGaraTreeCtrl>();
        Ctrl->SetWindowName(TEXT("Journal"));
        AddChildWindow(Panel, Ctrl, ZWS_SHOW, 10, 10, CW, CH);
        Tree = Ctrl->GetTree();
        ASSERT_NE(Tree, nullptr);
    }

    ZCGaraTVItemInfo Info(const TCHAR* Label, INT Icon = ICON) {
        ZCGaraTVItemInfo I;
        I.SetLabel(Label);
        I.Icon = IconTex;
        I.IconWidth = I.IconHeight = Icon;
        return I;
    }
    ZCGaraTVItem* Item(const TCHAR* Label, ZCGaraTVItem* Parent, ZCGaraTree* In = nullptr) {
        ZCGaraTVItemInfo I = Info(Label);
        return (In ? In : Tree)->InsertItem(&I, Parent);
    }

    // RootIt "Quests" with "Village" (holding "Lost ring") and "Harbour".
    ZCGaraTVItem *RootIt = nullptr, *A = nullptr, *B = nullptr, *A1 = nullptr;
    void BuildSmall() {
        RootIt = Item(TEXT("Quests"), nullptr);
        A = Item(TEXT("Village"), RootIt);
        B = Item(TEXT("Harbour"), RootIt);
        A1 = Item(TEXT("Lost ring"), A);
    }

    static INT LabelWidth(const TCHAR* Text) {
        FTextSize S;
        ZCGDevice::GetTextSize(&S, Text);
        return S.Width;
    }
    INT TX() const { return Tree->GetWindowRect().X; }
    INT TY() const { return Tree->GetWindowRect().Y; }
    void PressItem(ZCGaraTVItem* It, INT DX = 4, INT DY = 4) {
        const ZCRect R = It->GetWindowRect();
        Press(R.X + DX, R.Y + DY);
    }
    // The window the root finds under a point.
    ZCWnd* WindowAt(INT X, INT Y) { return ZCWnd::HandleWnd(Root()->FindVelpane(X, Y)); }
    static INT Shown(ZCWnd* W) { return (W->GetWindowStyle() & ZWS_SHOW) ? 1 : 0; }
};

// ---- Records -----------------------------------------------------------------------------------

TEST_F(GaraTreeTest, DescriptionStartsDefinedAndCopiesWhole) {
    ZCGaraTVItemInfo I;
    EXPECT_EQ(I.ID, -1);
    EXPECT_EQ(I.Kind, -1);
    EXPECT_EQ(I.Icon, nullptr);
    // Words the building windows may never set start at 0, not at whatever memory held.
    EXPECT_EQ(I.Reserved[0] | I.Reserved[1] | I.Extra[0] | I.Extra[1] | I.LineWord, 0);
    for (INT i = 0; i < ZGARATREE_LINES; i++) EXPECT_EQ(I.LineValues[0][i] | I.LineValues[1][i] | I.LineValues[2][i], 0);
    for (INT W : I.Words) EXPECT_EQ(W, 0);

    FString Long;
    for (INT i = 0; i < 3000; i++) Long += TEXT("q");
    I.SetLabel(*Long);
    I.SetText(*Long);
    EXPECT_EQ(appStrlen(I.Label), ZGARATREE_LABEL_SIZE - 1);
    EXPECT_EQ(appStrlen(I.Text), ZGARATREE_TEXT_SIZE - 1);

    I.LineTexts[49] = TEXT("last line");
    I.PairValues[8] = TEXT("900");
    I.Kind = 3;
    ZCGaraTVItem* It = Tree->InsertItem(&I, nullptr);
    ASSERT_NE(It, nullptr);
    EXPECT_EQ(It->m_Info.LineTexts[49], FString(TEXT("last line")));
    EXPECT_EQ(It->m_Info.PairValues[8], FString(TEXT("900")));
    EXPECT_EQ(It->m_Info.Kind, 3) << "the kind is kept";
    I.PairValues[8] = TEXT("changed");
    EXPECT_EQ(It->m_Info.PairValues[8], FString(TEXT("900"))) << "the item holds its own copy";
}

TEST_F(GaraTreeTest, InsertMakesAWindowPerItemAndOneRoot) {
    ZCGaraTVItemInfo I = Info(TEXT("Quests"));
    EXPECT_EQ(Tree->InsertItem(nullptr, nullptr), nullptr);
    ZCGaraTVItem* R = Tree->InsertItem(&I, nullptr);
    ASSERT_NE(R, nullptr);
    EXPECT_EQ(Tree->InsertItem(&I, nullptr), nullptr) << "a second root is refused";
    EXPECT_EQ(Tree->GetRootItem(), R);
    EXPECT_EQ(R->GetControlID(), (INT)0xA00000);
    EXPECT_EQ(R->GetParentWnd(), Tree);
    EXPECT_EQ(R->m_Info.ItemWidth, ICON + LabelWidth(TEXT("Quests")) + 2);
    EXPECT_EQ(R->m_Info.ItemHeight, ICON);
    // The size the window had when it was made (the item's own size).
    EXPECT_EQ(R->m_nCreateWidth, R->m_Info.ItemWidth);
    EXPECT_EQ(R->m_nCreateHeight, ICON);
    EXPECT_EQ(Tree->GetChildCount(), 1);
    ZCGaraTVItem* C = Item(TEXT("Village"), R);
    EXPECT_EQ(Tree->GetChildCount(), 2);
    EXPECT_EQ(R->GetChild(0), C);
    EXPECT_EQ(C->m_pParentItem, R);
    // New windows are out of sight until a paint places them over their rows; a child of
    // a closed branch stays hidden.
    EXPECT_FALSE(Shown(R));
    EXPECT_FALSE(Shown(C));
    PaintTree();
    EXPECT_TRUE(Shown(R));
    EXPECT_FALSE(Shown(C));
}

// ---- Layout ------------------------------------------------------------------------------------

TEST_F(GaraTreeTest, HeightsAndItemWindowsOverTheDrawnRows) {
    RootIt = Item(TEXT("Quests"), nullptr);
    A = Item(TEXT("Village"), RootIt);
    B = Item(TEXT("Harbour"), RootIt);
    PaintTree();
    EXPECT_EQ(Tree->GetContentHeight(), 21) << "collapsed: one row of icon + 5";

    RootIt->m_bExpanded = 1;
    PaintCalls();
    EXPECT_EQ(Tree->GetContentHeight(), 63) << "three rows of 21";
    EXPECT_EQ((INT)Tree->GetWindowRect().Height, 63);

    // Each window sits where its row is drawn: the tree's corner plus the drawing point.
    struct Case {
        ZCGaraTVItem* It;
        INT X, Y, W;
    } Cases[] = {
        {RootIt, 0, 0, RootIt->m_Info.ItemWidth + 16},
        {A, 21, 21, A->m_Info.ItemWidth},
        {B, 21, 42, B->m_Info.ItemWidth},
    };
    for (const Case& C : Cases) {
        const ZCRect R = C.It->GetWindowRect();
        EXPECT_EQ(R.X, TX() + C.X) << ToUtf8(C.It->m_Info.Label);
        EXPECT_EQ(R.Y, TY() + C.Y) << ToUtf8(C.It->m_Info.Label);
        EXPECT_EQ((INT)R.Width, C.W) << ToUtf8(C.It->m_Info.Label);
        EXPECT_EQ((INT)R.Height, ICON) << ToUtf8(C.It->m_Info.Label);
        EXPECT_TRUE(Shown(C.It));
        // The icon at the point, the label 5 pixels right of it, in blue.
        const std::string At = std::to_string(TX() + C.X) + "," + std::to_string(TY() + C.Y);
        const std::vector<std::string> Icons = TextureDraws(IconTex);
        EXPECT_NE(std::find(Icons.begin(), Icons.end(), At + ",16,16"), Icons.end()) << At;
        const std::vector<std::string> Texts = TextDraws();
        const std::string Label = ToUtf8(C.It->m_Info.Label) + "@" + std::to_string(TX() + C.X + 21) + "," +
                                  std::to_string(TY() + C.Y);
        EXPECT_NE(std::find(Texts.begin(), Texts.end(), Label), Texts.end()) << Label;
    }
    for (const FCanvasCall& C : CallsNamed(TEXT("DrawText")))
        EXPECT_EQ((DWORD)C.Args(2).AsInt() & 0xFFFFFF, 0x0000FFu) << ToUtf8(C.Args(3).AsString());
}

TEST_F(GaraTreeTest, ALongLabelsWindowStopsAtTheTreesEdge) {
    RootIt = Item(TEXT("Quests"), nullptr);
    RootIt->m_bExpanded = 1;
    A = Item(TEXT("A rather long quest title that runs past the edge of the journal"), RootIt);
    PaintTree();
    const ZCRect R = A->GetWindowRect();
    EXPECT_LE(R.X + (INT)R.Width, TX() + (INT)Tree->GetWindowRect().Width);
    EXPECT_TRUE(Shown(A));
}

// ---- Clicks ------------------------------------------------------------------------------------

TEST_F(GaraTreeTest, ClickTogglesUnlessInsideTheButtonArea) {
    struct Case {
        const char* What;
        ZCRect Area;
        INT PX, PY;        // press point relative to the item
        INT StartOpen;
        INT Open, Selected;  // afterwards
    } Cases[] = {
        {"no area: opens and selects", ZCRect(), 4, 4, 0, 1, 1},
        {"no area: closes and unselects", ZCRect(), 4, 4, 1, 0, 0},
        // An area of no size still has its one point, edges included.
        {"no area, at its point: stays closed", ZCRect(), 0, 0, 0, 0, 1},
        {"outside the area: opens", ZCRect(0, 0, 10.f, 10.f), 11, 4, 0, 1, 1},
        {"inside the area: stays closed", ZCRect(0, 0, 10.f, 10.f), 4, 4, 0, 0, 1},
        {"far corner of the area is inside", ZCRect(0, 0, 10.f, 10.f), 10, 10, 0, 0, 1},
        {"inside the area: stays open", ZCRect(0, 0, 10.f, 10.f), 0, 0, 1, 1, 0},
    };
    for (const Case& C : Cases) {
        Ctrl->Clear();
        BuildSmall();
        RootIt->m_bExpanded = 1;
        A->m_bExpanded = C.StartOpen;
        A->m_bSelected = 1;
        B->m_bSelected = 1;
        A->SetButtonArea(C.Area);
        PaintTree();
        PressItem(A, C.PX, C.PY);
        EXPECT_EQ(A->m_bExpanded, C.Open) << C.What;
        EXPECT_EQ(A->m_bSelected, C.Selected) << C.What;
        EXPECT_EQ(B->m_bSelected, 0) << C.What << ": siblings lose their selection";
    }
    EXPECT_EQ(Events(), "");
}

TEST_F(GaraTreeTest, LeafClickClearsSiblingsAndTheFocusGoesToTheControl) {
    BuildSmall();
    RootIt->m_bExpanded = 1;
    A->m_bSelected = 1;
    PaintTree();
    PressItem(B);
    EXPECT_EQ(A->m_bSelected, 0);
    EXPECT_EQ(B->m_bSelected, 0) << "a leaf is not selected by a click";
    EXPECT_EQ(B->m_bExpanded, 0);
    EXPECT_TRUE(Ctrl->HasFocus()) << "keys reach the control that scrolls";
}

TEST_F(GaraTreeTest, ClosedBranchesHideTheirWindowsAtTheNextPaint) {
    BuildSmall();
    RootIt->m_bExpanded = 1;
    A->m_bExpanded = 1;
    PaintTree();
    ASSERT_TRUE(Shown(A1));
    const ZCRect Old = A1->GetWindowRect();
    EXPECT_EQ(WindowAt(Old.X + 4, Old.Y + 4), A1);

    // Closing the root: the grandchild goes too, not only the children.
    PressItem(RootIt);
    ASSERT_EQ(RootIt->m_bExpanded, 0);
    PaintTree();
    EXPECT_FALSE(Shown(A));
    EXPECT_FALSE(Shown(B));
    EXPECT_FALSE(Shown(A1));
    EXPECT_EQ(Tree->GetContentHeight(), 21);
    // The old place no longer answers as the item.
    EXPECT_NE(WindowAt(Old.X + 4, Old.Y + 4), A1);
    A1->m_bSelected = 0;
    Press(Old.X + 4, Old.Y + 4);
    EXPECT_EQ(A1->m_bSelected, 0);

    // Opened again, the windows come back at the next paint (the closed inner branch's
    // grandchild is shown because its parent is open).
    PressItem(RootIt);
    PaintTree();
    EXPECT_TRUE(Shown(A) && Shown(B) && Shown(A1));
}

TEST_F(GaraTreeTest, QuestJournalTreeTakesTheClickedItem) {
    ZCQuestGaraTree* Quest = NewWnd<ZCQuestGaraTree>();
    AddChildWindow(Panel, Quest, ZWS_SHOW, 260, 10, 200, 200);
    ZCGaraTVItem* R = Item(TEXT("Quests"), nullptr, Quest);
    ZCGaraTVItem* C = Item(TEXT("Lost ring"), R, Quest);
    R->m_bExpanded = 1;
    PaintTree();
    EXPECT_EQ(Quest->GetCurrentItem(), nullptr);
    PressItem(C);
    EXPECT_EQ(Quest->GetCurrentItem(), C);
    // Deleting the current item clears the reference.
    ZCGaraTVItem* Ref = C;
    Quest->DeleteItem(&Ref);
    EXPECT_EQ(Quest->GetCurrentItem(), nullptr);
    // Without a tree control around it, the tree itself hides a closed branch's windows,
    // grandchildren included.
    ZCGaraTVItem* C2 = Item(TEXT("Harbour"), R, Quest);
    ZCGaraTVItem* G = Item(TEXT("A crate of salt"), C2, Quest);
    C2->m_bExpanded = 1;
    PaintTree();
    ASSERT_TRUE(Shown(G));
    PressItem(R);
    PaintTree();
    EXPECT_FALSE(Shown(C2));
    EXPECT_FALSE(Shown(G));

    // A plain tree has no current item to set; its clicks work the same.
    BuildSmall();
    PaintTree();
    PressItem(RootIt);
    EXPECT_EQ(RootIt->m_bExpanded, 1);
}

// ---- Tooltip -----------------------------------------------------------------------------------

TEST_F(GaraTreeTest, EachItemShowsItsLabelAsTooltip) {
    BuildSmall();
    RootIt->m_bExpanded = 1;
    PaintTree();
    EXPECT_EQ(A->GetTooltipInfo().Title, FString(TEXT("Village")));
    EXPECT_EQ(A->GetTooltipInfo().TooltipKind, 1024);
    EXPECT_TRUE(A->GetWindowStyle() & ZWS_POSTPAINT);

    const ZCRect R = A->GetWindowRect();
    Move(R.X + 4, R.Y + 4);
    PaintCalls();
    INT Count = 0;
    for (const std::string& T : TextDraws())
        if (T.rfind("Village@", 0) == 0) Count++;
    EXPECT_EQ(Count, 2) << "the row's label and the tooltip's";
}

// ---- Deleting ----------------------------------------------------------------------------------

TEST_F(GaraTreeTest, DeleteTakesTheBranchAndItsWindows) {
    BuildSmall();
    ASSERT_EQ(Tree->GetChildCount(), 4);
    ZCGaraTVItem* Ref = A;
    Tree->DeleteItem(&Ref);
    EXPECT_EQ(Ref, nullptr);
    EXPECT_EQ(Tree->GetChildCount(), 2) << "A and A1 unregistered";
    ASSERT_EQ(RootIt->GetChildCount(), 1);
    EXPECT_EQ(RootIt->GetChild(0), B);
    RootIt->m_bExpanded = 1;
    PaintTree();
    EXPECT_EQ(Tree->GetContentHeight(), 42);

    Tree->DeleteAllItems();
    EXPECT_EQ(Tree->GetRootItem(), nullptr);
    EXPECT_EQ(Tree->GetChildCount(), 0);
    EXPECT_NE(Item(TEXT("again"), nullptr), nullptr);
    ZCGaraTVItem* Null = nullptr;
    Tree->DeleteItem(&Null);
    Tree->DeleteItem(nullptr);
}

TEST_F(GaraTreeTest, ItemsOfAnotherTreeAreLeftAlone) {
    BuildSmall();
    ZCGaraTree* Other = NewWnd<ZCGaraTree>();
    AddChildWindow(Panel, Other, ZWS_SHOW, 300, 10, 200, 200);
    ZCGaraTVItem* OtherRoot = Item(TEXT("other"), nullptr, Other);
    ASSERT_NE(OtherRoot, nullptr);
    EXPECT_EQ(Item(TEXT("stray"), OtherRoot), nullptr) << "this tree's item under another tree's parent";
    EXPECT_EQ(OtherRoot->GetChildCount(), 0);
    ZCGaraTVItem* Ref = OtherRoot;
    Tree->DeleteItem(&Ref);
    EXPECT_EQ(Ref, OtherRoot);
    EXPECT_EQ(Other->GetRootItem(), OtherRoot);
    EXPECT_EQ(OtherRoot->GetParentWnd(), Other) << "its window is still registered";
}

// ---- Scrolling ---------------------------------------------------------------------------------

class GaraTreeScrollTest : public GaraTreeTest {
public:
    // A root with 11 children: 12 rows of 21 = 252 pixels in a 150-pixel view.
    void BuildTall() {
        RootIt = Item(TEXT("Quests"), nullptr);
        for (INT i = 0; i < 11; i++) Item(*FString::Printf(TEXT("Quest %d"), i), RootIt);
        RootIt->m_bExpanded = 1;
        PaintTree();
        PaintTree();
    }
};

TEST_F(GaraTreeScrollTest, RowsOutsideTheViewAreHiddenByTheirPlace) {
    BuildTall();
    EXPECT_EQ(Ctrl->GetMinScrollY(), CH - (252 + 21));
    // Rows wholly inside 0..150 are shown: rows at 0, 21, ..., 126 (ends at 142).
    struct Case {
        INT Row;
        INT Shown;
    } Before[] = {{0, 1}, {6, 1}, {7, 0}, {11, 0}};
    auto RowItem = [&](INT Row) { return Row == 0 ? RootIt : RootIt->GetChild(Row - 1); };
    for (const Case& C : Before) EXPECT_EQ(Shown(RowItem(C.Row)), C.Shown) << "row " << C.Row;
    // A hidden row's place is not the item's.
    const ZCRect R8 = RowItem(8)->GetWindowRect();
    EXPECT_NE(WindowAt(R8.X + 4, R8.Y + 4), RowItem(8));

    // Scrolled by 63 (the slider), the view holds rows 3..9.
    Ctrl->WindowProc(WM_Q5_CONTROLNOTIFY, Ctrl->GetSliderID(), 63);
    EXPECT_EQ(Ctrl->GetScrollY(), -63);
    EXPECT_EQ(TY(), CY - 63);
    EXPECT_EQ(RowItem(3)->GetWindowRect().Y, CY) << "the windows move with the tree";
    PaintTree();
    Case After[] = {{0, 0}, {2, 0}, {3, 1}, {9, 1}, {10, 0}};
    for (const Case& C : After) EXPECT_EQ(Shown(RowItem(C.Row)), C.Shown) << "after scrolling, row " << C.Row;
    const ZCRect R9 = RowItem(9)->GetWindowRect();
    EXPECT_EQ(WindowAt(R9.X + 4, R9.Y + 4), RowItem(9));
}

TEST_F(GaraTreeScrollTest, ButtonsWheelAndKeysMoveTheTree) {
    BuildTall();
    struct Step {
        const char* What;
        std::function<void(ZCGaraTreeCtrl*)> Do;
        INT Offset;
    } Steps[] = {
        {"down button", [](ZCGaraTreeCtrl* C) { C->WindowProc(WM_Q5_CONTROLNOTIFY, C->GetDownButtonID(), 0); }, -15},
        {"wheel two notches down", [](ZCGaraTreeCtrl* C) { C->WindowProc(WM_MOUSEWHEEL, (WPARAM)(DWORD)(-240 << 16), 0); }, -105},
        {"page down to the minimum", [](ZCGaraTreeCtrl* C) { C->WindowProc(WM_KEYDOWN, VK_NEXT, 0); }, -123},
        {"up arrow", [](ZCGaraTreeCtrl* C) { C->WindowProc(WM_KEYDOWN, VK_UP, 0); }, -108},
        {"up button", [](ZCGaraTreeCtrl* C) { C->WindowProc(WM_Q5_CONTROLNOTIFY, C->GetUpButtonID(), 0); }, -93},
        {"wheel up past the top", [](ZCGaraTreeCtrl* C) { C->WindowProc(WM_MOUSEWHEEL, (WPARAM)(DWORD)(360 << 16), 0); }, 0},
    };
    for (const Step& S : Steps) {
        S.Do(Ctrl);
        EXPECT_EQ(Ctrl->GetScrollY(), S.Offset) << S.What;
        EXPECT_EQ(TY(), CY + S.Offset) << S.What;
        EXPECT_EQ(Tree->GetScrollOffset(), -S.Offset) << S.What;
    }
}

TEST_F(GaraTreeScrollTest, ClearPutsEverythingBack) {
    BuildTall();
    Ctrl->WindowProc(WM_MOUSEWHEEL, (WPARAM)(DWORD)(-120 << 16), 0);
    ASSERT_NE(TY(), CY);
    Ctrl->Clear();
    EXPECT_EQ(Tree->GetRootItem(), nullptr);
    EXPECT_EQ(Tree->GetChildCount(), 0);
    EXPECT_EQ(TY(), CY);
    EXPECT_EQ(Tree->GetScrollOffset(), 0);
    EXPECT_EQ(Ctrl->GetScrollY(), 0);
    EXPECT_EQ(Ctrl->GetMinScrollY(), 0);
    EXPECT_EQ(Ctrl->GetSliderBar()->GetThumbOffset(), 0);
}

}  // namespace
