// The inventory window filled by the console's item events: where each item goes, what each
// change does, the full grid, the adena sum and the item count, and the look-ups other parts
// of the interface make through the console.
#include <gtest/gtest.h>

#include "ItemsTestSupport.h"
#include "UnCanvas.h"
#include "ZGDevice.h"
#include "ZTextBox.h"

namespace {

class FInventoryTest : public FItemsTest {
protected:
    // Worn sword 101; carried potion 102, helm 105, gold 104; quest map 103.
    void SendStart() {
        SendList({Rec(101, TI_Sword, KIND_Weapon, 1, 0x80, 1), Rec(102, TI_Potion, KIND_Other, 3),
                  Rec(105, TI_Helm, KIND_Armor, 1, 0x40), Rec(104, TI_Adena, KIND_Other, 500), Rec(103, TI_Map, KIND_Quest)});
    }
    std::string All() { return Doll() + " | " + Main() + " | " + Quest(); }
};

TEST_F(FInventoryTest, TheListPlacesItemsByEquippedFlagThenKind) {
    // An equipped quest item still goes to the paper doll; an unknown class is no item.
    SendList({Rec(1, TI_Map, KIND_Quest, 1, 0x40, 1), Rec(2, TI_Map, KIND_Quest), Rec(3, TI_Potion, KIND_Other),
              Rec(4, TI_Sword, KIND_Weapon), Rec(5, TI_Unknown, KIND_Other)});
    EXPECT_EQ(All(), "30 | 20,1 | 30");
    // A new list starts from nothing.
    SendList({Rec(6, TI_Helm, KIND_Armor)});
    EXPECT_EQ(All(), " | 10 | ");
}

struct FUpdateCase {
    const char* Why;
    INT Change;
    FQ5ItemRecord Record;
    const char* Expected;  // doll | main | quest
};

TEST_F(FInventoryTest, EachChangeKindMovesItemsBetweenTheContainers) {
    const FUpdateCase Cases[] = {
        {"a new carried item is shown first", 1, Rec(106, TI_Ring, KIND_Jewel), "1 | 11,20,10,57 | 30"},
        {"a new quest item comes last", 1, Rec(106, TI_Map, KIND_Quest), "1 | 20,10,57 | 30,30"},
        {"a new worn item goes onto the doll", 1, Rec(106, TI_Ring, KIND_Jewel, 1, 0x10, 1), "1,11 | 20,10,57 | 30"},
        {"put on: out of the grid onto the doll", 2, Rec(105, TI_Helm, KIND_Armor, 1, 0x40, 1), "1,10 | 20,57 | 30"},
        {"taken off: off the doll to the grid's front", 2, Rec(101, TI_Sword, KIND_Weapon, 1, 0x80, 0), " | 1,20,10,57 | 30"},
        {"changed in place keeps its place", 2, Rec(105, TI_Helm, KIND_Armor, 1, 0x40, 0, 3), "1 | 20,10,57 | 30"},
        {"a worn item goes", 3, Rec(101, TI_Sword, KIND_Weapon, 1, 0x80, 1), " | 20,10,57 | 30"},
        {"a carried item goes", 3, Rec(105, TI_Helm, KIND_Armor), "1 | 20,57 | 30"},
        {"a quest item goes from the quest grid", 3, Rec(103, TI_Map, KIND_Quest), "1 | 20,10,57 | "},
        {"another change kind does nothing", 4, Rec(105, TI_Helm, KIND_Armor), "1 | 20,10,57 | 30"},
        {"a class the game data lacks does nothing", 1, Rec(106, TI_Unknown, KIND_Other), "1 | 20,10,57 | 30"},
    };
    for (const FUpdateCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        SendStart();
        Console->UpdateInventoryItem(C.Change, C.Record);
        EXPECT_EQ(All(), C.Expected);
    }
    // In place: the record's values replace the item's.
    SendStart();
    Console->UpdateInventoryItem(2, Rec(105, TI_Helm, KIND_Armor, 1, 0x40, 0, 3));
    EXPECT_EQ(Inventory()->GetMainGrid()->GetItem(1)->Enchant, 3);
}

TEST_F(FInventoryTest, AFullGridRefusesItemsAndMovesNothingToTheFront) {
    std::vector<FQ5ItemRecord> Items;
    for (INT i = 0; i < ZCInventoryWnd::GRID_MAX_ITEMS; i++) Items.push_back(Rec(1000 + i, i ? TI_Potion : TI_Sword, KIND_Other));
    SendList(Items);
    ZCInvenItemWnd* Grid = Inventory()->GetMainGrid();
    ASSERT_EQ(Grid->GetItemNum(), ZCInventoryWnd::GRID_MAX_ITEMS);
    Console->UpdateInventoryItem(1, Rec(2000, TI_Helm, KIND_Armor));
    EXPECT_EQ(Grid->GetItemNum(), ZCInventoryWnd::GRID_MAX_ITEMS);
    EXPECT_EQ(Grid->GetItem(0)->ClassID, TI_Sword);
    EXPECT_EQ(Grid->GetItem(ZCInventoryWnd::GRID_MAX_ITEMS - 1)->ClassID, TI_Potion);
}

TEST_F(FInventoryTest, ThePaintShowsTheAdenaSumAndTheItemsHeldAgainstTheLimit) {
    SendList({Rec(1, TI_Adena, KIND_Other, 1200000), Rec(2, TI_Adena, KIND_Other, 34567), Rec(3, TI_Sword, KIND_Weapon, 1, 0x80, 1),
              Rec(4, TI_Map, KIND_Quest), Rec(5, TI_Potion, KIND_Other, 9)}, 1);
    UCanvas* Canvas = Engine->Client->GetViewport(0)->Canvas;
    ZCGDevice Device;
    Device.SetCanvas(Canvas);
    Canvas->SetRecordCalls(1);
    Canvas->ClearCalls();
    EXPECT_EQ(Inventory()->OnPaint(&Device), 1);
    EXPECT_EQ(ToUtf8(Inventory()->GetAdenaBox()->GetText()), "1,234,567");
    std::string Texts;
    for (const FCanvasCall* Call : Canvas->FindCalls(TEXT("DrawText"))) Texts += ToUtf8(Call->Args[3].AsString()) + ";";
    // Paper doll, quest grid and main grid together, against the record's limit.
    EXPECT_NE(Texts.find("(5/80)"), std::string::npos) << Texts;
}

// Each stack's count is 32-bit; their sum is not held to 32 bits: two full stacks show their
// true sum, never a wrapped one.
TEST_F(FInventoryTest, TheAdenaSumOfFullStacksIsTheirTrueSum) {
    const struct {
        std::vector<INT> Stacks;
        const char* Shown;
    } Cases[] = {
        {{2147483647, 2147483647}, "4,294,967,294"},
        {{2147483647, 1}, "2,147,483,648"},
        {{2000000000, 2000000000, 2000000000}, "6,000,000,000"},
    };
    UCanvas* Canvas = Engine->Client->GetViewport(0)->Canvas;
    ZCGDevice Device;
    Device.SetCanvas(Canvas);
    for (const auto& C : Cases) {
        std::vector<FQ5ItemRecord> List;
        for (size_t i = 0; i < C.Stacks.size(); i++) List.push_back(Rec(1 + (INT)i, TI_Adena, KIND_Other, C.Stacks[i]));
        SendList(List, 1);
        EXPECT_EQ(Inventory()->OnPaint(&Device), 1);
        EXPECT_EQ(ToUtf8(Inventory()->GetAdenaBox()->GetText()), C.Shown);
    }
}

// The look-ups of the console and the requests that wait for them.
TEST_F(FInventoryTest, TheConsolesLookUpsSearchTheContainersInTheirOrder) {
    SendList({Rec(11, TI_Ring, KIND_Jewel, 1, 0x10, 1), Rec(12, TI_Ring, KIND_Jewel), Rec(13, TI_Raid, KIND_Quest),
              Rec(14, TI_Potion, KIND_Other, 7)});
    struct {
        INT ClassID, Has;
    } Has[] = {{TI_Ring, 1}, {TI_Raid, 1}, {TI_Potion, 1}, {TI_Sword, 0}};
    for (const auto& C : Has) EXPECT_EQ(Console->HasInventoryItemEvent(C.ClassID), C.Has) << C.ClassID;
    // The paper doll's ring comes before the grid's.
    EXPECT_EQ(Console->GetInventoryServerIDByClassID(TI_Ring), 11);
    // The raid record is asked for with the ledger the player carries (a quest item).
    Net->ClearRequests();
    Console->RequestRaidRecord();
    EXPECT_EQ(Requests(), "NetRaidRecord(13)");
    Console->UpdateInventoryItem(3, Rec(13, TI_Raid, KIND_Quest));
    Net->ClearRequests();
    Console->RequestRaidRecord();
    EXPECT_EQ(Requests(), "NetRaidRecord(0)");
    // A hot-bar slot takes its item's words from the doll or the main grid, never from the
    // quest grid, and a pet's item is not found.
    auto AddShortcut = [&](INT Slot, INT ServerID, INT Owner) {
        Q5ParamStack Stack(10);
        for (INT V : {1, Slot, ServerID, Owner}) Stack.PushInt(V);
        return Console->AddShortCutItem(&Stack);
    };
    Console->UpdateInventoryItem(1, Rec(15, TI_Map, KIND_Quest));
    EXPECT_EQ(AddShortcut(3, 14, 1), 1);
    ASSERT_NE(Console->GetShortcutItem(3), nullptr);
    EXPECT_EQ(Console->GetShortcutItem(3)->ClassID, TI_Potion);
    EXPECT_TEXT_EQ(Console->GetShortcutItem(3)->Name, TEXT("Potion"));
    EXPECT_EQ(AddShortcut(4, 11, 1), 1);
    EXPECT_EQ(AddShortcut(5, 15, 1), 0);
    EXPECT_EQ(AddShortcut(6, 14, 2), 0);
    EXPECT_EQ(AddShortcut(7, 999, 1), 0);
}

// After a language change every item takes its texts again from the game data.
TEST_F(FInventoryTest, ALanguageChangeRenamesEveryItem) {
    SendList({Rec(1, TI_Sword, KIND_Weapon, 1, 0x80, 1), Rec(2, TI_Potion, KIND_Other), Rec(3, TI_Map, KIND_Quest)});
    GQ5GameData.Clear();
    GQ5GameData.ParseItems(TEXT("id\tname\ta\tkind\tt\tc\tdesc\n1\tEpee\t\t0\t0\t0\tD1\n20\tTonic\t\t2\t0\t2\tD2\n30\tChart\t\t2\t0\t0\tD3\n"),
                           TEXT("second language"));
    Console->ResetConsoleLanguage();
    EXPECT_TEXT_EQ(Inventory()->GetEquipWnd()->GetItem(0)->Name, TEXT("Epee"));
    EXPECT_TEXT_EQ(Inventory()->GetMainGrid()->GetItem(0)->Name, TEXT("Tonic"));
    EXPECT_TEXT_EQ(Inventory()->GetQuestGrid()->GetItem(0)->Description, TEXT("D3"));
}

// A window that holds the inventory open while it is shown (the shop selling, the storage
// taking in).
class FHolderWnd : public ZCHNTestWnd, public ZConsoleInventoryHolder {
public:
    UBOOL IsHoldingInventory() override { return bHolding; }
    UBOOL bHolding = 1;
};

TEST_F(FInventoryTest, AHolderOfTheInventoryBlocksItsToggleAndItsRestore) {
    SendList({Rec(1, TI_Sword, KIND_Weapon)});
    FHolderWnd* Holder = MakeChild(new FHolderWnd(), 0, 0, 50, 50, ZWS_SHOW);
    ASSERT_TRUE(Root()->FileRowWnd(CWND_Shop, Holder));
    struct {
        const char* Why;
        UBOOL bShown, bHolding;
        const char* Requests;
    } Cases[] = {
        {"held: nothing", 1, 1, ""},
        {"a shown window in another mode", 1, 0, "NetItemList()"},
        {"a hidden holder", 0, 1, "NetItemList()"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        Inventory()->HideWindow();
        C.bShown ? Holder->ShowWindow() : Holder->HideWindow();
        Holder->bHolding = C.bHolding;
        Net->ClearRequests();
        Root()->ToggleInventoryWnd();
        EXPECT_EQ(Requests(), C.Requests);
        EXPECT_EQ(Inventory()->IsRestoreBlocked(), C.bShown && C.bHolding);
    }
}

}  // namespace
