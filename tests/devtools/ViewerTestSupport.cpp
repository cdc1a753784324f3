/*
 * Fills the global game data from the tab-separated tables below and builds the world every viewer
 * test starts from. SetUp parses the tables in a fixed order, asserting that each parser returns
 * 0. It then makes a rooted level and spawns the player's controller, which possesses a
 * Test.MFighter pawn. TearDown undoes this in reverse: it deletes the viewers newest first, clears
 * the viewport and target, destroys the level and empties the game data. The helpers drive
 * controls by sending window messages directly, and they empty the call record as they read it.
 */
#include "ViewerTestSupport.h"

#include "GameData.h"
#include "ZCheckBox.h"
#include "ZEditBox.h"

namespace {

// The fixture's game data: a few of each kind the viewers list.
const TCHAR* const ViewerStrings =
    TEXT("id\ttext\n2\tItems\n420\tFind\n422\tAll\n37\tArm\n38\tTop\n39\tLeg\n40\tFt\n230\tHat\n49\tEtc\n")
    TEXT("120\tA\n121\tP\n122\tM\n170\tHuman\n171\tElf\n172\tDark elf\n173\tOrc\n174\tDwarf\n175\tFighter\n")
    TEXT("176\tMystic\n177\tMale\n178\tFemale\n");

// Each table below starts with a header row naming its tab-separated columns, followed by one row
// per entry.
const TCHAR* const ViewerItems =
    TEXT("id\tname\tadditional name\tkind\tdata type\tconsume type\tdescription\n")
    TEXT("1\tBrass Sword\t\t0\t0\t0\t\n2\tOak Staff\t\t0\t0\t0\t\n3\tAsh Bow\t\t0\t0\t0\t\n")
    TEXT("100\tSteel Dagger\t\t0\t0\t0\t\n102\tTwin Blades\t\t0\t0\t0\t\n104\tGreatsword\t\t0\t0\t0\t\n")
    TEXT("20\tQuilted Vest\t\t1\t3\t0\t\n21\tWicker Shield\t\t1\t0\t0\t\n30\tCopper Ring\t\t1\t0\t0\t\n")
    TEXT("110\tLeather Cap\t\t1\t3\t0\t\n111\tHunter Gloves\t\t1\t3\t0\t\n112\tBoots\t\t1\t3\t0\t\n")
    TEXT("113\tChain Leggings\t\t1\t3\t0\t\n114\tFull Plate\t\t1\t3\t0\t\n160\tRobe of Tides\t\t1\t3\t0\t\n")
    TEXT("161\tSilk Ribbon\t\t1\t0\t0\t\n162\tFeather Pin\t\t1\t0\t0\t\n163\tHairpiece\t\t1\t0\t0\t\n")
    TEXT("57\tGold\t\t2\t0\t3\t\n123\tRelic\t\t2\t0\t0\t\n130\tPotion 123\t\t2\t0\t2\t\n")
    TEXT("131\tsword polish\t\t2\t0\t2\t\n");

// Rows are keyed by class id, and each id here also appears in the items table above; items 57,
// 123, 130, 131 and 30 have no model row.
const TCHAR* const ViewerItemModels =
    TEXT("class id\tbody part\tweapon kind\tstance value\tmesh\ttexture 0\ttexture 1\n")
    TEXT("1\t7\t1\t-1\tW.Sword\tWT.Sword\t\n2\t14\t2\t0\tW.Staff\tWT.Staff\t\n3\t14\t5\t0\tW.Bow\tWT.Bow\tWT.String\n")
    TEXT("100\t7\t1\t-1\tW.Dagger\tWT.Dagger\t\n102\t14\t3\t0\tW.Blades\tWT.Blades\t\n104\t14\t2\t0\tW.Great\tWT.Great\t\n")
    TEXT("20\t10\t-1\t-1\tA.{body}_Vest\tAT.{body}_Vest\tAT.{body}_Vest2\n21\t8\t-1\t-1\tA.Shield\tAT.Shield\t\n")
    TEXT("110\t6\t-1\t-1\tA.{body}_Cap\tAT.{body}_Cap\t\n111\t9\t-1\t-1\tA.{body}_Gloves\tAT.{body}_Gloves\t\n")
    TEXT("112\t12\t-1\t-1\tA.{body}_Boots\tAT.{body}_Boots\t\n113\t11\t-1\t-1\tA.{body}_Legs\tAT.{body}_Legs\t\n")
    TEXT("114\t15\t-1\t-1\tA.{body}_Plate\tAT.{body}_Plate\t\n160\t16\t-1\t-1\tA.{body}_Robe\tAT.{body}_Robe\t\n")
    TEXT("161\t17\t-1\t-1\tH.Ribbon\tHT.Ribbon\t\n162\t18\t-1\t-1\tH.Pin\tHT.Pin\t\n163\t19\t-1\t-1\tH.Piece\tHT.Piece\t\n");

// Skill 1 has two rows, one at level 1 and one at level 2, so a skill id can occur more than once
// with different levels.
const TCHAR* const ViewerSkills =
    TEXT("id\tlevel\tname\tsecond name\tdescription\toperate type\thp\tmp\tcast range\tvalue 27\tvalue 28\thidden time\ticon\toperate kind\toperate word flag\n")
    TEXT("1\t1\tQuick Step\tSwift\tRuns.\tActive\t0\t12\t-1\t0\t0\t0\tIcon.a\t0\t0\n")
    TEXT("1\t2\tQuick Step\tSwift\tRuns.\tActive\t0\t15\t-1\t0\t0\t0\tIcon.a\t0\t0\n")
    TEXT("2\t1\tSpark\tBolt\tA bolt.\tActive\t0\t9\t600\t0\t0\t0\tIcon.b\t0\t0\n")
    TEXT("3\t1\tSteady Hand\t\tHolds.\tPassive\t0\t0\t-1\t0\t0\t0\tIcon.c\t2\t0\n")
    TEXT("4\t1\tSecond Wind\tFocused\tBreathes.\tActive\t0\t5\t-1\t0\t0\t0\tIcon.d\t1\t0\n")
    TEXT("5\t1\tWarding Hum\t\tHums.\tToggle\t0\t3\t-1\t0\t0\t0\tIcon.e\t3\t1\n")
    TEXT("6\t2\tDeep Focus\t\tFocuses.\tActive\t0\t3\t-1\t0\t0\t0\tIcon.f\t0\t0\n");

// Rows pair with the skill rows by skill id and level; the effect YsmereEffect.Spark is also
// listed among the world objects.
const TCHAR* const ViewerSkillEffects =
    TEXT("skill id\tlevel\ttime value\tcast flag\tflag word\teffect\n")
    TEXT("1\t1\t1.5\t1\t0\tNone\n1\t2\t1.5\t1\t0\tNone\n2\t1\t1.0\t0\t1\tYsmereEffect.Spark\n")
    TEXT("3\t1\t0.0\t0\t0\tNone\n4\t1\t0.8\t0\t0\tNone\n5\t1\t2.0\t1\t0\tNone\n6\t2\t1.0\t1\t0\tNone\n");

// NPC 7999 has a model row but no name row here.
const TCHAR* const ViewerNpcNames =
    TEXT("id\tname\n7001\tWarden Ilsa\n7002\tTown Crier\n7005\tRanger of 20120\n20120\tGrey Wolf\n30001\tHarbour Lantern\n");

// Each pawn class named here also has a row in the pawn models table.
const TCHAR* const ViewerNpcModels =
    TEXT("npc id\tpawn class\tmesh\ttexture 1\ttexture 2\ttexture 3\ttexture 4\n")
    TEXT("7001\tNpcs.WardenPawn\tYsmereNpcs.Warden\tNT.Warden\tNT.WardenFace\t\t\n")
    TEXT("7002\tNpcs.CrierPawn\t\t\t\t\t\n")
    TEXT("7005\tNpcs.RangerPawn\tYsmereNpcs.Ranger\tNT.Ranger\t\t\t\n")
    TEXT("7999\tNpcs.NamelessPawn\tYsmereNpcs.Nameless\t\t\t\t\n")
    TEXT("20120\tMonsters.WolfPawn\tYsmereMonsters.Wolf\tMT.Wolf\t\t\t\n")
    TEXT("30001\tDecos.LanternPawn\tYsmereDecos.Lantern\tDT.Lantern\t\t\t\n");

// Test.MFighter, the class SetUp spawns for the player, maps to the mesh MFighter.Body.
const TCHAR* const ViewerPawnModels =
    TEXT("pawn class\tbody type\tmesh\trace\tsex\tclass id\n")
    TEXT("Test.MFighter\t0\tMFighter.Body\t0\t0\t0\nTest.FFighter\t1\tFFighter.Body\t0\t1\t0\n")
    TEXT("Test.MMagic\t8\tMMagic.Body\t0\t0\t10\n")
    TEXT("Npcs.WardenPawn\t-1\tYsmereNpcs.Warden\t-1\t-1\t-1\nNpcs.CrierPawn\t-1\t\t-1\t-1\t-1\n")
    TEXT("Npcs.RangerPawn\t-1\tYsmereNpcs.Ranger\t-1\t-1\t-1\nMonsters.WolfPawn\t-1\tYsmereMonsters.Wolf\t-1\t-1\t-1\n")
    TEXT("Decos.LanternPawn\t-1\tYsmereDecos.Lantern\t-1\t-1\t-1\nYsmereWarrior.YsmerePawn\t-1\t\t-1\t-1\t-1\n");

// The Fighter.* meshes have an empty sequence column.
const TCHAR* const ViewerMeshes =
    TEXT("mesh\tsequences\n")
    TEXT("MFighter.Body\tWait:40:30,Run:20:30,Run_Atk:24:30,Walk:32:30,Atk01:30:30,Social_Bow:48:30,Jump:20:30\n")
    TEXT("FFighter.Body\tWait:40:30,Run:20:30,Atk01:30:30\n")
    TEXT("MMagic.Body\tWait:40:30,Cast:30:30\n")
    TEXT("YsmereNpcs.Warden\tWait:40:30,Talk:40:30\nYsmereNpcs.Ranger\tWait:40:30\nYsmereNpcs.Nameless\tWait:40:30\n")
    TEXT("YsmereMonsters.Wolf\tWait:30:30,Howl:40:20\nYsmereDecos.Lantern\tSwing:60:30\nTest.SummonMesh\tIdle:30:30\n")
    TEXT("Fighter.MFighter_m000_m00_ah\t\nFighter.MFighter_m001_m00_ah\t\nFighter.MFighter_m003_m00_ah\t\n")
    TEXT("Fighter.MFighter_m000_m00_bh\t\nFighter.MFighter_m003_m00_bh\t\n");

const TCHAR* const ViewerWorldObjects =
    TEXT("kind\tname\nmaterial\tMFighter.MFighter_m003_t00_m00_ah\nmaterial\tMFighter.MFighter_m003_t00_m00_bh\n")
    TEXT("material\tMFighter.face.MFighter_m000_t00_f\nmaterial\tMFighter.face.MFighter_m000_t02_f\n")
    TEXT("effect\tYsmereEffect.Spark\n");

}  // namespace

void FViewerTest::SetUp() {
    FConsoleTest::SetUp();
    // Clears anything a previous test left behind, because the parsers add to the global data.
    GQ5GameData.Clear();
    ASSERT_EQ(GQ5GameData.ParseSystemStrings(ViewerStrings, TEXT("strings")), 0);
    ASSERT_EQ(GQ5GameData.ParseItems(ViewerItems, TEXT("items")), 0);
    ASSERT_EQ(GQ5GameData.ParseItemModels(ViewerItemModels, TEXT("item models")), 0);
    ASSERT_EQ(GQ5GameData.ParseSkills(ViewerSkills, TEXT("skills")), 0);
    ASSERT_EQ(GQ5GameData.ParseSkillEffects(ViewerSkillEffects, TEXT("skill effects")), 0);
    ASSERT_EQ(GQ5GameData.ParseNpcNames(ViewerNpcNames, TEXT("npc names")), 0);
    ASSERT_EQ(GQ5GameData.ParseNpcModels(ViewerNpcModels, TEXT("npc models")), 0);
    ASSERT_EQ(GQ5GameData.ParsePawnModels(ViewerPawnModels, TEXT("pawn models")), 0);
    ASSERT_EQ(GQ5GameData.ParseMeshes(ViewerMeshes, TEXT("meshes")), 0);
    ASSERT_EQ(GQ5GameData.ParseWorldObjects(ViewerWorldObjects, TEXT("world objects")), 0);

    // If any ASSERT above fails, SetUp returns before this point, so TearDown must cope with Level
    // still being null.
    Level = ConstructObject<ULevel>();
    // Keeps the level from being collected until TearDown calls RemoveFromRoot.
    Level->AddToRoot();
    Player = Cast<APlayerController>(Level->SpawnActor(AYsmerePlayerController::StaticClass()));
    Player->Possess(SpawnPawn(TEXT("Test.MFighter"), FVector(0.f, 0.f, 44.f)));
    // Discards the calls recorded during set-up, so a test's first TakeCalls returns only its own
    // calls.
    Player->Calls.Empty();
    // TearDown sets this back to null.
    Engine->Client->GetViewport(0)->Actor = Player;
}

void FViewerTest::TearDown() {
    // Destroys the viewers in reverse order of creation, newest first.
    for (auto It = Viewers.rbegin(); It != Viewers.rend(); ++It) {
        ZCWnd* Wnd = *It;
        ZCVirtualWndMain* Root = Wnd->GetRoot();
        // Unregisters only a handle the root still reports as live, so a viewer that was already
        // closed during the test is not unregistered twice.
        if (Root && Wnd->GetHandle() && Root->IsLiveHandle(Wnd->GetHandle())) Root->UnRegisterVelpane(Wnd->GetHandle());
        delete Wnd;
    }
    Viewers.clear();
    // The null checks let TearDown run even when SetUp stopped early.
    if (Engine && Engine->Client) {
        Engine->Client->TargetedActor = nullptr;
        if (UViewport* V = Engine->Client->GetViewport(0)) V->Actor = nullptr;
    }
    // Level is null here only if SetUp stopped before creating it.
    if (Level) {
        Level->RemoveFromRoot();
        Level->ConditionalDestroy();
        Level = nullptr;
    }
    // Also empties the global game data, so the next test does not inherit these tables.
    GQ5GameData.Clear();
    FConsoleTest::TearDown();
}

AQ5Pawn* FViewerTest::SpawnPawn(const TCHAR* ClassName, const FVector& At, UBOOL bTarget) {
    // Loads the class by name, restricted to AQ5Pawn subclasses; a name that cannot be loaded
    // gives null, and then nothing is spawned and null is returned.
    UClass* Class = UObject::StaticLoadClass(AQ5Pawn::StaticClass(), nullptr, ClassName);
    AQ5Pawn* Pawn = Class ? Cast<AQ5Pawn>(Level->SpawnActor(Class, At)) : nullptr;
    // The target is set only when the spawn succeeded.
    if (Pawn && bTarget) Engine->Client->TargetedActor = Pawn;
    return Pawn;
}

void FViewerTest::ClickCheck(ZCCheckBox* Check) {
    const ZCRect R = Check->GetWindowRect();
    // The point is 2 pixels in from the box's top-left corner, so it lands inside the box.
    Mouse(Check, WM_LBUTTONDOWN, R.X + 2, R.Y + 2);
}

void FViewerTest::Type(ZCEditBox* Edit, const TCHAR* Text) {
    Edit->Clear();
    // A null or empty Text leaves the box cleared and skips SetString.
    if (Text && *Text) Edit->SetString(Text, 1);
}

ZCPoint FViewerTest::CellCentre(ZCWnd* Grid, INT Index, INT Columns) {
    const ZCRect R = Grid->GetWindowRect();
    // Cells repeat every 33 pixels after a 1-pixel border, and 16 reaches a cell's middle. For
    // example, Index 5 with Columns 4 gives column 1, row 1, so the point is (R.X+50, R.Y+50).
    return ZCPoint(R.X + 1 + (Index % Columns) * 33 + 16, R.Y + 1 + (Index / Columns) * 33 + 16);
}

std::vector<std::string> FViewerTest::TakeCalls(TArray<FString>& Calls) {
    std::vector<std::string> Out;
    for (const FString& Call : Calls) Out.push_back(ToUtf8(Call));
    // Emptying the record means the next TakeCalls returns only calls made after this one.
    Calls.Empty();
    return Out;
}
