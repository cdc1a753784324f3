// The map and quest tables the map windows read: the zones' map records and the quest
// details' needed counts and keep-target flag. A bad row is refused with its line; the good
// rows around it load.
#include <string>

#include "GameData.h"
#include "TestSupport.h"

namespace {

class FMapTablesTest : public FVelpaneTest {
protected:
    void TearDown() override {
        GQ5GameData.Clear();
        FVelpaneTest::TearDown();
    }
    static INT Parse(INT (FQ5GameData::*Reader)(const FString&, const TCHAR*), const std::string& Text) {
        return (GQ5GameData.*Reader)(appFromUTF8(Text.c_str(), (INT)Text.size()), TEXT("t.tsv"));
    }
    static std::string Reports() {
        std::string All;
        for (INT i = 0; i < GQ5GameData.Reports.Num(); i++) All += ToUtf8(GQ5GameData.Reports[i]) + "\n";
        return All;
    }
};

}  // namespace

TEST_F(FMapTablesTest, ZoneMapRecords) {
    const std::string Head = "zone\tbx\tby\tox\toy\tw\th\tscale\ttexture\n";
    const std::string Good = "1\t593\t1249\t-20000\t-20000\t512\t512\t0.0256\tvale\n";
    // A record read back whole, the escaped texture name unescaped and trimmed.
    ASSERT_EQ(Parse(&FQ5GameData::ParseZoneMaps, Head + Good + "7\t-1\t-1\t5\t6\t0\t0\t0\t\n"
                                                               "9\t1\t2\t3\t4\t8\t16\t1.5\tmap\\tname \n"), 0);
    ASSERT_EQ(GQ5GameData.NumZoneNameInfos(), 3);
    const FQ5ZoneNameInfo* Z = GQ5GameData.GetZoneNameInfo(1);
    ASSERT_NE(Z, nullptr);
    EXPECT_EQ(std::to_string(Z->ButtonX) + "," + std::to_string(Z->ButtonY) + " " + std::to_string(Z->OriginX) + "," +
                  std::to_string(Z->OriginY) + " " + std::to_string(Z->MapWidth) + "x" + std::to_string(Z->MapHeight),
              "593,1249 -20000,-20000 512x512");
    EXPECT_FLOAT_EQ(Z->Scale, 0.0256f);
    EXPECT_EQ(ToUtf8(Z->TextureName), "vale");
    EXPECT_EQ(ToUtf8(GQ5GameData.GetZoneNameInfo(9)->TextureName), "map\tname");
    EXPECT_TRUE(GQ5GameData.GetZoneNameInfo(7)->TextureName.Len() == 0);  // no map of its own
    EXPECT_EQ(GQ5GameData.GetZoneNameInfoEntry(2)->ZoneID, 9);  // row order
    for (INT Missing : {0, 2, -1}) EXPECT_EQ(GQ5GameData.GetZoneNameInfo(Missing), nullptr) << Missing;
    for (INT Index : {-1, 3}) EXPECT_EQ(GQ5GameData.GetZoneNameInfoEntry(Index), nullptr) << Index;

    const struct {
        const char* Row;
        const char* Why;
    } Bad[] = {
        {"2\t1\t2\t3\t4\t5\t6\t0.5", "expected 9 columns, found 8"},
        {"2\t1\t2\t3\t4\t5\t6\t0.5\tx\textra", "expected 9 columns, found 10"},
        {"2\tleft\t2\t3\t4\t5\t6\t0.5\tx", "is not a number"},
        {"2\t1\t2\t3\t4\t5\t6\tsmall\tx", "column 8 \"small\" is not a number"},
        {"1\t1\t2\t3\t4\t5\t6\t0.5\tx", "duplicate zone 1"},
        {"2\t1\t2\t3\t4\t-5\t6\t0.5\tx", "a map size is negative"},
        {"2\t1\t2\t3\t4\t5\t-6\t0.5\tx", "a map size is negative"},
    };
    for (const auto& B : Bad) {
        SCOPED_TRACE(B.Row);
        GQ5GameData.Clear();
        EXPECT_EQ(Parse(&FQ5GameData::ParseZoneMaps, Head + Good + B.Row + "\n3\t0\t0\t0\t0\t1\t1\t1\tx\n"), 1);
        EXPECT_NE(Reports().find("t.tsv:3:"), std::string::npos) << Reports();
        EXPECT_NE(Reports().find(B.Why), std::string::npos) << Reports();
        EXPECT_EQ(GQ5GameData.NumZoneNameInfos(), 2);
        EXPECT_NE(GQ5GameData.GetZoneNameInfo(3), nullptr);
    }
}

// Seventeen columns give zero counts, one per item; eighteen give the counts, which must
// match the items; nineteen add the keep-target flag, 0 or 1.
TEST_F(FMapTablesTest, QuestDetailCountsAndKeepFlag) {
    const std::string Steps = "h\th\th\th\th\th\n5\t1\tA\tB\t1\t0\n5\t2\tA\tC\t1\t0\n";
    const std::string Base = "\t1\tJ\t1\t2\t0\tT\t1,2,3\t7\t4,5,6\tR\tI\t\t0\t1060,57\t0\t0";  // after the quest id
    const struct {
        const char* Tail;  // the columns after the seventeenth ("" for none)
        const char* Counts;  // the step's needed counts, or the report when refused
        INT bKeep;
    } Rows[] = {
        {"", "0,0", 0},
        {"\t5,2", "5,2", 0},
        {"\t5,2\t1", "5,2", 1},
        {"\t5,2\t0", "5,2", 0},
        {"\t5", "1 needed counts for 2 items", -1},
        {"\t5,2,1", "3 needed counts for 2 items", -1},
        {"\tfive,2", "needed counts \"five,2\" are not a list of numbers", -1},
        {"\t5,2\t2", "keep-target flag \"2\" is not 0 or 1", -1},
        {"\t5,2\tyes", "keep-target flag \"yes\" is not 0 or 1", -1},
        {"\t5,2\t1\textra", "expected 17 columns, found 20", -1},
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Tail);
        GQ5GameData.Clear();
        ASSERT_EQ(Parse(&FQ5GameData::ParseQuests, Steps), 0);
        // The refused row sits between two good ones.
        const std::string Text = "h\n5" + Base + "\n5" + std::string(Base).replace(1, 1, "2") + R.Tail + "\n";
        const INT Refused = Parse(&FQ5GameData::ParseQuestDetails, Text);
        const FQ5QuestData* Step = GQ5GameData.GetQuestData(5, 2);
        ASSERT_NE(Step, nullptr);
        if (R.bKeep < 0) {
            EXPECT_EQ(Refused, 1);
            EXPECT_NE(Reports().find("t.tsv:3:"), std::string::npos) << Reports();
            EXPECT_NE(Reports().find(R.Counts), std::string::npos) << Reports();
            EXPECT_FALSE(Step->bHasDetails);
            EXPECT_TRUE(GQ5GameData.GetQuestData(5, 1)->bHasDetails);
            continue;
        }
        EXPECT_EQ(Refused, 0) << Reports();
        std::string Counts;
        for (INT i = 0; i < Step->ItemCounts.Num(); i++) Counts += (i ? "," : "") + std::to_string(Step->ItemCounts(i));
        EXPECT_EQ(Counts, R.Counts);
        EXPECT_EQ(Step->Items.Num(), 2);
        EXPECT_EQ(Step->bKeepTarget, R.bKeep);
    }
}
