// The drawn tree and its scrolling control: item records and their links, the layout of
// a paint (row heights, indents, recorded rectangles), clicks that select and toggle, the
// hover, deleting items with every reference into them, and scrolling the tree with the
// control's buttons, slider, wheel and keys.
#include <algorithm>
#include <functional>

#include "SimpleControlTestSupport.h"
#include "VirtualKeys.h"
#include "ZSliderBar.h"
#include "ZTree.h"

namespace {

// The tree control sits at (10, 10) in the panel, 200 x 150. Its tree is 184 wide because the
// 16-pixel scroll bar takes the rest. ICON, BUTTON and GAP are the sizes Info writes into every
// item description, and the expected layouts below are derived from them.
class TreeTest : public FSimpleControlTest {
public:
    // The control at (10, 10) in the panel: screen (30, 30), 200 x 150; its tree is 184 wide.
    enum { CX = PanelX + 10, CY = PanelY + 10, CW = 200, CH = 150, ICON = 12, BUTTON = 10, GAP = 2 };

    ZCTreeCtrl* Ctrl = nullptr;
    ZCTree* Tree = nullptr;
    UTexture* Plus = nullptr;
    UTexture* Minus = nullptr;
    UTexture* IconTex = nullptr;

    // Loads the plus, minus and icon textures that Info hands to items. It places the control and
    // takes its inner tree. The ASSERT stops a test whose control has no tree.
    void SetUp() override {
        FSimpleControlTest::SetUp();
        Plus = ZCObject::LoadTexture(TEXT("Q5UI.RecipeWnd.TreePlus"), 1);
        Minus = ZCObject::LoadTexture(TEXT("Q5UI.RecipeWnd.TreeMinus"), 1);
        IconTex = ZCObject::LoadTexture(TEXT("Q5UI_VD3.Msn.msnicon1"), 1);
        Ctrl = NewWnd<ZCTreeCtrl>();
        Ctrl->SetWindowName(TEXT("Tree"));
        AddChildWindow(Panel, Ctrl, ZWS_SHOW, 10, 10, CW, CH);
        Tree = Ctrl->GetTree();
        ASSERT_NE(Tree, nullptr);
    }

    // Sizes only. Every rectangle starts at (0, 0), and a paint writes the real positions back
    // into the item.
    ZCTVItemInfo Info(const TCHAR* Label, INT IconHeight = ICON) {
        ZCTVItemInfo I;
        I.SetLabel(Label);
        I.TextRect = ZCRect(0, 0, 120.f, 12.f);
        I.IconRect = ZCRect(0, 0, (FLOAT)ICON, (FLOAT)IconHeight);
        I.ButtonRect = ZCRect(0, 0, (FLOAT)BUTTON, (FLOAT)BUTTON);
        I.TextGap = GAP;
        I.Icon = IconTex;
        I.ExpandedButton = Minus;
        I.CollapsedButton = Plus;
        return I;
    }
    // A null Parent asks for the root. The using line keeps the base fixture's Add reachable
    // beside this overload.
    ZCTVItem* Add(const TCHAR* Label, ZCTVItem* Parent, INT IconHeight = ICON) {
        ZCTVItemInfo I = Info(Label, IconHeight);
        return Tree->InsertItem(&I, Parent);
    }
    using FSimpleControlTest::Add;

    // A root with children A and B; A has a child A1.
    ZCTVItem *RootIt = nullptr, *A = nullptr, *B = nullptr, *A1 = nullptr;
    // Guild holds Officers and Members, and Officers holds Brenna. Every item starts collapsed.
    void BuildSmall() {
        RootIt = Add(TEXT("Guild"), nullptr);
        A = Add(TEXT("Officers"), RootIt);
        B = Add(TEXT("Members"), RootIt);
        A1 = Add(TEXT("Brenna"), A);
    }
    // Screen point in the middle of an item's text rectangle (as laid out by the last paint).
    POINT TextPoint(const ZCTVItem* Item) const {
        // Item rectangles are relative to the tree. Adding the tree's screen origin and (20, 5)
        // lands inside the 120 x 12 text rectangle. This is only meaningful after a paint has laid
        // the item out.
        return {Tree->GetWindowRect().X + Item->TextRect.X + 20, Tree->GetWindowRect().Y + Item->TextRect.Y + 5};
    }
    void PressItem(const ZCTVItem* Item) {
        const POINT P = TextPoint(Item);
        Press(P.x, P.y);
    }
};

// ---- Records -----------------------------------------------------------------------------------

TEST_F(TreeTest, DescriptionDefaultsAndBoundedTexts) {
    // A fresh description has ID -1, zero values, centring on the icon, an empty label, no icon
    // and empty rectangles.
    ZCTVItemInfo I;
    EXPECT_EQ(I.ID, -1);
    EXPECT_EQ(I.Values[0] + I.Values[1] + I.Values[2], 0);
    EXPECT_EQ(I.bCenterOnIcon, 1);
    EXPECT_EQ(I.Label[0], 0);
    EXPECT_EQ(I.Icon, nullptr);
    EXPECT_EQ(I.TextRect, ZCRect());

    // Texts longer than their buffers are cut, never overrun.
    FString Long;
    // 5000 characters overflow every text buffer. Each setter keeps size - 1 characters plus the
    // terminator, and a null text gives an empty string.
    for (INT i = 0; i < 5000; i++) Long += TEXT("x");
    I.SetLabel(*Long);
    I.SetText2(*Long);
    I.SetText3(*Long);
    I.SetText4(nullptr);
    EXPECT_EQ(appStrlen(I.Label), ZTREE_LABEL_SIZE - 1);
    EXPECT_EQ(appStrlen(I.Text2), ZTREE_TEXT2_SIZE - 1);
    EXPECT_EQ(appStrlen(I.Text3), ZTREE_TEXT_SIZE - 1);
    EXPECT_EQ(I.Text4[0], 0);

    // A description at its texts' bounds is copied whole.
    ZCTVItemInfo Raw = Info(TEXT("x"));
    Raw.SetLabel(*Long);
    Raw.SetText2(*Long);
    ZCTVItem* Item = Tree->InsertItem(&Raw, nullptr);
    ASSERT_NE(Item, nullptr);
    EXPECT_EQ(appStrlen(Item->Label), ZTREE_LABEL_SIZE - 1);
    EXPECT_EQ(appStrlen(Item->Text2), ZTREE_TEXT2_SIZE - 1);
    // The tree keeps its own copy.
    Raw.ID = 77;
    EXPECT_EQ(Item->ID, -1);
}

// A second root is refused and the first stays. A null description inserts nothing. New items
// start collapsed and visible.
TEST_F(TreeTest, InsertKeepsOneRootAndAppendsChildrenInOrder) {
    ZCTVItemInfo I = Info(TEXT("Root"));
    I.ID = 5;
    I.Values[2] = 9;
    ZCTVItem* R = Tree->InsertItem(&I, nullptr);
    ASSERT_NE(R, nullptr);
    EXPECT_EQ(R->ID, 5);
    EXPECT_EQ(R->Values[2], 9);
    EXPECT_FALSE(R->bExpanded);
    EXPECT_TRUE(R->bVisible);
    EXPECT_EQ(Tree->InsertItem(&I, nullptr), nullptr) << "a second root is refused";
    EXPECT_EQ(Tree->GetRootItem(), R);
    EXPECT_EQ(Tree->InsertItem(nullptr, R), nullptr);
    EXPECT_EQ(R->GetChildCount(), 0);

    ZCTVItem* C1 = Add(TEXT("one"), R);
    ZCTVItem* C2 = Add(TEXT("two"), R);
    ASSERT_EQ(R->GetChildCount(), 2);
    EXPECT_EQ(R->GetChild(0), C1);
    EXPECT_EQ(R->GetChild(1), C2);
    EXPECT_EQ(C1->Parent, R);
}

// AddChildItem's index places Extra at 1, giving A, Extra, B. GetNextItem goes to the first child,
// otherwise to the next sibling, and never climbs. So after A1 it returns null although B follows,
// and it ignores expansion, since A is collapsed yet leads to A1.
TEST_F(TreeTest, ChildLinksSiblingsAndNextItem) {
    BuildSmall();
    ZCTVItem* Extra = new ZCTVItem();
    EXPECT_EQ(RootIt->AddChildItem(Extra, 1), Extra) << "inserted between A and B";
    EXPECT_EQ(RootIt->AddChildItem(nullptr, 0), nullptr);
    struct Case {
        ZCTVItem* Item;
        ZCTVItem* Sibling;
        ZCTVItem* Next;
        const char* What;
    } Cases[] = {
        {RootIt, nullptr, A, "root: no sibling, next is its first child"},
        {A, Extra, A1, "first child descends"},
        {Extra, B, B, "leaf: next is the sibling"},
        {A1, nullptr, nullptr, "last leaf does not climb back"},
        {B, nullptr, nullptr, "last child"},
        {nullptr, nullptr, nullptr, "null"},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(ZCTVItem::GetNextSibling(C.Item), C.Sibling) << C.What;
        EXPECT_EQ(ZCTVItem::GetNextItem(C.Item), C.Next) << C.What;
    }
    // Removing Extra restores the original two children.
    RootIt->DeleteChildItem(Extra);
    EXPECT_EQ(RootIt->GetChildCount(), 2);
    EXPECT_EQ(RootIt->GetChild(1), B);

    // Collapse hides the children only; expand shows them again.
    A->ExpandItem();
    RootIt->ExpandItem();
    RootIt->CollapseItem();
    EXPECT_FALSE(A->bVisible);
    EXPECT_FALSE(B->bVisible);
    EXPECT_TRUE(A1->bVisible) << "grandchildren keep their flags";
    RootIt->ExpandItem();
    EXPECT_TRUE(A->bVisible && B->bVisible);
}

// A parent may not take itself or one of its ancestors as a child. Moving an item detaches it from
// its old parent. The tree refuses items that belong to another tree, for insertion and for
// deletion alike.
TEST_F(TreeTest, LoopsAndItemsOfAnotherTreeAreRefused) {
    BuildSmall();
    // No item may hold itself or an ancestor.
    EXPECT_EQ(A->AddChildItem(A), nullptr);
    EXPECT_EQ(A1->AddChildItem(RootIt), nullptr);
    EXPECT_EQ(A1->GetChildCount(), 0);
    // Moving a child leaves its old parent's list.
    EXPECT_EQ(B->AddChildItem(A1), A1);
    EXPECT_EQ(A->GetChildCount(), 0);
    EXPECT_EQ(A1->Parent, B);

    ZCTree* Other = NewWnd<ZCTree>();
    AddChildWindow(Panel, Other, ZWS_SHOW, 300, 10, 200, 200);
    ZCTVItemInfo I = Info(TEXT("other root"));
    ZCTVItem* OtherRoot = Other->InsertItem(&I, nullptr);
    ASSERT_NE(OtherRoot, nullptr);
    EXPECT_EQ(Tree->InsertItem(&I, OtherRoot), nullptr) << "a parent of another tree";
    EXPECT_EQ(OtherRoot->GetChildCount(), 0);
    ZCTVItem* Ref = OtherRoot;
    Tree->DeleteItem(&Ref);
    EXPECT_EQ(Ref, OtherRoot) << "not this tree's to delete";
    EXPECT_EQ(Other->GetRootItem(), OtherRoot);
}

// ---- Layout ------------------------------------------------------------------------------------

TEST_F(TreeTest, PaintedHeightsAndIndents) {
    // A row takes the icon height plus 4: 16 for the 12-high icons, 8 for a 4-high one and 4
    // without an icon. Only visible rows count. A collapsed root is 16, three rows are 48 and four
    // are 64. After each paint the tree's window height equals its content height.
    struct Case {
        const char* What;
        std::function<void(TreeTest*)> Setup;
        INT Height;
    } Cases[] = {
        {"no root", [](TreeTest*) {}, 0},
        {"collapsed root with two children",
         [](TreeTest* T) {
             ZCTVItem* R = T->Add(TEXT("r"), nullptr);
             T->Add(TEXT("a"), R);
             T->Add(TEXT("b"), R);
         },
         16},
        {"expanded root, two leaves",
         [](TreeTest* T) {
             ZCTVItem* R = T->Add(TEXT("r"), nullptr);
             T->Add(TEXT("a"), R);
             T->Add(TEXT("b"), R);
             R->ExpandItem();
         },
         48},
        {"expanded branch inside",
         [](TreeTest* T) {
             T->BuildSmall();
             T->RootIt->ExpandItem();
             T->A->ExpandItem();
         },
         64},
        {"collapsed branch inside",
         [](TreeTest* T) {
             T->BuildSmall();
             T->RootIt->ExpandItem();
         },
         48},
        {"rows without icons take 4 pixels",
         [](TreeTest* T) {
             ZCTVItem* R = T->Add(TEXT("r"), nullptr, 0);
             T->Add(TEXT("a"), R, 0);
             R->ExpandItem();
         },
         8},
    };
    for (const Case& C : Cases) {
        // The cleared items are gone, so the fixture pointers are reset before a case rebuilds
        // them.
        Ctrl->Clear();
        RootIt = A = B = A1 = nullptr;
        C.Setup(this);
        PaintTree();
        EXPECT_EQ(Tree->GetContentHeight(), C.Height) << C.What;
        EXPECT_EQ((INT)Tree->GetWindowRect().Height, C.Height) << C.What << ": the tree takes its content's height";
    }
}

// Rows are 16 apart and each level is indented 13, the 10-wide button plus 3. So A1, at depth 2 in
// row 2, starts at (26, 32). The icon and text rectangles start BUTTON + GAP further right. Leaves
// draw a button too: Root and A get minus, A1 and B get plus.
TEST_F(TreeTest, PaintRecordsRectanglesWhereItDraws) {
    BuildSmall();
    RootIt->ExpandItem();
    A->ExpandItem();
    PaintCalls();
    // Rows of 16; each level indented by button width + 3.
    struct Case {
        ZCTVItem* Item;
        INT X, Y;
    } Cases[] = {{RootIt, 0, 0}, {A, 13, 16}, {A1, 26, 32}, {B, 13, 48}};
    for (const Case& C : Cases) {
        EXPECT_EQ(C.Item->ButtonRect.X, C.X) << ToUtf8(*C.Item->Label);
        EXPECT_EQ(C.Item->ButtonRect.Y, C.Y) << ToUtf8(*C.Item->Label);
        EXPECT_EQ(C.Item->IconRect.X, C.X + BUTTON + GAP) << ToUtf8(*C.Item->Label);
        EXPECT_EQ(C.Item->TextRect.X, C.X + BUTTON + GAP) << ToUtf8(*C.Item->Label);
        EXPECT_EQ(C.Item->TextRect.Y, C.Y) << ToUtf8(*C.Item->Label);
    }
    // Expanded items draw the expanded button, collapsed ones the other; labels sit 3
    // pixels right of the icon.
    EXPECT_EQ(TextureDraws(Minus).size(), 2u);
    EXPECT_EQ(TextureDraws(Plus).size(), 2u);
    const std::vector<std::string> Texts = TextDraws();
    ASSERT_EQ(Texts.size(), 4u);
    const INT TX = Tree->GetWindowRect().X;
    for (const std::string& T : Texts) {
        if (T.rfind("Brenna@", 0) == 0) {
            const INT X = std::stoi(T.substr(T.find('@') + 1));
            // The label is drawn 3 pixels past the icon: 26 + 10 + 2 + 12 + 3 = 53 from the tree's
            // left.
            EXPECT_EQ(X, TX + 26 + BUTTON + GAP + ICON + 3);
        }
    }
}

// The description's (50, 60) button position is overwritten by the layout's (0, 0). The plus
// texture is drawn 3 lower because of CollapsedButtonDrop, while the recorded rectangle keeps y 0.
TEST_F(TreeTest, ButtonsOfTheStateOnlyAndTheCollapsedDrop) {
    ZCTVItemInfo I = Info(TEXT("r"));
    I.ExpandedButton = nullptr;
    I.CollapsedButtonDrop = 3;
    I.ButtonRect = ZCRect(50, 60, (FLOAT)BUTTON, (FLOAT)BUTTON);
    ZCTVItem* R = Tree->InsertItem(&I, nullptr);
    PaintCalls();
    const INT TX = Tree->GetWindowRect().X, TY = Tree->GetWindowRect().Y;
    EXPECT_EQ(TextureDraws(Plus), std::vector<std::string>{std::to_string(TX) + "," + std::to_string(TY + 3) + ",10,10"});
    EXPECT_EQ(R->ButtonRect.X, 0);
    EXPECT_EQ(R->ButtonRect.Y, 0) << "recorded without the drop";
    // Expanded without an expanded button: nothing drawn, the old position stays.
    R->ButtonRect.X = 50;
    R->ExpandItem();
    PaintCalls();
    // With no expanded button nothing is drawn and ButtonRect is not rewritten, so the hand-set 50
    // survives.
    EXPECT_TRUE(TextureDraws(Plus).empty());
    EXPECT_EQ(R->ButtonRect.X, 50);
}

// The label's y offset in the row is (height - text height) / 2 + 1. The height is the icon's 30
// when centred on the icon, otherwise the button's 20. For a text 14 high that gives 9 or 4.
TEST_F(TreeTest, LabelCentredOnIconOrButtonHeight) {
    FTextSize A;
    ZCGDevice::GetTextSize(&A, TEXT("A"));
    for (INT bOnIcon : {1, 0}) {
        Ctrl->Clear();
        ZCTVItemInfo I = Info(TEXT("Label"), 30);
        I.ButtonRect.Height = 20.f;
        I.bCenterOnIcon = bOnIcon;
        Tree->InsertItem(&I, nullptr);
        PaintCalls();
        const std::vector<std::string> Texts = TextDraws();
        ASSERT_EQ(Texts.size(), 1u);
        const INT Y = std::stoi(Texts[0].substr(Texts[0].find(',') + 1));
        EXPECT_EQ(Y - Tree->GetWindowRect().Y, ((bOnIcon ? 30 : 20) - A.Height) / 2 + 1) << bOnIcon;
    }
}

// The bar starts at the text's x. It tiles 120 - 49 = 71 pixels, then draws a 32-pixel end piece
// at +71, both 12 high.
TEST_F(TreeTest, SelectionBarBehindTheSelectedRow) {
    BuildSmall();
    PaintTree();
    PressItem(RootIt);
    PaintCalls();
    const INT TX = Tree->GetWindowRect().X, TY = Tree->GetWindowRect().Y;
    const INT BX = TX + BUTTON + GAP;
    // Tiled bar to text width - 49, then the 32-pixel end piece.
    std::vector<std::string> Tiles;
    for (const FCanvasCall& C : CallsNamed(TEXT("DrawTile")))
        Tiles.push_back(std::to_string(C.Args(0).AsInt()) + "," + std::to_string(C.Args(1).AsInt()) + "," +
                        std::to_string(C.Args(2).AsInt()) + "," + std::to_string(C.Args(3).AsInt()));
    EXPECT_EQ(Tiles, (std::vector<std::string>{std::to_string(BX) + "," + std::to_string(TY) + ",71,12",
                                               std::to_string(BX + 71) + "," + std::to_string(TY) + ",32,12"}));
}

// ---- Mouse -------------------------------------------------------------------------------------

TEST_F(TreeTest, ClickSelectsAndTogglesWithoutNotifying) {
    BuildSmall();
    PaintTree();
    PressItem(RootIt);
    EXPECT_EQ(Tree->GetSelectedItem(), RootIt);
    EXPECT_TRUE(RootIt->bSelected);
    EXPECT_TRUE(RootIt->bExpanded);
    PaintTree();
    PressItem(A);
    EXPECT_EQ(Tree->GetSelectedItem(), A);
    EXPECT_FALSE(RootIt->bSelected) << "the old selection is cleared";
    EXPECT_TRUE(A->bExpanded);
    PressItem(A);
    EXPECT_EQ(Tree->GetSelectedItem(), A) << "a second click keeps the selection";
    EXPECT_FALSE(A->bExpanded);
    EXPECT_TRUE(A->bSelected);
    EXPECT_EQ(Events(), "") << "no notification, no script event";

    // The button rectangle hits as well; empty space hits nothing.
    const POINT Btn = {Tree->GetWindowRect().X + B->ButtonRect.X + 2, Tree->GetWindowRect().Y + B->ButtonRect.Y + 2};
    Press(Btn.x, Btn.y);
    EXPECT_EQ(Tree->GetSelectedItem(), B);
    // x 170 lies past the root's text, which ends at 131, so the press hits nothing and B stays
    // selected.
    Press(Tree->GetWindowRect().X + 170, Tree->GetWindowRect().Y + 2);
    EXPECT_EQ(Tree->GetSelectedItem(), B);
}

// Coordinates are tree-relative and use the rectangles of the last paint. The root's button covers
// 0..9, its text covers x 12..131 and y 0..11, and y 12..15 is the gap before the next 16-pixel
// row. A's text starts at 25, row 16, and B's at row 32.
TEST_F(TreeTest, FindItemAtFollowsTheLastPaintAndVisibility) {
    BuildSmall();
    RootIt->ExpandItem();
    PaintTree();
    struct Case {
        INT X, Y;
        ZCTVItem* Expected;
        const char* What;
    } Cases[] = {
        {0, 0, RootIt, "button top-left"},
        {9, 9, RootIt, "button bottom-right pixel"},
        {10, 5, nullptr, "between button and text"},
        {12, 11, RootIt, "text bottom pixel"},
        {12, 12, nullptr, "gap below the row"},
        {12 + 119, 3, RootIt, "text right pixel"},
        {12 + 120, 3, nullptr, "just right of the text"},
        {30, 20, A, "second row"},
        {30, 36, B, "third row"},
        {30, 70, nullptr, "below the rows"},
    };
    for (const Case& C : Cases) EXPECT_EQ(ZCTVItem::FindItemAt(C.X, C.Y, RootIt), C.Expected) << C.What;
    // Collapsing takes the children out of hit tests at once, before any paint.
    RootIt->CollapseItem();
    EXPECT_EQ(ZCTVItem::FindItemAt(30, 20, RootIt), nullptr);
    EXPECT_EQ(ZCTVItem::FindItemAt(30, 5, RootIt), RootIt);
    EXPECT_EQ(ZCTVItem::FindItemAt(0, 0, nullptr), nullptr);
}

// The hover follows the row under the pointer, and a point beside the rows clears it.
TEST_F(TreeTest, HoverInsideTheViewOnly) {
    BuildSmall();
    RootIt->ExpandItem();
    PaintTree();
    const POINT P = TextPoint(A);
    Move(P.x, P.y);
    EXPECT_EQ(Tree->GetHoverItem(), A);
    Move(P.x + 100, P.y);  // within the tree, beside the rows
    EXPECT_EQ(Tree->GetHoverItem(), nullptr);
    Move(P.x, P.y);
    // A point outside the view rule (left edge of the tree excluded) clears the hover.
    Tree->WindowProc(WM_MOUSEMOVE, 0, PackPoint(Tree->GetWindowRect().X, P.y));
    EXPECT_EQ(Tree->GetHoverItem(), nullptr);
}

// ---- Deleting ----------------------------------------------------------------------------------

TEST_F(TreeTest, DeletingClearsEveryReferenceIntoTheBranch) {
    // The extra item and hover are set by hand into A's branch, and A1 is selected. Deleting A
    // must clear all of them as well as the caller's reference.
    BuildSmall();
    RootIt->ExpandItem();
    A->ExpandItem();
    PaintTree();
    PressItem(A1);
    ASSERT_EQ(Tree->GetSelectedItem(), A1);
    Tree->m_pExtraItem1 = A;
    Tree->m_pHover = A1;

    // Deleting the branch that holds the selection clears it, not only a reference to A.
    ZCTVItem* Ref = A;
    Tree->DeleteItem(&Ref);
    EXPECT_EQ(Ref, nullptr);
    EXPECT_EQ(Tree->GetSelectedItem(), nullptr);
    EXPECT_EQ(Tree->GetHoverItem(), nullptr);
    EXPECT_EQ(Tree->m_pExtraItem1, nullptr);
    ASSERT_EQ(RootIt->GetChildCount(), 1);
    EXPECT_EQ(RootIt->GetChild(0), B);

    // Deleting the selected item itself.
    PaintTree();
    PressItem(B);
    ASSERT_EQ(Tree->GetSelectedItem(), B);
    Ref = B;
    Tree->DeleteItem(&Ref);
    EXPECT_EQ(Tree->GetSelectedItem(), nullptr);

    // The root through a copy of its reference: the tree forgets it too.
    Ref = RootIt;
    Tree->DeleteItem(&Ref);
    EXPECT_EQ(Tree->GetRootItem(), nullptr);
    EXPECT_NE(Add(TEXT("new root"), nullptr), nullptr);

    ZCTVItem* Null = nullptr;
    Tree->DeleteItem(&Null);
    Tree->DeleteItem(nullptr);
}

// A caller may say where the item is among its siblings; a wrong or missing place still
// deletes that item and no other, and the selection on it still goes.
TEST_F(TreeTest, DeletingAtAGivenPlaceTakesThatItemWhereverThePlaceIsWrong) {
    // The hint is a position among the siblings. Whether it is right, wrong, past the end or
    // INDEX_NONE, only the victim goes. The selection is set directly through m_pSelected rather
    // than by a click.
    struct FCase {
        const char* Why;
        INT Victim, Hint;
        const char* Left;
    } const Cases[] = {
        {"its own place", 2, 2, "c0 c1 c3 c4"},
        {"the first", 0, 0, "c1 c2 c3 c4"},
        {"the last", 4, 4, "c0 c1 c2 c3"},
        {"a sibling's place", 2, 3, "c0 c1 c3 c4"},
        {"past the end", 1, 5, "c0 c2 c3 c4"},
        {"no place", 3, INDEX_NONE, "c0 c1 c2 c4"},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        Tree->DeleteAllItems();
        ZCTVItem* Top = Add(TEXT("top"), nullptr);
        ZCTVItem* Kids[5];
        for (INT i = 0; i < 5; i++) Kids[i] = Add(*FString::Printf(TEXT("c%d"), i), Top);
        Tree->m_pSelected = Kids[C.Victim];
        ZCTVItem* Ref = Kids[C.Victim];
        Tree->DeleteItem(&Ref, C.Hint);
        EXPECT_EQ(Ref, nullptr);
        EXPECT_EQ(Tree->GetSelectedItem(), nullptr);
        std::string Left;
        for (ZCTVItem* Kid : Top->Children) Left += (Left.empty() ? "" : " ") + ToUtf8(FString(Kid->Label));
        EXPECT_EQ(Left, C.Left);
    }
}

// DeleteAllItems returns 0 here and clears the root and the selection. The next paint measures
// zero content.
TEST_F(TreeTest, DeleteAllAndClear) {
    BuildSmall();
    RootIt->ExpandItem();
    PaintTree();
    PressItem(B);
    EXPECT_EQ(Tree->DeleteAllItems(), 0);
    EXPECT_EQ(Tree->GetRootItem(), nullptr);
    EXPECT_EQ(Tree->GetSelectedItem(), nullptr);
    PaintTree();
    EXPECT_EQ(Tree->GetContentHeight(), 0);
}

// ---- Scrolling ---------------------------------------------------------------------------------

class TreeScrollTest : public TreeTest {
public:
    // A root with enough children for 200 pixels of content (12 rows of 16 + 8).
    void BuildTall() {
        // Content is the root's 16, plus 11 members at 16 each (176), plus the 4-high "last" at 8,
        // for 200 in total.
        RootIt = Add(TEXT("Root"), nullptr);
        for (INT i = 0; i < 11; i++) Add(*FString::Printf(TEXT("Member %d"), i), RootIt);
        Add(TEXT("last"), RootIt, 4);  // 8 pixels
        RootIt->ExpandItem();
        PaintTree();
        ASSERT_EQ(Tree->GetContentHeight(), 200);
        PaintTree();  // the range follows the height of the last paint
    }
    INT TreeY() const { return Tree->GetWindowRect().Y; }
};

// The scroll range is content plus 21, so 221 with a 150 page. That gives a minimum offset of 150
// - 221 = -71. The tree is 200 - 16 = 184 wide, and its control id is 0xA00001.
TEST_F(TreeScrollTest, RangeIsContentPlus21) {
    BuildTall();
    EXPECT_EQ(Ctrl->GetMinScrollY(), CH - (200 + 21));
    ASSERT_NE(Ctrl->GetSliderBar(), nullptr);
    EXPECT_EQ(Ctrl->GetSliderBar()->GetTotal(), 221);
    EXPECT_EQ(Ctrl->GetSliderBar()->GetPage(), CH);
    EXPECT_EQ(Ctrl->GetScrollBarWidth(), 16);
    EXPECT_EQ((INT)Tree->GetWindowRect().Width, CW - 16);
    EXPECT_EQ(Tree->GetControlID(), (INT)0xA00001);
}

// Steps run in order on one control, each starting where the last ended. A button or arrow moves
// 15. A wheel notch moves 45, from -15 to -60. Two more notches stop at -71. Page up reaches 0,
// because the page of 150 exceeds the range. The slider sets its value exactly. Every move is
// clamped to [-71, 0]. The tree's y follows the offset, and its own scroll offset is the negated
// value.
TEST_F(TreeScrollTest, EveryScrollPathMovesTheTreeByTheChange) {
    BuildTall();
    const INT Top = TreeY();
    struct Step {
        const char* What;
        std::function<void(ZCTreeCtrl*)> Do;
        INT Offset;  // the control's offset afterwards
    } Steps[] = {
        {"down button", [](ZCTreeCtrl* C) { C->WindowProc(WM_Q5_CONTROLNOTIFY, C->GetDownButtonID(), 0); }, -15},
        {"wheel one notch toward the user", [](ZCTreeCtrl* C) { C->WindowProc(WM_MOUSEWHEEL, (WPARAM)(DWORD)(-120 << 16), 0); }, -60},
        {"wheel down to the minimum", [](ZCTreeCtrl* C) { C->WindowProc(WM_MOUSEWHEEL, (WPARAM)(DWORD)(-240 << 16), 0); }, -71},
        {"down button at the bottom", [](ZCTreeCtrl* C) { C->OnDownBtnClick(); }, -71},
        {"page up", [](ZCTreeCtrl* C) { C->WindowProc(WM_KEYDOWN, VK_PRIOR, 0); }, 0},
        {"down arrow", [](ZCTreeCtrl* C) { C->WindowProc(WM_KEYDOWN, VK_DOWN, 0); }, -15},
        {"slider at 7: not rounded to line steps", [](ZCTreeCtrl* C) { C->WindowProc(WM_Q5_CONTROLNOTIFY, C->GetSliderID(), 7); }, -7},
        {"up button past the top", [](ZCTreeCtrl* C) { C->OnUpBtnClick(); }, 0},
        {"wheel up at the top", [](ZCTreeCtrl* C) { C->WindowProc(WM_MOUSEWHEEL, (WPARAM)(DWORD)(120 << 16), 0); }, 0},
    };
    for (const Step& S : Steps) {
        S.Do(Ctrl);
        EXPECT_EQ(Ctrl->GetScrollY(), S.Offset) << S.What;
        EXPECT_EQ(TreeY(), Top + S.Offset) << S.What;
        EXPECT_EQ(Tree->GetScrollOffset(), -S.Offset) << S.What;
    }
}

// From -5, the up button clamps at 0. It records -5 as the last change while the tree moves down
// 5.
TEST_F(TreeScrollTest, UpButtonFromMinusFiveMovesTheTreeDownFive) {
    BuildTall();
    Ctrl->OnSliderBarMove(5);
    const INT Y = TreeY();
    Ctrl->OnUpBtnClick();
    EXPECT_EQ(Ctrl->GetScrollY(), 0);
    EXPECT_EQ(Ctrl->GetLastScrollDY(), -5);
    EXPECT_EQ(TreeY(), Y + 5);
    EXPECT_EQ(Tree->GetScrollOffset(), 0);
}

TEST_F(TreeScrollTest, RowsScrolledOutOfViewTakeNoClicks) {
    BuildTall();
    // Row 10 (y 160..171 in the tree) lies below the 150-pixel view.
    ZCTVItem* Hidden = RootIt->GetChild(9);
    const POINT P = TextPoint(Hidden);
    // The tree's window extends to 200 pixels, but points below the control's 150-pixel view are
    // excluded.
    ASSERT_GT(P.y, CY + CH);
    Press(P.x, P.y);
    EXPECT_EQ(Tree->GetSelectedItem(), nullptr);
    EXPECT_FALSE(Tree->IsInclude(P.x, P.y));
    // Scrolled into view, the same row answers at its new place.
    Ctrl->WindowProc(WM_MOUSEWHEEL, (WPARAM)(DWORD)(-120 << 16), 0);
    PaintTree();
    PressItem(Hidden);
    EXPECT_EQ(Tree->GetSelectedItem(), Hidden);
}

// Clear resets the items, the tree's position and offset, the scroll range, the last change and
// the slider thumb. Building again starts at the top.
TEST_F(TreeScrollTest, ClearPutsEverythingBack) {
    BuildTall();
    Ctrl->WindowProc(WM_MOUSEWHEEL, (WPARAM)(DWORD)(-120 << 16), 0);
    ASSERT_NE(TreeY(), CY);
    Ctrl->Clear();
    EXPECT_EQ(Tree->GetRootItem(), nullptr);
    EXPECT_EQ(TreeY(), CY);
    EXPECT_EQ(Tree->GetWindowRect().X, CX);
    EXPECT_EQ(Tree->GetScrollOffset(), 0);
    EXPECT_EQ(Ctrl->GetScrollY(), 0);
    EXPECT_EQ(Ctrl->GetMinScrollY(), 0);
    EXPECT_EQ(Ctrl->GetLastScrollDY(), 0);
    EXPECT_EQ(Ctrl->GetSliderBar()->GetThumbOffset(), 0);
    // A new tree starts at the top.
    BuildTall();
    EXPECT_EQ(TreeY(), CY);
}

}  // namespace
