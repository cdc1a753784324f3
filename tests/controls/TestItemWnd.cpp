// The item window: rows and the last-page rule, the hit test with its gaps and edges, the
// wheel and the scroll buttons, adding and replacing items, the click, double-click and
// right-click events through the root dispatch, the drag cursor, the dialogs it opens
// and closes, the painted grid with its frames and tooltips, and a snapshot of a grid with
// a cool-down sweep over one slot.
#include <functional>
#include <memory>

#include "DialogTestSupport.h"
#include "SimpleControlTestSupport.h"
#include "UIEvents.h"
#include "UnTex.h"
#include "VirtualKeys.h"
#include "KeyState.h"
#include "ZCoolTimeIcon.h"
#include "ZDialogBox.h"
#include "ZGDevice.h"
#include "ZItem.h"
#include "ZItemWnd.h"
#include "ZSliderBar.h"
#include "ZTextureCtrl.h"

namespace {

// Our sample inventory: names and icons (tools/textures/common.txt lists the icons).
const char* const GSampleItems[][2] = {
    {"Brass Sword", "Icon.Item.icon_brass_sword"},     {"Oak Staff", "Icon.Item.icon_oak_staff"},
    {"Leather Cap", "Icon.Item.icon_leather_cap"},     {"Iron Shield", "Icon.Item.icon_iron_shield"},
    {"Red Potion", "Icon.Item.icon_red_potion"},       {"Blue Potion", "Icon.Item.icon_blue_potion"},
    {"Return Scroll", "Icon.Item.icon_scroll_return"}, {"Copper Ring", "Icon.Item.icon_copper_ring"},
    {"Herb Bundle", "Icon.Item.icon_herb_bundle"},     {"Arrow Bundle", "Icon.Item.icon_arrow_bundle"},
    {"Silver Key", "Icon.Item.icon_silver_key"},       {"Old Map", "Icon.Item.icon_old_map"},
};
constexpr INT GSampleCount = (INT)(sizeof(GSampleItems) / sizeof(GSampleItems[0]));

std::unique_ptr<ZItemInfo> SampleInfo(INT I) {
    auto Info = std::make_unique<ZItemInfo>();
    const char* const* S = GSampleItems[I % GSampleCount];
    ZItemInfo::CopyText(Info->Name, *appFromUTF8(S[0]));
    ZItemInfo::CopyText(Info->IconName, *appFromUTF8(S[1]));
    Info->ItemType = 5;
    Info->ServerID = 1000 + I;
    Info->ClassID = 1 + I % 2;
    Info->Count = (I % 3 == 0) ? 20 : 1;
    Info->ConsumeType = (I % 3 == 0) ? 1 : 0;
    return Info;
}

// A grid of 36-pixel pitch (32-pixel cells and 4-pixel gaps) at screen (30, 40).
class ItemWndTest : public FSimpleControlTest {
protected:
    enum { GridX = PanelX + 10, GridY = PanelY + 20, Pitch = 36 };

    ZCItemWnd* Grid(INT Columns = 5, INT Rows = 2, INT MaxItem = 30, INT Items = 0) {
        ZCItemWnd* W = NewWnd<ZCItemWnd>(Columns, Rows, MaxItem, 32, 32, 4, 4);
        W->SetWindowName(TEXT("ItemGrid"));
        AddChildWindow(Panel, W, ZWS_SHOW | ZWS_POSTPAINT, 10, 20, Columns * Pitch + 16, Rows * Pitch);
        W->SetTooltipStyle(TOOLTIP_INVENTORY, 0);
        for (INT i = 0; i < Items; i++) W->AddItem(*SampleInfo(i));
        return W;
    }
    // The middle of the visible cell of a slot (row counted from the top row shown).
    static INT CellX(INT Column) { return GridX + 1 + Column * Pitch + 16; }
    static INT CellY(INT Row) { return GridY + 1 + Row * Pitch + 16; }
    // The item events of the recording script, in order.
    static std::string ItemEvents() {
        std::string Out;
        for (const std::string& E : EventLog())
            if (E.find("Item(") != std::string::npos) Out += (Out.empty() ? "" : " ") + E;
        return Out;
    }
    INT DblClick(INT X, INT Y) { SetMouse(X, Y); return Click(WM_LBUTTONDBLCLK, X, Y, MK_LBUTTON); }
    INT RClick(INT X, INT Y) {
        SetMouse(X, Y);
        Click(WM_RBUTTONDOWN, X, Y, MK_RBUTTON);
        return Click(WM_RBUTTONUP, X, Y, 0);
    }
    INT Drag(INT X, INT Y) { SetMouse(X, Y); return Click(WM_MOUSEMOVE, X, Y, MK_LBUTTON); }
    static WPARAM Wheel(INT Delta) { return (WPARAM)(((DWORD)(WORD)(SWORD)Delta) << 16); }
};

TEST_F(ItemWndTest, TotalRowsAndTheLastPageRule) {
    struct Case {
        INT Rows, Items, TopBefore;
        INT Total, Top;
        UBOOL bSliderShown;
    } Cases[] = {
        {5, 12, 0, 3, 0, 0},  // everything fits: no slider, the top stays
        {2, 12, 2, 3, 1, 1},  // the last page stays full
        {2, 10, 0, 2, 0, 0},  // exactly one page
        {2, 11, 0, 3, 0, 1},  // a partial row needs a row of its own
        {2, 11, 1, 3, 1, 1},  // a full last page keeps the top
        {4, 3, 2, 1, 2, 0},   // fewer rows than fit: the top is left alone (the slider refuses it)
        {2, 0, 0, 0, 0, 0},
    };
    for (const Case& C : Cases) {
        ZCItemWnd* W = Grid(5, C.Rows, 30, C.Items);
        W->SetTopRow(C.TopBefore);
        W->UpdateScrollBar();
        SCOPED_TRACE("rows " + std::to_string(C.Rows) + ", items " + std::to_string(C.Items) + ", top " +
                     std::to_string(C.TopBefore));
        EXPECT_EQ(W->GetTotalRows(), C.Total);
        EXPECT_EQ(W->GetTopRow(), C.Top);
        ZCSliderBar* S = W->GetSliderBar();
        ASSERT_NE(S, nullptr);
        EXPECT_EQ(S->GetTotal(), C.Total);
        EXPECT_EQ(S->GetPage(), C.Rows);
        EXPECT_EQ(S->GetPos(), C.Top <= C.Total ? C.Top : 0);
        EXPECT_EQ((S->GetWindowStyle() & ZWS_SHOW) != 0, C.bSliderShown != 0);
    }
}

TEST_F(ItemWndTest, HitTestCountsGapsWithTheCellBeforeThemAndTheRightEdgeAsTheLastColumn) {
    ZCItemWnd* W = Grid(5, 2, 30, 15);
    struct Case {
        INT DX, DY, TopRow, OffX, OffY, Index;
    } Cases[] = {
        {0, 0, 0, 0, 0, 0},
        {31, 31, 0, 0, 0, 0},    // inside the first cell
        {35, 35, 0, 0, 0, 0},    // the gaps to the right and below belong to it
        {36, 0, 0, 0, 0, 1},     // the next cell starts at the pitch
        {180, 0, 0, 0, 0, 4},    // exactly on the right edge: the last column
        {181, 0, 0, 0, 0, -1},   // one pixel further: outside
        {0, 72, 0, 0, 0, 5},     // exactly on the bottom edge: the last row shown
        {0, 73, 0, 0, 0, -1},
        {-1, 10, 0, 0, 0, -1},
        {10, -1, 0, 0, 0, -1},
        {40, 40, 1, 0, 0, 11},   // the top row moves the index, not the point
        {175, 70, 2, 0, 0, 19},  // not checked against the item count
        {0, 0, 0, 1, 1, -1},     // the offset moves the grid's corner
        {1, 1, 0, 1, 1, 0},
    };
    for (const Case& C : Cases) {
        W->SetTopRow(C.TopRow);
        EXPECT_EQ(W->GetItemIndexAt(ZCPoint(GridX + C.DX, GridY + C.DY), ZCPoint(C.OffX, C.OffY)), C.Index)
            << "dx " << C.DX << " dy " << C.DY << " top " << C.TopRow;
    }
}

TEST_F(ItemWndTest, WheelMovesOneRowPerNotchWithinTheRows) {
    struct Case {
        INT Items, Rows, Top, Delta, Expected;
    } Cases[] = {
        {10, 4, 0, 120, 0},    // up at the top stays
        {10, 4, 3, 120, 2},
        {10, 4, 1, 240, 0},    // more notches than rows above: the top
        {10, 4, 5, -240, 6},   // down stops at total - visible
        {10, 4, 6, -240, 6},
        {10, 4, 0, -120, 1},
        {10, 4, 3, 60, 3},     // less than a notch moves nothing
        {10, 4, 3, -119, 3},
        {2, 4, 0, -120, 0},    // fewer rows than fit: stays at 0
    };
    for (const Case& C : Cases) {
        ZCItemWnd* W = Grid(1, C.Rows, 30, C.Items);
        W->SetTopRow(C.Top);
        EXPECT_EQ(W->OnMouseWheel(Wheel(C.Delta), 0), 1);
        EXPECT_EQ(W->GetTopRow(), C.Expected) << "top " << C.Top << " delta " << C.Delta;
        EXPECT_EQ(W->GetSliderBar()->GetPos(), C.Expected);
    }
}

TEST_F(ItemWndTest, ScrollButtonsAndSliderMoveByRows) {
    ZCItemWnd* W = Grid(5, 2, 30, 23);  // 5 rows, 2 shown
    auto Notify = [&](INT ID, INT Value) { return W->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)ID, (LPARAM)Value); };
    std::vector<INT> Tops;
    for (INT i = 0; i < 4; i++) {
        Notify(W->GetDownButtonID(), 0);
        Tops.push_back(W->GetTopRow());
    }
    EXPECT_EQ(Tops, (std::vector<INT>{1, 2, 3, 3}));
    EXPECT_EQ(W->GetSliderBar()->GetPos(), 3);
    Notify(W->GetUpButtonID(), 0);
    EXPECT_EQ(W->GetTopRow(), 2);
    Notify(W->GetSliderID(), 1);
    EXPECT_EQ(W->GetTopRow(), 1);
    Notify(W->GetSliderID(), 9);  // the slider's position is taken as it comes
    EXPECT_EQ(W->GetTopRow(), 9);

    ZCItemWnd* OnePage = Grid(5, 2, 30, 7);
    OnePage->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)OnePage->GetDownButtonID(), 0);
    EXPECT_EQ(OnePage->GetTopRow(), 0);
}

TEST_F(ItemWndTest, AddItemLoadsTheIconIntoTheItemAndStopsAtTheMaximum) {
    ZCItemWnd* W = Grid(5, 2, 3);
    EXPECT_EQ(FString(W->GetClass()->GetName()), FString(TEXT("CItemWnd")));
    auto Info = SampleInfo(0);
    EXPECT_EQ(W->AddItem(*Info), 1);
    // The caller's record is left as it was.
    EXPECT_EQ(Info->IconTexture, nullptr);
    ZCItem* Item = W->GetItem(0);
    ASSERT_NE(Item, nullptr);
    ASSERT_NE(Item->GetIcon(), nullptr);
    EXPECT_EQ(FString(Item->GetIcon()->GetName()), FString(TEXT("icon_brass_sword")));
    EXPECT_TEXT_EQ(Item->Tooltip.Title, TEXT("Brass Sword"));

    auto Missing = SampleInfo(1);
    ZItemInfo::CopyText(Missing->IconName, TEXT("Icon.Item.no_such_icon"));
    EXPECT_EQ(W->AddItem(*Missing), 1);
    ASSERT_NE(W->GetItem(1)->GetIcon(), nullptr);
    EXPECT_EQ(FString(W->GetItem(1)->GetIcon()->GetName()), FString(TEXT("BlackTexture")));

    FItemInfo Script;
    Script.Name = TEXT("Old Map");
    Script.IconName = TEXT("Icon.Item.icon_old_map");
    Script.Count = 4;
    EXPECT_EQ(W->AddItem(Script), 1);
    EXPECT_EQ(W->AddItem(*SampleInfo(3)), 0);  // full
    EXPECT_EQ(W->GetItemNum(), 3);

    FItemInfo Out;
    EXPECT_EQ(W->GetItemInfo(2, Out), 1);
    EXPECT_TEXT_EQ(Out.Name, TEXT("Old Map"));
    EXPECT_EQ(Out.Count, 4);
    EXPECT_EQ(W->GetItemInfo(3, Out), 0);
    EXPECT_EQ(W->GetItemInfo(-1, Out), 0);
    EXPECT_EQ(W->GetItemPtr(3), nullptr);
    EXPECT_EQ(W->GetSelectedItem(Out), 0);
    EXPECT_EQ(W->GetSelectedNum(), -1);
}

TEST_F(ItemWndTest, SetItemPutsAFreshItemIntoTheSlotAndLeavesTheScrollBar) {
    ZCItemWnd* W = Grid(5, 2, 30, 12);
    FItemInfo Script;
    Script.Name = TEXT("Silver Key");
    Script.IconName = TEXT("Icon.Item.icon_silver_key");
    EXPECT_EQ(W->SetItem(12, Script), 0);
    EXPECT_EQ(W->SetItem(-1, Script), 0);

    Down(CellX(1), CellY(0));
    Up(CellX(1), CellY(0));
    W->SetRow(1);  // nothing is laid out again until the next UpdateScrollBar
    EXPECT_EQ(W->SetItem(1, Script), 1);
    EXPECT_TEXT_EQ(W->GetItem(1)->Tooltip.Title, TEXT("Silver Key"));
    ASSERT_NE(W->GetItem(1)->GetIcon(), nullptr);
    EXPECT_EQ(FString(W->GetItem(1)->GetIcon()->GetName()), FString(TEXT("icon_silver_key")));
    // A new item object: not selected itself, while the window's selection still names the slot.
    EXPECT_EQ(W->GetItem(1)->IsSelected(), 0);
    EXPECT_EQ(W->GetSelectedNum(), 1);
    EXPECT_EQ(W->GetSliderBar()->GetPage(), 2);
    EXPECT_EQ(W->GetSliderBar()->GetTotal(), 3);
    FItemInfo Out;
    EXPECT_EQ(W->GetSelectedItem(Out), 1);
    EXPECT_TEXT_EQ(Out.Name, TEXT("Silver Key"));
}

TEST_F(ItemWndTest, PressAndReleaseOnAnItemSelectsIt) {
    ZCItemWnd* W = Grid(5, 2, 30, 12);
    Down(CellX(3), CellY(0));
    EXPECT_EQ(W->GetSelectedNum(), 3);
    EXPECT_EQ(W->IsPressed(), 1);
    EXPECT_EQ(W->GetItem(3)->IsSelected(), 1);
    Up(CellX(3), CellY(0));
    EXPECT_EQ(W->IsPressed(), 0);

    // A second press moves the selection.
    Down(CellX(1), CellY(1));
    Up(CellX(1), CellY(1));
    EXPECT_EQ(W->GetSelectedNum(), 6);
    EXPECT_EQ(W->GetItem(3)->IsSelected(), 0);
    EXPECT_EQ(W->GetItem(6)->IsSelected(), 1);
}

// A click is a release over the item the press in this grid landed on, the cursor never
// having left it; a drag or a release that saw no press here is no click.
TEST_F(ItemWndTest, OnClickItemComesFromAReleaseOverThePressedItemWithoutADrag) {
    struct Case {
        const char* Why;
        std::function<void(ZCItemWnd*)> Act;
        const char* Events;
    };
    const Case Cases[] = {
        {"press and release on one item",
         [this](ZCItemWnd*) { Down(CellX(3), CellY(0)); Up(CellX(3), CellY(0)); },
         "script:OnClickItem(ItemGrid,3)"},
        {"moving inside the pressed item is no drag",
         [this](ZCItemWnd*) {
             Down(CellX(3), CellY(0));
             Drag(CellX(3) + 5, CellY(0) - 5);
             Up(CellX(3) + 5, CellY(0) - 5);
         },
         "script:OnClickItem(ItemGrid,3)"},
        {"a drag to another item",
         [this](ZCItemWnd*) {
             Down(CellX(3), CellY(0));
             Drag(CellX(1), CellY(0));
             Up(CellX(1), CellY(0));
         },
         ""},
        {"a drag that leaves the item and comes back",
         [this](ZCItemWnd*) {
             Down(CellX(3), CellY(0));
             Drag(CellX(4), CellY(0));
             Drag(CellX(3), CellY(0));
             Up(CellX(3), CellY(0));
         },
         ""},
        {"a release without a press in this grid",
         [this](ZCItemWnd*) { Up(CellX(2), CellY(0)); },
         ""},
        {"a release beside the last item",
         [this](ZCItemWnd*) { Down(CellX(1), CellY(0)); Up(CellX(3), CellY(1)); },
         ""},
        {"the one-shot skip flag stops the press flag, not the click",
         [this](ZCItemWnd* W) {
             W->SetSkipPress(1);
             Down(CellX(2), CellY(0));
             Up(CellX(2), CellY(0));
         },
         "script:OnClickItem(ItemGrid,2)"},
    };
    ZCItemWnd* W = Grid(5, 2, 30, 7);
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Why);
        EventLog().clear();
        C.Act(W);
        EXPECT_EQ(ItemEvents(), C.Events);
        EXPECT_EQ(W->IsPressed(), 0);
    }
}

TEST_F(ItemWndTest, DoubleClickRaisesTheClickThenTheDoubleClick) {
    Grid(5, 2, 30, 12);
    Down(CellX(2), CellY(1));
    Up(CellX(2), CellY(1));
    DblClick(CellX(2), CellY(1));
    Up(CellX(2), CellY(1));
    // The first release is the click; the double click's own release is no second one.
    EXPECT_EQ(ItemEvents(), "script:OnClickItem(ItemGrid,7) script:OnDBClickItem(ItemGrid,7)");
}

TEST_F(ItemWndTest, RightClicksReportTheLastLeftSelection) {
    Grid(5, 2, 30, 12);
    RClick(CellX(4), CellY(0));
    EXPECT_EQ(ItemEvents(), "");  // nothing selected yet
    Down(CellX(3), CellY(0));
    Up(CellX(3), CellY(0));
    RClick(CellX(0), CellY(1));  // over item 5
    SetMouse(CellX(0), CellY(1));
    Click(WM_RBUTTONDBLCLK, CellX(0), CellY(1), MK_RBUTTON);
    EXPECT_EQ(ItemEvents(),
              "script:OnClickItem(ItemGrid,3) script:OnRClickItem(ItemGrid,3) script:OnRDBClickItem(ItemGrid,3)");
}

TEST_F(ItemWndTest, SkipFlagMakesOnePressSelectOnly) {
    ZCItemWnd* W = Grid(5, 2, 30, 12);
    W->SetSkipPress(1);
    Down(CellX(2), CellY(0));
    EXPECT_EQ(W->GetSelectedNum(), 2);
    EXPECT_EQ(W->IsPressed(), 0);
    Up(CellX(2), CellY(0));
    // The flag was one-shot.
    Down(CellX(2), CellY(0));
    EXPECT_EQ(W->IsPressed(), 1);
}

TEST_F(ItemWndTest, PressOnAnEmptySlotSelectsNothing) {
    ZCItemWnd* W = Grid(5, 2, 30, 7);
    Down(CellX(4), CellY(1));  // slot 9 of 7 items
    Up(CellX(4), CellY(1));
    EXPECT_EQ(W->GetSelectedIndex(), 9);
    EXPECT_EQ(W->GetSelectedNum(), -1);
    EXPECT_EQ(W->IsPressed(), 0);
    RClick(CellX(0), CellY(0));
    EXPECT_EQ(ItemEvents(), "");
}

TEST_F(ItemWndTest, DragShowsAndLocksTheItemCursorWithoutRegisteringADrag) {
    ZCItemWnd* W = Grid(5, 2, 30, 12);
    // Moving without a press starts nothing.
    Move(CellX(1), CellY(0));
    EXPECT_EQ(W->GetHoverIndex(), 1);
    EXPECT_FALSE(ZConsoleWnd::IsCursorLocked());

    Down(CellX(1), CellY(0));
    Drag(CellX(3), CellY(1));
    // The item-drag cursor, locked; the console knows of no drag.
    EXPECT_EQ(Root()->GetCurrentCursorIndex(), (INT)ZCItemWnd::ITEMWND_DRAG_CURSOR);
    EXPECT_TRUE(ZConsoleWnd::IsCursorLocked());
    EXPECT_EQ(Console->GetDragDropState(nullptr, nullptr), 0);
    EXPECT_EQ(W->IsPressed(), 1);

    ClearEvents();
    Up(CellX(3), CellY(1));
    EXPECT_FALSE(ZConsoleWnd::IsCursorLocked());
    // No drop messages for it: what the release does is the deriving windows' business.
    std::string Drops;
    for (const std::string& E : EventLog())
        if (E.find("OnDropItem") != std::string::npos) Drops += E;
    EXPECT_EQ(Drops, "");
}

TEST_F(ItemWndTest, ClearForgetsTheConsoleStatesThatPointAtItsItems) {
    ZCItemWnd* W = Grid(5, 2, 30, 12);
    // As a window built on the grid registers a drag of its item.
    Console->SetDragDropState(1, W->GetItem(1), W->GetItem(1)->GetIcon(), W);
    Console->SetMoveAllItemState(1, W->GetItem(1));
    W->Clear();
    ZCItem* Item = nullptr;
    EXPECT_EQ(Console->GetDragDropState(&Item, nullptr), 0);
    EXPECT_EQ(Item, nullptr);
    EXPECT_EQ(Console->GetMoveAllItemState(&Item), 0);
    EXPECT_EQ(Item, nullptr);
    EXPECT_EQ(W->GetItemNum(), 0);
    EXPECT_EQ(W->GetSelectedIndex(), -1);
    EXPECT_EQ(W->GetTotalRows(), 0);
}

TEST_F(ItemWndTest, AltPressOnAStackMovesItAllShowsTheCountAndClearSelectEndsIt) {
    ZCItemWnd* W = Grid(5, 2, 30, 12);
    PlatformSetKeyState(VK_MENU, 1);
    Down(CellX(3), CellY(0));  // item 3 is a stack of 20
    PlatformSetKeyState(VK_MENU, 0);
    ZCItem* Moving = nullptr;
    EXPECT_EQ(Console->GetMoveAllItemState(&Moving), 1);
    EXPECT_EQ(Moving, W->GetItem(3));
    // The grid shows the count that moves beside the selected stack.
    PaintCalls();
    std::string Texts;
    for (const std::string& T : TextDraws()) Texts += T + " ";
    EXPECT_EQ(Texts.rfind("20@", 0), 0u) << Texts;
    W->ClearSelect();
    EXPECT_EQ(Console->GetMoveAllItemState(), 0);
    EXPECT_EQ(W->GetItem(3)->IsSelected(), 0);
    Up(CellX(3), CellY(0));
}

TEST_F(ItemWndTest, PaintDrawsTheShownRowsWithCentredFrames) {
    ZCItemWnd* W = Grid(5, 2, 30, 12);
    ASSERT_EQ(W->SetUnselectedTexture(TEXT("Q5UI_VD3.etc.IconSelect2"), 36, 36), 1);
    EXPECT_EQ(W->SetSelectedTexture(TEXT("No.Such.Frame"), 40, 40), 0);
    EXPECT_EQ(W->GetSelectedTexture(), nullptr);
    ASSERT_EQ(W->SetSelectedTexture(TEXT("q5ui.velpane.item_click"), 34, 34), 1);
    Down(CellX(2), CellY(1));
    Up(CellX(2), CellY(1));

    PaintCalls();
    // The selected item 7: the frame is centred on its cell.
    EXPECT_EQ(TextureDraws(W->GetSelectedTexture()),
              std::vector<std::string>{std::to_string(GridX + 1 + 2 * Pitch - 1) + "," + std::to_string(GridY + 1 + Pitch - 1) +
                                       ",34,34"});
    // Ten items shown (two rows of five), nine of them with the unselected frame.
    EXPECT_EQ(TextureDraws(W->GetUnselectedTexture()).size(), 9u);
    EXPECT_EQ(TextureDraws(W->GetItem(0)->GetIcon()), std::vector<std::string>{"31,41,32,32"});
    EXPECT_TRUE(TextureDraws(W->GetItem(10)->GetIcon()).empty());

    W->SetTopRow(1);
    PaintCalls();
    EXPECT_EQ(TextureDraws(W->GetItem(5)->GetIcon()), std::vector<std::string>{"31,41,32,32"});
    EXPECT_EQ(TextureDraws(W->GetItem(10)->GetIcon()), std::vector<std::string>{"31,77,32,32"});
    EXPECT_TRUE(TextureDraws(W->GetItem(0)->GetIcon()).empty());
}

TEST_F(ItemWndTest, HoveredItemShowsItsTooltipUnlessAStackIsMoving) {
    ZCItemWnd* W = Grid(5, 2, 30, 12);
    Move(CellX(4), CellY(1));
    ASSERT_EQ(W->GetHoverIndex(), 9);
    PaintCalls();
    std::string Texts;
    for (const std::string& T : TextDraws()) Texts += T + " ";
    EXPECT_NE(Texts.find("Arrow Bundle"), std::string::npos) << Texts;

    Console->SetMoveAllItemState(1, W->GetItem(0));
    PaintCalls();
    Texts.clear();
    for (const std::string& T : TextDraws()) Texts += T + " ";
    EXPECT_EQ(Texts.find("Arrow Bundle"), std::string::npos) << Texts;
    Console->SetMoveAllItemState(0, nullptr);

    // Scrolled so that the hovered item lies above the view: its tooltip is still drawn,
    // at the place its index gives (one column left of the grid).
    W->SetTopRow(2);
    ASSERT_EQ(W->GetHoverIndex(), 9);
    PaintCalls();
    Texts.clear();
    for (const std::string& T : TextDraws()) Texts += T + " ";
    EXPECT_NE(Texts.find("Arrow Bundle"), std::string::npos) << Texts;
}

// ---- Dialogs --------------------------------------------------------------------------------

class ItemWndDialogTest : public FDialogTest {
protected:
    ZCItemWnd* Grid() {
        ZCBTOwnerWnd* Owner = FButtonTest::Owner(ZWS_SHOW, 20, 20, 300, 200, "Inventory");
        ZCItemWnd* W = NewWnd<ZCItemWnd>(5, 2, 30, 32, 32, 4, 4);
        W->SetWindowName(TEXT("ItemGrid"));
        AddChildWindow(Owner, W, ZWS_SHOW, 10, 20, 196, 72);
        W->SetTooltipStyle(TOOLTIP_INVENTORY, 0);
        for (INT i = 0; i < 6; i++) W->AddItem(*SampleInfo(i));
        return W;
    }
    ZCDialogBoxInfo Ask(ZCWndHandle* Owner, INT First) const {
        ZCDialogBoxInfo Info;
        Info.DialogID = 31;
        Info.UseFirstDialog = First;
        Info.OwnerHandle = Owner;
        Info.SetMessage(TEXT("How many?"));
        return Info;
    }
};

TEST_F(ItemWndDialogTest, HidingClosesOnlyTheDialogsThisWindowOpened) {
    ZCItemWnd* W = Grid();
    W->PopItemDlg(Ask(W->GetHandle(), 0));
    Open(Ask(Asker->GetHandle(), 1));
    ASSERT_TRUE(Second()->IsShowWindow());
    ASSERT_TRUE(First()->IsShowWindow());
    W->HideWindow();
    EXPECT_FALSE(Second()->IsShowWindow());
    EXPECT_TRUE(First()->IsShowWindow());
    EXPECT_FALSE(W->IsShowWindow());
}

TEST_F(ItemWndDialogTest, PressOnAnItemTakesBackTheQuestionOfTheFirstDialog) {
    ZCItemWnd* W = Grid();
    W->PopItemDlg(Ask(W->GetHandle(), 1));
    EXPECT_EQ(W->IsDialogOpen(), 1);
    ASSERT_TRUE(First()->IsShowWindow());
    Down(20 + 10 + 1 + 16, 20 + 20 + 1 + 16);
    Up(20 + 10 + 1 + 16, 20 + 20 + 1 + 16);
    EXPECT_FALSE(First()->IsShowWindow());
    EXPECT_EQ(W->IsDialogOpen(), 0);

    // Whoever asked it: the first dialog's question is taken back.
    W->PopItemDlg(Ask(W->GetHandle(), 1));
    Open(Ask(Asker->GetHandle(), 1));
    EXPECT_EQ(W->UnpopItemDlg(), 1);
    EXPECT_FALSE(First()->IsShowWindow());
    EXPECT_EQ(First()->GetDialogID(), -1);
    // Nothing shown: nothing to take back.
    EXPECT_EQ(W->UnpopItemDlg(), 0);
}

// ---- Snapshot -----------------------------------------------------------------------------

// A grid whose slot 2 is cooling down, drawn the way a slot holder draws its sweep.
class ZCIWCoolGridWnd : public ZCItemWnd {
    DECLARE_CLASS(ZCIWCoolGridWnd, ZCItemWnd, 0, VelpaneTests)
public:
    ZCIWCoolGridWnd() = default;
    ZCIWCoolGridWnd(INT C, INT R, INT M, INT W, INT H, INT GX, INT GY) : ZCItemWnd(C, R, M, W, H, GX, GY) {}
    INT OnPaint(ZCGDevice* Device) override {
        ZCItemWnd::OnPaint(Device);
        if (UTexture* Frame = CoolTime.UpdateCoolTime()) {
            Device->SetOrigin(m_Rect.X, m_Rect.Y);
            Device->DrawTexture(1 + 2 * (m_nCellWidth + m_nGapX), 1, m_nCellWidth, m_nCellHeight, 0, 0, Frame->USize,
                                Frame->VSize, Frame, 255);
            Device->SetOrigin(0, 0);
        }
        return 1;
    }
    ZCCoolTimeIcon CoolTime;
};

}  // namespace

IMPLEMENT_CLASS_FULL(ZCIWCoolGridWnd, ZCItemWnd, 0, TEXT("VelpaneTests"), &ZCIWCoolGridWnd::InternalConstructor)

namespace {

TEST_F(ItemWndTest, SnapshotGridWithSelectionTooltipAndCoolDown) {
    appSetTestClock(200.0, nullptr);
    // A panel behind the grid, as an inventory window would have.
    ZCTextureCtrl* Back = NewWnd<ZCTextureCtrl>(FString(TEXT("Q5UI_VD3.Frame.WindowBack")), 0, ZCRect());
    AddChildWindow(Panel, Back, ZWS_SHOW, 0, 50, 220, 128);
    ZCIWCoolGridWnd* W = NewWnd<ZCIWCoolGridWnd>(5, 3, 30, 32, 32, 4, 4);
    W->SetWindowName(TEXT("ItemGrid"));
    AddChildWindow(Panel, W, ZWS_SHOW | ZWS_POSTPAINT, 10, 60, 5 * Pitch + 16, 3 * Pitch);
    W->SetTooltipStyle(TOOLTIP_INVENTORY, 0);
    for (INT i = 0; i < GSampleCount + 5; i++) W->AddItem(*SampleInfo(i));
    // Slot 2 had 20 s left of a 30 s cool-down 2 s ago: 120 frames passed then, 24 since.
    W->CoolTime.StartCoolTime(30.0, 20.0);
    appAdvanceTestClock(2.0);
    Down(CellX(1), GridY + 40 + 1 + 16);
    Up(CellX(1), GridY + 40 + 1 + 16);
    Move(CellX(4), GridY + 40 + 1 + 36 + 16);
    const std::string Path = WriteSnapshot("itemwnd_grid");
    EXPECT_FALSE(Path.empty());
    EXPECT_EQ(W->CoolTime.GetFrame(), ZCCoolTimeIcon::GetSweepFrame(144));
    appUseRealClock();
}

}  // namespace
