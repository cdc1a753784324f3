// The NPC table (Npcs.tsv): what a target panel shows of an NPC. Rows that do not parse are
// reported and skipped; the good rows around them are kept.
#include <string>

#include "GameData.h"
#include "TestSupport.h"

TEST(FGameDataNpcs, RowsAndTheirRefusals) {
    FQ5GameData Data;
    const std::string Text = "id\thp\tskills\n"
                             "20120\t0\t27:1,28:2\n"
                             "20130\t1\t\n"
                             "20140\t2\t\n"           // HP shown is 0 or 1
                             "20150\t0\t27\n"         // a skill without its level
                             "20160\t0\t27:x\n"       // a level that is no number
                             "20120\t1\t\n"           // the id again
                             "20170\t0\n";            // a column short
    EXPECT_EQ(Data.ParseNpcs(appFromUTF8(Text), TEXT("test")), 5);
    const FQ5NpcData* Wolf = Data.GetNpcData(20120);
    ASSERT_NE(Wolf, nullptr);
    EXPECT_EQ(Wolf->bShowHP, 0);
    ASSERT_EQ(Wolf->Skills.Num(), 2);
    EXPECT_EQ(Wolf->Skills[1].SkillID, 28);
    EXPECT_EQ(Wolf->Skills[1].Level, 2);
    ASSERT_NE(Data.GetNpcData(20130), nullptr);
    EXPECT_EQ(Data.GetNpcData(20130)->Skills.Num(), 0);
    for (INT Id : {20140, 20150, 20160, 20170, 99}) EXPECT_EQ(Data.GetNpcData(Id), nullptr) << Id;
}
