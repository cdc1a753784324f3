// The item, skill, set, zone, NPC and word tables of the game data, and the console window's
// look-ups over them.
#include "GameData.h"
#include "TestSupport.h"
#include "ZConsoleWindow.h"

namespace {

// Each test writes its tables as TSV files and then calls GQ5GameData.Load; the store is a global,
// so everything a test loads stays there until TearDown clears it.
class FGameDataItemsTest : public FVelpaneTest {
protected:
    // Clearing the global store before the base teardown means the next test's Load does not start
    // from this test's tables.
    void TearDown() override {
        GQ5GameData.Clear();
        FVelpaneTest::TearDown();
    }
    // Writes the two system tables that every test starts from; SystemMsg.tsv holds only its
    // header row, so it adds no messages.
    void WriteBase() {
        WriteGameFile("GameData/SystemString.tsv", "id\ttext\n1\tone\n");
        WriteGameFile("GameData/SystemMsg.tsv", "id\ttext\tsound\tvoice\tkind\tcolor\n");
    }
    // Matches on a substring of each report, so a test can check only the "file:line:" prefix when
    // the rest of the message does not matter.
    bool Reported(const TCHAR* Text) const {
        for (const FString& R : GQ5GameData.Reports)
            if (R.InStr(Text) != INDEX_NONE) return true;
        return false;
    }
};

TEST_F(FGameDataItemsTest, TablesAreOptionalAndLookUpByKey) {
    WriteBase();
    // With only the base tables, Load still returns true and reports nothing, because the item,
    // skill, set, zone, NPC and word tables are all optional.
    ASSERT_TRUE(GQ5GameData.Load());  // no item tables: still a clean load
    EXPECT_EQ(GQ5GameData.Reports.Num(), 0);
    EXPECT_EQ(GQ5GameData.GetItemData(1), nullptr);
    EXPECT_FALSE(GQ5GameData.IsSetItem(1));

    // The C++ literal writes a backslash followed by n into the file; the check on Gold's
    // description expects a real line feed, so the loader turns that two-character escape into a
    // newline.
    WriteGameFile("GameData/Items.tsv", "id\tname\tadd\tkind\ttype\tconsume\tdesc\n"
                                        "57\tGold\t\t2\t0\t3\tCoins\\nof the realm\n20\tVest\tOf Oak\t1\t3\t0\t\n");
    WriteGameFile("GameData/Skills.tsv", "id\tlevel\tname\tsecond\tdesc\top\thp\tmp\trange\tv27\tv28\n"
                                         "4\t1\tSecond Wind\tFocused\tBreath\tActive\t40\t0\t-1\t1\t5\n");
    WriteGameFile("GameData/ItemSets.tsv", "class\tset\tids\tnames\teffect\n5000\t0\t5000,5001\tHelm,Mail\tUp\n");
    WriteGameFile("GameData/ItemSetEnchant.tsv", "class\tcount\teffect\n5000\t6\tMore\n");
    WriteGameFile("GameData/HuntingZones.tsv", "id\tname\n1\tMossy Hollow\n");
    WriteGameFile("GameData/NpcNames.tsv", "id\tname\n7001\tWarden Ilsa\n");
    // The groups are written in mixed case, while the look-up further down asks for "weapontype".
    WriteGameFile("GameData/UIWords.tsv", "group\tkey\ttext\nWeaponType\t1\tSword\nGrade\t1\tGradeD\nClass\t2\tMystic\n"
                                          "Slot\t2\tShield\nAttackSpeed\t1\tNormal\n");
    ASSERT_TRUE(GQ5GameData.Load());
    const FQ5ItemData* Gold = GQ5GameData.GetItemData(57);
    ASSERT_NE(Gold, nullptr);
    EXPECT_TRUE(Gold->Description.ExactEquals(FString(TEXT("Coins\nof the realm"))));
    const FQ5MSData* Skill = GQ5GameData.GetMSData(4, 1);
    ASSERT_NE(Skill, nullptr);
    EXPECT_EQ(Skill->CastRange, -1);
    EXPECT_EQ(Skill->Value28, 5);
    // Skill rows are keyed on id and level together, so level 2 of skill 4 is absent even though
    // level 1 exists.
    EXPECT_EQ(GQ5GameData.GetMSData(4, 2), nullptr);
    EXPECT_TRUE(GQ5GameData.IsSetItem(5000));
    EXPECT_TRUE(GQ5GameData.GetItemSetListID(5000, 0).ExactEquals(FString(TEXT("5000,5001"))));
    EXPECT_TRUE(GQ5GameData.GetItemSetListName(5000, 1, 0).IsEmpty());
    EXPECT_EQ(GQ5GameData.GetItemSetEnchantCount(5000), 6);
    EXPECT_EQ(GQ5GameData.GetItemSetEnchantCount(5001), 0);
    EXPECT_EQ(appStrcmp(GQ5GameData.GetHuntingZoneName(1), TEXT("Mossy Hollow")), 0);
    // Only NPC 7001 was loaded, so id 1 finds no name.
    EXPECT_EQ(GQ5GameData.GetNpcName(1), nullptr);
    EXPECT_EQ(appStrcmp(GQ5GameData.GetUIWord(TEXT("weapontype"), 1), TEXT("Sword")), 0);  // group ignores case

    // The console window's look-ups over them (usable without a console window).
    EXPECT_EQ(appStrcmp(ZConsoleWnd::GetWeaponTypeString(1), TEXT("Sword")), 0);
    EXPECT_EQ(ZConsoleWnd::GetWeaponTypeString(9), nullptr);
    EXPECT_EQ(ZConsoleWnd::GetItemGradeString(0), nullptr);
    EXPECT_EQ(appStrcmp(ZConsoleWnd::GetItemGradeString(1), TEXT("GradeD")), 0);
    EXPECT_EQ(ZConsoleWnd::GetItemConsumeType(57), 3);
    EXPECT_EQ(ZConsoleWnd::GetItemConsumeType(20), 0);  // not an etc item
    EXPECT_TRUE(ZConsoleWnd::IsItemDataType3(20));
    EXPECT_FALSE(ZConsoleWnd::IsItemDataType3(57));
    EXPECT_TRUE(ZConsoleWnd::HasItemAdditionalName(20));
    EXPECT_FALSE(ZConsoleWnd::HasItemAdditionalName(0));
    EXPECT_EQ(ZConsoleWnd::GetMSCastRange(4, 1), -1);
    EXPECT_EQ(ZConsoleWnd::GetMSCastRange(99, 1), -1);
    EXPECT_EQ(ZConsoleWnd::GetMSHpConsume(4, 1), 40);
    EXPECT_EQ(appStrcmp(ZConsoleWnd::GetMSOperateTypeString(4, 1), TEXT("Active")), 0);
    EXPECT_TRUE(ZConsoleWnd::GetClassName(2).ExactEquals(FString(TEXT("Mystic"))));
    FString Slot;
    // The shield text comes from the UIWords Slot row, key 2.
    ZConsoleWnd::GetItemSlotString(1, 0x100, Slot, -1);
    EXPECT_TRUE(Slot.ExactEquals(FString(TEXT("Shield"))));
    // Enchant bonuses: none at +0, grade D one-handed +2 per level, double above +3.
    EXPECT_EQ(ZConsoleWnd::GetEnchantedPAttack(1, 0, 1, 0, 40), 40);
    // At +3 the grade D one-handed bonus is 3 × 2 = 6, so 40 becomes 46.
    EXPECT_EQ(ZConsoleWnd::GetEnchantedPAttack(1, 0, 1, 3, 40), 46);
    // At +4 the first three levels add 6 and the fourth adds the doubled 4, giving 40 + 6 + 4 =
    // 50.
    EXPECT_EQ(ZConsoleWnd::GetEnchantedPAttack(1, 0, 1, 4, 40), 50);
    EXPECT_EQ(ZConsoleWnd::GetEnchantedDefense(9, 5, 10), 10);  // unknown grade: no bonus
    // The enchant would carry the large base past INT max; the result is clamped at 0x7fffffff
    // instead of wrapping negative.
    EXPECT_EQ(ZConsoleWnd::GetEnchantedDefense(5, 0x7fffffff, 0x7fff0000), 0x7fffffff);  // no overflow
}

TEST_F(FGameDataItemsTest, MalformedRowsAreReportedAndSkipped) {
    WriteBase();
    WriteGameFile("GameData/Items.tsv", "id\tname\tadd\tkind\ttype\tconsume\tdesc\n"
                                        "1\tOk\t\t0\t0\t0\t\nx\tBad id\t\t0\t0\t0\t\n2\tShort\n1\tDup\t\t0\t0\t0\t\n");
    WriteGameFile("GameData/ItemSets.tsv", "class\tset\tids\tnames\teffect\n5\t3\t1\tA\tB\n");
    WriteGameFile("GameData/UIWords.tsv", "group\tkey\ttext\n\t1\tEmpty group\nSlot\tone\tBad key\n");
    // Load returns false once any row is reported, but the rows that parsed stay loaded.
    EXPECT_FALSE(GQ5GameData.Load());
    EXPECT_NE(GQ5GameData.GetItemData(1), nullptr);
    EXPECT_EQ(GQ5GameData.GetItemData(2), nullptr);
    EXPECT_TRUE(Reported(TEXT("Items.tsv:3:")));
    EXPECT_TRUE(Reported(TEXT("Items.tsv:4: expected 7 columns, found 2")));
    EXPECT_TRUE(Reported(TEXT("Items.tsv:5: bad or duplicate id 1")));
    EXPECT_TRUE(Reported(TEXT("set 3 is not 0, 1 or 2")));
    EXPECT_TRUE(Reported(TEXT("UIWords.tsv:2:")));
    EXPECT_TRUE(Reported(TEXT("UIWords.tsv:3:")));
    // The duplicate row is skipped, not merged, so id 1 keeps the name from its first row.
    EXPECT_TRUE(GQ5GameData.GetItemData(1)->Name.ExactEquals(FString(TEXT("Ok"))));
}

}  // namespace
