// The item-grid, list-control, list-box, text-list-box and tab-control natives, called by
// name through the script machine on the panel of ControlNativesTestSupport.h:
//   - one table of effects: what a sequence of native calls leaves in the control, and the
//     script warning, if any, that an index out of range gives;
//   - the read natives (items, rows, selection, top tab) with their out values;
//   - one table of the answers for a name that is not found and for a window of another
//     class: a fixed value, or the receiving variable left as it was.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "ControlNativesTestSupport.h"
#include "TestConsoleSupport.h"
#include "UIAPIItemList.h"
#include "UIEvents.h"
#include "UIScript.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZItem.h"
#include "ZItemWnd.h"
#include "ZListBox.h"
#include "ZListCtrl.h"
#include "ZSliderBar.h"
#include "ZTabControl.h"
#include "ZTextBuffer.h"

namespace {

FString ItemListNatW(const char* S) { return appFromUTF8(S); }

// Builds a script item with the given name and class id. The icon name is the same for every item,
// so the grid tests tell items apart only by the "Name:ClassID" pairs that GridState prints.
FItemInfo ItemListNatItem(const char* Name, INT ClassID) {
    FItemInfo Item;
    Item.Name = ItemListNatW(Name);
    Item.ClassID = ClassID;
    Item.IconName = TEXT("Default.WhiteTexture");
    return Item;
}

// A row of cells "text" or "text@texture"; the row's reserved string and values are set.
FLVDataRecord ItemListNatRow(std::vector<std::string> Cells, const char* Reserved = "") {
    FLVDataRecord Row;
    for (const std::string& Cell : Cells) {
        FLVData D;
        const size_t At = Cell.find('@');
        D.Text = ItemListNatW(Cell.substr(0, At).c_str());
        if (At != std::string::npos) {
            D.TextureName = ItemListNatW(Cell.substr(At + 1).c_str());
            D.IconWidth = 16;
            D.IconHeight = 16;
        }
        // Each cell's reserved string is its text plus "-r", and its values are 1, 2 and 3. The
        // GetRecord test reads these back as "name-r" and as the digits of 123.
        D.ReservedString = D.Text + TEXT("-r");
        D.Reserved1 = 1;
        D.Reserved2 = 2;
        D.Reserved3 = 3;
        Row.LVDataList.AddItem(D);
    }
    // The row's own values are 10, 20 and 30. GetRecord's check folds them into 10*100 + 20*10 +
    // 30/10 = 1203.
    Row.ReservedString = ItemListNatW(Reserved);
    Row.Reserved1 = 10;
    Row.Reserved2 = 20;
    Row.Reserved3 = 30;
    return Row;
}

// A call of a native by name with the window name as its first argument.
struct ItemListNatCall : FScriptCall {
    // The window name is pushed first, so every later Int, Bool, Str or Struct on the call is
    // appended after it.
    ItemListNatCall(UObject* Api, const TCHAR* Native, const char* Window) : FScriptCall(Api, Native) { Str(appFromUTF8(Window)); }
};

// The fixture runs on the shared control panel. Each accessor returns the script API object of one
// control class, and the natives of that class are invoked through it.
class FItemListNativesTest : public FControlNativesTest {
public:
    UObject* ItemApi() { return Api<UUIAPI_ITEMWINDOW>(); }
    UObject* ListApi() { return Api<UUIAPI_LISTCTRL>(); }
    UObject* BoxApi() { return Api<UUIAPI_LISTBOX>(); }
    UObject* TextApi() { return Api<UUIAPI_TEXTLISTBOX>(); }
    UObject* TabApi() { return Api<UUIAPI_TABCTRL>(); }

    // Every AddItem call must succeed as a script call, even past the grid's maximum. Whether the
    // grid actually took the item is checked separately through GridState.
    void AddItems(std::vector<std::pair<const char*, INT>> Items) {
        for (auto& I : Items)
            EXPECT_TRUE(ItemListNatCall(ItemApi(), TEXT("AddItem"), "Bag").Struct(ItemListNatItem(I.first, I.second)).Invoke());
    }
    void InsertRows(std::vector<std::vector<std::string>> Rows) {
        // Rows all go to the list named "Roster". As with AddItems, a refused row still counts as
        // a successful call.
        for (auto& R : Rows) EXPECT_TRUE(ItemListNatCall(ListApi(), TEXT("InsertRecord"), "Roster").Struct(ItemListNatRow(R)).Invoke());
    }
    void ClickSlot(INT Index) {
        // A button-down then button-up at the slot's coordinates. The selection cases rely on both
        // halves of the pair being sent.
        Click(WM_LBUTTONDOWN, GridSlotX(Index), GridSlotY(Index), MK_LBUTTON);
        Click(WM_LBUTTONUP, GridSlotX(Index), GridSlotY(Index), 0);
    }

    // "n=2 [Sword:57* Shield:58]": the items with their class ids, * on selected ones.
    std::string GridState() {
        // Example: Sword(57) and Shield(58), with slot 1 clicked, prints "n=2 [Sword:57
        // Shield:58*]".
        std::string S = "n=" + std::to_string(Grid->GetItemNum()) + " [";
        for (INT i = 0; i < Grid->GetItemNum(); i++) {
            ZCItem* Item = Grid->GetItemPtr(i);
            // A null name prints as empty, so an unnamed item still yields a readable "[:57]"
            // entry rather than a crash.
            S += (i ? " " : "") + ToUtf8(Item->GetName() ? Item->GetName() : TEXT("")) + ":" + std::to_string(Item->ClassID) +
                 (Item->IsSelected() ? "*" : "");
        }
        return S + "]";
    }
    // "[a|1;b|2] sel=0 top=0"
    std::string ListState() {
        std::string S = "[";
        // Rows are joined by ';' and cells by '|'. Rows {a,1},{b,2} with nothing selected print
        // "[a|1;b|2] sel=-1 top=0".
        for (INT r = 0; r < List->GetRecordCount(); r++) {
            ZCLVRecord* Rec = List->GetRecordArray()(r);
            S += r ? ";" : "";
            for (INT c = 0; c < Rec->GetDataCount(); c++) S += (c ? "|" : "") + ToUtf8(Rec->GetData(c)->GetText());
        }
        return S + "] sel=" + std::to_string(List->GetSelectedIndex()) + " top=" + std::to_string(List->GetTopRow());
    }
    // Prints "-" when the list has no such child window, otherwise 1 or 0 for shown or hidden.
    static std::string Shown(ZCWnd* W) { return W ? (W->IsShowWindow() ? "1" : "0") : "-"; }
    std::string ScrollState() {
        return "up=" + Shown(List->GetUpButton()) + " down=" + Shown(List->GetDownButton()) + " slider=" +
               Shown(List->GetSliderBar());
    }
    // "rows=2 first=a last=b": the rows of a list box.
    static std::string BoxState(ZCListBox* B) {
        // N guards both reads, so an empty box prints "rows=0 first= last=" without asking for row
        // 0.
        const INT N = B->GetRowNum();
        return "rows=" + std::to_string(N) + " first=" + (N ? ToUtf8(B->GetRowText(0)) : "") +
               " last=" + (N ? ToUtf8(B->GetRowText(N - 1)) : "");
    }
    // "top=0 page=PageOne notify=15,0": the front tab, the page shown, the last notification.
    std::string TabState() {
        // Page stays "none" when no page is shown. If several pages are shown, the last one in
        // Pages wins.
        std::string Page = "none";
        for (ZCWnd* P : Pages)
            if (P->IsShowWindow()) Page = ToUtf8(P->GetWindowName());
        std::string Notify = "none";
        // The notification comes from the panel's last recorded parameters for
        // WM_Q5_CONTROLNOTIFY, printed as "first,second", for example "15,2". The panel never
        // having received one prints "none".
        auto It = Panel->LastParams.find(WM_Q5_CONTROLNOTIFY);
        if (It != Panel->LastParams.end())
            Notify = std::to_string((INT)It->second.first) + "," + std::to_string((INT)It->second.second);
        return "top=" + std::to_string(Tabs->GetTopIndex()) + " page=" + Page + " notify=" + Notify;
    }
};

// ---- Effects ---------------------------------------------------------------------------------

struct FItemListEffectCase {
    // Names the test instance and the printed case.
    const char* Name;
    // Runs the native calls on a fresh fixture. Each parameterised test gets its own, so no case
    // sees another's items, rows or tabs.
    std::function<void(FItemListNativesTest&)> Act;
    // Renders the control as a string to compare with Expected.
    std::function<std::string(FItemListNativesTest&)> State;
    const char* Expected;
    // A non-empty warning must appear exactly once in the log. An empty one requires no script
    // warning at all.
    const char* Warning;  // "" when none is expected
};
// Names the case in test listings (its members are functions, whose bytes would vary per run).
void PrintTo(const FItemListEffectCase& Case, std::ostream* Out) { *Out << Case.Name; }

// Named readers, so table entries that only need the plain state can pass a function instead of a
// lambda.
std::string ItemListGrid(FItemListNativesTest& T) { return T.GridState(); }
std::string ItemListList(FItemListNativesTest& T) { return T.ListState(); }
std::string ItemListTabs(FItemListNativesTest& T) { return T.TabState(); }

// Each entry acts, reads one state string and names the single warning it expects. The fixture's
// grid holds three items and its "Roster" list three rows, as the first case of each group shows.
const FItemListEffectCase GItemListEffectCases[] = {
    {"AddItemStopsAtTheGridMaximum",
     [](FItemListNativesTest& T) { T.AddItems({{"Sword", 57}, {"Shield", 58}, {"Bow", 59}, {"Spear", 60}}); },
     ItemListGrid, "n=3 [Sword:57 Shield:58 Bow:59]", ""},
    {"SetItemReplacesTheItemAtTheIndex",
     [](FItemListNativesTest& T) {
         // Index 1 is Shield; SetItem puts Helm in its place and leaves the count at 2.
         T.AddItems({{"Sword", 57}, {"Shield", 58}});
         ItemListNatCall(T.ItemApi(), TEXT("SetItem"), "Bag").Int(1).Struct(ItemListNatItem("Helm", 61)).Invoke();
     },
     ItemListGrid, "n=2 [Sword:57 Helm:61]", ""},
    {"SetItemOutsideTheItemsIsRefusedWithAWarning",
     [](FItemListNativesTest& T) {
         // With one item, both -1 and 1 lie outside. 1 equals the count, so it is one past the
         // end; only the warning for -1 is named and counted.
         T.AddItems({{"Sword", 57}});
         ItemListNatCall(T.ItemApi(), TEXT("SetItem"), "Bag").Int(-1).Struct(ItemListNatItem("Helm", 61)).Invoke();
         ItemListNatCall(T.ItemApi(), TEXT("SetItem"), "Bag").Int(1).Struct(ItemListNatItem("Helm", 61)).Invoke();
     },
     ItemListGrid, "n=1 [Sword:57]", "SetItem) Bag: no item -1 (1 in all); ignored"},
    {"ClearDeletesEveryItem",
     [](FItemListNativesTest& T) {
         T.AddItems({{"Sword", 57}, {"Shield", 58}});
         ItemListNatCall(T.ItemApi(), TEXT("Clear"), "Bag").Invoke();
     },
     ItemListGrid, "n=0 []", ""},
    {"ClearSelectUnselectsAndEndsMoveAll",
     [](FItemListNativesTest& T) {
         T.AddItems({{"Sword", 57}, {"Shield", 58}});
         // The click selects Shield, which GridState confirms before the native runs.
         T.ClickSlot(1);
         EXPECT_EQ(T.GridState(), "n=2 [Sword:57 Shield:58*]");
         // Move-all is then armed on the selected item, so ClearSelect is shown to clear both the
         // selection mark and the console's move-all state.
         T.Console->SetMoveAllItemState(MOVEALL_Armed, T.Grid->GetItemPtr(1));
         ItemListNatCall(T.ItemApi(), TEXT("ClearSelect"), "Bag").Invoke();
     },
     [](FItemListNativesTest& T) {
         // Item starts null, so " item" appears only if GetMoveAllItemState hands back an item
         // pointer. The expected "moveall=0" with no " item" means both were reset.
         ZCItem* Item = nullptr;
         const INT State = T.Console->GetMoveAllItemState(&Item);
         return T.GridState() + " moveall=" + std::to_string(State) + (Item ? " item" : "");
     },
     "n=2 [Sword:57 Shield:58] moveall=0", ""},

    {"InsertRecordStopsAtTheListMaximum",
     [](FItemListNativesTest& T) { T.InsertRows({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}); }, ItemListList,
     "[a|1;b|2;c|3] sel=-1 top=0", ""},
    {"DeleteRecordRemovesTheRow",
     [](FItemListNativesTest& T) {
         T.InsertRows({{"a"}, {"b"}, {"c"}});
         // Deleting index 1 removes "b", leaving "[a;c]".
         ItemListNatCall(T.ListApi(), TEXT("DeleteRecord"), "Roster").Int(1).Invoke();
     },
     ItemListList, "[a;c] sel=-1 top=0", ""},
    {"DeleteRecordOutsideTheRowsIsRefusedWithAWarning",
     [](FItemListNativesTest& T) {
         T.InsertRows({{"a"}, {"b"}});
         // Index 2 equals the row count and -1 is below zero, so neither deletes anything. Only
         // the -1 warning is checked.
         ItemListNatCall(T.ListApi(), TEXT("DeleteRecord"), "Roster").Int(2).Invoke();
         ItemListNatCall(T.ListApi(), TEXT("DeleteRecord"), "Roster").Int(-1).Invoke();
     },
     ItemListList, "[a;b] sel=-1 top=0", "DeleteRecord) Roster: no row -1 (2 in all); ignored"},
    {"SetSelectedIndexBringsARowBelowTheShownRowsIntoView",
     [](FItemListNativesTest& T) {
         T.InsertRows({{"a"}, {"b"}, {"c"}});
         // The true flag asks the list to scroll. Selecting row 2 moves the top row from 0 to 1 in
         // this panel's list.
         ItemListNatCall(T.ListApi(), TEXT("SetSelectedIndex"), "Roster").Int(2).Bool(1).Invoke();
     },
     ItemListList, "[a;b;c] sel=2 top=1", ""},
    {"SetSelectedIndexWithoutTheFlagKeepsTheTopRow",
     [](FItemListNativesTest& T) {
         T.InsertRows({{"a"}, {"b"}, {"c"}});
         // With the flag off, the selection moves to row 2 but the top row stays 0.
         ItemListNatCall(T.ListApi(), TEXT("SetSelectedIndex"), "Roster").Int(2).Bool(0).Invoke();
     },
     ItemListList, "[a;b;c] sel=2 top=0", ""},
    {"SetSelectedIndexOutOfRangeKeepsTheSelectionWithAWarning",
     [](FItemListNativesTest& T) {
         T.InsertRows({{"a"}, {"b"}});
         // The first call selects row 1 without scrolling. The second asks for row 5 of two and is
         // refused, so sel stays 1.
         ItemListNatCall(T.ListApi(), TEXT("SetSelectedIndex"), "Roster").Int(1).Bool(0).Invoke();
         ItemListNatCall(T.ListApi(), TEXT("SetSelectedIndex"), "Roster").Int(5).Bool(1).Invoke();
     },
     ItemListList, "[a;b] sel=1 top=0", "SetSelectedIndex) Roster: no row 5 (2 in all); ignored"},
    {"DeleteAllItemEmptiesAndResets",
     [](FItemListNativesTest& T) {
         T.InsertRows({{"a"}, {"b"}, {"c"}});
         // Selecting row 2 with scrolling first moves the top to 1, so the DeleteAllItem
         // expectation shows that both sel and top go back to -1 and 0.
         ItemListNatCall(T.ListApi(), TEXT("SetSelectedIndex"), "Roster").Int(2).Bool(1).Invoke();
         ItemListNatCall(T.ListApi(), TEXT("DeleteAllItem"), "Roster").Invoke();
     },
     ItemListList, "[] sel=-1 top=0", ""},
    {"ShowScrollBarFalseHidesTheButtonsAndTheSlider",
     [](FItemListNativesTest& T) { ItemListNatCall(T.ListApi(), TEXT("ShowScrollBar"), "Roster").Bool(0).Invoke(); },
     [](FItemListNativesTest& T) { return T.ScrollState(); }, "up=0 down=0 slider=0", ""},
    {"ShowScrollBarTrueShowsThemAgain",
     [](FItemListNativesTest& T) {
         // Hiding then showing checks that the true flag restores all three parts, not just the
         // default state.
         ItemListNatCall(T.ListApi(), TEXT("ShowScrollBar"), "Roster").Bool(0).Invoke();
         ItemListNatCall(T.ListApi(), TEXT("ShowScrollBar"), "Roster").Bool(1).Invoke();
     },
     [](FItemListNativesTest& T) { return T.ScrollState(); }, "up=1 down=1 slider=1", ""},

    {"ListBoxAddStringAppendsALightGreyRowWithoutData",
     [](FItemListNativesTest& T) {
         // AddString on a plain list box takes only the text. The row's colour and data come from
         // the box itself.
         ItemListNatCall(T.BoxApi(), TEXT("AddString"), "Log").Str(TEXT("hello")).Invoke();
     },
     [](FItemListNativesTest& T) {
         char Buf[64];
         // The colour is printed as eight hex digits. The expected "ffdcdcdc" and data -1 are what
         // a row added this way carries.
         snprintf(Buf, sizeof(Buf), " colour=%08x data=%d", (unsigned)T.Box->GetRowColor(0), T.Box->GetItemData(0));
         return FItemListNativesTest::BoxState(T.Box) + Buf;
     },
     "rows=1 first=hello last=hello colour=ffdcdcdc data=-1", ""},
    {"ListBoxThe101stRowDropsTheFirst",
     [](FItemListNativesTest& T) {
         for (INT i = 1; i <= 101; i++)
             ItemListNatCall(T.BoxApi(), TEXT("AddString"), "Log").Str(FString::Printf(TEXT("line %d"), i)).Invoke();
     },
     [](FItemListNativesTest& T) { return FItemListNativesTest::BoxState(T.Box); }, "rows=100 first=line 2 last=line 101", ""},
    {"TextListBoxClearRemovesEveryRow",
     [](FItemListNativesTest& T) {
         // The text list box's AddString takes a colour after the text. Clear must remove that
         // row, leaving "rows=0 first= last=".
         ItemListNatCall(T.TextApi(), TEXT("AddString"), "Chat").Str(TEXT("one")).Struct(FColor(255, 0, 0)).Invoke();
         ItemListNatCall(T.TextApi(), TEXT("Clear"), "Chat").Invoke();
     },
     [](FItemListNativesTest& T) { return FItemListNativesTest::BoxState(T.TextBox); }, "rows=0 first= last=", ""},

    {"SetTopOrderBringsTheTabToTheFrontAndTellsTheParent",
     [](FItemListNativesTest& T) { ItemListNatCall(T.TabApi(), TEXT("SetTopOrder"), "Tabs").Int(2).Invoke(); },
     ItemListTabs, "top=2 page=PageThree notify=15,2", ""},
    {"InitTabCtrlBringsTheFirstTabBack",
     [](FItemListNativesTest& T) {
         // Moving to tab 2 first makes InitTabCtrl's return to tab 0 observable, both in the page
         // shown and in the notification "15,0".
         ItemListNatCall(T.TabApi(), TEXT("SetTopOrder"), "Tabs").Int(2).Invoke();
         ItemListNatCall(T.TabApi(), TEXT("InitTabCtrl"), "Tabs").Invoke();
     },
     ItemListTabs, "top=0 page=PageOne notify=15,0", ""},
    {"SetTopOrderOnADisabledTabChangesNothing",
     [](FItemListNativesTest& T) { ItemListNatCall(T.TabApi(), TEXT("SetTopOrder"), "Tabs").Int(1).Invoke(); },
     ItemListTabs, "top=0 page=PageOne notify=none", ""},
    {"SetTopOrderOutsideTheTabsIsRefusedWithAWarning",
     [](FItemListNativesTest& T) {
         // Index 3 equals the tab count and -1 is below zero; both are ignored. Only the -1
         // warning is counted.
         ItemListNatCall(T.TabApi(), TEXT("SetTopOrder"), "Tabs").Int(3).Invoke();
         ItemListNatCall(T.TabApi(), TEXT("SetTopOrder"), "Tabs").Int(-1).Invoke();
     },
     ItemListTabs, "top=0 page=PageOne notify=none", "SetTopOrder) Tabs: no tab -1 (3 in all); ignored"},
};

// Joins the fixture with the case parameter, so each table row runs as its own test on a fresh
// panel.
class FItemListEffectTest : public FItemListNativesTest, public ::testing::WithParamInterface<FItemListEffectCase> {};

TEST_P(FItemListEffectTest, LeavesTheControlAsExpected) {
    const FItemListEffectCase& Case = GetParam();
    Case.Act(*this);
    EXPECT_EQ(Case.State(*this), Case.Expected);
    // An empty Warning selects the else branch. There, any script warning fails and the last log
    // line is shown to explain it.
    if (*Case.Warning)
        EXPECT_EQ(CountLog(Case.Warning), 1) << "expected the script warning: " << Case.Warning;
    else
        EXPECT_EQ(CountScriptWarnings(), 0) << LastLog("");
}

// Each instance is named after its case's Name, which is why case names are single identifiers.
INSTANTIATE_TEST_SUITE_P(Natives, FItemListEffectTest, ::testing::ValuesIn(GItemListEffectCases),
                         [](const ::testing::TestParamInfo<FItemListEffectCase>& Info) { return std::string(Info.param.Name); });

// ---- Reading -----------------------------------------------------------------------------------

TEST_F(FItemListNativesTest, GetItemFillsTheOutItemAndAnIndexPastTheItemsLeavesIt) {
    AddItems({{"Sword", 57}, {"Shield", 58}});
    FItemInfo Out;
    // Seeding 7 tells a written 0 or 1 apart from a result left unwritten.
    UBOOL bFound = 7;
    EXPECT_TRUE(ItemListNatCall(ItemApi(), TEXT("GetItem"), "Bag").Int(1).Out(&Out).Invoke(&bFound));
    EXPECT_EQ(bFound, 1u);
    EXPECT_TEXT_EQ(Out.Name, TEXT("Shield"));
    EXPECT_EQ(Out.ClassID, 58);
    // The out item's IconTexture is zero even though the item was added with an icon name.
    EXPECT_EQ(Out.IconTexture, 0) << "the script never receives a texture reference";

    // Index 2 is one past two items. The call still succeeds as a script call, but leaves Kept's
    // name and class id, writes 0 to the result and logs one warning.
    FItemInfo Kept = ItemListNatItem("Kept", 5);
    bFound = 7;
    EXPECT_TRUE(ItemListNatCall(ItemApi(), TEXT("GetItem"), "Bag").Int(2).Out(&Kept).Invoke(&bFound));
    EXPECT_EQ(bFound, 0u);
    EXPECT_TEXT_EQ(Kept.Name, TEXT("Kept"));
    EXPECT_EQ(Kept.ClassID, 5);
    EXPECT_EQ(CountLog("GetItem) Bag: no item 2 (2 in all); ignored"), 1);
}

TEST_F(FItemListNativesTest, SelectedItemNativesFollowAClickAndAnswerNoneBeforeIt) {
    AddItems({{"Sword", 57}, {"Shield", 58}});
    // All results are seeded with 7, so the -1 answers below are real writes rather than untouched
    // variables.
    INT Id = 7, Num = 7, Count = 7;
    UBOOL bFound = 7;
    FItemInfo Out = ItemListNatItem("Kept", 5);
    EXPECT_TRUE(ItemListNatCall(ItemApi(), TEXT("GetSelectedItemID"), "Bag").Invoke(&Id));
    EXPECT_TRUE(ItemListNatCall(ItemApi(), TEXT("GetSelectedNum"), "Bag").Invoke(&Num));
    EXPECT_TRUE(ItemListNatCall(ItemApi(), TEXT("GetSelectedItem"), "Bag").Out(&Out).Invoke(&bFound));
    EXPECT_TRUE(ItemListNatCall(ItemApi(), TEXT("GetItemNum"), "Bag").Invoke(&Count));
    // Before any click, the ID and number natives answer -1 and GetSelectedItem answers false,
    // leaving Out as "Kept". GetItemNum still counts both items.
    EXPECT_EQ(Id, -1);
    EXPECT_EQ(Num, -1);
    EXPECT_EQ(bFound, 0u);
    EXPECT_TEXT_EQ(Out.Name, TEXT("Kept"));
    EXPECT_EQ(Count, 2);

    // Clicking slot 1 selects Shield, so the ID becomes 58, the number 1 and the out item Shield.
    ClickSlot(1);
    EXPECT_TRUE(ItemListNatCall(ItemApi(), TEXT("GetSelectedItemID"), "Bag").Invoke(&Id));
    EXPECT_TRUE(ItemListNatCall(ItemApi(), TEXT("GetSelectedNum"), "Bag").Invoke(&Num));
    EXPECT_TRUE(ItemListNatCall(ItemApi(), TEXT("GetSelectedItem"), "Bag").Out(&Out).Invoke(&bFound));
    EXPECT_EQ(Id, 58);
    EXPECT_EQ(Num, 1);
    EXPECT_EQ(bFound, 1u);
    EXPECT_TEXT_EQ(Out.Name, TEXT("Shield"));
}

TEST_F(FItemListNativesTest, InsertedCellsTakeTheirColourOnlyWithTheColourBit) {
    FLVDataRecord Row = ItemListNatRow({"plain", "red", "icon@Default.WhiteTexture"});
    // Cell 0 gets a red colour without the use-colour bit, and cell 1 gets the same colour with
    // the bit. Only cell 1 should take it.
    Row.LVDataList(0).Color = FColor(255, 0, 0, 0);  // a colour without its bit: not used
    Row.LVDataList(1).Color = FColor(255, 0, 0, 0);
    Row.LVDataList(1).SetUseColor(1);
    EXPECT_TRUE(ItemListNatCall(ListApi(), TEXT("InsertRecord"), "Roster").Struct(Row).Invoke());
    ASSERT_EQ(List->GetRecordCount(), 1);
    ZCLVRecord* Rec = List->GetRecordArray()(0);
    // Cell 0 keeps the list's default 0xFFDCDCDC. Cell 1 becomes 0xFFFF0000: the script gave alpha
    // 0, yet the stored colour is opaque.
    EXPECT_EQ(Rec->GetData(0)->GetTextColor(), 0xFFDCDCDCu) << "the list's default text colour";
    EXPECT_EQ(Rec->GetData(1)->GetTextColor(), 0xFFFF0000u) << "opaque, whatever the script's alpha";
    // The third cell's '@' texture yields an icon with the width of 16 that ItemListNatRow set.
    EXPECT_NE(Rec->GetData(2)->GetIcon(), nullptr);
    EXPECT_EQ(Rec->GetData(2)->GetIconWidth(), 16);
}

TEST_F(FItemListNativesTest, AListOfTheDefaultSizeRefusesThe101stRowAndKeepsTheFirst) {
    // A second list control named "Big" is placed on the panel, so the natives can reach it by
    // name like the fixture's own controls.
    ZCListCtrl* Big = Put(NewWnd<ZCListCtrl>(), "Big", 20, 10, 380, 300, 60);
    ASSERT_NE(Big, nullptr);
    for (INT i = 1; i <= 101; i++)
        ItemListNatCall(ListApi(), TEXT("InsertRecord"), "Big").Struct(ItemListNatRow({"row " + std::to_string(i)})).Invoke();
    // The list stops at 100. The first row and the 100th row stay, so the 101st was refused rather
    // than pushing out "row 1".
    ASSERT_EQ(Big->GetRecordCount(), 100);
    EXPECT_TEXT_EQ(Big->GetRecordArray()(0)->GetData(0)->GetText(), TEXT("row 1"));
    EXPECT_TEXT_EQ(Big->GetRecordArray()(99)->GetData(0)->GetText(), TEXT("row 100"));
}

TEST_F(FItemListNativesTest, GetRecordGivesTextsAndValuesButNeverTheTexture) {
    EXPECT_TRUE(ItemListNatCall(ListApi(), TEXT("InsertRecord"), "Roster")
                    .Struct(ItemListNatRow({"name", "icon@Default.WhiteTexture"}, "row"))
                    .Invoke());
    FLVDataRecord Out;
    EXPECT_TRUE(ItemListNatCall(ListApi(), TEXT("GetRecord"), "Roster").Int(0).Invoke(&Out));
    EXPECT_TEXT_EQ(Out.ReservedString, TEXT("row"));
    // 10*100 + 20*10 + 30/10 = 1000 + 200 + 3 checks all three row values in one comparison.
    EXPECT_EQ(Out.Reserved1 * 100 + Out.Reserved2 * 10 + Out.Reserved3 / 10, 1000 + 200 + 3);
    ASSERT_EQ(Out.LVDataList.Num(), 2);
    EXPECT_TEXT_EQ(Out.LVDataList(0).Text, TEXT("name"));
    EXPECT_TEXT_EQ(Out.LVDataList(0).ReservedString, TEXT("name-r"));
    // 1*100 + 2*10 + 3 = 123 checks the three cell values of cell 0.
    EXPECT_EQ(Out.LVDataList(0).Reserved1 * 100 + Out.LVDataList(0).Reserved2 * 10 + Out.LVDataList(0).Reserved3, 123);
    EXPECT_TEXT_EQ(Out.LVDataList(1).Text, TEXT("icon"));
    // The cell was inserted with a texture, but the read-back record has an empty texture name, a
    // zero icon width and no use-colour bit.
    EXPECT_TEXT_EQ(Out.LVDataList(1).TextureName, TEXT("")) << "the texture name is not read back";
    EXPECT_EQ(Out.LVDataList(1).IconWidth, 0);
    EXPECT_FALSE(Out.LVDataList(1).UsesColor());
}

TEST_F(FItemListNativesTest, GetRecordOutOfRangeAndGetSelectedRecordWithoutSelectionLeaveTheResult) {
    InsertRows({{"a"}, {"b"}});
    // Out starts as a one-cell "seed" record. An unwritten result is recognisable by the reserved
    // string "seed" still being there.
    FLVDataRecord Seed = ItemListNatRow({"seed"}, "seed");
    FLVDataRecord Out = Seed;
    // Row 2 of two is out of range: Out is left as seeded and one warning is logged.
    EXPECT_TRUE(ItemListNatCall(ListApi(), TEXT("GetRecord"), "Roster").Int(2).Invoke(&Out));
    EXPECT_TEXT_EQ(Out.ReservedString, TEXT("seed"));
    ASSERT_EQ(Out.LVDataList.Num(), 1);
    EXPECT_EQ(CountLog("GetRecord) Roster: no row 2 (2 in all); ignored"), 1);

    // With no row selected, GetSelectedRecord leaves Out as it was, and no warning is expected
    // here.
    EXPECT_TRUE(ItemListNatCall(ListApi(), TEXT("GetSelectedRecord"), "Roster").Invoke(&Out));
    EXPECT_TEXT_EQ(Out.ReservedString, TEXT("seed"));

    // Selecting row 1 without scrolling makes GetSelectedRecord return the one-cell record "b".
    EXPECT_TRUE(ItemListNatCall(ListApi(), TEXT("SetSelectedIndex"), "Roster").Int(1).Bool(0).Invoke());
    EXPECT_TRUE(ItemListNatCall(ListApi(), TEXT("GetSelectedRecord"), "Roster").Invoke(&Out));
    ASSERT_EQ(Out.LVDataList.Num(), 1);
    EXPECT_TEXT_EQ(Out.LVDataList(0).Text, TEXT("b"));

    // Seeds of 7 again separate real answers from untouched variables.
    INT Count = 7, Selected = 7;
    EXPECT_TRUE(ItemListNatCall(ListApi(), TEXT("GetRecordCount"), "Roster").Invoke(&Count));
    EXPECT_TRUE(ItemListNatCall(ListApi(), TEXT("GetSelectedIndex"), "Roster").Invoke(&Selected));
    EXPECT_EQ(Count, 2);
    EXPECT_EQ(Selected, 1);
}

TEST_F(FItemListNativesTest, TextListBoxWrapsALongTextIntoIndentedRowsOfTheColour) {
    // The text is long enough to need more than one row in the fixture's text list box.
    const FString Long = TEXT("the quick brown fox jumps over the lazy dog and keeps on running far beyond the hills");
    EXPECT_TRUE(ItemListNatCall(TextApi(), TEXT("AddString"), "Chat").Str(Long).Struct(FColor(10, 200, 30, 0)).Invoke());
    const INT Rows = TextBox->GetRowNum();
    ASSERT_GE(Rows, 2) << "a text wider than the box becomes several rows";
    std::string Joined;
    for (INT i = 0; i < Rows; i++) {
        // The first row starts at indent 0 and every continuation row is indented by 12. Every row
        // carries the given colour and the data -1.
        EXPECT_EQ(TextBox->GetRowIndent(i), i ? 12 : 0) << "row " << i;
        EXPECT_EQ(TextBox->GetRowColor(i), FColor(10, 200, 30, 0).DWColor()) << "row " << i;
        EXPECT_EQ(TextBox->GetItemData(i), -1);
        Joined += ToUtf8(TextBox->GetRowText(i));
    }
    // Blanks are removed before comparing, because rows may split or drop spaces at the break
    // points. What must hold is that all the words survive, in order.
    auto NoBlanks = [](std::string S) {
        S.erase(std::remove(S.begin(), S.end(), ' '), S.end());
        return S;
    };
    EXPECT_EQ(NoBlanks(Joined), NoBlanks(ToUtf8(Long))) << "every word is kept, in order";
}

TEST_F(FItemListNativesTest, GetTopIndexFollowsSetTopOrder) {
    INT Top = 7;
    // Before any change the front tab is 0. After SetTopOrder(2), GetTopIndex writes 2.
    EXPECT_TRUE(ItemListNatCall(TabApi(), TEXT("GetTopIndex"), "Tabs").Invoke(&Top));
    EXPECT_EQ(Top, 0);
    EXPECT_TRUE(ItemListNatCall(TabApi(), TEXT("SetTopOrder"), "Tabs").Int(2).Invoke());
    EXPECT_TRUE(ItemListNatCall(TabApi(), TEXT("GetTopIndex"), "Tabs").Invoke(&Top));
    EXPECT_EQ(Top, 2);
}

// ---- Not found --------------------------------------------------------------------------------

// What a native answers when its window is missing or of another class: "-" for a native
// without a result, "unwritten" when the receiving variable keeps its value, else the value.
enum EItemListResultKind { ILR_None, ILR_Int, ILR_Bool, ILR_Record };

struct FItemListNotFoundCase {
    // Returns the API class whose object invokes the native.
    UClass* (*Class)();
    const TCHAR* Native;
    // Pushes the arguments after the window name. A null Args marks the item readers, which
    // ItemListNotFoundAnswer fills in itself.
    std::function<void(FScriptCall&)> Args;
    // Chooses how the result is seeded and read back.
    EItemListResultKind Kind;
    // "-" when there is no result, "unwritten" when the seed survives, otherwise the value
    // written.
    const char* Expected;
};

// A no-op for natives that take only the window name. It is used instead of nullptr, which would
// select the item-reader branch.
void ItemListNoArgs(FScriptCall&) {}

// Most readers leave their variable unwritten for a missing window. GetSelectedIndex is the
// exception: it writes -1.
const FItemListNotFoundCase GItemListNotFoundCases[] = {
    {&UUIAPI_ITEMWINDOW::StaticClass, TEXT("AddItem"), [](FScriptCall& C) { C.Struct(ItemListNatItem("x", 1)); }, ILR_None, "-"},
    {&UUIAPI_ITEMWINDOW::StaticClass, TEXT("SetItem"), [](FScriptCall& C) { C.Int(0).Struct(ItemListNatItem("x", 1)); }, ILR_None, "-"},
    {&UUIAPI_ITEMWINDOW::StaticClass, TEXT("GetItem"), nullptr, ILR_Bool, "unwritten"},
    {&UUIAPI_ITEMWINDOW::StaticClass, TEXT("GetSelectedItem"), nullptr, ILR_Bool, "unwritten"},
    {&UUIAPI_ITEMWINDOW::StaticClass, TEXT("GetSelectedItemID"), ItemListNoArgs, ILR_Int, "unwritten"},
    {&UUIAPI_ITEMWINDOW::StaticClass, TEXT("GetSelectedNum"), ItemListNoArgs, ILR_Int, "unwritten"},
    {&UUIAPI_ITEMWINDOW::StaticClass, TEXT("GetItemNum"), ItemListNoArgs, ILR_Int, "unwritten"},
    {&UUIAPI_ITEMWINDOW::StaticClass, TEXT("ClearSelect"), ItemListNoArgs, ILR_None, "-"},
    {&UUIAPI_ITEMWINDOW::StaticClass, TEXT("Clear"), ItemListNoArgs, ILR_None, "-"},
    {&UUIAPI_LISTCTRL::StaticClass, TEXT("InsertRecord"), [](FScriptCall& C) { C.Struct(ItemListNatRow({"x"})); }, ILR_None, "-"},
    {&UUIAPI_LISTCTRL::StaticClass, TEXT("GetRecord"), [](FScriptCall& C) { C.Int(0); }, ILR_Record, "unwritten"},
    {&UUIAPI_LISTCTRL::StaticClass, TEXT("GetSelectedRecord"), ItemListNoArgs, ILR_Record, "unwritten"},
    {&UUIAPI_LISTCTRL::StaticClass, TEXT("GetRecordCount"), ItemListNoArgs, ILR_Int, "unwritten"},
    {&UUIAPI_LISTCTRL::StaticClass, TEXT("GetSelectedIndex"), ItemListNoArgs, ILR_Int, "-1"},
    {&UUIAPI_LISTCTRL::StaticClass, TEXT("SetSelectedIndex"), [](FScriptCall& C) { C.Int(0).Bool(1); }, ILR_None, "-"},
    {&UUIAPI_LISTCTRL::StaticClass, TEXT("DeleteRecord"), [](FScriptCall& C) { C.Int(0); }, ILR_None, "-"},
    {&UUIAPI_LISTCTRL::StaticClass, TEXT("DeleteAllItem"), ItemListNoArgs, ILR_None, "-"},
    {&UUIAPI_LISTCTRL::StaticClass, TEXT("ShowScrollBar"), [](FScriptCall& C) { C.Bool(0); }, ILR_None, "-"},
    {&UUIAPI_LISTBOX::StaticClass, TEXT("AddString"), [](FScriptCall& C) { C.Str(TEXT("x")); }, ILR_None, "-"},
    {&UUIAPI_TEXTLISTBOX::StaticClass, TEXT("AddString"), [](FScriptCall& C) { C.Str(TEXT("x")).Struct(FColor()); }, ILR_None, "-"},
    {&UUIAPI_TEXTLISTBOX::StaticClass, TEXT("Clear"), ItemListNoArgs, ILR_None, "-"},
    {&UUIAPI_TABCTRL::StaticClass, TEXT("InitTabCtrl"), ItemListNoArgs, ILR_None, "-"},
    {&UUIAPI_TABCTRL::StaticClass, TEXT("SetTopOrder"), [](FScriptCall& C) { C.Int(0); }, ILR_None, "-"},
    {&UUIAPI_TABCTRL::StaticClass, TEXT("GetTopIndex"), ItemListNoArgs, ILR_Int, "unwritten"},
};

// Runs the case on the window name and returns its answer as the table writes it.
std::string ItemListNotFoundAnswer(FItemListNativesTest& T, const FItemListNotFoundCase& Case, const char* Window) {
    // Int and Bool results start at 77. A result still equal to 77 after the call reads as
    // "unwritten".
    const INT Seed = 77;
    FItemInfo OutItem = ItemListNatItem("seed", 5);
    // The API object comes from the case's class, so the same window names are tried against each
    // control family.
    ItemListNatCall Call(T.Api(Case.Class()), Case.Native, Window);
    if (!Case.Args) {
        // The item readers: an index where the native takes one, then the out item.
        if (FString(Case.Native) == TEXT("GetItem")) Call.Int(0);
        Call.Out(&OutItem);
    } else {
        Case.Args(Call);
    }
    std::string Answer = "-";
    if (Case.Kind == ILR_Int) {
        INT V = Seed;
        EXPECT_TRUE(Call.Invoke(&V));
        // Any other value is printed as written, for example "-1" for GetSelectedIndex.
        Answer = V == Seed ? "unwritten" : std::to_string(V);
    } else if (Case.Kind == ILR_Bool) {
        UBOOL V = Seed;
        EXPECT_TRUE(Call.Invoke(&V));
        Answer = V == (UBOOL)Seed ? "unwritten" : std::to_string(V);
    } else if (Case.Kind == ILR_Record) {
        FLVDataRecord V = ItemListNatRow({"seed"}, "seed");
        EXPECT_TRUE(Call.Invoke(&V));
        // A record counts as unwritten only if both the reserved string and the single seed cell
        // are still there.
        Answer = V.ReservedString == TEXT("seed") && V.LVDataList.Num() == 1 ? "unwritten" : "written";
    } else {
        EXPECT_TRUE(Call.Invoke());
    }
    // Checked for every case, including those that never received OutItem, where it trivially
    // holds.
    EXPECT_TEXT_EQ(OutItem.Name, TEXT("seed")) << "the out item is not touched";
    return Answer;
}

TEST_F(FItemListNativesTest, NamesNotFoundAndWindowsOfAnotherClassAnswerAsTheTableSays) {
    for (const FItemListNotFoundCase& Case : GItemListNotFoundCases) {
        // Each native is tried on a plain missing name, on "Plain", a window of another class, and
        // on a dotted path whose last part is missing.
        for (const char* Window : {"Nowhere", "Plain", "Panel.Nowhere"}) {
            // The trace names the native, the window and the API class, so a failing combination
            // can be identified.
            SCOPED_TRACE(ToUtf8(Case.Native) + " on " + Window + " of " + ToUtf8(Case.Class()->GetName()));
            EXPECT_EQ(ItemListNotFoundAnswer(*this, Case, Window), Case.Expected);
        }
    }
    // The controls the other names would have reached are untouched, and nothing was said.
    EXPECT_EQ(GridState(), "n=0 []");
    EXPECT_EQ(ListState(), "[] sel=-1 top=0");
    EXPECT_EQ(Box->GetRowNum() + TextBox->GetRowNum(), 0);
    EXPECT_EQ(TabState(), "top=0 page=PageOne notify=none");
    EXPECT_EQ(CountScriptWarnings(), 0) << LastLog("");
}

TEST_F(FItemListNativesTest, NativesReachAControlByItsDottedPath) {
    // "Panel.Log" names the fixture's list box through its parent, and the row it receives shows
    // that the path reached the same box as "Log".
    EXPECT_TRUE(ItemListNatCall(BoxApi(), TEXT("AddString"), "Panel.Log").Str(TEXT("by path")).Invoke());
    EXPECT_EQ(BoxState(Box), "rows=1 first=by path last=by path");
}

}  // namespace
