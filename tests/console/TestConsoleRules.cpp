// The console's records, player and class queries and item rules: what list windows,
// tooltips and item windows are told, as tables of cases.
#include <cstring>
#include <string>
#include <vector>

#include "GameData.h"
#include "KeyState.h"
#include "TestConsoleSupport.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UnNetwork.h"
#include "ZGaraDialogBox.h"
#include "User.h"

namespace {

// Turns a record's text into UTF-8 for comparison, and writes a null pointer as "(null)". A
// missing text and an empty one therefore fail differently: the action test below expects "(null)"
// for the unknown id 6, while the buff test expects "" for a row with no description.
std::string RulesText(const TCHAR* Text) { return Text ? ToUtf8(FString(Text)) : std::string("(null)"); }

// Each test starts with cleared game data and key state, and with its own network handler put in
// the engine. Every actor or level a test makes goes into Objects so TearDown can destroy it.
class FConsoleRulesTest : public FConsoleTest {
protected:
    void SetUp() override {
        // The base SetUp runs first because the engine it sets up is where the handler is placed.
        FConsoleTest::SetUp();
        GQ5GameData.Clear();
        PlatformResetKeyState();
        Net = ConstructObject<UQ5NetworkHandler>();
        Net->bLogRequests = 0;
        Engine->NetworkHandler = Net;
    }
    // Engine pointers to the handler, the target and the viewport actor are cleared before those
    // objects are destroyed. Otherwise the engine would hold destroyed objects while the base
    // TearDown still runs. Engine and Client are checked for null, so this also works when SetUp
    // stopped early.
    void TearDown() override {
        PlatformResetKeyState();
        if (Engine) {
            Engine->NetworkHandler = nullptr;
            if (Engine->Client) {
                Engine->Client->TargetedActor = nullptr;
                if (UViewport* V = Engine->Client->GetViewport(0)) V->Actor = nullptr;
            }
        }
        if (Net) Net->ConditionalDestroy();
        Net = nullptr;
        for (UObject* O : Objects) O->ConditionalDestroy();
        GQ5GameData.Clear();
        FConsoleTest::TearDown();
    }
    // A running game: a player controller at the camera place with a pawn of the player's
    // record.
    User* StartGame(INT ClassID) {
        // The controller (7,8,9) and the pawn (1.5,-2.5,3.75) are placed apart so a test can tell
        // which one a position query read. The pawn's ObjectID and the record's ID are both 500.
        // Setting the viewport actor is what makes the console see a running game.
        Controller = ConstructObject<AYsmerePlayerController>();
        Controller->Location = FVector(7.f, 8.f, 9.f);
        Pawn = ConstructObject<APawn>();
        Pawn->ObjectID = 500;
        Pawn->Location = FVector(1.5f, -2.5f, 3.75f);
        Controller->Pawn = Pawn;
        Objects.push_back(Controller);
        Objects.push_back(Pawn);
        Engine->Client->GetViewport(0)->Actor = Controller;
        User Player;
        Player.ID = 500;
        Player.Name = TEXT("Hero");
        Player.ClassID = ClassID;
        return Net->AddUser(Player);
    }
    // The parsers return how many rows they rejected, so every row of a test table must be
    // accepted. On failure the table text is printed.
    void Parse(INT (FQ5GameData::*Parser)(const FString&, const TCHAR*), const char* Text) {
        ASSERT_EQ((GQ5GameData.*Parser)(appFromUTF8(Text, std::strlen(Text)), TEXT("test")), 0) << Text;
    }

    UQ5NetworkHandler* Net = nullptr;
    APlayerController* Controller = nullptr;
    APawn* Pawn = nullptr;
    std::vector<UObject*> Objects;
};

// ---- Records -------------------------------------------------------------------------------

TEST_F(FConsoleRulesTest, BuffRowsReadTheLevelAsSigned16BitsAndNeverKeepAnOldDescription) {
    // The Curse row has level -1 and an empty description column. That empty column is what proves
    // a reused record drops the text of the row before.
    Parse(&FQ5GameData::ParseSkills, "id\tlevel\tname\tsecond\tdesc\top\thp\tmp\trange\tv27\tv28\n"
                                     "10\t1\tShield\t\tA wall of light.\t\t0\t0\t-1\t0\t0\n"
                                     "11\t-1\tCurse\t\t\t\t0\t0\t-1\t0\t0\n");
    // The level is cut to its low 16 bits and read as signed: 65535 gives -1, and 0x10001 gives 1.
    // An unknown skill keeps the level it was passed (3) and gets empty texts.
    struct {
        INT Skill, Level;
        INT WantLevel;
        const char* Name;
        const char* Description;
    } Cases[] = {
        {10, 1, 1, "Shield", "A wall of light."},
        {11, 65535, -1, "Curse", ""},  // no description: empty, not the row before's
        {99, 3, 3, "", ""},            // unknown skill
        {10, 0x10001, 1, "Shield", "A wall of light."},
    };
    // Init runs once for the whole table. Each later case therefore sees what the case before left
    // behind.
    ZSpelledInfo Info;
    Info.Init();
    for (const auto& C : Cases) {
        // The same record is reused, as an event's list fill does.
        ZConsoleWnd::FillSpelledInfo(Info, C.Skill, C.Level, 42);
        EXPECT_EQ(Info.SkillLevel, C.WantLevel) << C.Skill;
        EXPECT_EQ(RulesText(Info.Name), C.Name) << C.Skill;
        EXPECT_EQ(RulesText(Info.Description), C.Description) << C.Skill;
        EXPECT_EQ(Info.RemainingTime, 42);
        EXPECT_EQ(Info.Flag, 1);
        EXPECT_EQ(Info.Value, 0);
    }
}

// Name[0] is set to 'x' first so the test can show that Init clears it. The recipe and member
// records get no Init, so the values checked for them come from their constructors alone.
TEST_F(FConsoleRulesTest, RecordsStartWithTheirInitialValues) {
    ZSkillTrainInfo Train;
    Train.Name[0] = 'x';
    Train.Init();
    EXPECT_EQ(Train.Name[0], 0);
    EXPECT_EQ(Train.Object, nullptr);
    // The order here matches TrainWant position by position, and a failure prints that position.
    const INT TrainValues[] = {Train.SkillID, Train.SkillLevel, Train.Value3, Train.Value4, Train.Value64Low,
                               Train.Value64High, Train.Value7, Train.Value8, Train.Value9, Train.Value10};
    const INT TrainWant[] = {-1, -1, -1, 0, 0, 0, -1, 0, 0, -1};
    for (INT i = 0; i < 10; ++i) EXPECT_EQ(TrainValues[i], TrainWant[i]) << i;

    ZRecipeItemInfo Recipe;
    EXPECT_EQ(Recipe.RecipeIndex, -1);
    EXPECT_EQ(Recipe.ProductID, -1);
    EXPECT_EQ(Recipe.Value11, -1);
    EXPECT_EQ(Recipe.ProductValue, 0);

    ZPledgeMemberInfo Member;
    EXPECT_EQ(Member.Level, 0);
    EXPECT_EQ(Member.ClassID, -1);
    EXPECT_EQ(Member.Value4, -1);
    EXPECT_EQ(Member.OnlineID, 0);
}

// Deleted is static because a local class's destructor cannot reach locals of the test body. It is
// reset before the block so the count reflects only this scope.
TEST_F(FConsoleRulesTest, AcquireInfoDeletesTheObjectsItOwns) {
    static INT Deleted = 0;
    struct FCounted : ZSkillAcquireInfo::FOwned {
        ~FCounted() override { ++Deleted; }
    };
    Deleted = 0;
    {
        ZSkillAcquireInfo Info;
        EXPECT_EQ(Info.SkillID, -1);
        EXPECT_EQ(Info.Value12, -1);
        // Only slots 0 and 3 are filled. Leaving the block must delete exactly these two, so the
        // count is 2.
        Info.Objects[0] = new FCounted;
        Info.Objects[3] = new FCounted;
    }
    EXPECT_EQ(Deleted, 2);
}

TEST_F(FConsoleRulesTest, RecipeRowsComeFromTheRecipeAndItsProduct) {
    // The last two columns are the product's two values. Dust has no icon and no values, so both
    // read as empty or zero.
    Parse(&FQ5GameData::ParseItems, "id\tname\tadd\tkind\ttype\tconsume\tdesc\ticon\tv0\tv1\n"
                                    "20\tSword\t\t0\t0\t0\tSharp.\ticon.sword\t11\t12\n"
                                    "21\tMail\t\t1\t0\t0\tHeavy.\ticon.mail\t13\t14\n"
                                    "22\tDust\t\t2\t0\t0\tFine.\n");
    Parse(&FQ5GameData::ParseRecipes, "index\tproduct\tvalue\n1\t20\t5\n2\t21\t6\n3\t22\t7\n4\t77\t8\n");
    // The product value depends on the product's kind: kind 0 takes the first value (11), kind 1
    // the second (14), and kind 2 gets 0. A recipe whose product is missing from the item table
    // still makes a row with its product id and value.
    struct {
        INT Index;
        UBOOL bRow;
        INT Product, RecipeValue, ProductValue;
        const char* Name;
        const char* Icon;
    } Cases[] = {
        {1, 1, 20, 5, 11, "Sword", "icon.sword"},  // kind 0: the first product value
        {2, 1, 21, 6, 14, "Mail", "icon.mail"},    // kind 1: the second
        {3, 1, 22, 7, 0, "Dust", ""},
        {4, 1, 77, 8, 0, "", ""},  // the product is not in the item table: empty texts
        {9, 0, -1, 0, 0, "", ""},  // no such recipe: no row
    };
    for (const auto& C : Cases) {
        ZRecipeItemInfo Info;
        // The static fill and the console's row handler must agree on whether a row exists. The
        // 100 and 200 passed in come back as the row's two event values.
        EXPECT_EQ(ZConsoleWnd::FillRecipeItemInfo(Info, C.Index, 100, 200), C.bRow) << C.Index;
        EXPECT_EQ(Console->OnRecipeItemRow(C.Index, 100, 200), C.bRow) << C.Index;
        EXPECT_EQ(Info.ProductID, C.Product) << C.Index;
        EXPECT_EQ(Info.RecipeValue, C.RecipeValue) << C.Index;
        EXPECT_EQ(Info.ProductValue, C.ProductValue) << C.Index;
        EXPECT_EQ(RulesText(Info.ProductName), C.Name) << C.Index;
        EXPECT_EQ(RulesText(Info.IconName), C.Icon) << C.Index;
        // When there is no row, only the constructor's values are checked (ProductID -1, the rest
        // zero or empty).
        if (C.bRow) {
            EXPECT_EQ(Info.RecipeIndex, C.Index);
            EXPECT_EQ(Info.EventValue1, 100);
            EXPECT_EQ(Info.EventValue2, 200);
        }
    }
}

// Out holds four UTF-16 units, so at most three characters fit before the terminator: "abcd"
// becomes "abc". In "ab" plus a surrogate pair, the pair would need units 3 and 4, so it is
// dropped whole. In "a" plus the pair, all three units fit.
TEST_F(FConsoleRulesTest, RecordTextsAreCutToTheirBuffersOnACharacterBoundary) {
    TCHAR Out[4];
    struct {
        std::u16string In;
        std::u16string Want;
    } Cases[] = {
        {u"abc", u"abc"},
        {u"abcd", u"abc"},
        {u"ab\xD83D\xDE00", u"ab"},  // the pair does not fit: neither half is kept
        {u"a\xD83D\xDE00", u"a\xD83D\xDE00"},
    };
    for (const auto& C : Cases) {
        // The casts between TCHAR and char16_t assume TCHAR is a 16-bit unit in this build.
        ZConsoleRecordCopyText(Out, 4, reinterpret_cast<const TCHAR*>(C.In.c_str()));
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(Out)), C.Want);
    }
    // A null source still writes a terminator, leaving an empty string.
    ZConsoleRecordCopyText(Out, 4, nullptr);
    EXPECT_EQ(Out[0], 0);
}

// Second is changed after it is saved. Kept still reads "Brin", which shows the console holds its
// own record. The second save replaces the first one rather than keeping both.
TEST_F(FConsoleRulesTest, TheLobbyCharacterIsAnOwnedCopyAndASecondSaveReplacesTheFirst) {
    User First;
    First.Name = TEXT("Alda");
    First.ClassID = 10;
    User Second;
    Second.Name = TEXT("Brin");
    Second.ClassID = 31;
    Second.Level = 40;
    Console->SaveLobbySelectedCharacterInfo(&First);
    Console->SaveLobbySelectedCharacterInfo(&Second);
    Second.Name = TEXT("changed later");
    User* Kept = Console->GetLobbySelectedCharacterInfo();
    ASSERT_NE(Kept, nullptr);
    EXPECT_NE(Kept, &Second);
    EXPECT_TEXT_EQ(Kept->GetName(), TEXT("Brin"));
    EXPECT_EQ(Kept->ClassID, 31);
    EXPECT_EQ(Kept->Level, 40);
    EXPECT_EQ(Console->GetLobbySelectedUserRecord(), Kept);
    Console->ClearLobbySelectedCharacterInfo();
    EXPECT_EQ(Console->GetLobbySelectedCharacterInfo(), nullptr);
    Console->ClearLobbySelectedCharacterInfo();  // twice: nothing
    // A copy still held when the console goes is deleted with it (the sanitizer build sees
    // a leak otherwise).
    Console->SaveLobbySelectedCharacterInfo(&First);
}

// Each case counts rejected rows in a table whose header is just "h", so columns are read by
// position. In the wide recipe table, the four rejected rows have, in order: a count of 0, an
// ingredient without a colon, a non-number in a number column, and no ingredient column at all. In
// the item tables, a row with an icon but no value columns is rejected, while a row that stops
// before the icon is accepted.
TEST_F(FConsoleRulesTest, MalformedRecipeActionAndItemRowsAreSkipped) {
    struct {
        INT (FQ5GameData::*Parser)(const FString&, const TCHAR*);
        const char* Text;
        INT Rejected;
    } Cases[] = {
        {&FQ5GameData::ParseRecipes, "h\n1\t20\t5\n1\t21\t6\n", 1},    // duplicate index
        {&FQ5GameData::ParseRecipes, "h\n-1\t20\t5\nx\t1\t1\n2\t1\n", 3},
        // Wide rows: numbers in columns 1-8, ingredients as class:count with a count of one or more.
        {&FQ5GameData::ParseRecipes, "h\n1\t20\t5\t25\t1\t1\t9\t1\t1:2, 3:4\n2\t20\t5\t25\t1\t1\t9\t1\t\n", 0},
        {&FQ5GameData::ParseRecipes, "h\n1\t20\t5\t25\t1\t1\t9\t1\t1:0\n2\t20\t5\t25\t1\t1\t9\t1\t1-2\n"
                                     "3\t20\t5\tx\t1\t1\t9\t1\t1:1\n4\t20\t5\t25\t1\t1\t9\t1\n", 4},
        {&FQ5GameData::ParseActions, "h\n2\t1\t0\tA\tI\n1\ty\t0\tA\tI\n1\t1\t0\tA\n", 3},
        {&FQ5GameData::ParseActions, "h\n1\t1\t0\tA\tI\n1\t1\t0\tB\tI\n", 0},  // ids may repeat
        // The action window's columns: a type from 0 to 5, an NPC-id list of numbers; six,
        // seven or eight columns are no row.
        {&FQ5GameData::ParseActions, "h\n1\t1\t0\tA\tI\t6\t\tD\tw\n1\t2\t0\tA\tI\t1\t1,x\tD\tw\n1\t3\t0\tA\tI\t1\n", 3},
        {&FQ5GameData::ParseActions, "h\n1\t1\t0\tA\tI\t4\t-2, 77\tD\t sit \n", 0},
        {&FQ5GameData::ParseItems, "h\n1\tA\t\t0\t0\t0\t\ticon\tq\t1\n2\tB\t\t0\t0\t0\t\ticon\n", 2},
        {&FQ5GameData::ParseItems, "h\n1\tA\t\t0\t0\t0\t\ticon\t1\t2\n2\tB\t\t0\t0\t0\t\n", 0},
    };
    for (const auto& C : Cases) {
        // Data is cleared before each case so duplicate checks and the lookups after the loop see
        // only that case's rows.
        GQ5GameData.Clear();
        EXPECT_EQ((GQ5GameData.*C.Parser)(appFromUTF8(C.Text, std::strlen(C.Text)), TEXT("t")), C.Rejected) << C.Text;
    }
    // These lookups read what the last item case left. Item 1 has icon "icon" and values 1 and 2.
    // Item 2 had no value columns, so its value is 0.
    EXPECT_EQ(RulesText(*GQ5GameData.GetItemData(1)->IconName), "icon");
    EXPECT_EQ(GQ5GameData.GetItemData(1)->ProductValue1, 2);
    EXPECT_EQ(GQ5GameData.GetItemData(2)->ProductValue0, 0);
}

// The first row has use 0 and is not chosen for id 7. The Pet row's NPC list "-2, 77" parses
// despite the space, and its command word " sit " is trimmed. The five-column B row gives id 8 no
// word.
TEST_F(FConsoleRulesTest, AWideActionRowGivesTheGridTypeNpcIdsAndCommandWord) {
    GQ5GameData.Clear();
    const char* Text = "h\n0\t7\t0\tOld\tI\t1\t\t\told\n1\t7\t0\tPet\tI\t4\t-2, 77\tA pet.\t sit \n1\t8\t0\tB\tI\n";
    ASSERT_EQ(GQ5GameData.ParseActions(appFromUTF8(Text, std::strlen(Text)), TEXT("t")), 0);
    // GetActionEntry takes a row position, not an action id: the ids here are 7, 7 and 8, while
    // entry 1 is the Pet row and entry 2 the short B row.
    const FQ5ActionData* Pet = GQ5GameData.GetActionEntry(1);
    EXPECT_EQ(Pet->Type, 4);
    ASSERT_EQ(Pet->NpcIDs.Num(), 2);
    EXPECT_EQ(Pet->NpcIDs(0), -2);
    EXPECT_EQ(Pet->NpcIDs(1), 77);
    EXPECT_EQ(RulesText(*Pet->Description), "A pet.");
    // The word of the first row in use with the id, trimmed; none for a short row or an
    // unknown id.
    EXPECT_EQ(RulesText(GQ5GameData.GetCmdStringByActionID(7)), "sit");
    EXPECT_EQ(RulesText(GQ5GameData.GetCmdStringByActionID(8)), "");
    EXPECT_EQ(RulesText(GQ5GameData.GetCmdStringByActionID(9)), "");
    EXPECT_EQ(GQ5GameData.GetActionEntry(2)->Type, 0);
}

TEST_F(FConsoleRulesTest, TheSampleRecipesActionsAndStylesLoad) {
    // Reads the sample tables from the source content directory. These checks hold only for that
    // shipped data.
    ASSERT_TRUE(GQ5GameData.Load(TEXT(VELPANE_SOURCE_CONTENT_DIR "/GameData")));
    ZRecipeItemInfo Info;
    ASSERT_TRUE(ZConsoleWnd::FillRecipeItemInfo(Info, 1, 0, 0));
    EXPECT_EQ(RulesText(Info.ProductName), "Brass Sword");
    EXPECT_EQ(RulesText(Info.IconName), "ItemIcon.Weapon.Sword_G0");
    EXPECT_EQ(Info.ProductValue, 8);
    EXPECT_EQ(RulesText(ZConsoleWnd::GetActionName(12)), "Greet");
    EXPECT_EQ(GQ5GameData.GetActionEntry(12)->SocialAction, 2);
    for (INT Class : {0, 2, 9, 88}) EXPECT_NE(ZConsoleWnd::GetClassStyleName(Class), nullptr) << Class;
    EXPECT_NE(GQ5GameData.GetUIWord(TEXT("Action"), 1), nullptr);
}

// ---- Player, camera, target --------------------------------------------------------------

TEST_F(FConsoleRulesTest, PlayerPawnCameraAndTargetWithAndWithoutAGame) {
    // The outputs start at -1 so that a query that left them untouched would show up in the sum.
    // Without a game every query gives zero, null or -1.
    FLOAT X = -1.f, Y = -1.f, Z = -1.f;
    Console->GetPlayerPawnPosition(X, Y, Z);
    EXPECT_EQ(X + Y + Z, 0.f);
    X = Y = Z = -1.f;
    Console->GetCameraPosition(X, Y, Z);
    EXPECT_EQ(X + Y + Z, 0.f);
    EXPECT_EQ(Console->GetPlayerPawn(), nullptr);
    EXPECT_EQ(Console->GetPlayerInfo(), nullptr);
    EXPECT_EQ(Console->GetSelectedCreatureID(), 0);
    EXPECT_EQ(Console->GetPlayerClassStep(), -1);
    EXPECT_EQ(Console->IsPlayerCraftClass(), 0);

    // Class 55 is both step 3 and a craft class, as the class tables below confirm. The camera's Y
    // is left unchecked.
    User* Player = StartGame(55);
    Console->GetPlayerPawnPosition(X, Y, Z);
    EXPECT_EQ(X, 1.5f);
    EXPECT_EQ(Y, -2.5f);
    EXPECT_EQ(Z, 3.75f);
    Console->GetCameraPosition(X, Y, Z);
    EXPECT_EQ(X, 7.f);
    EXPECT_EQ(Z, 9.f);
    EXPECT_EQ(Console->GetPlayerInfo(), Player);
    EXPECT_EQ(Console->GetPlayerClassStep(), 3);
    EXPECT_EQ(Console->IsPlayerCraftClass(), 1);

    // With only a targeted actor, the selected id is that actor's ObjectID (601). Once
    // m_SelectedActorID names a known user record (602), that record is answered instead.
    APawn* Other = ConstructObject<APawn>();
    Objects.push_back(Other);
    Other->ObjectID = 601;
    Engine->Client->TargetedActor = Other;
    EXPECT_EQ(Console->GetSelectedActorPointer(), Other);
    EXPECT_EQ(Console->GetSelectedCreatureID(), 601);
    User Monster;
    Monster.ID = 602;
    Net->AddUser(Monster);
    Console->m_SelectedActorID = 602;
    EXPECT_EQ(Console->GetSelectedCreatureID(), 602);  // the selected record first
}

// PickActor walks the level's LineHits list. With no current id, or one not among the hits, it
// returns the first character in the list. Direction 1 steps forward and direction 0 steps back,
// both wrapping around: from 13 forward gives 11, from 11 back gives 13.
TEST_F(FConsoleRulesTest, PickingCyclesThroughTheCharactersAlongTheLine) {
    // No game: nothing to ask.
    EXPECT_EQ(Console->PickActor(100.f, 0, 1, 0.f, 0.f, 1.f, 1.f), nullptr);
    StartGame(0);
    ULevel* Level = ConstructObject<ULevel>();
    Objects.push_back(Level);
    // A game with a pawn is not enough; the pawn also needs a level to ask for hits.
    EXPECT_EQ(Console->PickActor(100.f, 0, 1, 0.f, 0.f, 1.f, 1.f), nullptr);  // a pawn without a level
    Pawn->XLevel = Level;
    std::vector<APawn*> Along;
    for (INT Id : {11, 12, 13}) {
        APawn* P = ConstructObject<APawn>();
        Objects.push_back(P);
        P->ObjectID = Id;
        Along.push_back(P);
        User U;
        U.ID = Id;
        Net->AddUser(U);
    }
    AQ5Pickup* Item = ConstructObject<AQ5Pickup>();
    Objects.push_back(Item);
    // With hits {Item, 13, 11} and a current id of 12, the item is neither the current character
    // nor a candidate. So 12 is not found, and the first character, 13, is answered.
    Item->ObjectID = 12;  // an item with a character's number is no character
    struct {
        std::vector<AActor*> Hits;
        INT ObjectID, Direction;
        INT Want;  // 0: none
    } Cases[] = {
        {{}, 0, 1, 0},
        {{Along[0], Along[1], Along[2]}, 0, 1, 11},
        {{Along[0], Along[1], Along[2]}, 11, 1, 12},
        {{Along[0], Along[1], Along[2]}, 12, 1, 13},
        {{Along[0], Along[1], Along[2]}, 13, 1, 11},  // round to the nearest again
        {{Along[0], Along[1], Along[2]}, 12, 0, 11},
        {{Along[0], Along[1], Along[2]}, 11, 0, 13},
        {{Along[0], Along[1], Along[2]}, 99, 1, 11},  // not along the line: the nearest
        {{Along[0], Along[1], Along[2]}, -11, 1, 11},
        {{Item, Along[2]}, 0, 1, 13},
        {{Item, Along[2], Along[0]}, 12, 1, 13},
        {{Item}, 0, 1, 0},
        {{Along[1]}, 12, 1, 12},
    };
    // The engine picks through its console interface.
    UQ5ConsoleWnd* Interface = Console;
    // The hit list is refilled for each case so earlier hits do not carry over.
    for (const auto& C : Cases) {
        Level->LineHits.Empty();
        for (AActor* A : C.Hits) Level->LineHits.AddItem(A);
        User* Got = Interface->PickActor(100.f, C.ObjectID, C.Direction, 0.f, 0.f, 1.f, 1.f);
        EXPECT_EQ(Got ? Got->ID : 0, C.Want) << C.ObjectID << " " << C.Direction << " hits " << C.Hits.size();
    }
}

// The step comes from ranges of class ids. For example, 49 and 53 are step 1, 50 and 56 are step
// 2, and 52, 57, 88 and 118 are step 3. Ids 58, 87, 119 and -1 have no step (-1).
TEST_F(FConsoleRulesTest, ClassStepByClassId) {
    struct {
        INT Class, Step;
    } Cases[] = {
        {0, 1},  {10, 1}, {53, 1}, {1, 2},  {56, 2},  {2, 3},    {3, 3},  {55, 3},   {57, 3},
        {58, -1}, {87, -1}, {88, 3}, {118, 3}, {119, -1}, {-1, -1}, {49, 1}, {50, 2}, {52, 3},
    };
    for (const auto& C : Cases) EXPECT_EQ(ZConsoleWnd::GetClassStep(C.Class), C.Step) << C.Class;
}

// Covers -1 to 120 so both edges of the 53-57 range and of the 117-118 pair are checked.
TEST_F(FConsoleRulesTest, CraftClasses) {
    for (INT Class = -1; Class <= 120; ++Class) {
        const INT Want = (Class >= 53 && Class <= 57) || Class == 117 || Class == 118;
        EXPECT_EQ(ZConsoleWnd::IsCraftClass(Class), Want) << Class;
    }
}

// Only keys 1, 7, 8 and 9 exist in this word table. For the other style types both sides are null,
// and they compare equal as "(null)".
TEST_F(FConsoleRulesTest, StyleIconsAndNamesFollowTheStyleType) {
    Parse(&FQ5GameData::ParseUIWords, "group\tkey\ttext\nClassStyle\t1\tFront\nClassStyle\t7\tSeventh\n"
                                      "ClassStyle\t8\tEighth\nClassStyle\t9\tNinth\n");
    // Every class whose style type is t shows icon t of the table; the same name for t and t+9.
    static const char* const Icons[16] = {
        "styleicon1",   "styleicon2",   "styleicon3",   "styleicon4",   "styleicon5",   "styleicon6",
        "styleicon7",   "styleicon1_1", "styleicon1_2", "styleicon1_3", "styleicon2_3", "styleicon3_3",
        "styleicon4_3", "styleicon5_3", "styleicon6_3", "styleicon7_3"};
    // Types 0-6 map to keys 1-7 and types 7-8 to keys 8-9. Types 9-15 reuse keys 1-7, so type t
    // and type t+9 share a name.
    static const INT NameKey[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7};
    std::vector<INT> Seen(16, 0);
    for (INT Class = 0; Class <= 118; ++Class) {
        const INT Type = ZConsoleWnd::GetClassStyleType(Class);
        ASSERT_TRUE(Type >= 0 && Type < 16) << Class;
        Seen[Type]++;
        EXPECT_EQ(RulesText(ZConsoleWnd::GetClassIconName(Class)), std::string("Q5UI_VD3.PartyWnd.party_") + Icons[Type]) << Class;
        const TCHAR* Word = GQ5GameData.GetUIWord(TEXT("ClassStyle"), NameKey[Type]);
        EXPECT_EQ(RulesText(ZConsoleWnd::GetClassStyleName(Class)), RulesText(Word)) << Class;
    }
    // The other Seen counts only feed the range check above. This line makes sure at least one
    // class has style type 0.
    EXPECT_GT(Seen[0], 0);
}

// ---- Equipment slots ---------------------------------------------------------------------

TEST_F(FConsoleRulesTest, EquipSlotForEveryMaskBitAndTheEarringAndRingPairs) {
    // Each single mask bit has a fixed slot. The earring bits 0x2 and 0x4, and the ring bits 0x10
    // and 0x20, also need the item to match the player's ID for that side. With 0x6 and item 302,
    // the second earring matches, so the slot is 9. Masks with no bit, with two unrelated bits
    // (0x3, 0x41), or with a bit past 0x80000 give -1.
    User Player;
    Player.EarringIDs[0] = 301;
    Player.EarringIDs[1] = 302;
    Player.RingIDs[0] = 401;
    Player.RingIDs[1] = 402;
    struct {
        INT Mask, Item, Slot;
    } Cases[] = {
        {0x1, 0, 3},      {0x8, 0, 4},      {0x40, 0, 1},     {0x80, 0, 5},    {0x100, 0, 7},
        {0x200, 0, 10},   {0x400, 0, 6},    {0x800, 0, 11},   {0x1000, 0, 12}, {0x2000, 0, 19},
        {0x4000, 0, 16},  {0x8000, 0, 15},  {0x10000, 0, 0},  {0x20000, 0, 17}, {0x40000, 0, 2},
        {0x80000, 0, 18},
        {0x2, 301, 8},    {0x4, 302, 9},    {0x6, 302, 9},    {0x10, 401, 13}, {0x20, 402, 14},
        {0x30, 401, 13},
        {0x2, 999, -1},   {0x4, 401, -1},   {0x20, 301, -1},  // not equipped (or the wrong pair)
        {0x0, 0, -1},     {0x3, 0, -1},     {0x100000, 0, -1}, {0x41, 0, -1},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(ZConsoleWnd::GetEquipSlotIndexOf(C.Mask, C.Item, &Player), C.Slot) << std::hex << C.Mask;
    // Without a player record only the mask counts.
    EXPECT_EQ(ZConsoleWnd::GetEquipSlotIndexOf(0x2, 301, nullptr), -1);
    // There is no game yet, so no player record. A plain mask bit still resolves to its slot.
    EXPECT_EQ(Console->GetEquipSlotIndex(0x40, 0), 1);
    // The console reads the record StartGame returned, so setting its second earring to 77 makes
    // slot 9 resolve.
    StartGame(0)->EarringIDs[1] = 77;
    EXPECT_EQ(Console->GetEquipSlotIndex(0x2, 77), 9);
}

// ---- PK mode -----------------------------------------------------------------------------

TEST_F(FConsoleRulesTest, PKModeByLanguageAgeLimitControlAndFlag) {
    // English: PK holds if the control key or the flag is set, and the age limit plays no part.
    // Korean: an age limit of 0 turns PK off whatever the key or flag. With 1 or 2, the key or the
    // flag turns it on.
    struct {
        INT Language, AgeLimit;
        UBOOL bControl;
        INT Flag, Want;
    } Cases[] = {
        {LANG_English, 2, 0, 0, 0}, {LANG_English, 2, 0, 1, 1}, {LANG_English, 2, 1, 0, 1},
        {LANG_English, 0, 1, 0, 1}, {LANG_Korean, 2, 1, 0, 1},  {LANG_Korean, 2, 0, 1, 1},
        {LANG_Korean, 0, 1, 0, 0},  {LANG_Korean, 0, 0, 1, 0},  {LANG_Korean, 1, 1, 0, 1},
    };
    for (const auto& C : Cases) {
        GLanguageType = C.Language;
        Console->m_ServerAgeLimit = C.AgeLimit;
        // 0x11 is the Windows virtual-key code for Control.
        PlatformSetKeyState(0x11, C.bControl);
        Console->m_bPKMode = C.Flag;
        EXPECT_EQ(Console->IsPKMode(), C.Want) << C.Language << " " << C.AgeLimit << " " << C.bControl << " " << C.Flag;
    }
}

// ---- Action list, location request ---------------------------------------------------------

TEST_F(FConsoleRulesTest, ActionNamesComeFromTheFirstEntryInUse) {
    // Id 5 has a use-0 row, then two use-1 rows. The first use-1 row ("Nearest") wins over the
    // later one.
    Parse(&FQ5GameData::ParseActions, "use\tid\tsocial\tname\ticon\n0\t5\t0\tOld\ticon.old\n1\t5\t0\tNearest\ticon.near\n"
                                      "1\t5\t0\tLater\ticon.later\n1\t12\t3\tGreet\ticon.greet\n");
    struct {
        INT Id;
        const char* Name;
        const char* Icon;
    } Cases[] = {{5, "Nearest", "icon.near"}, {12, "Greet", "icon.greet"}, {6, "(null)", "(null)"}};
    for (const auto& C : Cases) {
        EXPECT_EQ(RulesText(ZConsoleWnd::GetActionName(C.Id)), C.Name) << C.Id;
        EXPECT_EQ(RulesText(ZConsoleWnd::GetActionIconName(C.Id)), C.Icon) << C.Id;
    }
}

// Values are truncated toward zero: 10.9 gives 10, -20.9 gives -20, and 30.5 gives 30. With the
// last flag set, two values are sent and the third goes out as 0. 500 is the player's record id.
TEST_F(FConsoleRulesTest, LocationRequestSendsTwoOrThreeTruncatedValues) {
    StartGame(0);
    EXPECT_EQ(Console->SendLocationRequest(10.9f, -20.9f, 30.5f, 1), 1);
    EXPECT_EQ(Console->SendLocationRequest(10.9f, -20.9f, 30.5f, 0), 1);
    ASSERT_EQ(Net->Requests.Num(), 2);
    EXPECT_EQ(ToUtf8(Net->Requests[0].Describe()), "NetLocation(500, 2, 10, -20, 0)");
    EXPECT_EQ(ToUtf8(Net->Requests[1].Describe()), "NetLocation(500, 3, 10, -20, 30)");
    // Without a network handler the request returns 0.
    Engine->NetworkHandler = nullptr;
    EXPECT_EQ(Console->SendLocationRequest(1.f, 2.f, 3.f, 0), 0);
    Engine->NetworkHandler = Net;
}

// ---- Item values and checks ----------------------------------------------------------------

TEST_F(FConsoleRulesTest, EnchantedAttackAndDefenseByTypeGradeAndLevel) {
    // The enchant steps count 1 each up to level 3 and 2 each above it. Enchant 4 gives 3+2=5
    // steps, and enchant 10 gives 3+14=17. Steps are then multiplied by a factor for type, grade
    // and mask. For type 1 at grade 1 the factor is 2, so enchant 4 turns 100 into 110. Grade 0,
    // grade 6, grade -1, enchant 0 or below, and types 0 or 9 leave the base unchanged.
    struct {
        INT Type, Mask, Grade, Enchant, Base, Want;
    } PAttack[] = {
        {1, 0, 1, 3, 100, 106},    {1, 0, 1, 4, 100, 110},   {1, 0, 1, 10, 100, 134},  // 3, 5, 17 x 2
        {1, 0x4000, 2, 4, 100, 120}, {2, 0x4000, 5, 1, 0, 6}, {2, 0x4001, 2, 1, 0, 3},  // two-handed only at 0x4000
        {5, 0, 2, 1, 0, 4},        {8, 0, 4, 1, 0, 5},       {6, 0, 5, 4, 0, 50},
        {3, 0, 3, 1, 0, 3},        {4, 0x4000, 4, 1, 0, 4},  {7, 0, 5, 1, 0, 5},
        {0, 0, 5, 10, 100, 100},   {9, 0x4000, 5, 10, 100, 100},  // no weapon type: nothing
        {1, 0, 0, 10, 100, 100},   {6, 0, 0, 16, 7, 7},      // grade 0 never gains
        {1, 0, 6, 10, 100, 100},   {1, 0, -1, 10, 100, 100}, {1, 0, 5, 0, 100, 100},
        {1, 0, 5, -3, 100, 100},
    };
    for (const auto& C : PAttack)
        EXPECT_EQ(ZConsoleWnd::GetEnchantedPAttack(C.Type, C.Mask, C.Grade, C.Enchant, C.Base), C.Want)
            << C.Type << " " << C.Mask << " " << C.Grade << " " << C.Enchant;
    // Magic attack uses the same steps: enchant 3 at type 1 grade 1 adds 3×2, turning 10 into 16.
    // Enchant 10 at type 8 grade 4 adds 17×3, giving 51.
    struct {
        INT Type, Grade, Enchant, Base, Want;
    } MAttack[] = {
        {1, 1, 3, 10, 16}, {6, 5, 4, 10, 30}, {8, 4, 10, 0, 51}, {0, 5, 10, 10, 10}, {9, 5, 10, 10, 10}, {3, 0, 9, 1, 1},
    };
    for (const auto& C : MAttack)
        EXPECT_EQ(ZConsoleWnd::GetEnchantedMAttack(C.Type, 0, C.Grade, C.Enchant, C.Base), C.Want) << C.Type << " " << C.Grade;
    // Defense counts 3 per level above 3 and has a factor of 1 for grades 1 to 5: enchant 4 adds
    // 3+3=6, turning 50 into 56. Grade 0 or 6 adds nothing.
    struct {
        INT Grade, Enchant, Base, Want;
    } Defense[] = {
        {1, 3, 50, 53}, {1, 4, 50, 56}, {5, 4, 50, 56}, {3, 10, 0, 24}, {0, 10, 50, 50}, {6, 4, 50, 50},
    };
    for (const auto& C : Defense)
        EXPECT_EQ(ZConsoleWnd::GetEnchantedDefense(C.Grade, C.Enchant, C.Base), C.Want) << C.Grade << " " << C.Enchant;
}

TEST_F(FConsoleRulesTest, ItemLimitsByConsumeTypeRefuseNegativeAndTooLargeCounts) {
    // Arrow has consume type 2 and Coin type 3. Blade also has consume type 2, but its kind is 0.
    Parse(&FQ5GameData::ParseItems, "id\tname\tadd\tkind\ttype\tconsume\tdesc\n"
                                    "1\tArrow\t\t2\t0\t2\t\n2\tCoin\t\t2\t0\t3\t\n3\tPotion\t\t2\t0\t1\t\n"
                                    "4\tBlade\t\t0\t0\t2\t\n");
    Parse(&FQ5GameData::ParseSystemMsgs, "id\ttext\tsound\tvoice\tkind\tcolour\n"
                                         "1338\tToo many.\tNone\tNone\t0\tFFFFFFFF\n"
                                         "1369\tFar too many.\tNone\tNone\t0\tFFFFFFFF\n");
    // Consume type 2 allows 0 to 1,000,000 and refuses with message 1338. Type 3 allows up to
    // 2,000,000,000 and refuses with 1369. Negatives are refused by both. Type 1, the weapon and
    // the unknown class accept any count.
    struct {
        INT Class, Count, Want;
        const char* Notice;  // the text the notice dialog shows ("" none)
    } Cases[] = {
        {1, 1000000, 1, ""},         {1, 1000001, 0, "Too many."},    {1, 0, 1, ""},
        {1, -1, 0, "Too many."},     {2, 2000000000, 1, ""},           {2, 2000000001, 0, "Far too many."},
        {2, -5, 0, "Far too many."}, {2, 1000001, 1, ""},              {3, -1, 1, ""},
        {3, 0x7fffffff, 1, ""},      {4, 5000000, 1, ""},  // a weapon has no consume type
        {99, -1, 1, ""},
    };
    for (const auto& C : Cases) {
        // The first dialog is taken back before each case, so only a notice raised by this check
        // can be showing.
        Console->TakeBackFirstDialog();
        EXPECT_EQ(Console->CheckItemLimit(C.Class, C.Count), C.Want) << C.Class << " " << C.Count;
        const FString Shown = Console->m_pGaraDialogBox1 && Console->m_pGaraDialogBox1->IsShowWindow()
                                  ? Console->m_pGaraDialogBox1->GetMessage()
                                  : FString();
        EXPECT_EQ(ToUtf8(Shown), C.Notice) << C.Class << " " << C.Count;
    }
}

TEST_F(FConsoleRulesTest, AutoSpiritChoosesShotsByGradeAndFlag) {
    using FS = ZConsoleWnd::FAutoSpiritShortcut;
    struct {
        INT Grade, Flag;
        std::vector<FS> Slots;
        std::vector<INT> Used;
    } Cases[] = {
        {1, 1, {{3948, 11}, {2510, 12}}, {12}},                // the list's order wins, not the bar's
        {1, 1, {{3948, 11}}, {11}},
        {0, 1, {{5790, 1}, {3947, 2}}, {2}},
        {0, 1, {{1835, 1}}, {}},                               // not in the grade-0 list
        {5, 1, {{2514, 7}, {3952, 8}}, {7}},
        {0, 0, {{1835, 1}, {2509, 2}, {5789, 3}}, {1, 3}},     // every grade-0 shot in bar order
        {3, 0, {{1465, 4}, {1464, 5}, {1465, 6}}, {4, 6}},
        {1, 0, {{2510, 1}}, {}},
        {6, 1, {{2514, 1}}, {}},                               // no such grade
        {-1, 0, {{1835, 1}}, {}},
    };
    for (const auto& C : Cases) {
        TArray<FS> Slots;
        for (const FS& S : C.Slots) Slots.AddItem(S);
        const TArray<INT> Used = ZConsoleWnd::ChooseAutoSpirit(C.Grade, C.Flag, Slots);
        // Copies the returned TArray into a vector so it can be compared with the table's expected
        // list.
        std::vector<INT> Got(Used.GetData(), Used.GetData() + Used.Num());
        EXPECT_EQ(Got, C.Used) << C.Grade << " " << C.Flag;
    }
}

}  // namespace
