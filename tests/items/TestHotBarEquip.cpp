// Equipping from the hot bar asks the inventory's paper doll what is worn: a slot whose item's
// class the doll already wears sends nothing, any other weapon or armour is put on.
#include <gtest/gtest.h>

#include "ItemsTestSupport.h"

namespace {

using FHotBarEquipTest = FItemsTest;

TEST_F(FHotBarEquipTest, TheWornClassIsLeftAndOtherGearIsPutOn) {
    // A sword in the right hand; a second sword, a helm and a potion in the bag.
    SendList({Rec(101, TI_Sword, KIND_Weapon, 1, 0x80, 1), Rec(106, TI_Sword, KIND_Weapon),
              Rec(105, TI_Helm, KIND_Armor), Rec(102, TI_Potion, KIND_Other, 3)});
    ASSERT_EQ(Doll(), "1");
    auto AddShortcut = [&](INT Slot, INT ServerID) {
        Q5ParamStack Stack(10);
        for (INT V : {1, Slot, ServerID, 1}) Stack.PushInt(V);
        return Console->AddShortCutItem(&Stack);
    };
    const struct {
        const char* Why;
        INT Slot;
        INT ServerID;
        INT Equipped;
        const char* Sent;
    } Cases[] = {
        {"a second sword while one is worn", 3, 106, 0, ""},
        {"a helm nobody wears", 4, 105, 1, "NetUseItem(105, 0)"},
        {"a potion is no gear", 5, 102, 0, ""},
    };
    for (const auto& C : Cases) {
        ASSERT_EQ(AddShortcut(C.Slot, C.ServerID), 1) << C.Why;
        Net->ClearRequests();
        EXPECT_EQ(Console->Equip(C.Slot), C.Equipped) << C.Why;
        EXPECT_EQ(Requests(), C.Sent) << C.Why;
    }
    // Once the sword comes off, the second sword is put on.
    Console->UpdateInventoryItem(2, Rec(101, TI_Sword, KIND_Weapon, 1, 0x80, 0));
    ASSERT_EQ(Doll(), "");
    Net->ClearRequests();
    EXPECT_EQ(Console->Equip(3), 1);
    EXPECT_EQ(Requests(), "NetUseItem(106, 0)");
}

}  // namespace
