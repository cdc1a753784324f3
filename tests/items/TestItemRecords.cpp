// The item records made from the engine's item events, the game-data tables they read, and
// the console's calls that reach the inventory: the automatic shots, equipping from a hot-bar
// slot by the chat command, the paper doll's slot table.
#include <gtest/gtest.h>

#include "EngineGlobals.h"
#include "ItemsTestSupport.h"
#include "ZChatWnd.h"

namespace {

class FItemRecordTest : public FItemsTest {};

// What an inventory event's record becomes: the fields of the event and the class's data.
TEST_F(FItemRecordTest, TheEventRecordAndTheClassesDataFillTheItemRecord) {
    struct {
        const char* Why;
        FQ5ItemRecord Record;
        UBOOL bMade;
        // Kind, subtype, server id, class, count, body part, weight, grade, enchant, equipped,
        // extra 1, extra 2, consume type, confirm message, slot sharing, confirm by name.
        std::vector<INT> Words;
        const char* Name;
    } Cases[] = {
        {"a weapon with its weapon values", Rec(7, TI_Greatsword, KIND_Weapon, 1, 0x4000, 1, 3), 1,
         {0, -1, 7, 3, 1, 0x4000, 300, 5, 3, 1, 0, 0, 0, 0, 0, 0}, "Greatsword"},
        {"armour", Rec(8, TI_Helm, KIND_Armor, 1, 0x40), 1, {1, -1, 8, 10, 1, 0x40, 50, 2, 0, 0, 0, 0, 0, 0, 0, 0}, "Helm"},
        {"a counted etc item confirming its use", Rec(9, TI_Scroll, KIND_Other, 12), 1,
         {5, 0, 9, 21, 12, 0, 5, 0, 0, 0, 0, 0, 2, 77, 0, 0}, "Scroll"},
        {"an etc item sharing a slot", Rec(10, TI_Arrows, KIND_Other, 40), 1,
         {5, 2, 10, 24, 40, 0, 1, 0, 0, 0, 0, 0, 2, 0, 1, 0}, "Arrows"},
        {"an etc item confirming by its name", Rec(11, TI_Charm, KIND_Other), 1,
         {5, 5, 11, 22, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}, "Charm"},
        {"an unknown class makes no record", Rec(12, TI_Unknown, KIND_Other), 0, {}, ""},
        {"a negative class makes no record", Rec(13, -5, KIND_Other), 0, {}, ""},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        ZItemInfo Info;
        ASSERT_EQ(ZConsoleWnd::MakeItemRecord(C.Record, ZConsoleWnd::ITEMREC_Inventory, Info), C.bMade);
        if (!C.bMade) {
            EXPECT_EQ(Info.ClassID, 0);
            continue;
        }
        const std::vector<INT> Words = {Info.ItemType, Info.EtcItemType, Info.ServerID, Info.ClassID, Info.Count,
                                        Info.BodyPart, Info.ItemValue1, Info.Grade, Info.Enchant, Info.Equipped,
                                        Info.ItemValue17, Info.ItemValue12, Info.ConsumeType, Info.ConfirmMessage,
                                        Info.ItemFlag1, Info.ItemValue18};
        EXPECT_EQ(Words, C.Words);
        EXPECT_EQ(ToUtf8(Info.Name), C.Name);
    }
    // The 16-bit fields keep their sign where the record has one; the price is no word of an
    // inventory entry.
    FQ5ItemRecord R = Rec(1, TI_Sword, KIND_Weapon);
    R.Kind = -2, R.Equipped = -1, R.ExtraValue1 = 0x1234, R.ExtraValue2 = 99, R.Price = 50;
    ZItemInfo Info;
    ASSERT_TRUE(ZConsoleWnd::MakeItemRecord(R, ZConsoleWnd::ITEMREC_InventoryUpdate, Info));
    EXPECT_EQ(Info.ItemType, -2);
    EXPECT_EQ(Info.Equipped, -1);
    EXPECT_EQ(Info.ItemValue17, 0x1234);
    EXPECT_EQ(Info.ItemValue12, 99);
    EXPECT_EQ(Info.Price, 0);
    EXPECT_EQ(Info.WeaponType, 1);
    EXPECT_EQ(Info.PhysicalAttack, 8);
    // The game data's "no name" is no additional name; the greatsword's parts are there.
    EXPECT_TRUE(ZConsoleWnd::MakeItemRecord(Rec(1, TI_Greatsword, KIND_Weapon), 0, Info));
    EXPECT_EQ(ToUtf8(Info.IconPartName1), "Default.GrayTexture");
    EXPECT_EQ(ToUtf8(Info.IconPartName2), "Default.Darkyellow");
    EXPECT_EQ(ToUtf8(Info.IconPartName3), "");
}

// The item record's further values by form: an update leaves a weapon's value 4 (word 22), the
// short form (the GM's warehouse, an item a training needs) a weapon's shot counts and an
// armour's value 13; the inventory alone takes the use confirmation, the pet's and the GM's
// inventory the slot-sharing flag too; the GM's inventory shows the part pictures.
TEST_F(FItemRecordTest, TheFurtherValuesFollowTheForm) {
    using C = ZConsoleWnd;
    struct {
        const char* Why;
        INT ClassID, Kind, Form;
        // ItemValue2, ItemValue4, ItemValue9, ItemValue11, ItemValue13, ItemValue14,
        // ItemValue15, ConfirmMessage, ItemFlag1, ItemValue18.
        std::vector<INT> Words;
        const char* PartIcon;
    } Cases[] = {
        {"a weapon in the inventory", TI_Greatsword, KIND_Weapon, C::ITEMREC_Inventory, {6, 9, 4, 0, 0, 2, 3, 0, 0, 0}, "Default.GrayTexture"},
        {"a weapon's update", TI_Greatsword, KIND_Weapon, C::ITEMREC_InventoryUpdate, {6, 0, 4, 0, 0, 2, 3, 0, 0, 0}, "Default.GrayTexture"},
        {"a pet's weapon's update", TI_Greatsword, KIND_Weapon, C::ITEMREC_PetInventoryUpdate, {6, 0, 4, 0, 0, 2, 3, 0, 0, 0}, ""},
        {"a weapon in a trade", TI_Greatsword, KIND_Weapon, C::ITEMREC_Trade, {6, 9, 4, 0, 0, 2, 3, 0, 0, 0}, ""},
        {"a weapon in the GM's warehouse", TI_Greatsword, KIND_Weapon, C::ITEMREC_GMStore, {6, 9, 4, 0, 0, 0, 0, 0, 0, 0}, ""},
        {"a weapon a training needs", TI_Greatsword, KIND_Weapon, C::ITEMREC_TrainNeeded, {6, 9, 4, 0, 0, 0, 0, 0, 0, 0}, ""},
        {"a weapon in the GM's inventory", TI_Greatsword, KIND_Weapon, C::ITEMREC_GMInventory, {6, 9, 4, 0, 0, 2, 3, 0, 0, 0}, "Default.GrayTexture"},
        {"armour in the inventory", TI_Helm, KIND_Armor, C::ITEMREC_Inventory, {0, 5, 0, 4, 12, 0, 0, 0, 0, 0}, ""},
        {"armour's update keeps value 4", TI_Helm, KIND_Armor, C::ITEMREC_InventoryUpdate, {0, 5, 0, 4, 12, 0, 0, 0, 0, 0}, ""},
        {"armour in the GM's warehouse", TI_Helm, KIND_Armor, C::ITEMREC_GMStore, {0, 5, 0, 4, 0, 0, 0, 0, 0, 0}, ""},
        {"a shared-slot etc item in the GM's inventory", TI_Arrows, KIND_Other, C::ITEMREC_GMInventory, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, ""},
        {"a shared-slot etc item a training needs", TI_Arrows, KIND_Other, C::ITEMREC_TrainNeeded, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
        {"a confirmed etc item in the GM's inventory", TI_Scroll, KIND_Other, C::ITEMREC_GMInventory, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
        {"a confirmed etc item in the inventory", TI_Scroll, KIND_Other, C::ITEMREC_Inventory, {0, 0, 0, 0, 0, 0, 0, 77, 0, 0}, ""},
        {"a by-name etc item in the pet's inventory", TI_Charm, KIND_Other, C::ITEMREC_PetInventory, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Why);
        ZItemInfo Info;
        ASSERT_TRUE(ZConsoleWnd::MakeItemRecord(Rec(1, Case.ClassID, Case.Kind), Case.Form, Info));
        const std::vector<INT> Words = {Info.ItemValue2,  Info.ItemValue4,  Info.ItemValue9,      Info.ItemValue11, Info.ItemValue13,
                                        Info.ItemValue14, Info.ItemValue15, Info.ConfirmMessage, Info.ItemFlag1,   Info.ItemValue18};
        EXPECT_EQ(Words, Case.Words);
        EXPECT_EQ(ToUtf8(Info.IconPartName1), Case.PartIcon);
    }
}

// The console's NPC query: an NPC class whose data shows its HP; unknown classes do not.
TEST_F(FItemRecordTest, AnNpcShowsItsHPWhenItsDataSaysSo) {
    GQ5GameData.ParseNpcs(TEXT("id\thp\tskills\n20100\t1\t\n20110\t0\t\n"), TEXT("npcs"));
    const struct {
        INT NpcID;
        UBOOL bShown;
    } Cases[] = {{20100, 1}, {20110, 0}, {99, 0}, {-1, 0}};
    for (const auto& C : Cases) EXPECT_EQ(ZConsoleServices::IsNpcHpShown(C.NpcID) != 0, C.bShown != 0) << C.NpcID;
}

TEST_F(FItemRecordTest, TheDetailAndHennaTablesRefuseBadRowsAndKeepTheGoodOnes) {
    GQ5GameData.Clear();
    GQ5GameData.ParseItems(TEXT("id\tname\ta\tkind\tt\tc\td\n1\tSword\t\t0\t0\t0\tA\n"), TEXT("t"));
    const TCHAR* Details = TEXT("h\n"
                                "1\t10\t5\t3\t0\t0\t0\t1\t1\t8\t6\t0\t0\tA.B.C,A.B.D\n"  // good
                                "2\t10\t5\t3\t0\t0\t0\t1\t1\t8\t6\t0\t0\t\n"             // not in the item table: left out
                                "1\t10\t5\t9\t0\t0\t0\t1\t1\t8\t6\t0\t0\t\n"             // grade 9
                                "1\t-1\t5\t3\t0\t0\t0\t1\t1\t8\t6\t0\t0\t\n"             // negative weight
                                "1\t10\t5\t3\t0\t0\t0\t1\t1\t8\t6\t0\t0\ta,b,c,d,e\n"    // five parts
                                "1\t10\t5\t3\n"                                          // short row
                                // the further values: all twelve, or none
                                "1\t10\t5\t3\t0\t0\t0\t1\t1\t8\t6\t0\t0\tA.B.C,A.B.D\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\n"
                                "1\t10\t5\t3\t0\t0\t0\t1\t1\t8\t6\t0\t0\t\t1\t2\t3\n"
                                "1\t10\t5\t3\t0\t0\t0\t1\t1\t8\t6\t0\t0\t\t1\t2\t3\t4\t5\tx\t7\t8\t9\t10\t11\t12\n");
    EXPECT_EQ(GQ5GameData.ParseItemDetails(Details, TEXT("details")), 6);
    EXPECT_EQ(GQ5GameData.GetItemData(2), nullptr);
    const FQ5ItemData* Sword = GQ5GameData.GetItemData(1);
    ASSERT_NE(Sword, nullptr);
    EXPECT_EQ(Sword->Grade, 3);
    EXPECT_EQ(Sword->Weight, 10);
    EXPECT_EQ(ToUtf8(Sword->IconPartNames[1]), "A.B.D");
    // The last good row wins: the further values in their order.
    const std::vector<INT> More = {Sword->ItemValue2,  Sword->ShieldDefense, Sword->ItemValue3,   Sword->ItemValue4,
                                   Sword->ItemValue5,  Sword->ItemValue6,    Sword->ItemValue7,   Sword->ItemValue9,
                                   Sword->ItemValue11, Sword->ItemValue13,   Sword->ShotCount,    Sword->SpiritShotCount};
    EXPECT_EQ(More, (std::vector<INT>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    const TCHAR* Hennas = TEXT("h\n1\tMight\tI.C.N\tS\tD\t1,0,0,0,0,-1\n1\tAgain\tI\tS\tD\t0,0,0,0,0,0\n"
                               "2\tShort\tI\tS\tD\t1,2\n3\tBad\tI\tS\tD\tx,0,0,0,0,0\n");
    EXPECT_EQ(GQ5GameData.ParseHennas(Hennas, TEXT("hennas")), 3);
    ASSERT_NE(GQ5GameData.GetHennaData(1), nullptr);
    EXPECT_EQ(GQ5GameData.GetHennaData(1)->Bonus[5], -1);
    EXPECT_EQ(GQ5GameData.GetHennaData(2), nullptr);
}

// ---- The console's calls that reach the inventory ------------------------------------------

// The engine's list of the player's item classes: the paper doll's first, then the main grid's;
// the quest grid is not in it.
TEST_F(FItemRecordTest, TheEngineGetsTheItemClassesWornThenCarried) {
    UQ5ConsoleWnd* Interface = Console;
    INT Count = -1;
    EXPECT_EQ(Interface->GetInventoryItemClassList(Count), nullptr) << "no inventory window";
    EXPECT_EQ(Count, 0);
    Inventory();
    SendList({});
    EXPECT_EQ(Interface->GetInventoryItemClassList(Count), nullptr) << "nothing carried";
    EXPECT_EQ(Count, 0);
    SendList({Rec(1, TI_Sword, KIND_Weapon), Rec(2, TI_Potion, KIND_Other, 5), Rec(3, TI_Map, KIND_Quest),
              Rec(4, TI_Helm, KIND_Armor, 1, 0x40, 1)});
    INT* IDs = Interface->GetInventoryItemClassList(Count);
    ASSERT_NE(IDs, nullptr);
    EXPECT_EQ(std::vector<INT>(IDs, IDs + Count), (std::vector<INT>{TI_Helm, TI_Sword, TI_Potion}));
    Interface->FreeMemory(IDs);
}

class FItemConsoleTest : public FItemsTest {
protected:
    // A hot-bar slot holding an inventory item, as the server's shortcut event registers it.
    INT AddShortcut(INT Slot, INT ServerID) {
        Q5ParamStack Stack(10);
        for (INT V : {1, Slot, ServerID, 1}) Stack.PushInt(V);
        return Console->AddShortCutItem(&Stack);
    }
    void AutoShot(INT ClassID, INT bOn) {
        Q5ParamStack Stack(10);
        Stack.PushInt(ClassID);
        Stack.PushInt(bOn);
        Console->OnExAutoSoulShot(&Stack);
    }
};

TEST_F(FItemConsoleTest, TheWornWeaponUsesTheAutomaticShotsOfItsGrade) {
    // A weapon without a grade is worn; three shots sit on the hot bar.
    SendList({Rec(1, TI_Sword, KIND_Weapon, 1, 0x80, 1), Rec(2, TI_Shot, KIND_Other, 100), Rec(3, 5789, KIND_Other, 100),
              Rec(4, 2509, KIND_Other, 100)});
    ASSERT_EQ(AddShortcut(0, 2), 1);
    ASSERT_EQ(AddShortcut(1, 3), 1);
    ASSERT_EQ(AddShortcut(2, 4), 1);
    // Nothing is switched to automatic use yet.
    Console->EquipAutoSpirit(0);
    EXPECT_EQ(Requests(), "");
    for (INT ClassID : {(INT)TI_Shot, 5789, 2509}) AutoShot(ClassID, 1);
    // Every shot of the grade, in hot-bar order; with the flag only the first of its list.
    Console->EquipAutoSpirit(0);
    EXPECT_EQ(Requests(), "NetUseItem(2, 0) NetUseItem(3, 0)");
    Net->ClearRequests();
    Console->EquipAutoSpirit(1);
    EXPECT_EQ(Requests(), "NetUseItem(4, 0)");
    // Switched off, a shot is not used; without a worn weapon nothing is.
    AutoShot(5789, 0);
    Net->ClearRequests();
    Console->EquipAutoSpirit(0);
    EXPECT_EQ(Requests(), "NetUseItem(2, 0)");
    Console->UpdateInventoryItem(3, Rec(1, TI_Sword, KIND_Weapon, 1, 0x80, 1));
    Net->ClearRequests();
    Console->EquipAutoSpirit(0);
    EXPECT_EQ(Requests(), "");
}

TEST_F(FItemConsoleTest, TheEquipCommandUsesASlotsWeaponUnlessItIsWorn) {
    SendList({Rec(1, TI_Sword, KIND_Weapon, 1, 0x80), Rec(2, TI_Helm, KIND_Armor, 1, 0x40), Rec(3, TI_Potion, KIND_Other, 5)});
    for (INT i = 0; i < 3; i++) ASSERT_EQ(AddShortcut(13 + i, 1 + i), 1);  // page 2, positions 2-4
    GQ5GameData.ParseCommands(TEXT("number\tword\n80\tequip\n"), TEXT("commands"));
    ZCChatWnd* Chat = MakeChild(new ZCChatWnd(), 0, 300, 348, 180, ZWS_SHOW);
    ASSERT_TRUE(Root()->FileRowWnd(CWND_Chat, Chat));
    struct {
        const char* Line;
        const char* Requests;
    } Cases[] = {{"/equip 2 2", "NetUseItem(1, 0)"}, {"/equip 2 3", "NetUseItem(2, 0)"}, {"/equip 2 4", ""}, {"/equip 2", ""}};
    for (const auto& C : Cases) {
        Net->ClearRequests();
        Chat->ExecuteChatLine(*appFromUTF8(C.Line), CHATSRC_EditBox);
        EXPECT_EQ(Requests(), C.Requests) << C.Line;
    }
    // The sword worn: the command leaves it.
    Console->UpdateInventoryItem(2, Rec(1, TI_Sword, KIND_Weapon, 1, 0x80, 1));
    Net->ClearRequests();
    Chat->ExecuteChatLine(TEXT("/equip 2 2"), CHATSRC_EditBox);
    EXPECT_EQ(Requests(), "");
}

// The XML UI's status page: takes the slot table.
class FStatusPage : public ZCHNTestWnd, public ZConsoleEquipSlotTable {
public:
    void SetEquipSlotItems(const INT (&Values)[EQUIP_SLOT_TABLE_SIZE]) override {
        Got.assign(Values, Values + EQUIP_SLOT_TABLE_SIZE);
    }
    std::vector<INT> Got;
};

TEST_F(FItemConsoleTest, TheSlotTableGoesToTheXmlStatusPage) {
    SendList({});
    Console->AddHennaSymbol(1, 1);
    FStatusPage* Page = MakeChild(new FStatusPage(), 0, 0, 10, 10, 0);
    Root()->m_pTabStatusWnd = Page;
    INT Values[UQ5ConsoleWnd::EQUIP_SLOT_VALUES];
    for (INT i = 0; i < UQ5ConsoleWnd::EQUIP_SLOT_VALUES; i++) Values[i] = i + 1;
    const UBOOL SavedXML = GIsUseXMLUI;
    GIsUseXMLUI = 0;
    Console->SetEquipSlotItems(Values);
    EXPECT_TRUE(Page->Got.empty());
    EXPECT_EQ(Inventory()->GetEquipWnd()->GetHennaNum(), 0);
    GIsUseXMLUI = 1;
    Console->SetEquipSlotItems(Values);
    GIsUseXMLUI = SavedXML;
    ASSERT_EQ(Page->Got.size(), 17u);
    EXPECT_EQ(Page->Got.front(), 1);
    EXPECT_EQ(Page->Got.back(), 17);
    Root()->m_pTabStatusWnd = nullptr;
}

}  // namespace
