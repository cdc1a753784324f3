// The action window: which actions each grid offers, the hit test, what a press and a release
// do, and what a drop on a hot-bar slot or a macro line produces.
#include "CommunityTestSupport.h"
#include "EngineGlobals.h"
#include "UnParamStack.h"
#include "ZChatListBox.h"
#include "ZChatWnd.h"
#include "ZConsole.h"
#include "ZEditBox.h"

namespace {

// The sample list every fill case reads: three basic rows (one not in use, one the craft
// action, one conditional), a second- and third-grid row, pet and summon rows.
const std::vector<FActionRow> ActionFillRows = {
    {1, 1, 1, "", "sit"},    {0, 2, 1, "", ""},         {1, 37, 1, "", "craft"}, {1, 21, 1, "-1", ""},
    {1, 12, 2, "", "greet"}, {1, 10, 3, "", "vendor"},  {1, 15, 4, "-2", ""},    {1, 16, 4, "12077", ""},
    {0, 17, 4, "12078", ""}, {1, 19, 5, "-2", ""},      {0, 20, 5, "-2", ""},    {1, 22, 5, "12077", ""},
};

// One row of the fill table: the player's class, the pet or summon that is out, the pawn's state
// and the grid's category, with the ids the grid is expected to list, joined by commas in grid
// order.
struct FActionFillCase {
    const char* Why;
    INT ClassID;
    INT PetKind;     // 0: no pet or summon out
    INT PetNpc;      // its NPC class id
    INT PetFlag;
    // Copied to the pawn's ActionState; the case with 1 expects the row that lists NPC id -1
    // (action 21) to be offered.
    INT PawnState;
    INT Category;
    const char* Ids;
};

}  // namespace

// Every case reuses one grid, changing its category and calling Initialize again, so each expected
// list also shows that a refill drops what the previous case listed.
TEST_F(FActionWndTest, EachGridOffersTheActionsOfItsTypeThatThePlayerMayUse) {
    const FActionFillCase Cases[] = {
        {"basic: in-use rows only; no craft action, no conditional one", 0, 0, 0, 0, 0, ACTIONCAT_Basic, "1"},
        {"a crafting class gets action 37", 56, 0, 0, 0, 0, ACTIONCAT_Basic, "1,37"},
        {"class 118 crafts too", 118, 0, 0, 0, 0, ACTIONCAT_Basic, "1,37"},
        {"the pawn's state offers the conditional action", 0, 0, 0, 0, 1, ACTIONCAT_Basic, "1,21"},
        {"so does a pet with its flag word", 0, 2, 1012077, 1, 0, ACTIONCAT_Basic, "1,21"},
        {"the second grid shows type 2", 0, 0, 0, 0, 0, ACTIONCAT_Second, "12"},
        {"the third grid shows type 3", 0, 0, 0, 0, 0, ACTIONCAT_Third, "10"},
        {"no pet: the pet grid stays empty", 0, 0, 0, 0, 0, ACTIONCAT_Pet, ""},
        {"a summon is no pet", 0, 1, 1012077, 0, 0, ACTIONCAT_Pet, ""},
        {"a wolf: every-pet rows, its own row, and the row not in use (not tested for pets)", 0, 2, 1012078, 0, 0,
         ACTIONCAT_Pet, "15,17"},
        {"another pet class", 0, 2, 1012077, 0, 0, ACTIONCAT_Pet, "15,16"},
        {"a summon: every-summon rows in use and its class's", 0, 1, 1012077, 0, 0, ACTIONCAT_Summon, "19,22"},
        {"a pet is no summon", 0, 2, 1012077, 0, 0, ACTIONCAT_Summon, ""},
        {"a category outside 0-4 stays empty", 0, 0, 0, 0, 0, 7, ""},
    };
    LoadActions(ActionFillRows);
    ZCActionItemWnd* Grid = MakeGrid(ACTIONCAT_Basic);
    ASSERT_NE(Grid, nullptr);
    for (const FActionFillCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        Player()->ClassID = C.ClassID;
        Pawn->ActionState = C.PawnState;
        // Only a nonzero kind counts as something out; in the cases below kind 1 is read as a
        // summon and 2 as a pet.
        Net->bHasPet = C.PetKind != 0;
        // The pet record is reset before each case so a field set by an earlier case, such as the
        // flag word, cannot carry over into the next one.
        Net->Pet = FQ5PetInfo();
        Net->Pet.ID = 7;
        Net->Pet.Kind = C.PetKind;
        Net->Pet.NpcID = C.PetNpc;
        Net->Pet.ActionFlag = C.PetFlag;
        Grid->SetCategory(C.Category);
        Grid->Initialize();
        EXPECT_EQ(Ids(Grid), C.Ids);
    }
}

// Seventeen matching rows against the grid's default maximum of 15 items: ids 100 to 114 are kept
// and 115 and 116 are dropped, though the 6 x 3 grid has 18 cells.
TEST_F(FActionWndTest, AGridKeepsTheFirstFifteenMatchingActionsInListOrder) {
    std::vector<FActionRow> Rows;
    for (INT i = 0; i < 17; i++) Rows.push_back({1, 100 + i, 1, "", ""});
    LoadActions(Rows);
    ZCActionItemWnd* Grid = MakeGrid(ACTIONCAT_Basic);
    Grid->Initialize();
    ASSERT_EQ(Grid->GetItemNum(), 15);
    EXPECT_EQ(Grid->GetItem(0)->GetActionID(), 100);
    EXPECT_EQ(Grid->GetItem(14)->GetActionID(), 114);
    // The item keeps the record's texts; a missing icon shows the black texture.
    EXPECT_EQ(ToUtf8(Grid->GetItem(3)->GetName()), "A103");
    // No.Such.Icon names no texture, yet the item still gets one, the texture named BlackTexture.
    ASSERT_NE(Grid->GetItem(3)->GetIcon(), nullptr);
    EXPECT_EQ(ToUtf8(Grid->GetItem(3)->GetIcon()->GetName()), "BlackTexture");
}

TEST_F(FActionWndTest, TheHitTestCountsEdgesToTheLastColumnAndRow) {
    // A 6 x 3 grid of 32-pixel icons at (100, 100): cells 37 wide and 35 high, the grid
    // 222 x 105.
    ZCActionItemWnd* Grid = MakeGrid(ACTIONCAT_Basic);
    // Each cell is 37 x 35. A point on the far edge (x 322 or y 205) counts as the last column or
    // row, and one pixel further is outside; (136, 134) is the last pixel of cell 0.
    struct FCase {
        INT X, Y;
        INT Expected;
        const char* Why;
    } Cases[] = {
        {100, 100, 0, "the corner"},
        {136, 134, 0, "the last pixel of the first cell"},
        {137, 100, 1, "the next column"},
        {100, 135, 6, "the next row"},
        {322, 100, 5, "the right edge is the last column"},
        {100, 205, 12, "the bottom edge is the last row"},
        {322, 205, 17, "both edges"},
        {323, 100, -1, "right of the grid"},
        {100, 206, -1, "below the grid"},
        {99, 120, -1, "left of the grid"},
        {120, 99, -1, "above the grid"},
    };
    for (const FCase& C : Cases) {
        EXPECT_EQ(Grid->GetPointedNum(C.X, C.Y), C.Expected) << C.Why;
    }
}

TEST_F(FActionWndTest, APressAndAReleaseOnOneIconRunTheActionAndEveryReleaseDeselects) {
    // Three items fill cells 0 to 2, so cell 10 is empty: with 6 columns Cell puts its middle at
    // (100 + 4*37 + 16, 100 + 1*35 + 16) = (264, 151).
    LoadActions({{1, 1, 1, "", ""}, {1, 2, 1, "", ""}, {1, 3, 1, "", ""}});
    struct FCase {
        const char* Why;
        INT Press;     // cell
        INT Release;   // cell, -1 outside the grid
        const char* Requests;
    } Cases[] = {
        {"the same icon runs its action", 0, 0, "NetActionUse(1, 0, 0)"},
        {"another icon of the grid only deselects", 0, 2, ""},
        {"an empty cell of the grid only deselects", 0, 10, ""},
        {"outside the grid: no drop target is found, so nothing", 2, -1, ""},
        {"a press on an empty cell, a release on an icon: nothing", 10, 1, ""},
    };
    ZCActionItemWnd* Grid = MakeGrid(ACTIONCAT_Basic);
    Grid->Initialize();
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        Net->ClearRequests();
        Grid->OnLButtonDown(0, Cell(Grid, C.Press));
        // A press counts as on an item only when its cell index is below the item count; then the
        // grid is expected to be both pressed and dragging, with that item selected.
        const UBOOL bOnItem = C.Press < Grid->GetItemNum();
        EXPECT_EQ(Grid->IsPressed(), bOnItem);
        EXPECT_EQ(Grid->IsDragging(), bOnItem);
        if (bOnItem) {
            EXPECT_TRUE(Grid->GetItem(C.Press)->IsSelected());
        }
        // (10, 10) lies above and left of the grid at (100, 100), so the release finds no drop
        // target.
        Grid->OnLButtonUp(0, C.Release < 0 ? PackPoint(10, 10) : Cell(Grid, C.Release));
        // Only the first case, press and release on cell 0, is expected to send a request,
        // NetActionUse for action 1.
        EXPECT_EQ(DescribeRequests(Net), C.Requests);
        // Whatever the case, the release ends the press and the drag and leaves no item selected,
        // so the next case starts from an unselected grid.
        EXPECT_FALSE(Grid->IsPressed());
        EXPECT_FALSE(Grid->IsDragging());
        for (INT i = 0; i < Grid->GetItemNum(); i++) {
            EXPECT_FALSE(Grid->GetItem(i)->IsSelected()) << i;
        }
    }
}

TEST_F(FActionWndTest, AHotBarDropRegistersTheActionWithItsGroup) {
    // The expected stack is 3, the slot (4), the action id and then a group: 1 for ids 0 to 14, 2
    // for 15 to 27, and no group at all for 28, 30 or -1.
    struct FCase {
        INT ActionID;
        const char* Stack;
    } Cases[] = {
        {0, "3,4,0,1"},   {10, "3,4,10,1"}, {14, "3,4,14,1"}, {15, "3,4,15,2"},
        {20, "3,4,20,2"}, {27, "3,4,27,2"}, {28, "3,4,28"},   {30, "3,4,30"},  {-1, "3,4,-1"},
    };
    for (const FCase& C : Cases) {
        Q5ParamStack Stack(10);
        ZCActionItemWnd::MakeShortcutRegStack(4, C.ActionID, Stack);
        std::string Got;
        for (INT i = 0; i < Stack.Num(); i++) Got += (i ? "," : "") + std::to_string(Stack.Top());
        EXPECT_EQ(Got, C.Stack) << C.ActionID;
    }
    // Through the console: the selected action, to the network handler.
    LoadActions({{1, 10, 1, "", ""}});
    ZCActionItemWnd* Grid = MakeGrid(ACTIONCAT_Basic);
    Grid->Initialize();
    // Without a press no action is selected, so the drop is expected to return 0 and send nothing.
    EXPECT_EQ(Grid->DropOnShortcutSlot(6), 0) << "nothing selected";
    Grid->OnLButtonDown(0, Cell(Grid, 0));
    // The press on cell 0 selects action 10, which falls in group 1, giving NetShortCutReg(3, 6,
    // 10, 1) for slot 6.
    Grid->DropOnShortcutSlot(6);
    EXPECT_EQ(DescribeRequests(Net), "NetShortCutReg(3, 6, 10, 1)");
}

TEST_F(FActionWndTest, AMacroLineDropWritesTheSlashCommandOrRefusesTheAction) {
    // A refused drop writes message 1257 as a chat line, and chat lines are wrapped in the UI
    // font, so the font must be loaded first.
    LoadUIFont();
    // Words sit in grid order: index 4's word has 31 letters, so the slash plus it makes 32
    // characters, the longest accepted; index 5's 32 letters make 33 and are expected to be
    // refused as too long.
    LoadActions({{1, 2, 1, "", "attack"},
                 {1, 20, 1, "", "partyrooms"},
                 {1, 41, 1, "", "x"},
                 {1, 1000, 1, "", "x"},
                 {1, 5, 1, "", "abcdefghijklmnopqrstuvwxyzabcde"},
                 {1, 6, 1, "", "abcdefghijklmnopqrstuvwxyzabcdef"},
                 {1, 7, 1, "", ""}});
    LoadSystemMsg(1257, "That action has no command.");
    // A refused or too-long drop leaves the line holding "before"; only a refusal adds a row,
    // message 1257, to the chat window's system list, and ids 20, 41 and 1000 are refused though
    // their rows carry a word.
    struct FCase {
        INT Index;  // in the grid
        const char* Line;
        INT Result;
        UBOOL bRefusedLine;
    } Cases[] = {
        {0, "/attack", ACTIONMACRO_Text, 0},
        {1, "before", ACTIONMACRO_Refused, 1},
        {2, "before", ACTIONMACRO_Refused, 1},
        {3, "before", ACTIONMACRO_Refused, 1},
        {4, "/abcdefghijklmnopqrstuvwxyzabcde", ACTIONMACRO_Text, 0},  // 32 characters fit
        {5, "before", ACTIONMACRO_TooLong, 0},                        // 33 do not
        {6, "/", ACTIONMACRO_Text, 0},                                // no word: the bare slash
    };
    ZCActionItemWnd* Grid = MakeGrid(ACTIONCAT_Basic);
    Grid->Initialize();
    ASSERT_EQ(Grid->GetItemNum(), 7);
    ZCWnd* Top = Grid->GetParentWnd();
    ZCEditBox* Line = Top->AdoptChild(new ZCEditBox(), ZWS_SHOW);
    ASSERT_NE(Line, nullptr);
    ZCChatWnd* Chat = dynamic_cast<ZCChatWnd*>(Console->GetInGameConsole()->GetWnd(CWND_Chat));
    ASSERT_NE(Chat, nullptr);
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Index);
        Line->Clear();
        // Each case starts with "before" in the line, highlighted, so a drop that writes nothing
        // still shows "before", and the highlight check shows that every drop clears it.
        Line->SetString(TEXT("before"), 1);
        Line->SetHighLight(1);
        const INT RowsBefore = Chat->GetChatSystemMsgWnd()->GetRowNum();
        Grid->OnLButtonDown(0, Cell(Grid, C.Index));
        EXPECT_EQ(Grid->DropOnMacroLine(Line), C.Result);
        // The release is at (5, 5), outside the grid, so it only ends the press and runs no
        // action.
        Grid->OnLButtonUp(0, PackPoint(5, 5));
        // An emptied line may return a null string; it is read as an empty one.
        EXPECT_EQ(ToUtf8(Line->GetString() ? Line->GetString() : TEXT("")), C.Line);
        EXPECT_FALSE(Line->IsHighLight());
        const INT RowsAfter = Chat->GetChatSystemMsgWnd()->GetRowNum();
        EXPECT_EQ(RowsAfter - RowsBefore, C.bRefusedLine ? 1 : 0);
        if (C.bRefusedLine) {
            EXPECT_EQ(ToUtf8(Chat->GetChatSystemMsgWnd()->GetRowText(RowsAfter - 1)), "That action has no command.");
        }
    }
    // After the release nothing is selected, and a macro drop then returns -1, unlike the hot-bar
    // drop's 0.
    EXPECT_EQ(Grid->DropOnMacroLine(Line), -1) << "nothing selected";
    // A negative id has no text: the line is emptied.
    FString Text(TEXT("x"));
    EXPECT_EQ(ZCActionItemWnd::MakeMacroLineText(-3, Text), ACTIONMACRO_Text);
    EXPECT_TRUE(Text.IsEmpty());
}

TEST_F(FActionWndTest, TheActionPageRefillsItsGridsEachTimeItShows) {
    LoadActions({{1, 1, 1, "", ""}, {1, 12, 2, "", ""}, {1, 10, 3, "", ""}});
    // Page 2's maker is looked up from the main window's registry; the page it builds is then
    // placed and adopted by the test itself.
    ZConsoleWnd::FTabPageMaker Make = ZConsoleWnd::TabPageMaker(2);
    ASSERT_NE(Make, nullptr) << "the action window registers itself as the main window's page 2";
    ZCHNTestWnd* Top = NewTopWnd(TEXT("Holder"), 0, 0, 400, 400, ZWS_SHOW);
    ZCWnd* Made = Make();
    Made->SetPosition(0, 0, 256, 335);
    ZCActionWnd* Page = dynamic_cast<ZCActionWnd*>(Top->AdoptChildObject(Made, 0));
    ASSERT_NE(Page, nullptr);
    ZCActionItemListWnd* List = Page->GetListWnd();
    ASSERT_NE(List, nullptr);
    auto Counts = [&]() {
        std::string Out;
        // One digit per grid, so "201" means two basic actions, none of type 2 and one of type 3.
        for (INT i = 0; i < ZCActionItemListWnd::ACTIONLIST_GRIDS; i++) Out += std::to_string(List->GetGrid(i)->GetItemNum());
        return Out;
    };
    EXPECT_EQ(Counts(), "000") << "empty until shown";
    Page->ShowWindow();
    EXPECT_EQ(Counts(), "111");
    // The grids sit where the page's layout puts them, relative to the page.
    const ZCRect Second = List->GetGrid(1)->GetWindowRect();
    // (18, 155) is the second grid's corner measured from the page's corner.
    EXPECT_EQ(Second.X - Page->GetWindowRect().X, 18);
    EXPECT_EQ(Second.Y - Page->GetWindowRect().Y, 155);
    // The list is reloaded while the page is shown; the grids are expected to pick it up only at
    // the next show, after the hide.
    LoadActions({{1, 1, 1, "", ""}, {1, 2, 1, "", ""}, {1, 10, 3, "", ""}});
    Page->HideWindow();
    Page->ShowWindow();
    EXPECT_EQ(Counts(), "201");
    LoadActions({});
    // ResetItemLanguage refills without a hide and show, so the empty list empties all three
    // grids.
    Page->ResetItemLanguage();
    EXPECT_EQ(Counts(), "000");
}

// SetTabPageWnd(2, 4, 6) is expected to put the action page inside WndHolder2 of the registered
// MainWnd, 4 across and 6 down from the holder, at the page's own size of 256 x 335.
TEST_F(FActionWndTest, TheScriptPlacesTheActionPageAndALanguageChangeRefillsItWithTheXMLInterface) {
    LoadActions({{1, 1, 1, "", ""}});
    ZCHNTestWnd* Main = NewTopWnd(TEXT("MainWnd"), 100, 50, 400, 400, ZWS_SHOW);
    ZCHNTestWnd* Holder = NewChildWnd(Main, TEXT("WndHolder2"), 10, 20, 300, 350, ZWS_SHOW);
    Console->m_pXMLUIManager->AddWindow(TEXT("MainWnd"), Main);
    Console->SetTabPageWnd(2, 4, 6);
    ZCActionWnd* Page = dynamic_cast<ZCActionWnd*>(Console->GetInGameConsole()->m_pTabActionWnd);
    ASSERT_NE(Page, nullptr) << "SetTabActionWnd's page is the action window";
    EXPECT_EQ(Page->GetParentWnd(), Holder);
    EXPECT_EQ(Page->GetWindowRect().X - Holder->GetWindowRect().X, 4);
    EXPECT_EQ(Page->GetWindowRect().Y - Holder->GetWindowRect().Y, 6);
    EXPECT_EQ(Page->GetWindowRect().Width, 256.f);
    EXPECT_EQ(Page->GetWindowRect().Height, 335.f);
    // GIsUseXMLUI is a global shared with other tests, so its value is saved here and restored
    // after the loop.
    const INT SavedXML = GIsUseXMLUI;
    for (const INT bXML : {0, 1}) {
        SCOPED_TRACE(bXML);
        Page->ShowWindow();
        ASSERT_EQ(Page->GetListWnd()->GetGrid(0)->GetItemNum(), 1);
        LoadActions({});
        GIsUseXMLUI = bXML;
        Console->ResetConsoleLanguage();
        // With the flag off the language change leaves the grid's one item though the list is now
        // empty; with it on the grid is refilled and empties.
        EXPECT_EQ(Page->GetListWnd()->GetGrid(0)->GetItemNum(), bXML ? 0 : 1);
        // The one-row list is put back so the next pass starts again from a grid of one item.
        LoadActions({{1, 1, 1, "", ""}});
    }
    GIsUseXMLUI = SavedXML;
}
