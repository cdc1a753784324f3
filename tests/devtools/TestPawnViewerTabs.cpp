// The pawn viewer's tool tabs: the animation mix, hair and face, and the mass-pawn simulator.
#include "GameData.h"
#include "UnRandom.h"
#include "ViewerTestSupport.h"
#include "ZComboBox.h"
#include "ZEditBox.h"
#include "ZPawnViewerPanels.h"
#include "ZPawnViewerTabs.h"
#include "ZPawnViewerWnd.h"
#include "ZViewerWorld.h"

namespace {

using FMix = ZCPawnViewr_MixAnimWnd;
using FHair = ZCPawnViewr_HairChangeWnd;
using FSim = ZCPawnViewr_Simulator;

class FPawnTabsTest : public FViewerTest {
protected:
    void SetUp() override {
        FViewerTest::SetUp();
        // One full pawn viewer per test. The ASSERT in SetUp ends the test when the viewer or any
        // of its three tabs is missing.
        Viewer = MakeViewer<ZCPawnViewrWnd>(900, 100, ZCPawnViewrWnd::WIDTH, ZCPawnViewrWnd::HEIGHT, 0x10002);
        ASSERT_NE(Viewer, nullptr);
        Mix = Viewer->GetMixTab();
        Hair = Viewer->GetHairTab();
        Sim = Viewer->GetSimulatorTab();
        ASSERT_TRUE(Mix && Hair && Sim);
    }
    // The animation list's row of that name becomes the selection and is copied into field
    // Index of the mix.
    void CopySequence(const TCHAR* Name, INT Index) {
        ZCPawnView_CharacterSelect_List* List = Viewer->GetCharacterWnd()->GetList();
        // If several rows share the name, the last one ends up selected. If none match, the
        // selection stays as it was.
        for (INT i = 0; i < List->GetRowNum(); i++)
            if (FString(List->GetRowText(i)) == Name) List->SetSelectedRow(i);
        // The copy buttons have consecutive IDs, so field Index uses COPY1_BTN_ID + Index.
        Notify(Mix, FMix::COPY1_BTN_ID + Index);
    }
    // A combo's choice, as the combo makes it: the selection, then its window is told.
    void Choose(INT ComboID, INT Entry) {
        Hair->GetCombo(ComboID)->SetSelectedNum(Entry);
        Notify(Hair, ComboID, Entry);
    }
    std::vector<std::string> ComboEntries(INT ComboID) const {
        std::vector<std::string> Out;
        ZCComboBox* Combo = Hair->GetCombo(ComboID);
        for (INT i = 0; i < Combo->GetElementCount(); i++) Out.push_back(ToUtf8(Combo->GetString(i)));
        return Out;
    }
    std::string FieldText(ZCEditBox* Edit) const { return ToUtf8(ViewerWorld::EditText(Edit)); }
    void StartSim(const TCHAR* Count, const TCHAR* Use, const TCHAR* Cancel, const TCHAR* Replace, const TCHAR* Bow) {
        // The texts go in field index order: count, skill use, cancel, replacement, bow. Start is
        // notified only after all five are typed.
        const TCHAR* Texts[FSim::FIELD_COUNT] = {Count, Use, Cancel, Replace, Bow};
        for (INT i = 0; i < FSim::FIELD_COUNT; i++) Type(Sim->GetField(i), Texts[i]);
        Notify(Sim, FSim::START_BTN_ID);
    }
    // The small world has pawn classes for a few character types only; a crowd draws from
    // all eighteen, so each gets a class of its own (the types already there keep theirs).
    void GiveEveryTypeAPawnClass() {
        FString Rows = TEXT("pawn class\tbody type\tmesh\trace\tsex\tclass id\n");
        for (INT i = 0; i < ViewerWorld::CHARTYPE_COUNT; i++) {
            const ViewerWorld::FCharacterType& T = ViewerWorld::GetCharacterType(i);
            // Every type gets a class Test.Crowd<i> carrying its own body type, race, sex and
            // class id, all sharing one mesh.
            Rows += FString::Printf(TEXT("Test.Crowd%d\t%d\tMFighter.Body\t%d\t%d\t%d\n"), i, T.BodyType, T.Race, T.Sex, T.ClassID);
        }
        // The parse must return 0 before the test relies on the new classes.
        ASSERT_EQ(GQ5GameData.ParsePawnModels(Rows, TEXT("crowd pawn models")), 0);
    }
    std::vector<AQ5Pawn*> SimPawns() const {
        std::vector<AQ5Pawn*> Out;
        for (const FSim::FSimPawn& Entry : Sim->GetPawns()) Out.push_back(Entry.Pawn);
        return Out;
    }
    ZCPawnViewrWnd* Viewer = nullptr;
    FMix* Mix = nullptr;
    FHair* Hair = nullptr;
    FSim* Sim = nullptr;
};

// ---- The mix --------------------------------------------------------------------------------------

TEST_F(FPawnTabsTest, TheHitTimeAddsEachSequencesPlayingTime) {
    // The field shows "1.8" before any sequence time has been computed.
    EXPECT_EQ(FieldText(Mix->GetHitTimeEdit()), "1.8");
    for (INT i = 0; i < FMix::SEQUENCES; i++) Mix->ComputeHitTime(TEXT("Atk01"), i);  // 30 frames at 30 each
    EXPECT_EQ(FieldText(Mix->GetHitTimeEdit()), "3.20");
    // Index 1's one second becomes two thirds of a second, so 3.20 drops by a third to 2.87. The
    // times are stored per index and summed, not added to a running total.
    Mix->ComputeHitTime(TEXT("Run"), 1);  // 20 frames: two thirds of a second
    EXPECT_EQ(FieldText(Mix->GetHitTimeEdit()), "2.87");
    Mix->ComputeHitTime(TEXT("NoSuchSequence"), 2);  // a name the mesh lacks keeps what index 2 had
    EXPECT_EQ(FieldText(Mix->GetHitTimeEdit()), "2.87");
}

TEST_F(FPawnTabsTest, AMixPlaysTwoOrThreeSequencesOnTheTargetAndNothingWithoutOne) {
    AQ5Pawn* Pawn = PlayerPawn();
    CopySequence(TEXT("Atk01"), 0);
    CopySequence(TEXT("Run_Atk"), 1);
    CopySequence(TEXT("Jump"), 2);
    Notify(Mix, FMix::CLEAR_BTN_ID);
    EXPECT_EQ(FieldText(Mix->GetSequenceEdit(0)), "Atk01");
    EXPECT_EQ(FieldText(Mix->GetSequenceEdit(2)), "") << "the clear button empties the third field only";

    // Without a target there is nothing to aim at: nothing plays.
    TakeCalls(Pawn->Calls);
    // The pawn's and the controller's logs are drained so the empty checks see only this click.
    TakeCalls(Player->Calls);
    Notify(Mix, FMix::PLAY_BTN_ID);
    EXPECT_TRUE(TakeCalls(Pawn->Calls).empty());
    EXPECT_TRUE(TakeCalls(Player->Calls).empty());

    AQ5Pawn* Target = SpawnPawn(TEXT("Monsters.WolfPawn"), FVector(90.f, 0.f, 30.f), 1);
    struct FCase {
        const TCHAR* HitTime;
        UBOOL bPlays;
    } Cases[] = {{TEXT("0"), 0}, {TEXT("-1.5"), 0}, {TEXT(""), 0}, {TEXT("2.5"), 1}};
    for (const FCase& C : Cases) {
        SCOPED_TRACE(ToUtf8(C.HitTime));
        Type(Mix->GetHitTimeEdit(), C.HitTime);
        Notify(Mix, FMix::PLAY_BTN_ID);
        // Each case drains the pawn's log, so one case's calls cannot count toward the next.
        EXPECT_EQ(!TakeCalls(Pawn->Calls).empty(), (bool)C.bPlays);
    }
    // The magic info comes from the last case, with hit time 2.5. NumSequences is 2 because the
    // third field was cleared before play.
    const FZMagicInfo& Info = Pawn->MagicInfo;
    EXPECT_EQ(Info.Kind, MAGICKIND_Mix);
    EXPECT_EQ(Info.NumSequences, 2);
    EXPECT_TEXT_EQ(Info.Sequences[0], TEXT("Atk01"));
    EXPECT_TEXT_EQ(Info.Sequences[1], TEXT("Run_Atk"));
    EXPECT_FLOAT_EQ(Info.HitTime, 2.5f);
    EXPECT_EQ(Info.Target, Target);
    EXPECT_EQ(Info.Rotation.Yaw, FMix::MIX_YAW);
    EXPECT_EQ(Pawn->Action, PACT_Magic);
    EXPECT_EQ(TakeCalls(Player->Calls).back(), "Stop");

    // A target the cursor passes over takes no mix.
    Pawn->Action = PACT_None;
    Target->PawnFlags |= PAWNF_CursorIgnored;
    // Notify returns 0 when the target is flagged cursor-ignored, and the pawn's action stays
    // PACT_None.
    EXPECT_EQ(Notify(Mix, FMix::PLAY_BTN_ID), 0);
    EXPECT_EQ(Pawn->Action, PACT_None);
}

// ---- Hair and face --------------------------------------------------------------------------------

TEST_F(FPawnTabsTest, ResourceNamesFollowTheirPatterns) {
    // The names follow fixed patterns. FrontHairShortName(0, 3, 0) pads 3 to "m003" and 0 to
    // "m00", giving "MFighter_m003_m00_ah". A texture name adds a "t" field, so
    // BackHairTextureName(10, 2, 9, 4) gives "MOrc.MOrc_m002_t09_m04_bh". An out-of-range body or
    // type yields "".
    struct FCase {
        FString Name;
        const TCHAR* Expected;
    } Cases[] = {
        {FHair::FrontHairShortName(0, 3, 0), TEXT("MFighter_m003_m00_ah")},
        {FHair::BackHairShortName(13, 1, 2), TEXT("FShaman_m001_m02_bh")},
        {FHair::HairMeshFullName(0, TEXT("MFighter_m003_m00_ah")), TEXT("Fighter.MFighter_m003_m00_ah")},
        {FHair::HairMeshFullName(3, TEXT("FDarkElf_m000_m00_bh")), TEXT("DarkElf.FDarkElf_m000_m00_bh")},
        {FHair::FrontHairTextureName(0, 3, 1, 0), TEXT("MFighter.MFighter_m003_t01_m00_ah")},
        {FHair::BackHairTextureName(10, 2, 9, 4), TEXT("MOrc.MOrc_m002_t09_m04_bh")},
        {FHair::FaceShortName(13, 2), TEXT("FShaman_m000_t02_f")},
        {FHair::FaceFullName(13, TEXT("FShaman_m000_t02_f")), TEXT("FShaman.face.FShaman_m000_t02_f")},
        {FHair::FrontHairShortName(-1, 0, 0), TEXT("")},  // no body type: no name
        {FHair::FaceShortName(14, 0), TEXT("")},
    };
    for (const FCase& C : Cases) EXPECT_TEXT_EQ(C.Name, C.Expected);
}

TEST_F(FPawnTabsTest, TheListsHoldWhatExistsAndFrontAndBackHairGoTogether) {
    // Made for character type 0: front hair 0, 1 and 3, back hair 0 and 3, faces 0 and 2.
    EXPECT_EQ(ComboEntries(FHair::AH_COMBO_ID),
              (std::vector<std::string>{"MFighter_m000_m00_ah", "MFighter_m001_m00_ah", "MFighter_m003_m00_ah", "No Mesh"}));
    EXPECT_EQ(ComboEntries(FHair::BH_COMBO_ID), (std::vector<std::string>{"MFighter_m000_m00_bh", "MFighter_m003_m00_bh", "No Mesh"}));
    EXPECT_EQ(ComboEntries(FHair::FACE_COMBO_ID), (std::vector<std::string>{"MFighter_m000_t00_f", "MFighter_m000_t02_f"}));
    // Loading the front hair at combo entry 2 writes at least one "HAIRTEST" log line.
    EXPECT_GE(LogLines("HAIRTEST 2 - MFighter_m003_m00_ah"), 1);
    // The front list holds styles 0, 1 and 3, so style 3 sits at entry 2. The back list holds 0
    // and 3, so style 1 falls to entry 2, its No Mesh.
    EXPECT_EQ(Hair->FindAH(3), 2);
    EXPECT_EQ(Hair->FindBH(1), 2) << "a number the list lacks finds its No Mesh";

    AQ5Pawn* Pawn = PlayerPawn();
    // Front entry 2 is style 3. The back combo follows to its own style 3 at entry 1, the texture
    // uses t00, and the record's HairStyle becomes 3.
    Choose(FHair::AH_COMBO_ID, 2);
    EXPECT_EQ(Hair->GetCombo(FHair::BH_COMBO_ID)->GetSelectedNum(), 1) << "back hair 3 comes with front hair 3";
    EXPECT_TEXT_EQ(Hair->GetAHTextureName(), TEXT("MFighter.MFighter_m003_t00_m00_ah"));
    EXPECT_TEXT_EQ(Pawn->FrontHair.Material, TEXT("MFighter.MFighter_m003_t00_m00_ah"));
    ASSERT_NE(Pawn->BackHair.Mesh, nullptr);
    EXPECT_TEXT_EQ(Pawn->BackHair.Mesh->GetPathName(), TEXT("Fighter.MFighter_m003_m00_bh"));
    EXPECT_EQ(Viewer->GetCurrentRecord()->HairStyle, 3);

    // Front style 1 has no back hair, so the back side goes to No Mesh: an empty texture name and
    // a null mesh.
    Choose(FHair::AH_COMBO_ID, 1);
    EXPECT_EQ(Hair->GetCombo(FHair::BH_COMBO_ID)->GetSelectedNum(), 2) << "no back hair 1: its No Mesh";
    EXPECT_TEXT_EQ(Hair->GetBHTextureName(), TEXT(""));
    EXPECT_EQ(Pawn->BackHair.Mesh, nullptr);

    Choose(FHair::AH_COMBO_ID, 3);
    EXPECT_TEXT_EQ(Hair->GetAHTextureName(), TEXT("")) << "No Mesh takes the texture away";
    EXPECT_TEXT_EQ(Pawn->FrontHair.Material, TEXT(""));
    EXPECT_EQ(Pawn->FrontHair.Mesh, nullptr);

    Choose(FHair::HELM_COMBO_ID, 3);
    EXPECT_EQ(Hair->GetCombo(FHair::HELM_COMBO_ID)->GetSelectedNum(), 0) << "the helm snaps back";

    // The face entries are t00 and t02, so entry 1 sets face 2 on both the record and the pawn.
    Choose(FHair::FACE_COMBO_ID, 1);
    EXPECT_EQ(Viewer->GetCurrentRecord()->Face, 2);
    EXPECT_EQ(Pawn->Face, 2);

    // While the pawn holds its hair nothing changes.
    Pawn->bHairLock = 1;
    Choose(FHair::AH_COMBO_ID, 0);
    // Entry 0 would give a material, so the empty one left by the No Mesh choice shows the lock
    // held.
    EXPECT_TEXT_EQ(Pawn->FrontHair.Material, TEXT(""));
}

TEST_F(FPawnTabsTest, AHairAccessoryShowsItsPlaceAndTakesANewOne) {
    ZCPawnView_InvenItemWnd* Others = Viewer->GetPageGrid(ZCPawnViewrWnd::PAGE_Others);
    INT Cell = -1;
    // The loop keeps the last cell whose item has ClassID 161. It stays -1 when none does.
    for (INT i = 0; i < Others->GetItemNum(); i++)
        if (Others->GetItem(i)->ClassID == 161) Cell = i;
    ASSERT_GE(Cell, 0);
    const ZCPoint P = CellCentre(Others, Cell, 7);
    // A right click on the accessory's cell fills the six accessory fields with that attachment's
    // current values.
    Mouse(Others, WM_RBUTTONDOWN, P.X, P.Y);
    const char* Defaults[FHair::ACCESSORY_FIELDS] = {"0.000000", "0.000000", "8.000000", "0", "0", "0"};
    for (INT i = 0; i < FHair::ACCESSORY_FIELDS; i++) EXPECT_EQ(FieldText(Hair->GetAccessoryEdit(i)), Defaults[i]) << i;
    const TCHAR* Typed[FHair::ACCESSORY_FIELDS] = {TEXT("1.5"), TEXT("-2"), TEXT("9"), TEXT("100.7"), TEXT("0"), TEXT("-30")};
    for (INT i = 0; i < FHair::ACCESSORY_FIELDS; i++) Type(Hair->GetAccessoryEdit(i), Typed[i]);
    // Completing the Roll edit applies every typed field. The checks show the Pitch text "100.7"
    // stored as 100.
    Notify(Hair, FHair::ACCESSORY_EDIT_ID + (INT)FHair::ACC_Roll, EBN_Complete);
    const FPawnAttachment* First = PlayerPawn()->GetAttachment(AQ5Pawn::ATTACH_HairFirst);
    EXPECT_FLOAT_EQ(First->Offset.X, 1.5f);
    EXPECT_FLOAT_EQ(First->Offset.Z, 9.f);
    EXPECT_EQ(First->RotOffset.Pitch, 100);
    EXPECT_EQ(First->RotOffset.Roll, -30);
    // Only the first hair attachment takes the new values; the second keeps its offset.
    EXPECT_FLOAT_EQ(PlayerPawn()->GetAttachment(AQ5Pawn::ATTACH_HairSecond)->Offset.X, 0.f) << "an attachment not worn stays";
}

// ---- The simulator --------------------------------------------------------------------------------

TEST_F(FPawnTabsTest, TheSimulatorsCountGrowsAndShrinksByThePawnsAddedOrTaken) {
    GiveEveryTypeAPawnClass();
    // The cancel field is empty here, which is why nothing starts.
    StartSim(TEXT("20"), TEXT("0"), TEXT(""), TEXT("0"), TEXT("0"));
    EXPECT_FALSE(Sim->IsRunning()) << "an empty field starts nothing";

    // A fixed seed makes the kinds picked for the crowd repeatable, and the check at the end
    // depends on it.
    appRandInit(53);
    StartSim(TEXT("20"), TEXT("0"), TEXT("0"), TEXT("0"), TEXT("30"));
    ASSERT_TRUE(Sim->IsRunning());
    const std::vector<AQ5Pawn*> First = SimPawns();
    ASSERT_EQ(First.size(), 20u);
    for (AQ5Pawn* Pawn : First) ASSERT_NE(Pawn, nullptr);
    std::vector<INT> Kinds;
    for (const FSim::FSimPawn& Entry : Sim->GetPawns()) Kinds.push_back(Entry.Kind);

    // Shrinking to 10 destroys pawns 10 to 19 and keeps 0 to 9. Growing to 15 then keeps those ten
    // and adds five.
    StartSim(TEXT("10"), TEXT("0"), TEXT("0"), TEXT("0"), TEXT("30"));
    EXPECT_EQ(Sim->GetPawnCount(), 10);
    for (INT i = 0; i < 20; i++) EXPECT_EQ(First[i]->HasAnyFlags(RF_Destroyed), i >= 10) << i;
    StartSim(TEXT("15"), TEXT("0"), TEXT("0"), TEXT("0"), TEXT("30"));
    const std::vector<AQ5Pawn*> Grown = SimPawns();
    ASSERT_EQ(Grown.size(), 15u);
    for (INT i = 0; i < 10; i++) EXPECT_EQ(Grown[i], First[i]) << "pawn " << i << " stays";

    // The same seed makes the same crowd again.
    appRandInit(53);
    // A second viewer with the same seed builds its own crowd, which is compared kind by kind with
    // the first.
    FSim* Again = MakeViewer<ZCPawnViewrWnd>(900, 100, ZCPawnViewrWnd::WIDTH, ZCPawnViewrWnd::HEIGHT, 0x10002)->GetSimulatorTab();
    const TCHAR* Texts[FSim::FIELD_COUNT] = {TEXT("20"), TEXT("0"), TEXT("0"), TEXT("0"), TEXT("30")};
    for (INT i = 0; i < FSim::FIELD_COUNT; i++) Type(Again->GetField(i), Texts[i]);
    Notify(Again, FSim::START_BTN_ID);
    std::vector<INT> KindsAgain;
    for (const FSim::FSimPawn& Entry : Again->GetPawns()) KindsAgain.push_back(Entry.Kind);
    EXPECT_EQ(KindsAgain, Kinds);
    // Under seed 53, the 20 kinds include at least one archer and one ordinary pawn.
    EXPECT_NE(std::count(Kinds.begin(), Kinds.end(), (INT)FSim::SIMPAWN_Archer), 0);
    EXPECT_NE(std::count(Kinds.begin(), Kinds.end(), (INT)FSim::SIMPAWN_Ordinary), 0);
}

TEST_F(FPawnTabsTest, ChancesScaleWithTheSecondsSinceTheLastStepAndTheFirstPawnStays) {
    GiveEveryTypeAPawnClass();
    // The skills the crowd casts: level 1, a second name, not passive.
    std::vector<INT> Skills;
    // Only skills 1, 2 and 4 are in the crowd's list.
    for (INT i = 0; i < Sim->GetSkillCount(); i++) Skills.push_back(Sim->GetSkill(i));
    EXPECT_EQ(Skills, (std::vector<INT>{1, 2, 4}));

    appRandInit(7);
    StartSim(TEXT("6"), TEXT("0"), TEXT("0"), TEXT("0"), TEXT("0"));
    // 200 percent a second over half a second is certain: every pawn casts at another.
    Type(Sim->GetField(FSim::FIELD_SkillUse), TEXT("200"));
    Notify(Sim, FSim::START_BTN_ID);
    // Step is given a time half a second ahead, so the elapsed time is 0.5. A use chance of 200
    // per second becomes 200 × 0.5 = 100 percent.
    Sim->Step(appSecondsQPC() + 0.5);
    EXPECT_DOUBLE_EQ(Sim->GetElapsed(), 0.5);
    for (const FSim::FSimPawn& Entry : Sim->GetPawns()) {
        EXPECT_EQ(Entry.Pawn->Action, PACT_Magic);
        EXPECT_NE(Entry.Pawn->ActionTarget, Entry.Pawn);
    }
    // Cancels, certain now, end the casts.
    StartSim(TEXT("6"), TEXT("0"), TEXT("200"), TEXT("0"), TEXT("0"));
    // A cancel chance of 200 × 0.5 = 100 percent ends every cast.
    Sim->Step(appSecondsQPC() + 0.5);
    for (const FSim::FSimPawn& Entry : Sim->GetPawns()) EXPECT_EQ(Entry.Pawn->Action, PACT_None);
    // Replacements, certain: every pawn but the first is made anew.
    const std::vector<AQ5Pawn*> Before = SimPawns();
    StartSim(TEXT("6"), TEXT("0"), TEXT("0"), TEXT("1000"), TEXT("0"));
    // A replacement chance of 1000 × 0.5 = 500 percent is certain, yet index 0 keeps its pawn.
    Sim->Step(appSecondsQPC() + 0.5);
    const std::vector<AQ5Pawn*> After = SimPawns();
    EXPECT_EQ(After[0], Before[0]);
    for (INT i = 1; i < 6; i++) EXPECT_NE(After[i], Before[i]) << i;
}

TEST_F(FPawnTabsTest, APawnAloneFindsNoTargetAndTheStepEnds) {
    GiveEveryTypeAPawnClass();
    // With one pawn, the certain use chance finds no other pawn to cast at. The pawn's action
    // stays PACT_None and its target list stays empty.
    StartSim(TEXT("1"), TEXT("200"), TEXT("0"), TEXT("0"), TEXT("0"));
    Sim->Step(appSecondsQPC() + 0.5);
    ASSERT_EQ(SimPawns().size(), 1u);
    EXPECT_EQ(SimPawns()[0]->Action, PACT_None);
    EXPECT_TRUE(SimPawns()[0]->TargetList.Num() == 0);
}

}  // namespace
