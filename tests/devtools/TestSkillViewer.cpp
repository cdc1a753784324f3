// The skill viewer: skill kinds and pages, the searches, the test pawn's character type, and
// what playing a skill asks of the world.
#include "GameData.h"
#include "ViewerTestSupport.h"
#include "ZComboBox.h"
#include "ZEditBox.h"
#include "ZItem.h"
#include "ZMSViewerWnd.h"
#include "ZTabControl.h"

namespace {

class FSkillViewerTest : public FViewerTest {
protected:
    void SetUp() override {
        FViewerTest::SetUp();
        // The built textures, when a test looks at what the viewer draws: the grids load
        // theirs as they are made.
        if (bWithTextures) UseBuiltTextures(GameDir());
        Viewer = MakeViewer<ZCMSViewrWnd>(1000, 100, ZCMSViewrWnd::WIDTH, ZCMSViewrWnd::HEIGHT);
        ASSERT_NE(Viewer, nullptr);
        Chars = Viewer->GetCharacterWnd();
        ASSERT_NE(Chars, nullptr);
    }
    std::vector<INT> PageSkills(INT Page) const {
        std::vector<INT> Out;
        ZCMSView_InvenItemWnd* Grid = Viewer->GetPage(Page);
        for (INT i = 0; i < Grid->GetItemNum(); i++) Out.push_back(Grid->GetItem(i)->ClassID);
        return Out;
    }
    INT RightClick(INT Page, INT Cell) {
        ZCMSView_InvenItemWnd* Grid = Viewer->GetPage(Page);
        const ZCPoint P = CellCentre(Grid, Cell, 6);
        return Mouse(Grid, WM_RBUTTONDOWN, P.X, P.Y);
    }
    ZCMSViewrWnd* Viewer = nullptr;
    ZCMSView_CharacterSelectWnd* Chars = nullptr;
    bool bWithTextures = false;
};

class FSkillViewerPaintTest : public FSkillViewerTest {
protected:
    FSkillViewerPaintTest() { bWithTextures = true; }
};

TEST_F(FSkillViewerTest, ASkillsKindIsItsPage) {
    struct FCase {
        INT FlagWord, OperateKind;
        INT Kind;
        const char* Letter;
    } Cases[] = {
        {1, MSOK_Passive, ZCMSViewrWnd::SKILLKIND_M, "M"},  // the flag word decides first
        {0, MSOK_Active, ZCMSViewrWnd::SKILLKIND_A, "A"},
        {0, MSOK_Active2, ZCMSViewrWnd::SKILLKIND_A, "A"},
        {0, MSOK_Passive, ZCMSViewrWnd::SKILLKIND_P, "P"},
        {0, MSOK_Toggle, ZCMSViewrWnd::SKILLKIND_P, "P"},
        {0, -1, ZCMSViewrWnd::SKILLKIND_P, "P"},  // a row without an operate kind
    };
    for (const FCase& C : Cases) {
        FQ5MSData Data;
        Data.FlagWord = C.FlagWord;
        Data.OperateKind = C.OperateKind;
        EXPECT_EQ(ZCMSViewrWnd::GetSkillKind(Data), C.Kind) << C.FlagWord << "/" << C.OperateKind;
        EXPECT_EQ(ToUtf8(ZCMSViewrWnd::GetSkillKindLetter(C.Kind)), C.Letter);
    }
    // The pages hold level 1 of every skill, each on the page of its kind.
    EXPECT_EQ(PageSkills(ZCMSViewrWnd::SKILLKIND_M), std::vector<INT>({2}));
    EXPECT_EQ(PageSkills(ZCMSViewrWnd::SKILLKIND_A), std::vector<INT>({1, 4}));
    EXPECT_EQ(PageSkills(ZCMSViewrWnd::SKILLKIND_P), std::vector<INT>({3, 5}));
    ZCItem* Spark = Viewer->GetPage(ZCMSViewrWnd::SKILLKIND_M)->GetItem(0);
    EXPECT_TEXT_EQ(Spark->GetAdditionalName(), TEXT("Lv.1 Bolt 1.0"));
    EXPECT_TEXT_EQ(Spark->GetDescription(), TEXT("[M] ID=2\nA bolt."));
    EXPECT_TEXT_EQ(Spark->IconName, TEXT("Icon.NoImage")) << "the fixture has no icon textures";
    EXPECT_TEXT_EQ(Viewer->GetPage(ZCMSViewrWnd::SKILLKIND_P)->GetItem(0)->GetAdditionalName(), TEXT("Lv.1 None 0.0"));
}

// A page draws as the player's skill grid: a skill of kind 0 (the M page's) in its frame, one
// pixel out from its cell; cells 32 pixels one apart.
TEST_F(FSkillViewerPaintTest, PagesDrawAsThePlayersSkillGrid) {
    UTexture* Frame = ZCObject::LoadTexture(TEXT("q5ui.velpane.icon_back"), 0);
    ASSERT_NE(Frame, nullptr);
    UCanvas* Canvas = Engine->Client->GetViewport(0)->Canvas;
    EXPECT_EQ(PaintedTexturePlaces(Canvas, Viewer->GetPage(ZCMSViewrWnd::SKILLKIND_M), Frame), "0,0");
    EXPECT_EQ(PaintedTexturePlaces(Canvas, Viewer->GetPage(ZCMSViewrWnd::SKILLKIND_A), Frame), "");
}

TEST_F(FSkillViewerTest, SearchesFillTheSearchPageAndBringItToTheFront) {
    enum EBy { ByName, ByID };
    struct FCase {
        const char* Why;
        EBy By;
        const TCHAR* Text;
        std::vector<INT> Skills;
    } Cases[] = {
        {"a name finds every level", ByName, TEXT("Quick"), {1, 1}},
        {"names keep their case", ByName, TEXT("quick"), {}},
        {"an id finds level 1", ByID, TEXT("1"), {1}},
        {"an id without level 1 finds nothing", ByID, TEXT("6"), {}},
    };
    ZCTabControl* Tabs = Viewer->GetTabCtrl();
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        Tabs->SetTopOrder(0, 0);
        if (C.By == ByName) {
            Type(Viewer->GetNameEdit(), C.Text);
            Notify(Viewer, ZCMSViewrWnd::NAME_EDIT_ID, EBN_Complete);
        } else {
            Type(Viewer->GetIDEdit(), C.Text);
            Notify(Viewer, ZCMSViewrWnd::ID_SEARCH_BTN_ID);
        }
        EXPECT_EQ(PageSkills(ZCMSViewrWnd::PAGE_Search), C.Skills);
        EXPECT_EQ(Tabs->GetTopIndex(), ZCMSViewrWnd::PAGE_Search);
    }
    // An empty line keeps the results and the page in front.
    Type(Viewer->GetIDEdit(), TEXT("1"));
    Notify(Viewer, ZCMSViewrWnd::ID_SEARCH_BTN_ID);
    Tabs->SetTopOrder(0, 0);
    Type(Viewer->GetNameEdit(), TEXT(""));
    Notify(Viewer, ZCMSViewrWnd::NAME_SEARCH_BTN_ID);
    EXPECT_EQ(PageSkills(ZCMSViewrWnd::PAGE_Search), std::vector<INT>({1}));
    EXPECT_EQ(Tabs->GetTopIndex(), 0);
}

TEST_F(FSkillViewerTest, ACharacterTypeSpawnsItsTestPawnOnce) {
    // Making the viewer made type 0 current, with its pawn in the player's place.
    ASSERT_EQ(Chars->GetCurrentIndex(), 0);
    AQ5Pawn* First = PlayerPawn();
    EXPECT_TEXT_EQ(First->GetClass()->GetPathName(), TEXT("Test.MFighter"));
    EXPECT_EQ(Viewer->GetRecord(0).Pawn, (void*)First);
    EXPECT_TEXT_EQ(First->GetCurAnimName(), TEXT("Wait"));
    EXPECT_NEAR(First->Location.Z, 44.f + 30.f, 0.01f);
    EXPECT_EQ(Chars->GetNameCombo()->GetElementCount(), ZCMSViewrWnd::CHARTYPE_COUNT);
    EXPECT_TEXT_EQ(Chars->GetNameCombo()->GetString(3), TEXT("HumanFemaleMystic"));

    Notify(Chars, ZCMSView_CharacterSelectWnd::NAME_COMBO_ID, 0);
    EXPECT_EQ(PlayerPawn(), First) << "the current type spawns nothing";
    Notify(Chars, ZCMSView_CharacterSelectWnd::NAME_COMBO_ID, 1);
    AQ5Pawn* Second = PlayerPawn();
    ASSERT_NE(Second, First);
    EXPECT_TEXT_EQ(Second->GetClass()->GetPathName(), TEXT("Test.FFighter"));
    EXPECT_EQ(Chars->GetCurrentIndex(), 1);
    EXPECT_EQ(Chars->GetAniCombo()->GetElementCount(), 3);
    Notify(Chars, ZCMSView_CharacterSelectWnd::ANI_COMBO_ID, 2);
    EXPECT_TEXT_EQ(Second->GetCurAnimName(), TEXT("Atk01"));
    EXPECT_TRUE(Second->bListPlay);
    // A type whose class the tables do not give spawns nothing and stays not current.
    Notify(Chars, ZCMSView_CharacterSelectWnd::NAME_COMBO_ID, 17);
    EXPECT_EQ(PlayerPawn(), Second);
    EXPECT_EQ(Chars->GetCurrentIndex(), 1);
}

TEST_F(FSkillViewerTest, ACastGoesThroughTheSkillProcessAndAnEffectOnlyShows) {
    AQ5Pawn* Wolf = SpawnPawn(TEXT("Monsters.WolfPawn"), FVector(100.f, 0.f, 30.f), 1);
    AQ5Pawn* Caster = PlayerPawn();
    ASSERT_TRUE(Wolf && Caster);
    const std::string W = ToUtf8(Wolf->GetName()), C = ToUtf8(Caster->GetName());
    USkillVisualEffect* Spark = (USkillVisualEffect*)UObject::StaticLoadObject(USkillVisualEffect::StaticClass(), nullptr,
                                                                              TEXT("YsmereEffect.Spark"));
    ASSERT_NE(Spark, nullptr);
    TakeCalls(Caster->Calls);
    TakeCalls(Player->Calls);

    // Quick Step is cast: the controller stops, the skill process starts on the target.
    EXPECT_EQ(RightClick(ZCMSViewrWnd::SKILLKIND_A, 0), 1);
    EXPECT_EQ(TakeCalls(Player->Calls), std::vector<std::string>({"Stop"}));
    EXPECT_EQ(TakeCalls(Caster->Calls), std::vector<std::string>({"ZActionStop", "SetMagicInfo(1,1,1.50,1.50," + W + ",1.00)",
                                                                  "InitSkillProcess=1"}));
    EXPECT_EQ(Caster->Action, PACT_Magic);
    EXPECT_EQ(Caster->ActionTarget, Wolf);
    EXPECT_EQ(Caster->bSkillProcess, 1);
    EXPECT_TRUE(Caster->TargetList.ContainsItem(Wolf));

    // Spark only shows: its effect plays between caster and target.
    RightClick(ZCMSViewrWnd::SKILLKIND_M, 0);
    EXPECT_EQ(TakeCalls(Spark->Calls), std::vector<std::string>({"TriggerTransientEffect(" + C + "," + W + ",2)"}));
    EXPECT_TRUE(TakeCalls(Caster->Calls).empty());
    // Second Wind has no effect of its own: the pawn's transient effect shows, on the caster
    // itself when nothing is targeted.
    Engine->Client->TargetedActor = nullptr;
    RightClick(ZCMSViewrWnd::SKILLKIND_A, 1);
    EXPECT_EQ(TakeCalls(Caster->Calls), std::vector<std::string>({"SpawnZTransientEffect(" + C + ",4)"}));

    // A target the cursor passes over takes no skill; nor does an empty cell.
    Engine->Client->TargetedActor = Wolf;
    Wolf->PawnFlags |= PAWNF_CursorIgnored;
    EXPECT_EQ(RightClick(ZCMSViewrWnd::SKILLKIND_A, 0), 0);
    RightClick(ZCMSViewrWnd::SKILLKIND_A, 5);
    EXPECT_TRUE(TakeCalls(Caster->Calls).empty());
    EXPECT_TRUE(TakeCalls(Player->Calls).empty());
    // No character type current: nothing plays.
    Wolf->PawnFlags = 0;
    Chars->Clear();
    RightClick(ZCMSViewrWnd::SKILLKIND_A, 0);
    EXPECT_TRUE(TakeCalls(Caster->Calls).empty());
}

}  // namespace
