// Releasing an item dragged out of the inventory's grid or its paper doll, through the root
// window manager: each target (another cell, the paper doll, a hot-bar slot, the pet's
// inventory, the trash and recipe buttons, the recipe book, the inventory itself, the world)
// gives its request, its dialog or nothing. Also the clicks that use or unequip an item.
#include <gtest/gtest.h>

#include "ItemsTestSupport.h"
#include "UnClient.h"
#include "ZButton.h"
#include "ZEditBox.h"
#include "ZInvenDropTargets.h"
#include "ZMSViewerWnd.h"
#include "ZTabControl.h"

namespace {

// The windows an item may be dropped on that belong to later windows: a hot-bar slot (slot
// 17), the pet's inventory and the recipe book's grid.
class FSlotTarget : public ZCHNTestWnd, public ZItemShortcutSlotTarget {
public:
    INT GetShortcutID() override { return 17; }
};
class FPetTarget : public ZCHNTestWnd, public ZItemPetInventoryTarget {};
class FRecipeTarget : public ZCHNTestWnd, public ZItemRecipeBookTarget {};
// The macro list: counts how often the running macros were stopped.
class FMacroList : public ZCHNTestWnd, public ZConsoleMacroListWindow {
public:
    void ClearMacros() override {}
    FMacroInfo* MakeMacroRecord(const ZMacroData&) override { return nullptr; }
    void StopAllMacroExecution() override { Stops++; }
    INT Stops = 0;
};

// T_SkillPage: a skill viewer page, a skill grid in C++ that the engine's class tree counts as
// an inventory grid.
enum ETarget { T_Cell, T_PastLast, T_Doll, T_Slot, T_Pet, T_Trash, T_Recipe, T_RecipeBook, T_Tabs, T_Other, T_World, T_SkillPage };

class FReleaseTest : public FItemsTest {
protected:
    void SetUp() override {
        FItemsTest::SetUp();
        Slot = MakeChild(new FSlotTarget(), 20, 20, 40, 40, ZWS_SHOW);
        Pet = MakeChild(new FPetTarget(), 20, 80, 100, 60, ZWS_SHOW);
        RecipeBook = MakeChild(new FRecipeTarget(), 20, 160, 100, 60, ZWS_SHOW);
        Other = MakeChild(new ZCHNTestWnd(), 20, 240, 60, 60, ZWS_SHOW);
        SkillPage = MakeChild(new ZCMSView_InvenItemWnd(), 20, 320, 100, 60, ZWS_SHOW);
        Macros = MakeChild(new FMacroList(), 150, 20, 20, 20, ZWS_SHOW);
        Root()->FileRowWnd(CWND_MacroList, Macros);
    }
    // The carried items: sword 1, potions 2 (x5), lantern 3, recipe 4, arrows 5; worn: helm 6,
    // earrings 7 and 8, rings 9 and 10, greatsword 11 (both hands).
    void Start() {
        for (ZCGaraDialogBox* Dlg : {Console->m_pGaraDialogBox1, Console->m_pGaraDialogBox2})
            if (Dlg) Dlg->HideWindow();
        SendList({Rec(1, TI_Sword, KIND_Weapon, 1, 0x80), Rec(2, TI_Potion, KIND_Other, 5), Rec(3, TI_Lantern, KIND_Other),
                  Rec(4, TI_Recipe, KIND_Other), Rec(5, TI_Arrows, KIND_Other, 40, 0x100), Rec(6, TI_Helm, KIND_Armor, 1, 0x40, 1),
                  Rec(7, TI_Earring, KIND_Jewel, 1, 0x6, 1), Rec(8, TI_Earring, KIND_Jewel, 1, 0x6, 1),
                  Rec(9, TI_Ring, KIND_Jewel, 1, 0x30, 1), Rec(10, TI_Ring, KIND_Jewel, 1, 0x30, 1),
                  Rec(11, TI_Greatsword, KIND_Weapon, 1, 0x4000, 1)},
                 1);
        Player->EarringIDs[0] = 7, Player->EarringIDs[1] = 8;
        Player->RingIDs[0] = 9, Player->RingIDs[1] = 10;
        Net->ClearRequests();
        Console->m_ChatLines.Empty();
    }
    ZCPoint Centre(ZCWnd* Wnd) const {
        const ZCRect R = Wnd->GetWindowRect();
        return ZCPoint(R.X + (INT)R.Width / 2, R.Y + (INT)R.Height / 2);
    }
    ZCPoint PointOf(ETarget T) {
        const ZCRect Inv = Inventory()->GetWindowRect();
        switch (T) {
            case T_Cell: return GridCell(3);
            case T_PastLast: return GridCell(10);
            case T_Doll: return DollCell(3);
            case T_Slot: return Centre(Slot);
            case T_Pet: return Centre(Pet);
            case T_Trash: return ZCPoint(Inv.X + ZCInventoryWnd::TrashX + 17, Inv.Y + ZCInventoryWnd::TrashY + 17);
            case T_Recipe: return ZCPoint(Inv.X + ZCInventoryWnd::RecipeX + 17, Inv.Y + ZCInventoryWnd::RecipeY + 17);
            case T_RecipeBook: return Centre(RecipeBook);
            case T_Tabs: return ZCPoint(Inv.X + 190, Inv.Y + 170);
            case T_Other: return Centre(Other);
            case T_World: return ZCPoint(200, 400);
            case T_SkillPage: return Centre(SkillPage);
        }
        return ZCPoint(0, 0);
    }
    FSlotTarget* Slot = nullptr;
    FPetTarget* Pet = nullptr;
    FRecipeTarget* RecipeBook = nullptr;
    ZCHNTestWnd* Other = nullptr;
    ZCMSView_InvenItemWnd* SkillPage = nullptr;
    FMacroList* Macros = nullptr;
};

struct FGridReleaseCase {
    const char* Why;
    INT From;  // main-grid index: 0 sword, 1 potions, 2 lantern, 3 recipe, 4 arrows
    ETarget Target;
    UBOOL bAlt;
    const char* Requests;
    const char* Dialog;
};

const FGridReleaseCase GGridReleaseCases[] = {
    {"onto the paper doll: a use", 0, T_Doll, 0, "NetUseItem(1, 0)", "none"},
    {"onto the paper doll: an other-kind item is not used", 1, T_Doll, 0, "", "none"},
    {"onto a hot-bar slot", 1, T_Slot, 0, "NetShortCutReg(1, 17, 2, 1)", "none"},
    {"one item to the pet", 0, T_Pet, 0, "NetGiveItemToPet(1, 1)", "none"},
    {"a stack to the pet asks how many", 1, T_Pet, 0, "", "54 msg=m72 Potion r=2 count=5 edit=1"},
    {"a whole stack to the pet", 1, T_Pet, 1, "NetGiveItemToPet(2, 5)", "none"},
    {"a stack into the trash asks how many", 1, T_Trash, 0, "", "5 msg=m73 Potion r=2 count=5 edit=1"},
    {"one item into the trash", 0, T_Trash, 0, "", "5 msg=m74 Sword r=1 count=0 edit=0"},
    {"a recipe onto the recipe button", 3, T_Recipe, 0, "", "6 msg=m336 Recipe-Blue r=4 count=0 edit=0"},
    {"no recipe onto the recipe button", 0, T_Recipe, 0, "", "none"},
    {"onto the recipe book", 0, T_RecipeBook, 0, "", "none"},
    {"onto the inventory's own tabs", 0, T_Tabs, 0, "", "none"},
    {"one item to the ground", 0, T_World, 0, "", "4 msg=m400 Sword r=1 count=0 edit=0"},
    {"a stack to the ground asks how many", 1, T_World, 0, "", "4 msg=m71 Potion r=2 count=5 edit=1"},
    {"a whole stack to the ground", 1, T_World, 1, "", "90 msg=m1833 Potion r=2 count=5 edit=0"},
    {"an item that is gone once dropped", 2, T_World, 0, "", "4 msg=m651 Lantern r=3 count=0 edit=0"},
    {"onto any other window: the world", 0, T_Other, 0, "", "4 msg=m400 Sword r=1 count=0 edit=0"},
};

TEST_F(FReleaseTest, TheGridsReleaseDecidesByTheTargetUnderThePoint) {
    for (const FGridReleaseCase& C : GGridReleaseCases) {
        SCOPED_TRACE(C.Why);
        Start();
        SetAlt(C.bAlt);
        const ZCPoint From = GridCell(C.From), To = PointOf(C.Target);
        Drag(From.X, From.Y, To.X, To.Y);
        SetAlt(0);
        EXPECT_EQ(Requests(), C.Requests);
        EXPECT_EQ(OpenDialog(), C.Dialog);
        EXPECT_EQ(Main(), "1,20,23,25,24");  // nothing moved in the grid
        EXPECT_FALSE(Inventory()->GetMainGrid()->IsPressed());
    }
}

// The server changes the carried items while a drag is under way (an item picked up is put
// first, moving every other one): the release acts on the item that was pressed, wherever it
// now stands, or on nothing when it has gone.
TEST_F(FReleaseTest, TheReleaseActsOnThePressedItemWhateverTheServerMovedMeanwhile) {
    const struct {
        const char* Why;
        INT ChangeKind;
        FQ5ItemRecord Record;
        const char* Requests;
    } Cases[] = {
        {"an item picked up, put first", ZConsoleInventoryView::ITEMCHANGE_Add, Rec(12, TI_Lantern, KIND_Other), "NetShortCutReg(1, 17, 2, 1)"},
        {"an item before it gone", ZConsoleInventoryView::ITEMCHANGE_Remove, Rec(1, TI_Sword, KIND_Weapon, 1, 0x80), "NetShortCutReg(1, 17, 2, 1)"},
        {"the pressed item gone", ZConsoleInventoryView::ITEMCHANGE_Remove, Rec(2, TI_Potion, KIND_Other, 5), ""},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        Start();
        const ZCPoint From = GridCell(1), To = PointOf(T_Slot);  // the potions onto a hot-bar slot
        Send(WM_MOUSEMOVE, From.X, From.Y);
        Send(WM_LBUTTONDOWN, From.X, From.Y);
        Console->UpdateInventoryItem(C.ChangeKind, C.Record);
        Send(WM_MOUSEMOVE, (From.X + To.X) / 2, (From.Y + To.Y) / 2);
        Send(WM_MOUSEMOVE, To.X, To.Y);
        Send(WM_LBUTTONUP, To.X, To.Y);
        EXPECT_EQ(Requests(), C.Requests);
    }
}

TEST_F(FReleaseTest, InsideTheGridTheItemMovesToTheCellOrToTheEnd) {
    Start();
    Drag(GridCell(0).X, GridCell(0).Y, PointOf(T_Cell).X, PointOf(T_Cell).Y);
    EXPECT_EQ(Main(), "20,23,25,1,24");
    Drag(GridCell(0).X, GridCell(0).Y, PointOf(T_PastLast).X, PointOf(T_PastLast).Y);
    EXPECT_EQ(Main(), "23,25,1,24,20");
    EXPECT_EQ(Requests(), "");
}

TEST_F(FReleaseTest, TheGroundDropsOwnCasesAndTheirRequest) {
    // An actor under the pointer takes no drop.
    Start();
    APawn* Actor = NewObject<APawn>();
    Actor->ObjectID = 77;
    AddUser(77, TEXT("Passer"), 0);
    Engine->Client->TargetedActor = Actor;
    Drag(GridCell(0).X, GridCell(0).Y, 200, 400);
    EXPECT_EQ(OpenDialog(), "none");
    Engine->Client->TargetedActor = nullptr;
    // A whole stack while the player may not drop one (the engine's flag on the pawn the
    // player's record refers to): the reason in the chat, no question.
    Start();
    Player->Pawn = Pawn;
    Pawn->PawnFlags |= PAWNF_DropBlocked;
    SetAlt(1);
    Drag(GridCell(1).X, GridCell(1).Y, 200, 400);
    SetAlt(0);
    Pawn->PawnFlags &= ~(DWORD)PAWNF_DropBlocked;
    EXPECT_EQ(OpenDialog(), "none");
    ASSERT_EQ(Console->m_ChatLines.Num(), 1);
    EXPECT_NE(ToUtf8(Console->m_ChatLines[0].Line).find("m179"), std::string::npos);
    // The question's OK drops the entered count where the engine found the pointer.
    Start();
    Console->PointerLocation[0] = 160, Console->PointerLocation[1] = -48, Console->PointerLocation[2] = 12;
    Drag(GridCell(1).X, GridCell(1).Y, 200, 400);
    Console->m_pGaraDialogBox1->GetEditBox()->SetString(TEXT("3"), 0);
    Console->m_pGaraDialogBox1->OnOKBtnClick();
    EXPECT_EQ(Requests(), "NetDropItem(-1, 2, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 160, -48, 12)");
}

TEST_F(FReleaseTest, ClicksUseAnItemWithItsConfirmation) {
    struct {
        const char* Why;
        FQ5ItemRecord Item;
        const char* Requests;
        const char* Dialog;
    } Cases[] = {
        {"a plain use", Rec(1, TI_Potion, KIND_Other, 5), "NetUseItem(1, 0)", "none"},
        {"confirmed by the item's own message", Rec(1, TI_Scroll, KIND_Other), "", "69 msg=m77 Scroll r=1 count=0 edit=0"},
        {"confirmed by its name", Rec(1, TI_Charm, KIND_Other), "", "33 msg=m798 Charm r=1 count=0 edit=0"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        for (UINT Click : {(UINT)WM_LBUTTONDBLCLK, (UINT)WM_RBUTTONDOWN}) {
            Start();
            SendList({C.Item}, 1);
            Net->ClearRequests();
            const INT StopsBefore = Macros->Stops;
            const ZCPoint P = GridCell(0);
            if (Click == WM_LBUTTONDBLCLK) {
                // A double click comes as down, up, double click, up; its last release neither
                // moves nor drops.
                Send(WM_LBUTTONDOWN, P.X, P.Y);
                Send(WM_LBUTTONUP, P.X, P.Y);
                Send(WM_LBUTTONDBLCLK, P.X, P.Y);
                Send(WM_LBUTTONUP, 200, 400);
            } else {
                Send(WM_RBUTTONDOWN, P.X, P.Y);
                Send(WM_RBUTTONUP, P.X, P.Y);
            }
            EXPECT_EQ(Requests(), C.Requests);
            EXPECT_EQ(OpenDialog(), C.Dialog);
            // Only a right click stops the running macros.
            EXPECT_EQ(Macros->Stops - StopsBefore, Click == WM_RBUTTONDOWN ? 1 : 0);
        }
    }
    // The press after a double click selects without a drag.
    Start();
    const ZCPoint P = GridCell(0);
    Send(WM_LBUTTONDBLCLK, P.X, P.Y);
    Send(WM_LBUTTONUP, P.X, P.Y);
    Send(WM_LBUTTONDOWN, P.X, P.Y);
    EXPECT_FALSE(Inventory()->GetMainGrid()->IsPressed());
    EXPECT_TRUE(Inventory()->GetMainGrid()->GetItem(0)->IsSelected());
}

// ---- The paper doll ---------------------------------------------------------------------------

struct FDollReleaseCase {
    const char* Why;
    INT Cell;  // 1 helm, 5 greatsword (both hands), 8 / 9 earrings, 13 / 14 rings
    ETarget Target;
    const char* Requests;
    const char* Dialog;
};

const FDollReleaseCase GDollReleaseCases[] = {
    {"into the grid: unequipped", 1, T_Cell, "NetUnequipItem(64)", "none"},
    {"a two-handed weapon: its own mask", 5, T_Cell, "NetUnequipItem(16384)", "none"},
    {"the second earring: its slot's bit", 9, T_Cell, "NetUnequipItem(4)", "none"},
    {"the first ring: its slot's bit", 13, T_Cell, "NetUnequipItem(16)", "none"},
    {"onto a hot-bar slot", 1, T_Slot, "NetShortCutReg(1, 17, 6, 1)", "none"},
    {"to the pet", 1, T_Pet, "NetGiveItemToPet(6, 1)", "none"},
    {"into the trash", 1, T_Trash, "", "5 msg=m74 Helm r=6 count=0 edit=0"},
    {"to the ground", 1, T_World, "", "4 msg=m400 Helm r=6 count=0 edit=0"},
    {"onto the inventory's tabs", 1, T_Tabs, "", "none"},
    {"onto another window", 1, T_Other, "", "none"},
    {"onto a window the engine counts as an inventory grid: unequipped", 1, T_SkillPage, "NetUnequipItem(64)", "none"},
    {"from an empty cell", 2, T_Cell, "", "none"},
};

TEST_F(FReleaseTest, ThePaperDollsReleaseDecidesByTheTarget) {
    for (const FDollReleaseCase& C : GDollReleaseCases) {
        SCOPED_TRACE(C.Why);
        Start();
        const ZCPoint From = DollCell(C.Cell), To = PointOf(C.Target);
        Drag(From.X, From.Y, To.X, To.Y);
        EXPECT_EQ(Requests(), C.Requests);
        EXPECT_EQ(OpenDialog(), C.Dialog);
    }
}

// The server changes what is worn while a drag from the paper doll is under way: the release
// acts on the item pressed while it is still worn, not on what its cell holds by then, and the
// selection (whose icon the drag cursor shows) stays on it.
TEST_F(FReleaseTest, TheDollsReleaseActsOnThePressedItemWhileItIsWorn) {
    const struct {
        const char* Why;
        INT Cell;  // 1 helm (6), 14 the second ring (10)
        std::vector<std::pair<INT, FQ5ItemRecord>> Changes;
        INT Pressed;  // the server id still selected, -1 for none
        const char* Requests;
    } Cases[] = {
        {"a worn item before it taken off", 14, {{ZConsoleInventoryView::ITEMCHANGE_Remove, Rec(7, TI_Earring, KIND_Jewel, 1, 0x6, 1)}},
         10, "NetGiveItemToPet(10, 1)"},
        {"another helm put on in its place", 1,
         {{ZConsoleInventoryView::ITEMCHANGE_Remove, Rec(6, TI_Helm, KIND_Armor, 1, 0x40, 1)},
          {ZConsoleInventoryView::ITEMCHANGE_Add, Rec(13, TI_Helm, KIND_Armor, 1, 0x40, 1)}},
         -1, ""},
        {"the helm taken off", 1, {{ZConsoleInventoryView::ITEMCHANGE_Modify, Rec(6, TI_Helm, KIND_Armor, 1, 0x40, 0)}}, -1, ""},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        Start();
        const ZCPoint From = DollCell(C.Cell), To = PointOf(T_Pet);
        Send(WM_MOUSEMOVE, From.X, From.Y);
        Send(WM_LBUTTONDOWN, From.X, From.Y);
        for (const auto& [Kind, Record] : C.Changes) Console->UpdateInventoryItem(Kind, Record);
        ZCEquipItemWnd* DollWnd = Inventory()->GetEquipWnd();
        const ZCItem* Selected = DollWnd->GetItem(DollWnd->GetSelectedIndex());
        EXPECT_EQ(Selected ? Selected->ServerID : -1, C.Pressed);
        Net->ClearRequests();
        Send(WM_MOUSEMOVE, (From.X + To.X) / 2, (From.Y + To.Y) / 2);
        Send(WM_MOUSEMOVE, To.X, To.Y);
        Send(WM_LBUTTONUP, To.X, To.Y);
        EXPECT_EQ(Requests(), C.Requests);
    }
}

TEST_F(FReleaseTest, AnItemSharingASlotStaysWornWhenDraggedIntoTheGrid) {
    Start();
    // Arrows share the bow hand: while they are worn, the bow is drawn in cell 5 alone.
    Console->UpdateInventoryItem(2, Rec(5, TI_Arrows, KIND_Other, 40, 0x100, 1));
    ASSERT_TRUE(Inventory()->GetEquipWnd()->IsSlotShared());
    Net->ClearRequests();
    const ZCPoint From = DollCell(7), To = PointOf(T_Cell);
    Drag(From.X, From.Y, To.X, To.Y);
    EXPECT_EQ(Requests(), "");
}

TEST_F(FReleaseTest, RightAndDoubleClicksOnThePaperDollUnequip) {
    struct {
        INT Cell;
        const char* Requests;
    } Cases[] = {{1, "NetUnequipItem(64)"}, {8, "NetUnequipItem(2)"}, {14, "NetUnequipItem(32)"}, {0, ""}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Cell);
        for (UINT Click : {(UINT)WM_RBUTTONDOWN, (UINT)WM_LBUTTONDBLCLK}) {
            Start();
            const INT StopsBefore = Macros->Stops;
            const ZCPoint P = DollCell(C.Cell);
            Send(Click, P.X, P.Y);
            Send(Click == WM_RBUTTONDOWN ? WM_RBUTTONUP : WM_LBUTTONUP, P.X, P.Y);
            EXPECT_EQ(Requests(), C.Requests);
            // A right click on a worn item stops the macros; a double click never does.
            EXPECT_EQ(Macros->Stops - StopsBefore, (Click == WM_RBUTTONDOWN && *C.Requests) ? 1 : 0);
        }
    }
}

// The unequip bits of every kind of slot.
TEST_F(FReleaseTest, TheUnequipMaskFollowsTheSlotTheItemTakes) {
    User P;
    P.EarringIDs[0] = 7, P.EarringIDs[1] = 8;
    P.RingIDs[0] = 9, P.RingIDs[1] = 10;
    struct {
        INT ServerID, BodyPart, Slot, Mask;
    } Cases[] = {
        {6, 0x40, 1, 0x40},     {11, 0x4000, 16, 0x4000}, {12, 0x8000, 15, 0x8000}, {7, 0x6, 8, 0x2},
        {8, 0x6, 9, 0x4},       {9, 0x30, 13, 0x10},      {10, 0x30, 14, 0x20},     {13, 0x30, -1, 0},
    };
    for (const auto& C : Cases) {
        ZCItem Item;
        Item.ServerID = C.ServerID;
        Item.BodyPart = C.BodyPart;
        EXPECT_EQ(ZCEquipItemWnd::GetUnequipMask(&Item, C.Slot, &P), C.Mask) << C.ServerID;
    }
}

}  // namespace
