// The world tables of the game data (ItemModels, SkillEffects, NpcModels, PawnModels, Meshes,
// WorldObjects): what the engine stand-in's world is made from. A row that does not parse is
// reported and skipped; the good rows around it are kept.
#include <string>

#include "GameData.h"
#include "TestSupport.h"

namespace {

#define EXPECT_TEXT_EQ(A, B) EXPECT_EQ(appToUTF8(FString(A)), appToUTF8(FString(B)))

// One table's text and how many of its rows it refuses.
struct FWorldTableCase {
    const char* Table;
    const char* Text;
    INT Refused;
};

class FGameDataWorld : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Data.ParseItems(TEXT("id\tname\tadditional name\tkind\tdata type\tconsume type\tdescription\n"
                                       "1\tSword\t\t0\t0\t0\t\n20\tVest\t\t1\t3\t0\t\n"),
                                  TEXT("items")),
                  0);
        ASSERT_EQ(Data.ParseSkills(TEXT("id\tlevel\tname\tsecond name\tdescription\toperate type\thp\tmp\tcast range\t"
                                        "value 27\tvalue 28\thidden time\ticon\toperate kind\toperate word flag\n"
                                        "2\t1\tSpark\tBolt\t.\tActive\t0\t9\t600\t0\t0\t0\tIcon.b\t0\t0\n"
                                        "4\t1\tWind\t\t.\tActive\t0\t5\t-1\t0\t0\t0\tIcon.d\t1\t0\n"),
                                   TEXT("skills")),
                  0);
    }
    INT Parse(const std::string& Table, const char* Text) {
        const FString T = appFromUTF8(Text);
        if (Table == "item models") return Data.ParseItemModels(T, TEXT("item models"));
        if (Table == "skill effects") return Data.ParseSkillEffects(T, TEXT("skill effects"));
        if (Table == "npc models") return Data.ParseNpcModels(T, TEXT("npc models"));
        if (Table == "pawn models") return Data.ParsePawnModels(T, TEXT("pawn models"));
        if (Table == "meshes") return Data.ParseMeshes(T, TEXT("meshes"));
        return Data.ParseWorldObjects(T, TEXT("world objects"));
    }
    FQ5GameData Data;
};

}  // namespace

TEST_F(FGameDataWorld, BadRowsAreRefusedAndTheGoodOnesKept) {
    const FWorldTableCase Cases[] = {
        {"item models",
         "class id\tbody part\tweapon kind\tstance value\tmesh\ttexture 0\ttexture 1\n"
         "1\t7\t1\t-1\tW.Sword\tWT.Sword\t\n"
         "20\t5\t-1\t-1\tA.Vest\tAT.Vest\t\n"      // body part 5 is no slot
         "20\t10\t8\t-1\tA.Vest\tAT.Vest\t\n"      // weapon kind past 7
         "20\t10\t-1\t-1\tA.Vest\tAT.Vest\n"       // a column short
         "999\t10\t-1\t-1\tA.None\tAT.None\t\n",   // an item the table lacks: nothing to describe
         3},
        {"skill effects",
         "skill id\tlevel\ttime value\tcast flag\tflag word\teffect\n"
         "2\t1\t1.0\t0\t1\tYsmereEffect.Spark\n"
         "4\t1\t0.8\t2\t0\tNone\n"                 // cast flag is 0 or 1
         "4\t1\t-0.5\t1\t0\tNone\n"                // a time below 0
         "4\t1\t\t1\t0\tNone\n",                   // no time
         3},
        {"npc models",
         "npc id\tpawn class\tmesh\ttexture 1\ttexture 2\ttexture 3\ttexture 4\n"
         "7001\tNpcs.Warden\tN.Warden\tNT.A\t\t\t\n"
         "7001\tNpcs.Other\tN.Other\t\t\t\t\n"     // the id again
         "-3\tNpcs.Neg\t\t\t\t\t\n",               // no id below 0
         2},
        {"pawn models",
         "pawn class\tbody type\tmesh\trace\tsex\tclass id\n"
         "Test.MFighter\t0\tM.Body\t0\t0\t0\n"
         "\t1\tF.Body\t0\t1\t0\n"                  // no class
         "Test.Far\t14\tF.Body\t0\t1\t0\n"         // body types run 0-13 (-1 none)
         "Test.Word\tx\tF.Body\t0\t1\t0\n",        // a number that is none
         3},
        {"meshes",
         "mesh\tsequences\n"
         "M.Body\tWait:40:30,Run:20:30\n"
         "H.Hair\t\n"                              // a mesh without sequences (hair)
         "M.Body\tWait:40:30\n"                    // the mesh again
         "M.Zero\tWait:0:30\n"                     // no frames
         "M.Short\tWait:40\n"                      // no rate
         "M.Slow\tWait:40:0\n",                    // a rate of 0
         4},
        {"world objects",
         "kind\tname\nmaterial\tM.Tex\neffect\tE.Spark\nsound\tS.Bang\nmaterial\t\n", 2},
    };
    for (const FWorldTableCase& C : Cases) EXPECT_EQ(Parse(C.Table, C.Text), C.Refused) << C.Table;

    const FQ5ItemData* Sword = Data.GetItemData(1);
    ASSERT_NE(Sword, nullptr);
    EXPECT_EQ(Sword->BodyPart, 7);
    EXPECT_EQ(Sword->WeaponKind, 1);
    EXPECT_TEXT_EQ(Sword->MeshPattern, TEXT("W.Sword"));
    EXPECT_EQ(Data.GetItemData(20)->WeaponKind, -1) << "the vest keeps no refused row's values";

    const FQ5MSData* Spark = Data.GetMSData(2, 1);
    ASSERT_NE(Spark, nullptr);
    EXPECT_FLOAT_EQ(Spark->TimeValue, 1.f);
    EXPECT_TEXT_EQ(Spark->EffectName, TEXT("YsmereEffect.Spark"));
    EXPECT_FLOAT_EQ(Data.GetMSData(4, 1)->TimeValue, 0.f);

    ASSERT_NE(Data.GetNpcModel(7001), nullptr);
    EXPECT_TEXT_EQ(Data.GetNpcModel(7001)->PawnClass, TEXT("Npcs.Warden"));
    EXPECT_TEXT_EQ(Data.GetPawnClassName(0, 0, 0), TEXT("Test.MFighter"));
    EXPECT_EQ(Data.GetPawnClassName(0, 1, 0), nullptr);

    const FQ5MeshData* Body = Data.GetMeshData(TEXT("M.Body"));
    ASSERT_NE(Body, nullptr);
    ASSERT_EQ(Body->Sequences.Num(), 2);
    EXPECT_TEXT_EQ(Body->Sequences[1].Name, TEXT("Run"));
    EXPECT_EQ(Body->Sequences[1].NumFrames, 20);
    ASSERT_NE(Data.GetMeshData(TEXT("H.Hair")), nullptr);
    EXPECT_EQ(Data.GetMeshData(TEXT("H.Hair"))->Sequences.Num(), 0);
    for (const TCHAR* Refused : {TEXT("M.Zero"), TEXT("M.Short"), TEXT("M.Slow")}) EXPECT_EQ(Data.GetMeshData(Refused), nullptr);

    EXPECT_TRUE(Data.HasWorldObject(WOK_Material, TEXT("M.Tex")));
    EXPECT_TRUE(Data.HasWorldObject(WOK_Effect, TEXT("E.Spark")));
    EXPECT_FALSE(Data.HasWorldObject(WOK_Effect, TEXT("M.Tex")));
    EXPECT_FALSE(Data.HasWorldObject(WOK_Material, TEXT("S.Bang")));
}
