// The console window's look-ups: quests, castles, zones and skills from the game data, the
// network handler's world records, the targeted pawn or item, and the quest-list events.
#include <string>

#include "GameData.h"
#include "TestConsoleSupport.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UnNetwork.h"
#include "User.h"

namespace {

// Turns a look-up's TCHAR pointer into UTF-8 so the case tables can compare plain strings; a null
// result becomes the text "(null)". That lets one column say "nothing found", for example an
// unknown quest id, without a separate null check.
std::string LookupText(const TCHAR* Text) { return Text ? ToUtf8(FString(Text)) : std::string("(null)"); }

// Each test gets cleared global game data, its own network handler attached to the engine, and a
// list of actors that TearDown destroys.
class FConsoleLookupTest : public FConsoleTest {
protected:
    void SetUp() override {
        FConsoleTest::SetUp();
        // GQ5GameData is global, so rows parsed by an earlier test would otherwise still answer
        // this test's look-ups.
        GQ5GameData.Clear();
        Net = ConstructObject<UQ5NetworkHandler>();
        Net->bLogRequests = 0;
        // The console's world look-ups reach the handler only through the engine, so attaching it
        // here is what makes the WorldRecords and TargetedPawn tests see its records.
        Engine->NetworkHandler = Net;
    }
    // Engine pointers to the handler and the targeted actor are cleared before those objects are
    // destroyed, so the engine never keeps a pointer to a destroyed object. The Engine check
    // covers a base SetUp that failed before making it.
    void TearDown() override {
        if (Engine) {
            Engine->NetworkHandler = nullptr;
            if (Engine->Client) Engine->Client->TargetedActor = nullptr;
        }
        if (Net) Net->ConditionalDestroy();
        Net = nullptr;
        for (UObject* Actor : Actors) Actor->ConditionalDestroy();
        GQ5GameData.Clear();
        FConsoleTest::TearDown();
    }
    // Makes an actor whose ObjectID is matched against the handler's user IDs (pawn 11 finds user
    // 11 in TheTargetedPawnAndPickup), and records it so TearDown destroys it.
    template <class T> T* NewActor(INT ObjectID) {
        T* Actor = ConstructObject<T>();
        Actor->ObjectID = ObjectID;
        Actors.push_back(Actor);
        return Actor;
    }
    // nullptr means nothing is targeted.
    void Target(UObject* Actor) { Engine->Client->TargetedActor = Actor; }

    UQ5NetworkHandler* Net = nullptr;
    std::vector<UObject*> Actors;
};

// Each row is one quest id at one level. The name comes from the id's first row at any level,
// while the description and both flags need a row with exactly that id and level.
TEST_F(FConsoleLookupTest, QuestsAreFoundByIdAndLevelInRowOrder) {
    // Header row, then six tab-separated columns: quest, level, name, description, journal flag,
    // item-count flag. The parsers return the number of refused rows, so 0 means all three rows
    // were kept.
    ASSERT_EQ(GQ5GameData.ParseQuests(TEXT("quest\tlevel\tname\tdescription\tjournal\titems\n"
                                           "101\t1\tLantern\tFind it.\t1\t0\n"
                                           "101\t2\tLantern, part two\tBring it back.\t0\t1\n"
                                           "103\t3\tQuiet Bell\tListen after dusk.\t1\t1\n"),
                                      TEXT("quests")),
              0);
    struct {
        INT QuestID, Level;
        const char* Name;         // GetQuestName (any level)
        const char* Description;  // GetQuestDescrition (this level)
        INT Journal, ItemNum;
        const char* Why;
    } Cases[] = {
        {101, 1, "Lantern", "Find it.", 1, 0, "the first entry of the id names the quest"},
        {101, 2, "Lantern", "Bring it back.", 0, 1, "a later level still takes the first entry's name"},
        {103, 3, "Quiet Bell", "Listen after dusk.", 1, 1, "a quest found only at level 3"},
        {103, 1, "Quiet Bell", "(null)", 0, 0, "no level-1 entry: no description, no flags"},
        {999, 1, "(null)", "(null)", 0, 0, "an id without entries"},
        {0, 0, "(null)", "(null)", 0, 0, "id 0 marks unused entries and names nothing"},
    };
    // Every case checks all four look-ups, and Why names the case when one of them fails.
    for (const auto& C : Cases) {
        EXPECT_EQ(LookupText(Console->GetQuestName(C.QuestID)), C.Name) << C.Why;
        EXPECT_EQ(LookupText(Console->GetQuestDescrition(C.QuestID, C.Level)), C.Description) << C.Why;
        EXPECT_EQ(Console->IsShowableJournalQuest(C.QuestID, C.Level), C.Journal) << C.Why;
        EXPECT_EQ(Console->IsShowableItemNumQuest(C.QuestID, C.Level), C.ItemNum) << C.Why;
    }
}

TEST_F(FConsoleLookupTest, QuestAndCastleRowsBeyondTheEngineTablesAreRefused) {
    // The engine holds 2000 quest entries and 100 castle records; outside data may offer more.
    FString Quests = TEXT("quest\tlevel\tname\tdescription\tjournal\titems\n");
    // Row i has id i, level 1, name "Quest i", an empty description, journal 1 and items 0; 2001
    // rows overfill the 2000-entry table by one.
    for (INT i = 1; i <= 2001; i++) Quests += FString::Printf(TEXT("%d\t1\tQuest %d\t\t1\t0\n"), i, i);
    EXPECT_EQ(GQ5GameData.ParseQuests(Quests, TEXT("many quests")), 1);
    EXPECT_EQ(GQ5GameData.NumQuestEntries(), 2000);
    EXPECT_EQ(LookupText(Console->GetQuestName(2000)), "Quest 2000");
    // The refused row was never stored, so its id names nothing instead of replacing an earlier
    // entry.
    EXPECT_EQ(Console->GetQuestName(2001), nullptr);
    ASSERT_EQ(GQ5GameData.Reports.Num(), 1);
    EXPECT_EQ(ToUtf8(GQ5GameData.Reports[0]),
              "GameData: many quests:2002: the quest table is full (2000 entries); row skipped");

    FString Castles = TEXT("castle\tname\ttext 2\ttext 3\n");
    // 101 castle rows against 100 records; only castle 101 is refused, and GetCastleName(100)
    // still works.
    for (INT i = 1; i <= 101; i++) Castles += FString::Printf(TEXT("%d\tCastle %d\ta\tb\n"), i, i);
    EXPECT_EQ(GQ5GameData.ParseCastles(Castles, TEXT("many castles")), 1);
    EXPECT_EQ(LookupText(Console->GetCastleName(100)), "Castle 100");
    EXPECT_EQ(Console->GetCastleName(101), nullptr);
}

// Each case parses one faulty text into freshly cleared data. It expects exactly one refused row
// and a report that contains the case's phrase.
TEST_F(FConsoleLookupTest, MalformedQuestCastleAndZoneRowsAreSkippedWithAReport) {
    struct {
        // A pointer to member lets the quest, castle and zone parsers share one loop; they all
        // take the text and a source name.
        INT (FQ5GameData::*Parse)(const FString&, const TCHAR*);
        const TCHAR* Text;
        const char* Report;
    } Cases[] = {
        {&FQ5GameData::ParseQuests, TEXT("h\n0\t1\tNone\t\t1\t0\n"), "quest id 0 is not a number from 1"},
        {&FQ5GameData::ParseQuests, TEXT("h\n5\t1\tFlag\t\t2\t0\n"), "the journal and item-count flags are 0 or 1"},
        {&FQ5GameData::ParseQuests, TEXT("h\n5\t1\tA\t\t1\t0\n5\t1\tB\t\t1\t0\n"), "duplicate quest 5 level 1"},
        {&FQ5GameData::ParseQuests, TEXT("h\n5\t1\tShort\n"), "expected 6 columns, found 3"},
        {&FQ5GameData::ParseCastles, TEXT("h\n-2\tKeep\ta\tb\n"), "castle id -2 is not a number from 1"},
        {&FQ5GameData::ParseCastles, TEXT("h\n2\tKeep\ta\tb\n2\tHold\ta\tb\n"), "duplicate castle 2"},
        {&FQ5GameData::ParseZones, TEXT("h\n4\tVale\t10\t0\t0\t10\n"), "the box's minimum lies beyond its maximum"},
        {&FQ5GameData::ParseZones, TEXT("h\n4\tVale\tx\t0\t10\t10\n"), "column 3 \"x\" is not a number"},
    };
    for (const auto& C : Cases) {
        // Clearing between cases keeps reports from piling up, so the count is exactly 1 for each
        // case.
        GQ5GameData.Clear();
        EXPECT_EQ((GQ5GameData.*C.Parse)(C.Text, TEXT("t")), 1) << C.Report;
        ASSERT_EQ(GQ5GameData.Reports.Num(), 1) << C.Report;
        // The phrase is searched as a substring because the full report also carries the source
        // name and line, as in the "many quests:2002" message above.
        EXPECT_NE(ToUtf8(GQ5GameData.Reports[0]).find(C.Report), std::string::npos) << ToUtf8(GQ5GameData.Reports[0]);
    }
}

TEST_F(FConsoleLookupTest, CastlesAndZones) {
    GQ5GameData.ParseCastles(TEXT("castle\tname\ttext 2\ttext 3\n1\tGreywater Keep\tthe lord\tOn the ford.\n"),
                             TEXT("castles"));
    EXPECT_EQ(LookupText(Console->GetCastleName(1)), "Greywater Keep");
    EXPECT_EQ(LookupText(Console->GetCastleText2(1)), "the lord");
    EXPECT_EQ(LookupText(Console->GetCastleText3(1)), "On the ford.");
    // An unknown castle id gives null for each of its texts, not an empty string.
    EXPECT_EQ(Console->GetCastleName(2), nullptr);
    EXPECT_EQ(Console->GetCastleText3(2), nullptr);

    // Zone columns are id, name, min x, min y, max x, max y. Boxes 1 and 2 share the edge x = 0,
    // and box 3 overlaps both of them.
    GQ5GameData.ParseZones(TEXT("zone\tname\tmin x\tmin y\tmax x\tmax y\n"
                                "1\tVale\t-100\t-100\t0\t0\n"
                                "2\tCoast\t0\t-100\t100\t0\n"
                                "3\tOverlap\t-50\t-50\t50\t50\n"),
                           TEXT("zones"));
    struct {
        FLOAT X, Y, Z;
        INT Zone;
        const char* Why;
    } Points[] = {
        {-50.f, -50.f, 900.f, 1, "inside the first box; height does not matter"},
        {0.f, -10.f, 0.f, 1, "on the shared edge: the first box in row order"},
        {10.f, -10.f, 0.f, 2, "inside the second box only"},
        {10.f, 10.f, 0.f, 3, "inside the third box only"},
        {500.f, 500.f, 0.f, 0, "no box holds it"},
    };
    // Only X and Y count; Z is ignored, as the first point at height 900 shows. The first box in
    // row order that holds the point wins, and edges count as inside. (0,-10) lies in all three
    // boxes and gives 1, (10,-10) lies in boxes 2 and 3 and gives 2, and (10,10) is outside box
    // 2's y range of -100..0, so it gives 3.
    for (const auto& P : Points) EXPECT_EQ(Console->GetZoneID(P.X, P.Y, P.Z), P.Zone) << P.Why;

    // After Clear the current zone is 0 and it has no name.
    EXPECT_EQ(Console->GetCurrentZoneID(), 0);
    EXPECT_EQ(Console->GetCurrentZoneName(), nullptr);
    GQ5GameData.SetCurrentZoneID(2);
    EXPECT_EQ(Console->GetCurrentZoneID(), 2);
    EXPECT_EQ(LookupText(Console->GetCurrentZoneName()), "Coast");
    // A current id with no zone row gives a null name.
    GQ5GameData.SetCurrentZoneID(77);
    EXPECT_EQ(Console->GetCurrentZoneName(), nullptr);
}

TEST_F(FConsoleLookupTest, SkillIconToggleAndOperateWord) {
    // System strings 311, 312 and 313 supply the operate words that skill records can show instead
    // of their own op column.
    GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n311\tActive\n312\tPassive\n313\tToggle\n"), TEXT("strings"));
    // Fifteen columns; icon, kind and word flag are the last three. Row 5 stops after eleven
    // columns yet still parses (the return is 0), so the trailing columns are optional. An empty
    // icon column gives a null icon.
    ASSERT_EQ(GQ5GameData.ParseSkills(
                  TEXT("id\tlevel\tname\tsecond\tdesc\top\thp\tmp\trange\tv27\tv28\thidden\ticon\tkind\tflag\n"
                       "1\t1\tStep\t\t\tQuick\t0\t1\t-1\t0\t0\t0\tIcon.step\t0\t0\n"
                       "2\t1\tAim\t\t\tSteady\t0\t1\t-1\t0\t0\t0\tIcon.aim\t2\t0\n"
                       "3\t1\tHum\t\t\tKept\t0\t1\t-1\t0\t0\t0\tIcon.hum\t3\t1\n"
                       "4\t1\tVenom\t\t\tBurn\t0\t1\t-1\t0\t0\t0\t\t1\t0\n"
                       "5\t1\tOld\t\t\tBuff\t0\t1\t-1\t0\t0\n"
                       "6\t1\tHalf\t\t\tHalf\t0\t1\t-1\t0\t0\t0\tIcon.half\t3\t0\n"),
                  TEXT("skills")),
              0);
    // Expected results by kind: kinds 0 and 1 show string 311 and kind 2 shows 312. Kind 3 makes
    // the skill a toggle, but it shows 313 only when the word flag is 1; otherwise it shows 311. A
    // row without a kind column keeps its own op word.
    struct {
        INT SkillID;
        const char* Icon;
        INT Toggle;
        const char* Word;
        const char* Why;
    } Cases[] = {
        {1, "Icon.step", 0, "Active", "operate kind 0: system string 311"},
        {2, "Icon.aim", 0, "Passive", "operate kind 2: system string 312"},
        {3, "Icon.hum", 1, "Toggle", "the word flag: system string 313"},
        {4, "(null)", 0, "Active", "kind 1 and no icon"},
        {5, "(null)", 0, "Buff", "a row without the kind keeps its own word"},
        {6, "Icon.half", 1, "Active", "a toggle without the word flag still shows 311"},
        {9, "(null)", 0, "(null)", "no record for the skill"},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(LookupText(Console->GetMSIconName(C.SkillID, 1)), C.Icon) << C.Why;
        EXPECT_EQ(Console->IsMSToggle(C.SkillID, 1), C.Toggle) << C.Why;
        // GetMSOperateTypeString is static and reads the global game data, not this console. The
        // second argument is the skill level, and every row above is level 1.
        EXPECT_EQ(LookupText(ZConsoleWnd::GetMSOperateTypeString(C.SkillID, 1)), C.Word) << C.Why;
    }
    // Skill 1 exists, but only at level 1, so level 2 finds no record.
    EXPECT_EQ(ZConsoleWnd::GetMSOperateTypeString(1, 2), nullptr) << "no record for the level";
    // Without the system strings the record's own word stands.
    GQ5GameData.Clear();
    // The same kind 2 row, now parsed without the system strings, falls back to its op column
    // "Steady".
    GQ5GameData.ParseSkills(TEXT("h\n2\t1\tAim\t\t\tSteady\t0\t1\t-1\t0\t0\t0\tIcon.aim\t2\t0\n"), TEXT("skills"));
    EXPECT_EQ(LookupText(ZConsoleWnd::GetMSOperateTypeString(2, 1)), "Steady");
}

TEST_F(FConsoleLookupTest, WorldRecordsComeFromTheNetworkHandler) {
    User Ann;
    Ann.ID = 500;
    Ann.Name = TEXT("Ann");
    Net->AddUser(Ann);
    FQ5WorldObject Gate;
    Gate.ID = 600;
    Net->AddStaticObject(Gate);
    FQ5WorldObject Coin;
    Coin.ID = 700;
    Net->AddGroundItem(Coin);
    FQ5PledgeInfo Clan;
    Clan.PledgeID = 9;
    Clan.CrestID = 5;
    Clan.AllyCrestID = 6;
    Net->AddPledge(Clan);
    // Fake addresses that are only compared, never dereferenced.
    UTexture* ClanCrest = (UTexture*)0x10;  // never dereferenced: the look-ups pass them on
    UTexture* AllyCrest = (UTexture*)0x20;
    // The crest maps are keyed by crest id, not by clan id.
    Net->PledgeCrests[5] = ClanCrest;
    Net->AllyCrests[6] = AllyCrest;

    // The name look-up ignores case: "ann" finds the user stored as "Ann", and the ID look-up
    // returns the same record pointer.
    ASSERT_NE(Console->GetUserByName(TEXT("ann")), nullptr);
    EXPECT_EQ(Console->GetUserByName(TEXT("ann"))->ID, 500);
    EXPECT_EQ(Console->GetUserByName(nullptr), nullptr);
    EXPECT_EQ(Console->GetUserByID(500), Console->GetUserByName(TEXT("Ann")));
    EXPECT_EQ(Console->GetUserByID(501), nullptr);
    // Static objects and ground items are separate lists: 700 is only a ground item, so the static
    // look-up misses it.
    EXPECT_EQ(Console->GetStaticObjectByID(600)->ID, 600);
    EXPECT_EQ(Console->GetStaticObjectByID(700), nullptr);
    EXPECT_EQ(Console->GetGroundItemByID(700)->ID, 700);
    EXPECT_EQ(Console->GetEnginePledgeByID(9)->CrestID, 5);
    EXPECT_EQ(Console->GetPledgeCrestTextureByID(5), ClanCrest);
    EXPECT_EQ(Console->GetAllyCrestTextureByID(6), AllyCrest);
    // The by-clan look-ups go from clan 9 to its CrestID 5 or AllyCrestID 6 and then into the
    // crest map. Passing the crest id 5 as a clan id finds no clan 5 and gives null.
    EXPECT_EQ(Console->GetPledgeCrestTexture(9), ClanCrest) << "by clan id";
    EXPECT_EQ(Console->GetAllyCrestTexture(9), AllyCrest) << "by clan id";
    EXPECT_EQ(Console->GetPledgeCrestTexture(5), nullptr) << "a crest id is no clan id";

    FQ5PetInfo Pet;
    Pet.Name = TEXT("unchanged");
    // Without bHasPet nothing is copied and null comes back. With it, the handler's pet is copied
    // into the caller's record and that same pointer is returned.
    EXPECT_EQ(Console->GetPetInfo(&Pet), nullptr) << "no pet: the record stays as it was";
    EXPECT_TEXT_EQ(Pet.Name, TEXT("unchanged"));
    Net->Pet.Name = TEXT("Rex");
    Net->bHasPet = 1;
    EXPECT_EQ(Console->GetPetInfo(&Pet), &Pet);
    EXPECT_TEXT_EQ(Pet.Name, TEXT("Rex"));
    EXPECT_EQ(Net->Requests.Num(), 0) << "look-ups are no requests";

    // With no handler, every world look-up gives null. The handler is then put back, so the engine
    // is left as SetUp set it.
    Engine->NetworkHandler = nullptr;
    EXPECT_EQ(Console->GetUserByID(500), nullptr);
    EXPECT_EQ(Console->GetPledgeCrestTexture(9), nullptr);
    EXPECT_EQ(Console->GetPetInfo(&Pet), nullptr);
    Engine->NetworkHandler = Net;
}

// GetTargetedActor(0) returns any targeted pawn. GetTargetedActor(1) also drops a pawn whose user
// record is marked, or that has no user record. GetTargetedPickup returns only pickups.
TEST_F(FConsoleLookupTest, TheTargetedPawnAndPickup) {
    ASSERT_NE(Engine->Client, nullptr);
    User Marked;
    Marked.ID = 11;
    Marked.Marked = 1;
    Net->AddUser(Marked);
    User Plain;
    Plain.ID = 12;
    Net->AddUser(Plain);
    APawn* MarkedPawn = NewActor<APawn>(11);
    APawn* PlainPawn = NewActor<APawn>(12);
    APawn* UnknownPawn = NewActor<APawn>(13);
    AQ5Pickup* Pickup = NewActor<AQ5Pickup>(14);

    struct {
        UObject* Targeted;
        APawn* Flag0;
        APawn* Flag1;
        AQ5Pickup* Pick;
        const char* Why;
    } Cases[] = {
        {nullptr, nullptr, nullptr, nullptr, "nothing targeted"},
        {MarkedPawn, MarkedPawn, nullptr, nullptr, "a marked character: only without the check"},
        {PlainPawn, PlainPawn, PlainPawn, nullptr, "an unmarked character"},
        {UnknownPawn, UnknownPawn, nullptr, nullptr, "a pawn the handler has no record of"},
        {Pickup, nullptr, nullptr, Pickup, "an item lying in the world is no pawn"},
    };
    for (const auto& C : Cases) {
        Target(C.Targeted);
        EXPECT_EQ(Console->GetTargetedActor(0), C.Flag0) << C.Why;
        EXPECT_EQ(Console->GetTargetedActor(1), C.Flag1) << C.Why;
        EXPECT_EQ(Console->GetTargetedPickup(), C.Pick) << C.Why;
    }
}

// Quest-list events arriving while no quest windows exist must neither send requests nor fail,
// including for an id missing from the table.
TEST_F(FConsoleLookupTest, QuestListEventsWithoutTheirWindowsSendAndChangeNothing) {
    GQ5GameData.ParseQuests(TEXT("h\n101\t1\tLantern\t\t1\t0\n"), TEXT("quests"));
    GIsUseXMLUI = 1;
    // The network layer reaches them through the engine's console interface.
    UQ5ConsoleWnd* EngineConsole = Console;
    EngineConsole->AddQuestID(101, 1);
    EngineConsole->AddQuestID(555, 1);  // not in the table
    EngineConsole->EndQuestList();
    EngineConsole->ReceiveQuestList();
    EngineConsole->AddGMQuestID(101, 2);
    EngineConsole->AddGMQuestPair(101, 2);
    EngineConsole->ShowQuestListInfoWnd(0);
    // Without a journal the list is not asked for again.
    EXPECT_EQ(Net->CountRequests(TEXT("NetListQuests")), 0);
    EXPECT_EQ(Net->Requests.Num(), 0);
}

TEST_F(FConsoleLookupTest, TheSampleGameDataLoadsWithoutAReport) {
    // Loads the shipped sample data directory; when that fails, the first report is printed to
    // explain why.
    ASSERT_TRUE(GQ5GameData.Load(TEXT(VELPANE_SOURCE_CONTENT_DIR "/GameData"))) << ToUtf8(GQ5GameData.Reports.Num() ? GQ5GameData.Reports[0] : FString());
    EXPECT_EQ(GQ5GameData.Reports.Num(), 0);
    EXPECT_EQ(LookupText(Console->GetQuestName(103)), "The Quiet Bell");
    // The sample data names quest 103 but gives it no level-1 description.
    EXPECT_EQ(Console->GetQuestDescrition(103, 1), nullptr);
    EXPECT_EQ(LookupText(Console->GetCastleName(1)), "Greywater Keep");
    // Static object names come from the game data tables, not from the network handler's world
    // records.
    EXPECT_EQ(LookupText(GQ5GameData.GetStaticObjectName(1201)), "Greywater Gate");  // the host's gate
    EXPECT_EQ(Console->GetZoneID(-100.f, -100.f, 0.f), 1);
    EXPECT_EQ(Console->IsMSToggle(15, 1), 1);
    EXPECT_EQ(LookupText(ZConsoleWnd::GetMSOperateTypeString(15, 1)), "Toggle");
    EXPECT_EQ(LookupText(ZConsoleWnd::GetMSOperateTypeString(3, 1)), "Passive");
}

}  // namespace
