// The NPC viewer: its NPC list's filter and search, spawning and summoning NPCs, the values
// of the NPC's pawn, and trying weapons on it.
#include "GameData.h"
#include "ViewerTestSupport.h"
#include "ZCheckBox.h"
#include "ZComboBox.h"
#include "ZEditBox.h"
#include "ZItem.h"
#include "ZNpcViewerWnd.h"
#include "ZTabControl.h"
#include "ZViewerWorld.h"

namespace {

using FChars = ZCNpcView_CharacterSelectWnd;

class FNpcViewerTest : public FViewerTest {
protected:
    void SetUp() override {
        FViewerTest::SetUp();
        Viewer = MakeViewer<ZCNpcViewrWnd>(1000, 100, ZCNpcViewrWnd::WIDTH, ZCNpcViewrWnd::HEIGHT);
        ASSERT_NE(Viewer, nullptr);
        Chars = Viewer->GetCharacterWnd();
        ASSERT_NE(Chars, nullptr);
        List = Chars->GetList();
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> Out;
        for (INT i = 0; i < List->GetRowNum(); i++) Out.push_back(ToUtf8(List->GetRowText(i)));
        return Out;
    }
    // Selects the NPC's row and double-clicks it.
    void SpawnRow(INT Row) {
        List->SetSelectedRow(Row);
        Mouse(List, WM_LBUTTONDBLCLK, 0, 0);
    }
    void RightClickWeapon(INT Cell) {
        ZCNpcView_InvenItemWnd* Page = Viewer->GetPage(ZCNpcViewrWnd::PAGE_Weapons);
        const ZCPoint P = CellCentre(Page, Cell, 6);
        Mouse(Page, WM_RBUTTONDOWN, P.X, P.Y);
    }
    FString EditTextOf(INT Edit) const { return ViewerWorld::EditText(Chars->GetEdit(Edit)); }
    ZCNpcViewrWnd* Viewer = nullptr;
    FChars* Chars = nullptr;
    ZCNpcView_CharacterSelect_List* List = nullptr;
};

// The NPCs of the fixture, by id: 7001 Warden Ilsa (an NPC's mesh), 7002 Town Crier (no
// mesh), 7005 Ranger of 20120 (an NPC's mesh), 7999 (no name: never listed), 20120 Grey Wolf
// (a monster's mesh), 30001 Harbour Lantern (a decoration's mesh).
TEST_F(FNpcViewerTest, TheCategoryBoxesAndTheSearchDecideTheRows) {
    enum EAction { ShowAll, Search };
    struct FCase {
        const char* Why;
        UBOOL bMeshNames, bMonster, bNpc;
        EAction Action;
        const TCHAR* Text;
        std::vector<std::string> Rows;
    } Cases[] = {
        {"both kinds", 0, 1, 1, ShowAll, nullptr,
         {"Warden Ilsa", "Town Crier", "Ranger of 20120", "Grey Wolf", "Harbour Lantern"}},
        {"NPCs and decorations", 0, 0, 1, ShowAll, nullptr, {"Warden Ilsa", "Town Crier", "Ranger of 20120", "Harbour Lantern"}},
        {"monsters", 0, 1, 0, ShowAll, nullptr, {"Town Crier", "Grey Wolf"}},
        {"neither: only NPCs without a mesh", 0, 0, 0, ShowAll, nullptr, {"Town Crier"}},
        {"an id finds that NPC alone", 0, 1, 1, Search, TEXT("20120"), {"Grey Wolf"}},
        {"names, case ignored", 0, 1, 1, Search, TEXT("WARDEN"), {"Warden Ilsa"}},
        {"names, not meshes", 0, 1, 1, Search, TEXT("ysmere"), {}},
        {"meshes with the mesh-name box", 1, 1, 1, Search, TEXT("wolf"), {"YsmereMonsters.Wolf"}},
        {"meshes, not names", 1, 1, 1, Search, TEXT("Grey"), {}},
        {"the filter holds in a search", 0, 0, 1, Search, TEXT("Grey"), {}},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        for (auto [Box, bWanted] : {std::pair{Chars->GetMeshNameCheck(), C.bMeshNames}, std::pair{Chars->GetMonsterCheck(), C.bMonster},
                                    std::pair{Chars->GetNpcCheck(), C.bNpc}})
            if ((Box->IsChecked() != 0) != (bWanted != 0)) ClickCheck(Box);
        if (C.Action == ShowAll) {
            Notify(Chars, FChars::SHOWALL_BTN_ID);
        } else {
            Type(Chars->GetEdit(FChars::EDIT_Search), C.Text);
            Notify(Chars, FChars::SEARCH_EDIT_ID, EBN_Complete);
        }
        EXPECT_EQ(Rows(), C.Rows);
        EXPECT_EQ(List->GetTopRow(), 0);
    }
    // An empty search line changes nothing.
    const std::vector<std::string> Before = Rows();
    Type(Chars->GetEdit(FChars::EDIT_Search), TEXT(""));
    Notify(Chars, FChars::SEARCH_BTN_ID);
    EXPECT_EQ(Rows(), Before);
}

TEST_F(FNpcViewerTest, TheMeshNameBoxSwitchesTheRowsAndTheInfoLines) {
    ASSERT_EQ(List->GetRowNum(), 5);
    ClickCheck(Chars->GetMeshNameCheck());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"YsmereNpcs.Warden", "", "YsmereNpcs.Ranger", "YsmereMonsters.Wolf",
                                                "YsmereDecos.Lantern"}));
    // A click on the first row: its name (the rows show meshes) and textures.
    const ZCRect R = List->GetWindowRect();
    Mouse(List, WM_LBUTTONDOWN, R.X + 20, R.Y + 4);
    EXPECT_EQ(List->GetSelectedRow(), 0);
    EXPECT_TEXT_EQ(Chars->GetInfoLine(0), TEXT("Warden Ilsa"));
    EXPECT_TEXT_EQ(Chars->GetInfoLine(1), TEXT("NT.Warden"));
    EXPECT_TEXT_EQ(Chars->GetInfoLine(2), TEXT("NT.WardenFace"));
    ClickCheck(Chars->GetMeshNameCheck());
    EXPECT_EQ(Rows()[0], "Warden Ilsa");
    Mouse(List, WM_LBUTTONDOWN, R.X + 20, R.Y + 4);
    EXPECT_TEXT_EQ(Chars->GetInfoLine(0), TEXT("YsmereNpcs.Warden"));
}

TEST_F(FNpcViewerTest, ADoubleClickPutsTheNpcInThePlayersPlaceOnTheGround) {
    struct FCase {
        const char* Why;
        FLOAT GroundZ;
        FLOAT RestZ;  // where the NPC comes to rest
    } Cases[] = {
        // Spawned at 44 + 60: the second check (from 214 down to 44) reaches the ground at
        // its end, time 1.0: no lift.
        {"ground far below the start", 0.f, 44.f},
        // The first check (184 down to 74, the box's bottom from 140) meets ground at 135
        // after 5 of 110 units: 12 x 0.045 is below 1.9, so the pawn is lifted by the rest
        // of 2.15.
        {"ground just below the start", 135.f, 135.f + 44.f + 2.15f - 12.f * (5.f / 110.f)},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        Level->GroundZ = C.GroundZ;
        AQ5Pawn* Old = PlayerPawn();
        SpawnRow(0);
        AQ5Pawn* Npc = PlayerPawn();
        ASSERT_NE(Npc, Old);
        EXPECT_TRUE(Old->HasAnyFlags(RF_Destroyed));
        EXPECT_TEXT_EQ(Npc->GetClass()->GetPathName(), TEXT("Npcs.WardenPawn"));
        EXPECT_EQ(Npc->NpcID, 7001);
        EXPECT_EQ(Npc->Controller, Player);
        EXPECT_EQ(Npc->ModeByte, 4);
        EXPECT_EQ(Viewer->GetRecord(0).NpcID, 7001);
        EXPECT_EQ(Viewer->GetRecord(0).Pawn, (void*)Npc);
        EXPECT_NEAR(Npc->Location.Z, C.RestZ, 0.01f);
        EXPECT_EQ(TakeCalls(Npc->Calls).front(), "Setup(1,0,0,0,1.00)");
    }
    AQ5Pawn* Npc = PlayerPawn();
    EXPECT_EQ(LogLines("PawnClass = Npcs.WardenPawn"), 2);
    EXPECT_TEXT_EQ(EditTextOf(FChars::EDIT_Speed), TEXT("300"));
    EXPECT_TEXT_EQ(EditTextOf(FChars::EDIT_Rate), TEXT("1"));
    EXPECT_TEXT_EQ(EditTextOf(FChars::EDIT_Height), TEXT("44.000000"));
    EXPECT_TEXT_EQ(EditTextOf(FChars::EDIT_Scale), TEXT("1.000000"));
    ZCComboBox* Anims = Chars->GetAniCombo();
    ASSERT_EQ(Anims->GetElementCount(), 2);
    // Choosing an animation plays it on the player's pawn.
    Notify(Chars, FChars::ANI_COMBO_ID, 1);
    EXPECT_TEXT_EQ(Npc->GetCurAnimName(), TEXT("Talk"));
    EXPECT_FALSE(Npc->bIdle);
    EXPECT_TRUE(Npc->bListPlay);
}

TEST_F(FNpcViewerTest, NoControllerFromTheEngineSpawnsNothingAndTheToolGoesOn) {
    // No level anywhere: the engine cannot spawn the controller.
    AQ5Pawn* Old = PlayerPawn();
    Level->Actors.RemoveItem(Old);
    Old->XLevel = nullptr;
    Level->Actors.RemoveItem(Player);
    Player->XLevel = nullptr;
    SpawnRow(0);
    EXPECT_EQ(PlayerPawn(), Old);
    EXPECT_EQ(Viewer->GetRecord(0).Pawn, nullptr);
    EXPECT_EQ(LogLines("the engine gave no controller (pController)"), 1);
    // The class of an NPC that does not load spawns nothing either.
    // Back in the level (its list too: the level takes down what it lists).
    Old->XLevel = Level;
    Player->XLevel = Level;
    Level->Actors.AddItem(Old);
    Level->Actors.AddItem(Player);
    ASSERT_EQ(GQ5GameData.ParseNpcModels(TEXT("id\tclass\tmesh\tt1\tt2\tt3\tt4\n7100\tNpcs.Missing\t\t\t\t\t\n"),
                                         TEXT("missing")), 0);
    ASSERT_EQ(GQ5GameData.ParseNpcNames(TEXT("id\tname\n7100\tLost Soul\n"), TEXT("missing")), 0);
    Notify(Chars, FChars::SHOWALL_BTN_ID);
    ASSERT_EQ(Rows()[3], "Lost Soul");
    SpawnRow(3);
    EXPECT_EQ(PlayerPawn(), Old);
}

TEST_F(FNpcViewerTest, WeaponsToggleAndTheHandsExcludeEachOther) {
    // Without an NPC in the player's place nothing is worn.
    RightClickWeapon(0);
    EXPECT_EQ(Viewer->GetRecord(0).GetEquip(ST_RHAND), 0);
    SpawnRow(0);
    // The page lists the weapons in id order: 1 sword (right hand), 2 staff (both hands),
    // 3 bow (both hands), 100 dagger (right hand).
    struct FStep {
        const char* Why;
        INT Cell;
        UBOOL bDoubleClick;
        INT RHand, LHand, RLHand;
    } Steps[] = {
        {"a sword", 0, 0, 1, 0, 0},
        {"the same sword again: off", 0, 0, 0, 0, 0},
        {"a staff in both hands", 1, 0, 0, 0, 2},
        {"a one-handed weapon clears both hands' staff", 3, 0, 100, 0, 0},
        {"the bow clears the one hand", 2, 0, 0, 0, 3},
        {"a double click does the same", 0, 1, 1, 0, 0},
    };
    AQ5Pawn* Npc = PlayerPawn();
    for (const FStep& S : Steps) {
        SCOPED_TRACE(S.Why);
        if (S.bDoubleClick) {
            ZCNpcView_InvenItemWnd* Page = Viewer->GetPage(ZCNpcViewrWnd::PAGE_Weapons);
            const ZCPoint P = CellCentre(Page, S.Cell, 6);
            Mouse(Page, WM_LBUTTONDBLCLK, P.X, P.Y);
        } else {
            RightClickWeapon(S.Cell);
        }
        const User& R = Viewer->GetRecord(0);
        EXPECT_EQ(R.GetEquip(ST_RHAND), S.RHand);
        EXPECT_EQ(R.GetEquip(ST_LHAND), S.LHand);
        EXPECT_EQ(R.GetEquip(ST_RLHAND), S.RLHand);
        EXPECT_EQ(Npc->GetEquip(ST_RHAND), S.RHand) << "the NPC's pawn is dressed anew";
        EXPECT_EQ(Npc->GetEquip(ST_RLHAND), S.RLHand);
    }
    // A click beside the items changes nothing.
    RightClickWeapon(20);
    EXPECT_EQ(Viewer->GetRecord(0).GetEquip(ST_RHAND), 1);
}

TEST_F(FNpcViewerTest, ThePawnsValuesApplyAndRateDividesTheSpeed) {
    SpawnRow(0);
    AQ5Pawn* Npc = PlayerPawn();
    Npc->PlayAnimation(0, TEXT("Talk"), 1.f, 0.f, 1, 0);
    Level->Calls.Empty();
    Type(Chars->GetEdit(FChars::EDIT_Rate), TEXT("2"));
    Type(Chars->GetEdit(FChars::EDIT_Speed), TEXT("300"));
    Type(Chars->GetEdit(FChars::EDIT_Radius), TEXT("40"));
    Type(Chars->GetEdit(FChars::EDIT_Scale), TEXT("-1"));
    Notify(Chars, FChars::SPEED_EDIT_ID, EBN_Complete);
    EXPECT_FLOAT_EQ(Npc->GroundSpeed, 150.f);
    EXPECT_FLOAT_EQ(Npc->AnimRate, 2.f);
    EXPECT_FLOAT_EQ(Npc->GetAnimPlayRate(), 60.f) << "the sequence's own 30 frames a second, twice";
    EXPECT_FLOAT_EQ(Npc->CollisionRadius, 40.f);
    EXPECT_FLOAT_EQ(Npc->DrawScale, 1.f) << "a value below 0 is ignored";
    ASSERT_FALSE(Level->Calls.Num() == 0);
    EXPECT_NE(ToUtf8(Level->Calls.Last()).find("FarMoveActor("), std::string::npos) << "a new size stands on the ground anew";
    EXPECT_NE(ToUtf8(Level->Calls.Last()).find(",1,0,0)"), std::string::npos);

    // The same size again moves nothing; an empty speed keeps the speed.
    Level->Calls.Empty();
    Type(Chars->GetEdit(FChars::EDIT_Speed), TEXT(""));
    Notify(Chars, FChars::APPLY_BTN_ID);
    EXPECT_EQ(Level->Calls.Num(), 0);
    EXPECT_FLOAT_EQ(Npc->GroundSpeed, 150.f);
}

TEST_F(FNpcViewerTest, AMeshSummonTakesTheTexturesTypedInOrder) {
    Type(Chars->GetEdit(FChars::EDIT_Mesh), TEXT("Test.SummonMesh"));
    Type(Chars->GetEdit(FChars::EDIT_Tex2), TEXT("T.Second"));
    Type(Chars->GetEdit(FChars::EDIT_Tex4), TEXT("T.Fourth"));
    Notify(Chars, FChars::MESH_SUMMON_BTN_ID);
    AQ5Pawn* Pawn = PlayerPawn();
    ASSERT_NE(Pawn, nullptr);
    EXPECT_TEXT_EQ(Pawn->GetClass()->GetPathName(), TEXT("YsmereWarrior.YsmerePawn"));
    ASSERT_EQ(Pawn->Skins.Num(), 2);
    EXPECT_TEXT_EQ(Pawn->Skins[0], TEXT("T.Second"));
    EXPECT_TEXT_EQ(Pawn->Skins[1], TEXT("T.Fourth"));
    EXPECT_FLOAT_EQ(Pawn->CollisionHeight, 25.f);
    EXPECT_FLOAT_EQ(Pawn->CollisionRadius, 30.f);
    EXPECT_EQ(Viewer->GetRecord(0).NpcID, 0);
    EXPECT_EQ(Chars->GetAniCombo()->GetElementCount(), 1);
    // A pawn made from a mesh is no NPC: no weapon fits it.
    RightClickWeapon(0);
    EXPECT_EQ(Viewer->GetRecord(0).GetEquip(ST_RHAND), 0);
    // A name that loads no mesh summons nothing.
    Type(Chars->GetEdit(FChars::EDIT_Mesh), TEXT("Test.NoSuchMesh"));
    Notify(Chars, FChars::MESH_SUMMON_BTN_ID);
    EXPECT_EQ(PlayerPawn(), Pawn);
}

TEST_F(FNpcViewerTest, ASummonStandsBesideThePlayerWithAControllerOfItsOwn) {
    AQ5Pawn* Own = PlayerPawn();
    List->SetSelectedRow(3);  // Grey Wolf
    Notify(Chars, FChars::SUMMON_BTN_ID);
    EXPECT_EQ(PlayerPawn(), Own);
    AQ5Pawn* Wolf = nullptr;
    for (AActor* A : Level->Actors)
        if (AQ5Pawn* P = Cast<AQ5Pawn>(A); P && P != Own) Wolf = P;
    ASSERT_NE(Wolf, nullptr);
    EXPECT_EQ(Wolf->NpcID, 20120);
    ASSERT_NE(Wolf->Controller, nullptr);
    EXPECT_NE(Wolf->Controller, Player);
    EXPECT_EQ(Wolf->Controller->ModeByte, 4);
    EXPECT_EQ(TakeCalls(Wolf->Calls).back(), "SpawnEnterEvent");
    EXPECT_EQ(Viewer->GetRecord(0).NpcID, 1) << "record 0 still describes the NPC in the player's place";
}

TEST_F(FNpcViewerTest, TheItemSearchListsWeaponsAndEtcItemsByTheirNameAsWritten) {
    struct FCase {
        const TCHAR* Text;
        std::vector<INT> ClassIDs;
    } Cases[] = {
        {TEXT("Sword"), {1}},      // not "sword polish": case is kept
        {TEXT("sword"), {104, 131}},  // a weapon and an etc item
        {TEXT("123"), {130}},      // by name only: not the relic of id 123
        {TEXT("Vest"), {}},        // armour is not listed
    };
    ZCNpcView_InvenItemWnd* Results = Viewer->GetPage(ZCNpcViewrWnd::PAGE_Search);
    for (const FCase& C : Cases) {
        SCOPED_TRACE(ToUtf8(C.Text));
        Type(Viewer->GetSearchEdit(), C.Text);
        Notify(Viewer, ZCNpcViewrWnd::SEARCH_EDIT_ID, EBN_Complete);
        std::vector<INT> Found;
        for (INT i = 0; i < Results->GetItemNum(); i++) Found.push_back(Results->GetItem(i)->ClassID);
        EXPECT_EQ(Found, C.ClassIDs);
        EXPECT_EQ(Viewer->GetTabCtrl()->GetTopIndex(), ZCNpcViewrWnd::PAGE_Search);
    }
    EXPECT_EQ(Viewer->GetPage(ZCNpcViewrWnd::PAGE_Weapons)->GetItemNum(), 6);
}

}  // namespace
