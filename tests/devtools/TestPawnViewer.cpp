// The pawn viewer: its item pages and equipping, the equipment kept in Q5.ini, the map
// change, the time of day and the world controls.
#include "GameData.h"
#include "UnConfig.h"
#include "ViewerTestSupport.h"
#include "ZCheckBox.h"
#include "ZComboBox.h"
#include "ZEditBox.h"
#include "ZItem.h"
#include "ZListBox.h"
#include "ZPawnViewerPanels.h"
#include "ZPawnViewerWnd.h"

namespace {

using FPV = ZCPawnViewrWnd;

// A viewer made fresh before each test, with its character panel, shared by every helper below.
// SetUp forgets the opened map before the viewer is made, so each test's first map change behaves
// as the first one; the map-change cases rely on this.
class FPawnViewerTest : public FViewerTest {
protected:
    void SetUp() override {
        FViewerTest::SetUp();
        FPV::ForgetOpenedMap();
        Viewer = MakeViewer<FPV>(900, 100, FPV::WIDTH, FPV::HEIGHT, 0x10002);
        ASSERT_NE(Viewer, nullptr);
        Panel = Viewer->GetCharacterWnd();
        ASSERT_NE(Panel, nullptr);
        // Every test starts from the first character type, so Record() and PlayerPawn() refer to
        // that type until a test changes it.
        ASSERT_EQ(Viewer->GetCurrentIndex(), 0);
    }
    void TearDown() override {
        // The map-change test sets this global flag; clearing it here keeps a seamless world from
        // leaking into later tests.
        GIsQ5Seamless = 0;
        FViewerTest::TearDown();
    }
    // Class ids in the grid's own order, which is also the index Equip uses to find a cell or a
    // row.
    std::vector<INT> GridItems(INT Page) const {
        std::vector<INT> Out;
        ZCPawnView_InvenItemWnd* Grid = Viewer->GetPageGrid(Page);
        for (INT i = 0; i < Grid->GetItemNum(); i++) Out.push_back(Grid->GetItem(i)->ClassID);
        return Out;
    }
    // The list's rows in order; the first test checks they match GridItems exactly, which lets
    // Equip use a grid index as a list row.
    std::vector<INT> ListItems(INT Page) const {
        std::vector<INT> Out;
        ZCPawnView_InvenTextWnd* List = Viewer->GetPageList(Page);
        for (INT i = 0; i < List->GetList()->GetRowNum(); i++) Out.push_back(List->GetRowItem(i)->ClassID);
        return Out;
    }
    // Equips the item of a page from its grid (a right click on its cell) or its list (a
    // click on its row).
    void Equip(INT ClassID, UBOOL bFromGrid) {
        for (INT Page = 0; Page < FPV::PAGE_Search; Page++) {
            const std::vector<INT> Items = GridItems(Page);
            for (INT i = 0; i < (INT)Items.size(); i++) {
                if (Items[i] != ClassID) continue;
                if (bFromGrid) {
                    ZCPawnView_InvenItemWnd* Grid = Viewer->GetPageGrid(Page);
                    const ZCPoint P = CellCentre(Grid, i, 7);
                    Mouse(Grid, WM_RBUTTONDOWN, P.X, P.Y);
                } else {
                    // A list equips through a notification carrying the row, not through a mouse
                    // event.
                    Notify(Viewer->GetPageList(Page), ZCPawnView_InvenTextWnd::LIST_ID, i);
                }
                return;
            }
        }
        ADD_FAILURE() << "no item " << ClassID;
    }
    User& Record() { return *Viewer->GetCurrentRecord(); }
    // Zeroes every equip word so each case starts from the same worn set, written directly below.
    void EmptyRecord() {
        for (INT& Word : Record().EquipItems) Word = 0;
    }
    FPV* Viewer = nullptr;
    ZCPawnView_CharacterSelectWnd* Panel = nullptr;
};

TEST_F(FPawnViewerTest, ItemsGoToThePagesOfTheirBodyPartsAndTheFirstWeaponOfAKindStandsForIt) {
    struct FPageRow {
        INT Page;
        std::vector<INT> Items;
    } Pages[] = {
        {FPV::PAGE_Chest, {20, 114, 160}},  // body parts 10, 15, 16
        {FPV::PAGE_Legs, {113}},
        {FPV::PAGE_Gloves, {111}},
        {FPV::PAGE_Feet, {112}},
        {FPV::PAGE_Head, {110}},
        {FPV::PAGE_Weapons, {1, 2, 3, 100, 102, 104}},
        // Armour of other parts (a shield, a ring, hair pieces) and etc items.
        {FPV::PAGE_Others, {21, 30, 57, 123, 130, 131, 161, 162, 163}},
        {FPV::PAGE_Search, {}},
    };
    // Only membership is checked here, so the grid is sorted; the list is compared unsorted
    // against the grid to pin the order.
    for (const FPageRow& Row : Pages) {
        std::vector<INT> Sorted = GridItems(Row.Page);
        std::sort(Sorted.begin(), Sorted.end());
        EXPECT_EQ(Sorted, Row.Items) << "page " << Row.Page;
        EXPECT_EQ(ListItems(Row.Page), GridItems(Row.Page)) << "the list of page " << Row.Page;
    }
    // Indexed by weapon kind; -1 marks a kind that no weapon in the fixture's tables has.
    const INT Representatives[FPV::WEAPON_KINDS] = {-1, 1, 2, 102, -1, 3, -1, -1};
    for (INT Kind = 0; Kind < FPV::WEAPON_KINDS; Kind++) EXPECT_EQ(Viewer->GetRepresentativeWeapon(Kind), Representatives[Kind]) << Kind;
}

TEST_F(FPawnViewerTest, AGridClearsWhatAnItemCoversAndAListWritesOnlyItsOwnWord) {
    // The record before each case: legs, gloves, feet, the second hair accessory and both
    // one-handed items worn.
    const std::vector<std::pair<INT, INT>> Worn = {{ST_LEGS, 113}, {ST_GLOVES, 111}, {ST_FEET, 112}, {ST_HAIR2, 162},
                                                   {ST_RHAND, 1},  {ST_LHAND, 21}};
    struct FCase {
        INT ClassID;
        std::map<INT, INT> Grid;  // the words that differ from the worn set afterwards
        std::map<INT, INT> List;
    } Cases[] = {
        {160, {{ST_CHEST, 160}, {ST_LEGS, 0}, {ST_GLOVES, 0}, {ST_FEET, 0}}, {{ST_ALLDRESS, 160}}},
        {114, {{ST_CHEST, 114}, {ST_LEGS, 0}}, {{ST_ONEPIECE, 114}}},
        {163, {{ST_HAIR, 163}, {ST_HAIR2, 0}}, {{ST_HAIRALL, 163}}},
        {161, {{ST_HAIR, 161}, {ST_HAIR2, 0}}, {{ST_HAIR, 161}}},
        {2, {{ST_RLHAND, 2}, {ST_RHAND, 0}, {ST_LHAND, 0}}, {{ST_RLHAND, 2}, {ST_RHAND, 0}, {ST_LHAND, 0}}},
        {112, {{ST_FEET, 0}}, {{ST_FEET, 0}}},  // worn already: off again
    };
    // Each item is equipped twice, once from the grid and once from the list, each time from the
    // same worn set.
    for (const FCase& C : Cases) {
        for (UBOOL bGrid : {1, 0}) {
            SCOPED_TRACE(::testing::Message() << C.ClassID << (bGrid ? " from the grid" : " from the list"));
            EmptyRecord();
            // Writes through EquipWord set the record without equipping, so nothing is cleared by
            // covering rules.
            for (auto [Slot, ID] : Worn) *Record().EquipWord(Slot) = ID;
            Equip(C.ClassID, bGrid);
            const std::map<INT, INT>& Changed = bGrid ? C.Grid : C.List;
            // Every body part is checked, not just the changed ones. For example, 160 from the
            // grid clears legs, gloves and feet and sets chest to 160, while from the list only
            // ST_ALLDRESS becomes 160 and the rest keep their worn values.
            for (INT Slot = ST_FIRST; Slot <= ST_LAST; Slot++) {
                INT Expected = 0;
                for (auto [S, ID] : Worn)
                    if (S == Slot) Expected = ID;
                if (auto It = Changed.find(Slot); It != Changed.end()) Expected = It->second;
                EXPECT_EQ(Record().GetEquip(Slot), Expected) << "body part " << Slot;
            }
            // The pawn is checked against the record after each equip, so the record and the pawn
            // cannot drift apart.
            EXPECT_EQ(PlayerPawn()->GetEquip(ST_FEET), Record().GetEquip(ST_FEET)) << "the player's pawn is dressed";
        }
    }
    // The info lines name the last item's resources for the body set of the current type.
    Equip(20, 1);
    EXPECT_TEXT_EQ(Viewer->GetInfoLine(0), TEXT("A.MFighter_Vest"));
    EXPECT_TEXT_EQ(Viewer->GetInfoLine(1), TEXT("AT.MFighter_Vest"));
    EXPECT_TEXT_EQ(Viewer->GetInfoLine(2), TEXT("AT.MFighter_Vest2"));
}

TEST_F(FPawnViewerTest, AWeaponSetsItsStanceAndItsWeaponWordsFollow) {
    AQ5Pawn* Pawn = PlayerPawn();
    // Equipping a weapon also updates the pawn's stance flag and its current and previous weapon
    // words.
    Equip(2, 1);  // a staff, stance value 0
    EXPECT_TRUE(Pawn->PawnFlags & PAWNF_WeaponStance);
    EXPECT_EQ(Pawn->CurrentWeapon, 2);
    // The sword replaces the staff, so the staff becomes the previous weapon and the stance flag
    // clears.
    Equip(1, 1);  // a sword, stance value -1
    EXPECT_FALSE(Pawn->PawnFlags & PAWNF_WeaponStance);
    EXPECT_EQ(Pawn->CurrentWeapon, 1);
    EXPECT_EQ(Pawn->PreviousWeapon, 2);
    EXPECT_EQ(Pawn->WeaponType, 1);
}

TEST_F(FPawnViewerTest, TheSavedEquipmentDressesTheTypeCurrentWhenItIsLoaded) {
    Equip(1, 1);
    Equip(20, 1);
    // Saving writes one key per equip word under [Q5PawnViewer], zeros included, as ST_HEAD=0
    // shows.
    Notify(Viewer, FPV::SAVE_BTN_ID);
    const std::string Ini = ReadGameFile("System/Q5.ini");
    for (const char* Line : {"[Q5PawnViewer]", "ST_HEAD=0", "ST_RHAND=1", "ST_CHEST=20", "ST_RLHAND=0"})
        EXPECT_NE(Ini.find(Line), std::string::npos) << Line << " in\n" << Ini;

    // The second type starts with an empty right hand. Loading then dresses whichever type is
    // current, not the one that saved.
    Notify(Panel, ZCPawnView_CharacterSelectWnd::NAME_COMBO_ID, 1);
    ASSERT_EQ(Viewer->GetCurrentIndex(), 1);
    AQ5Pawn* Second = PlayerPawn();
    EXPECT_EQ(Record().GetEquip(ST_RHAND), 0);
    Notify(Viewer, FPV::LOAD_BTN_ID);
    EXPECT_EQ(Record().GetEquip(ST_RHAND), 1);
    EXPECT_EQ(Record().GetEquip(ST_CHEST), 20);
    EXPECT_EQ(Second->GetEquip(ST_CHEST), 20) << "the second type's pawn wears the first one's equipment";

    // A key the file lacks leaves its word as it is.
    WriteGameFile("System/Q5.ini", "[Q5PawnViewer]\nST_HEAD=110\n");
    // The configuration is reset so the load reads the file as rewritten, with only ST_HEAD in it.
    GConfig->Reset();
    Notify(Viewer, FPV::LOAD_BTN_ID);
    EXPECT_EQ(Record().GetEquip(ST_HEAD), 110);
    EXPECT_EQ(Record().GetEquip(ST_RHAND), 1);

    // Without a current type neither saves nor loads.
    Panel->Clear();
    Notify(Viewer, FPV::SAVE_BTN_ID);
    EXPECT_EQ(ReadGameFile("System/Q5.ini"), "[Q5PawnViewer]\nST_HEAD=110\n");
}

TEST_F(FPawnViewerTest, TheMapChangeOpensTheFileFirstAndTeleportsInASeamlessWorld) {
    // The cases run in order and depend on each other. The teleport case teleports only because
    // the case before it opened a map in a seamless world.
    struct FCase {
        const char* Why;
        UBOOL bSeamless;
        const TCHAR *X, *Y;
        const char* Call;  // the engine's call, "" for none
    } Cases[] = {
        {"a number above 99", 0, TEXT("100"), TEXT("5"), ""},
        {"an empty edit", 0, TEXT("12"), TEXT(""), ""},
        {"the first change opens the map", 1, TEXT("12"), TEXT("23"), "Exec(open 12_23.unr)"},
        {"later ones teleport to the tile's centre", 1, TEXT("21"), TEXT("19"), "Q5_Teleport(49152,49152,-1000,0,1,0)"},
        {"without a seamless world a map opens", 0, TEXT("3"), TEXT("4"), "Exec(open 03_04.unr)"},
    };
    // Calls are cleared per case and only the last one is compared; "" means the case made none.
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        GIsQ5Seamless = C.bSeamless;
        Game()->Calls.Empty();
        Type(Viewer->GetMapEdit(0), C.X);
        Type(Viewer->GetMapEdit(1), C.Y);
        Notify(Viewer, FPV::MAP_EDIT2_ID, EBN_Complete);
        const std::vector<std::string> Calls = TakeCalls(Game()->Calls);
        // Numbers are zero-padded to two digits in the map name, so 3 and 4 open 03_04.unr.
        EXPECT_EQ(Calls.empty() ? std::string() : Calls.back(), C.Call);
    }
    // The last case's map is the one remembered, while the pawn keeps the X it reached by the
    // teleport.
    EXPECT_TEXT_EQ(Game()->OpenedMap, TEXT("03_04.unr"));
    EXPECT_FLOAT_EQ(PlayerPawn()->Location.X, 49152.f);
}

TEST_F(FPawnViewerTest, StoppingTimeKeepsTheTimeOfDayAndItsSpeed) {
    UQ5ZEnvManager* Env = Game()->GetEnvManager();
    // Stopping time re-sets the current time and then a ratio of 0. An hour of test clock leaves
    // 14:00, and resuming restores the ratio of 6.
    Env->SetZTime(14, 0, 0);
    Env->Calls.Empty();
    ClickCheck(Viewer->GetTimeStopCheck());
    EXPECT_EQ(TakeCalls(Env->Calls), std::vector<std::string>({"SetZTime(14,0,0)", "SetZTimeRatio(0)"}));
    appAdvanceTestClock(3600.0);
    EXPECT_FLOAT_EQ(Env->GetZTime(), 14.f);
    ClickCheck(Viewer->GetTimeStopCheck());
    EXPECT_EQ(TakeCalls(Env->Calls), std::vector<std::string>({"SetZTime(14,0,0)", "SetZTimeRatio(6)"}));
}

// The GUI box swaps only the current page from its grid to its list; every other page shows
// neither.
TEST_F(FPawnViewerTest, GUIChoosesBetweenAPagesIconsAndItsNames) {
    Viewer->ShowWindow();
    Notify(Viewer, FPV::PAGE_TAB_ID, FPV::PAGE_Weapons);
    EXPECT_TRUE(Viewer->GetPageGrid(FPV::PAGE_Weapons)->IsShowWindow());
    EXPECT_FALSE(Viewer->GetPageList(FPV::PAGE_Weapons)->IsShowWindow());
    ClickCheck(Viewer->GetGUICheck());
    EXPECT_FALSE(Viewer->GetPageGrid(FPV::PAGE_Weapons)->IsShowWindow());
    EXPECT_TRUE(Viewer->GetPageList(FPV::PAGE_Weapons)->IsShowWindow());
    EXPECT_TEXT_EQ(Viewer->GetPageList(FPV::PAGE_Weapons)->GetList()->GetRowText(0), TEXT("Brass Sword"));
    for (INT Page = 0; Page < FPV::PAGE_COUNT; Page++)
        if (Page != FPV::PAGE_Weapons) { EXPECT_FALSE(Viewer->GetPageGrid(Page)->IsShowWindow() || Viewer->GetPageList(Page)->IsShowWindow()); }
}

// "123" matches id 123 and, by name, item 130. The current page is narrowed to its own matches,
// while other pages keep all of theirs.
TEST_F(FPawnViewerTest, SearchesFindNamesAndClassIdsOnTheSearchPage) {
    Notify(Viewer, FPV::PAGE_TAB_ID, FPV::PAGE_Others);
    Type(Viewer->GetSearchEdit(), TEXT("123"));
    Notify(Viewer, FPV::SEARCH_EDIT_ID, EBN_Complete);
    EXPECT_EQ(GridItems(FPV::PAGE_Search), std::vector<INT>({123, 130}));
    EXPECT_EQ(ListItems(FPV::PAGE_Search), std::vector<INT>({123, 130}));
    EXPECT_EQ(GridItems(FPV::PAGE_Others), std::vector<INT>({123, 130})) << "the current page shows its own matches";
    EXPECT_EQ(GridItems(FPV::PAGE_Weapons).size(), 6u) << "other pages keep their items";
    Type(Viewer->GetSearchEdit(), TEXT(""));
    // An empty search empties both the search page and the current page. Reload then brings back
    // the nine items of the others page.
    Notify(Viewer, FPV::FIND_BTN_ID);
    EXPECT_TRUE(GridItems(FPV::PAGE_Search).empty());
    EXPECT_TRUE(GridItems(FPV::PAGE_Others).empty());
    Notify(Viewer, FPV::RELOAD_BTN_ID);
    EXPECT_EQ(GridItems(FPV::PAGE_Others).size(), 9u);
}

// Each combo entry puts on that kind's representative weapon in its hand word. An entry whose
// representative is -1, such as 0 or 6, leaves both hands empty.
TEST_F(FPawnViewerTest, TheWeaponKindButtonPutsOnTheKindsFirstWeapon) {
    struct FCase {
        INT Entry;
        INT RHand, RLHand;
    } Cases[] = {
        {1, 1, 0},  // "1(1HS)": the sword
        {5, 0, 3},  // "5(BOW)": the bow, both hands
        {0, 0, 0},  // "0(HAND)": the hands empty
        {3, 0, 102},
        {6, 0, 0},  // "7(DUALFIST)": the tables hold none
    };
    // The cases share one record, so each also shows the previous weapon is taken off, for example
    // the bow's both-hands word going back to 0 for entry 0.
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Entry);
        Viewer->GetWeaponKindCombo()->SetSelectedNum(C.Entry);
        Notify(Viewer, FPV::WEAPONKIND_BTN_ID);
        EXPECT_EQ(Record().GetEquip(ST_RHAND), C.RHand);
        EXPECT_EQ(Record().GetEquip(ST_RLHAND), C.RLHand);
        EXPECT_EQ(PlayerPawn()->GetEquip(ST_RLHAND), C.RLHand);
    }
}

// A target pawn is spawned beside the player first. The target-hit, summon and toggle steps below
// all act on it or on the player's own pawn.
TEST_F(FPawnViewerTest, WorldControlsActOnThePlayerItsTargetAndItsCamera) {
    AQ5Pawn* Target = SpawnPawn(TEXT("Test.FFighter"), FVector(80.f, 0.f, 44.f), 1);
    AQ5Pawn* Own = PlayerPawn();
    ASSERT_TRUE(Target && Own);
    // The attack-mode button toggles a flag on the player's controller, so two presses return it
    // to off.
    Notify(Viewer, FPV::ATTACKMODE_BTN_ID);
    EXPECT_TRUE(Player->ModeFlags & CTRLM_AttackMode);
    Notify(Viewer, FPV::ATTACKMODE_BTN_ID);
    EXPECT_FALSE(Player->ModeFlags & CTRLM_AttackMode);

    // Earlier calls are drained so the next comparison sees only the attack.
    TakeCalls(Own->Calls);
    Notify(Viewer, FPV::TARGETHIT_BTN_ID);
    // The attack is made by the player's own pawn and names the target.
    EXPECT_EQ(TakeCalls(Own->Calls), std::vector<std::string>({"Action_Attack(" + ToUtf8(Target->GetName()) + ",1,0,0,1,0,0,1)"}));

    EXPECT_FLOAT_EQ(Player->MaxCameraZoom, FPV::ZoomUnlimited);
    Player->CameraZoom = 100.f;
    Player->CameraZoomGoal = 400.f;
    // Limiting zoom sets both the maximum and the current zoom to the normal value, even though
    // the current zoom of 100 was below that goal.
    ClickCheck(Viewer->GetZoomCheck());
    EXPECT_FLOAT_EQ(Player->MaxCameraZoom, FPV::ZoomNormal);
    EXPECT_FLOAT_EQ(Player->CameraZoom, FPV::ZoomNormal);

    ClickCheck(Viewer->GetFaceCheck());
    EXPECT_TRUE(Own->bFaceRotation);
    ClickCheck(Viewer->GetFaceCheck());
    // Turning face rotation off sends a zeroed FaceRotation call.
    EXPECT_EQ(TakeCalls(Own->Calls).back(), "FaceRotation(0,0,0,0.00)");

    // A second pawn of the current type beside the player, on the ground.
    const INT Before = Level->Actors.Num();
    Notify(Viewer, FPV::SUMMON_BTN_ID);
    // Summoning adds a controller and a pawn, the pawn last. The player's own pawn stays its own.
    ASSERT_EQ(Level->Actors.Num(), Before + 2) << "a controller and its pawn";
    AQ5Pawn* Summoned = Cast<AQ5Pawn>(Level->Actors.Last());
    ASSERT_NE(Summoned, nullptr);
    EXPECT_EQ(PlayerPawn(), Own);
    EXPECT_TEXT_EQ(Summoned->GetClass()->GetPathName(), TEXT("Test.MFighter"));
    EXPECT_NEAR(Summoned->Location.Z, 44.f, 0.01f);

    // The toggle hands the player the target; the panel takes the target's character type.
    Notify(Viewer, FPV::TOGGLE_BTN_ID);
    EXPECT_EQ(PlayerPawn(), Target);
    EXPECT_EQ(Viewer->GetCurrentIndex(), 1);
    EXPECT_EQ(Panel->GetNameCombo()->GetSelectedNum(), 1);
    EXPECT_EQ(Panel->GetList()->GetRowNum(), 3) << "the target's animations";
}

}  // namespace
