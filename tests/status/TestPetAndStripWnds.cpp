// The pet and summon panels (show by kind, life time, buffs, click, widening) and the buff
// strip (sizing, countdown and blink under the strip's timers, timeless skills, the cap).
#include "EngineGlobals.h"
#include "StatusTestSupport.h"
#include "UnParamStack.h"
#include "ZAbnormalStatusWnd.h"
#include "ZCountSpin.h"
#include "ZPetStatusWnd.h"

namespace {

class FPetStatusTest : public FStatusTest {
protected:
    void MakePanels() {
        Pet = AddWnd(new ZCPetStatusWnd(), CWND_PetStatus, 0, 76, 172, 46, 0);
        Summon = AddWnd(new ZCSummonedStatusWnd(), CWND_SummonedStatus, 0, 76, 172, 46, 0);
    }
    void SetCreature(INT ID, INT Kind) {
        Net->bHasPet = ID != -1;
        Net->Pet.ID = ID;
        Net->Pet.Kind = Kind;
        Net->Pet.Name = TEXT("Rex");
        Net->Pet.HP = 10, Net->Pet.MaxHP = 20;
    }
    ZCPetStatusWnd* Pet = nullptr;
    ZCSummonedStatusWnd* Summon = nullptr;
};

class FBuffStripTest : public FStatusTest {
protected:
    ZSpelledInfo Buff(INT SkillID, INT Seconds) {
        ZSpelledInfo Info;
        Info.Init();
        ZConsoleWnd::FillSpelledInfo(Info, SkillID, 1, Seconds);
        return Info;
    }
};

}  // namespace

TEST_F(FPetStatusTest, EachPanelShowsOnlyForItsKindOfCreature) {
    MakePanels();
    ASSERT_TRUE(Pet && Summon);
    const struct {
        const char* Case;
        INT ID, Kind;
        bool bPet, bSummon;
    } Cases[] = {
        {"a pet", 700, ZCCreatureStatusWnd::KIND_Pet, true, false},
        {"a summon", 701, ZCCreatureStatusWnd::KIND_Summon, false, true},
        {"no creature", -1, 0, false, false},
    };
    for (const auto& C : Cases) {
        SetCreature(C.ID, C.Kind);
        Pet->ShowWindow();
        Summon->ShowWindow();
        EXPECT_EQ(Pet->IsShowWindow() != 0, C.bPet) << C.Case;
        EXPECT_EQ(Summon->IsShowWindow() != 0, C.bSummon) << C.Case;
    }
    // The console's event shows the window of the kind when both belong to the current state,
    // and answers whether it was shown already.
    SetCreature(700, ZCCreatureStatusWnd::KIND_Pet);
    Pet->HideWindow();
    EXPECT_EQ(Console->ShowPetStatusWnd(2), 0);
    EXPECT_FALSE(Pet->IsShowWindow()) << "outside the UI state";
    Console->SetUIState(TEXT("GamingState"));
    Console->RegisterUIState(Pet, TEXT("GamingState"));
    Console->RegisterUIState(Summon, TEXT("GamingState"));
    Pet->HideWindow();
    EXPECT_EQ(Console->ShowPetStatusWnd(2), 0);
    EXPECT_TRUE(Pet->IsShowWindow());
    EXPECT_EQ(Console->ShowPetStatusWnd(2), 1);
}

TEST_F(FPetStatusTest, BuffListsLifeTimeAndClicks) {
    MakePanels();
    StartGame();
    SetCreature(701, ZCCreatureStatusWnd::KIND_Summon);
    // Buffs by kind: 1 the pet, 2 the summon, any other kind nothing.
    for (INT Kind : {1, 2, 3}) {
        Q5ParamStack S(100);
        for (INT V : {Kind, 701, 21}) S.PushBack(V);
        for (INT i = 0; i < 21; i++)
            for (INT V : {100 + i, 1, 0}) S.PushBack(V);
        Console->ReceivePartySpelled(&S);
    }
    EXPECT_EQ(Pet->GetBuffCount(), 21);
    EXPECT_EQ(Summon->GetBuffCount(), 21);
    // The life time: the first event starts the bar over the total, later ones move it; the
    // summon going away stops it, so the next summon starts afresh.
    Console->SetSummonTime(5000, 60000);
    ZCProgressCtrl* Bar = Summon->GetLifeTimeBar();
    ASSERT_TRUE(Bar);
    EXPECT_EQ(Summon->GetBuffCount(), 0);  // a new life time empties the buffs
    EXPECT_FALSE(Bar->IsStopped());
    EXPECT_EQ(Bar->m_ProgressTime, 60000u);
    Console->SetSummonTime(30000, 60000);
    EXPECT_EQ(Bar->m_ElapsedTime, 30000u);
    Console->HidePetWndsEvent();
    EXPECT_FALSE(Summon->IsLifeTimeStarted());
    EXPECT_TRUE(Bar->IsStopped());
    // A click on the frame bar sends nothing; elsewhere it targets the creature.
    Summon->ShowWindow();
    Paint();
    Summon->OnLButtonDown(0, PackPoint(10, 90));
    EXPECT_EQ(DescribeRequests(Net), "");
    Summon->OnLButtonDown(0, PackPoint(60, 90));
    EXPECT_EQ(DescribeRequests(Net), "NetTarget(701, 1, 2, 3, 0)");
    // Widening stops at 374; the bars and the life-time bar follow.
    Summon->OnResizeWnd(300);
    EXPECT_EQ((INT)Summon->GetWindowRect().Width, 374);
    EXPECT_EQ(Summon->GetBarWidth(), 352);
    EXPECT_EQ((INT)Bar->GetWindowRect().Width, 150 + 202);
}

TEST_F(FBuffStripTest, SizingAndTheCap) {
    ZCAbnormalStatusWnd* Strip = AddWnd(new ZCAbnormalStatusWnd(24), CWND_OlympiadEffects1, 0, 47, 252, 50, 0);
    ASSERT_TRUE(Strip);
    const struct {
        INT Count, W, H;
    } Sizes[] = {{0, 12, 26}, {1, 38, 26}, {10, 272, 26}, {11, 272, 51}, {20, 272, 51}, {21, 272, 76}, {30, 272, 76}};
    for (const auto& S : Sizes) {
        INT W = 0, H = 0;
        ZCAbnormalStatusWnd::SizeFor(S.Count, W, H);
        EXPECT_EQ(W, S.W) << S.Count;
        EXPECT_EQ(H, S.H) << S.Count;
    }
    for (INT i = 0; i < 30; i++) EXPECT_EQ(Strip->AddStatus(Buff(1, 100)), 1) << i;
    EXPECT_EQ((INT)Strip->GetWindowRect().Height, 76);
    // Every entry has a cell: the 31st, for which the strip has none, is refused.
    EXPECT_EQ(Strip->AddStatus(Buff(1, 100)), 0);
    EXPECT_EQ(Strip->GetEntryCount(), 30);
    Strip->DeleteAllStatus();
    EXPECT_EQ(Strip->GetEntryCount(), 0);
    EXPECT_EQ((INT)Strip->GetWindowRect().Width, 12);
}

TEST_F(FBuffStripTest, CountdownBlinkAndTimelessSkills) {
    UseBuiltTextures();
    LoadSkills("1\t1\tHaste\t\tFaster.\t\t0\t0\t-1\t0\t0\t0\tIcon.Skill.SwiftFeet_icon\t0\t0\n"
               "2\t1\tAura\tof Ages\tForever.\t\t0\t0\t-1\t0\t0\t1\tIcon.Skill.Blessing_icon\t0\t0\n");
    ZCAbnormalStatusWnd* Strip = AddWnd(new ZCAbnormalStatusWnd(24), CWND_OlympiadEffects1, 0, 47, 252, 50, 0);
    ASSERT_TRUE(Strip);
    Console->SetUIState(TEXT("GamingState"));
    // Shown by its first entry in the game; a second strip in replay mode takes entries
    // without showing.
    ASSERT_EQ(Strip->AddStatus(Buff(1, 45)), 1);
    ASSERT_EQ(Strip->AddStatus(Buff(2, 45)), 1);
    EXPECT_TRUE(Strip->IsShowWindow());
    ZCAbnormalStatusWnd* Replay = AddWnd(new ZCAbnormalStatusWnd(24), CWND_OlympiadEffects2, 300, 47, 252, 50, 0);
    GQ5ReplayMode = 1;
    EXPECT_EQ(Replay->AddStatus(Buff(1, 45)), 1);
    GQ5ReplayMode = 0;
    EXPECT_FALSE(Replay->IsShowWindow());

    const ZCAbnormalStatusItem* Haste = Strip->GetEntry(0);
    const ZCAbnormalStatusItem* Aura = Strip->GetEntry(1);
    // The skill's name and, when it has one, its second name.
    EXPECT_EQ(ToUtf8(Haste->Name), "Haste");
    EXPECT_EQ(ToUtf8(Haste->AdditionalName), "");
    EXPECT_EQ(ToUtf8(Aura->AdditionalName), "of Ages");
    // 45 seconds: no blink for 15 seconds, then the alpha swings in steps of 25.
    for (INT s = 0; s < 15; s++) {
        for (INT t = 0; t < 10; t++) Strip->Blink();
        Strip->CountDown();
    }
    EXPECT_EQ(Haste->m_RemainSeconds, 30);
    EXPECT_EQ(Haste->m_Alpha, 255);
    Strip->Blink();
    EXPECT_EQ(Haste->m_Alpha, 230);
    for (INT t = 0; t < 11; t++) Strip->Blink();
    EXPECT_EQ(Haste->m_Alpha, 25);  // down to 5, below 0 (held at 0), then rising
    // The countdown under the icon: two digits at x + 2, one digit 5 pixels further right.
    Paint();
    std::vector<std::string> Digits = DigitDraws();
    ASSERT_EQ(Digits.size(), 1u);  // the timeless skill shows no count
    EXPECT_EQ(Digits[0], "30@15,58");
    for (INT s = 0; s < 21; s++) Strip->CountDown();
    Paint();
    EXPECT_EQ(DigitDraws(), std::vector<std::string>{"9@20,58"});
    // The timeless skill's tooltip shows no time (-1) and its icon wears the overlay.
    EXPECT_EQ(Aura->Reserved, -1);
    EXPECT_EQ(TextureDraws(ZCObject::LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.debuff"), 0)),
              std::vector<std::string>{"39,48,24,24"});
    // Hit test: cells of v + 1 from the frame bar on.
    EXPECT_EQ(ZCAbnormalStatusWnd::HitCell(12, 0, 26), 0);
    EXPECT_EQ(ZCAbnormalStatusWnd::HitCell(12 + 27, 27, 26), 11);
    EXPECT_EQ(ZCAbnormalStatusWnd::HitCell(5, 0, 26), -1);
    EXPECT_EQ(ZCAbnormalStatusWnd::HitCell(12 + 271, 0, 26), -1);
}
