// The target panel: the name's colour bands, the widening clamps (also through the saved
// layout's width), which gauges show for which target, the NPC skill grid and its hover, and
// the click and close requests.
#include "StatusTestSupport.h"
#include "UnActor.h"
#include "UnParamStack.h"
#include "ZButton.h"
#include "ZDataManager.h"
#include "ZNameCtrl.h"
#include "ZStatusWnd.h"

namespace {

class FTargetStatusTest : public FStatusTest {
protected:
    ZCTargetStatusWnd* MakePanel() {
        return AddWnd(new ZCTargetStatusWnd(), CWND_TargetStatus, 426, 0, ZCTargetStatusWnd::BASE_WIDTH,
                      ZCTargetStatusWnd::COMPACT_HEIGHT);
    }
    User* AddTarget(INT ID, DWORD Flags, INT HP, INT MaxHP, INT MP, INT MaxMP) {
        User* T = AddUser(ID, TEXT("Target"), Flags);
        T->HP = HP, T->MaxHP = MaxHP, T->MP = MP, T->MaxMP = MaxMP;
        return T;
    }
    UObject* Tex(const TCHAR* Name) { return ZCObject::LoadTexture(Name, 0); }
    // The HP and MP backs drawn: "HP", "MP", "HP+MP" or "".
    std::string Gauges() {
        Paint();
        const bool HP = !TextureDraws(Tex(TEXT("Q5UI_VD3.SmallWnd.HpBar_back"))).empty();
        const bool MP = !TextureDraws(Tex(TEXT("Q5UI_VD3.SmallWnd.MpBar_back"))).empty();
        return std::string(HP ? "HP" : "") + (HP && MP ? "+" : "") + (MP ? "MP" : "");
    }
};

}  // namespace

TEST(FTargetNameColor, SevenBandsOfTheLevelDifference) {
    const struct {
        INT Diff;
        DWORD Color;
    } Cases[] = {{-20, 0xffff0000}, {-9, 0xffff0000}, {-8, 0xffff9191}, {-6, 0xffff9191}, {-5, 0xfffafe91},
                 {-3, 0xfffafe91}, {-2, 0xffdcdcdc}, {2, 0xffdcdcdc},  {3, 0xffa2ffab},  {5, 0xffa2ffab},
                 {6, 0xffa2a8fc},  {8, 0xffa2a8fc},  {9, 0xff0000ff},  {40, 0xff0000ff}};
    for (const auto& C : Cases) EXPECT_EQ(ZCTargetStatusWnd::GetTargetNameColor(C.Diff), C.Color) << C.Diff;
}

TEST_F(FTargetStatusTest, WideningStaysWithinItsLimitsAndTheChildrenFollow) {
    ZCTargetStatusWnd* Panel = MakePanel();
    ASSERT_TRUE(Panel);
    const struct {
        INT Change, Width;
    } Steps[] = {{300, 374}, {10, 374}, {-500, 172}, {0, 172}, {-1, 172}, {50, 222}};
    for (const auto& S : Steps) {
        Panel->ResizeBy(S.Change);
        EXPECT_EQ((INT)Panel->GetWindowRect().Width, S.Width) << S.Change;
        EXPECT_EQ(Panel->GetExtraWidth(), S.Width - 172) << S.Change;
        EXPECT_EQ(Panel->GetBarWidth(), S.Width - 22) << S.Change;
        EXPECT_EQ(Panel->GetCloseButton()->GetWindowRect().X, 426 + S.Width - 19) << S.Change;
    }
    // The saved layout's width comes back through the same widening.
    Console->DefaultPosition();
    EXPECT_EQ((INT)Panel->GetWindowRect().Width, 172);
}

TEST_F(FTargetStatusTest, WhichGaugesShowForWhichTarget) {
    UseBuiltTextures();
    StartGame();
    ZCTargetStatusWnd* Panel = MakePanel();
    ASSERT_TRUE(Panel);
    LoadNpcs("20100\t1\t\n20200\t0\t\n");
    Net->bHasPet = 1;
    Net->Pet.ID = 700;
    Net->Pet.Kind = 2;
    const struct {
        const char* Case;
        INT ID;
        DWORD Flags;
        INT NpcID;
        INT MaxMP;
        const char* Gauges;
    } Cases[] = {
        {"hostile unowned NPC", 601, UF_NonPlayer | UF_Hostile, 20200, 50, "HP"},
        {"the player's own pet", 700, UF_NonPlayer | UF_Owned, 20200, 50, "HP+MP"},
        {"someone else's pet", 701, UF_NonPlayer | UF_Owned, 20200, 50, ""},
        {"NPC whose data shows its HP", 602, UF_NonPlayer, 20100, 50, "HP+MP"},
        {"plain NPC", 603, UF_NonPlayer, 20200, 50, ""},
        {"NPC without a record", 604, UF_NonPlayer, 99999, 50, ""},
        {"the player", 500, 0, 0, 0, "HP+MP"},
        {"another player", 605, 0, 0, 50, ""},
    };
    User* Player = Net->NetGetUserByID(500);
    Player->HP = Player->MaxHP = 10;
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        User* T = C.ID == 500 ? Player : AddTarget(C.ID, C.Flags, 40, 80, 10, C.MaxMP);
        T->NpcID = C.NpcID;
        Console->m_SelectedActorID = C.ID;
        Panel->ShowWindow();
        EXPECT_EQ(Gauges(), C.Gauges);
        EXPECT_TRUE(Panel->IsShowWindow());
    }
    // A maximum MP of 0 draws the empty bar, no fill and no failure.
    Console->m_SelectedActorID = 500;
    Paint();
    EXPECT_EQ(TextureDraws(Tex(TEXT("Q5UI_VD3.SmallWnd.MpBar"))), std::vector<std::string>{});
    EXPECT_EQ(TextureDraws(Tex(TEXT("Q5UI_VD3.SmallWnd.MpBar_back"))).size(), 1u);
}

TEST_F(FTargetStatusTest, StaticObjectsPartyMembersAndNothing) {
    UseBuiltTextures();
    StartGame();
    ZCTargetStatusWnd* Panel = MakePanel();
    ASSERT_TRUE(Panel);
    // A gate (kind 1) under the target pawn shows its HP; another object only its name.
    APawn* Actor = NewObject<APawn>();
    Engine->Client->TargetedActor = Actor;
    for (INT Kind : {1, 0}) {
        FQ5WorldObject Gate;
        Gate.ID = 900 + Kind;
        Gate.Kind = Kind;
        Gate.HP = 30, Gate.MaxHP = 60;
        Net->AddStaticObject(Gate);
        Actor->ObjectID = Gate.ID;
        Panel->ShowWindow();
        EXPECT_EQ(Gauges(), Kind == 1 ? "HP" : "") << Kind;
    }
    // Nothing selected at all: the panel hides itself at its next paint.
    Engine->Client->TargetedActor = nullptr;
    Console->m_SelectedActorID = 0;
    Panel->ShowWindow();
    Paint();
    EXPECT_FALSE(Panel->IsShowWindow());
}

// A static object's record carries a name id; the panel shows the name the game data gives
// it on the first line and empties the second. A name id the table lacks shows no name, not
// the name of the object targeted before it.
TEST_F(FTargetStatusTest, StaticObjectsShowTheGameDataNameOfTheirNameId) {
    UseBuiltTextures();
    StartGame();
    ZCTargetStatusWnd* Panel = MakePanel();
    ASSERT_TRUE(Panel);
    ASSERT_EQ(GQ5GameData.ParseStaticObjectNames(TEXT("name id\tname\n1201\tEast Gate\n1205\tVale Signpost\n"),
                                                 TEXT("test")),
              0);
    // A player with a rank first, so the second line holds the rank's word.
    LoadStrings("1385\tSquire\n");
    User* Other = AddTarget(605, 0, 40, 80, 10, 50);
    Other->Rank = 0;
    APawn* Actor = NewObject<APawn>();
    const struct {
        const char* Case;
        INT ID, Kind, NameID;
        const char* Name;
        const char* Gauges;
    } Cases[] = {
        {"a gate the table names", 901, 1, 1201, "East Gate", "HP"},
        {"a signpost the table names", 902, 0, 1205, "Vale Signpost", ""},
        {"a gate whose name id the table lacks", 903, 1, 4040, "", "HP"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        Console->m_SelectedActorID = 605;
        Engine->Client->TargetedActor = nullptr;
        Paint();
        ASSERT_EQ(ToUtf8(*Panel->GetNameCtrl(1)->m_Name), "Squire");
        FQ5WorldObject Object;
        Object.ID = C.ID;
        Object.Kind = C.Kind;
        Object.NameID = C.NameID;
        Object.HP = 30, Object.MaxHP = 60;
        Net->AddStaticObject(Object);
        Console->m_SelectedActorID = 0;
        Actor->ObjectID = C.ID;
        Engine->Client->TargetedActor = Actor;
        EXPECT_EQ(Gauges(), C.Gauges);
        for (INT Line : {0, 1}) {
            const ZCNameCtrl* Name = Panel->GetNameCtrl(Line);
            EXPECT_EQ(ToUtf8(*Name->m_Name), Line == 0 ? C.Name : "") << Line;
            EXPECT_EQ(Name->m_Color, 0xffdcdcdcu) << Line;
        }
    }
}

TEST_F(FTargetStatusTest, NpcSkillGridAndItsHover) {
    UseBuiltTextures();
    StartGame();
    ZCTargetStatusWnd* Panel = MakePanel();
    ASSERT_TRUE(Panel);
    std::string Skills, Rows;
    for (INT i = 0; i < 9; i++) {
        Skills += (i ? "," : "") + std::to_string(1000 + i) + ":1";
        const char* const Icons[] = {"StoneSkin", "SwiftFeet", "KeenMind", "Venom", "Blessing"};
        Rows += std::to_string(1000 + i) + "\t1\tSkill " + std::to_string(i) + "\t\tWhat it does\t\t0\t0\t-1\t0\t0\t0\tIcon.Skill." +
                Icons[i % 5] + "_icon\t0\t0\n";
    }
    LoadSkills(Rows);
    LoadNpcs("20300\t0\t" + Skills + "\n");
    User* Npc = AddTarget(610, UF_NonPlayer, 1, 1, 1, 1);
    Npc->NpcID = 20300;
    Console->m_SelectedActorID = 610;
    Panel->OnInfoButton();
    EXPECT_EQ((INT)Panel->GetWindowRect().Height, ZCTargetStatusWnd::EXPANDED_HEIGHT);
    Paint();
    std::vector<std::string> Icons;
    for (const FCanvasCall& C : Canvas()->Calls)
        if (C.Name.ExactEquals(FString(TEXT("DrawTile"))) || C.Name.ExactEquals(FString(TEXT("DrawTextureTiled"))))
            Icons.push_back(std::to_string(C.Args(0).AsInt()) + "," + std::to_string(C.Args(1).AsInt()));
    ASSERT_EQ(Icons.size(), 9u);
    EXPECT_EQ(Icons[0], "444,40");  // 426 + 18
    EXPECT_EQ(Icons[7], "570,40");  // the eighth ends the first row
    EXPECT_EQ(Icons[8], "444,58");  // the ninth starts the second
    // Hover: the cell under the mouse, bounds included; none between cells.
    const struct {
        INT X, Y, Hovered;
    } Points[] = {{18, 40, 1}, {33, 55, 1}, {34, 40, 0}, {36, 40, 2}, {18, 58, 9}, {36, 58, 0}, {5, 5, 0}};
    for (const auto& P : Points) {
        Panel->OnMouseMove(0, PackPoint(426 + P.X, P.Y));
        EXPECT_EQ(Panel->GetHoveredSkill(), P.Hovered) << P.X << "," << P.Y;
    }
    // An NPC the game data has no record of shows no skills, and nothing fails.
    Npc->NpcID = 12345;
    Paint();
    INT Tiles = 0;
    for (const FCanvasCall& C : Canvas()->Calls) Tiles += C.Name.ExactEquals(FString(TEXT("DrawTile"))) ? 1 : 0;
    EXPECT_EQ(Tiles, 0);
    Panel->OnInfoButton();
    EXPECT_EQ((INT)Panel->GetWindowRect().Height, ZCTargetStatusWnd::COMPACT_HEIGHT);
}

TEST_F(FTargetStatusTest, ClicksAskForTheCurrentTargetAndCloseCancelsIt) {
    StartGame();
    ZCTargetStatusWnd* Panel = MakePanel();
    ASSERT_TRUE(Panel);
    // No target: a click has nothing to ask for.
    Panel->OnLButtonDown(0, PackPoint(500, 20));
    EXPECT_EQ(DescribeRequests(Net), "");
    AddTarget(620, UF_NonPlayer | UF_Hostile, 1, 1, 1, 1);
    Console->m_SelectedActorID = 620;
    Panel->OnLButtonDown(0, PackPoint(500, 20));
    EXPECT_EQ(DescribeRequests(Net), "NetTarget(620, 1, 2, 3, 0)");
    Net->ClearRequests();
    Console->EnablePKMode();
    Panel->OnLButtonDown(0, PackPoint(500, 20));
    EXPECT_EQ(DescribeRequests(Net), "NetAttack(620, 1, 2, 3, 0)");
    Net->ClearRequests();
    Panel->WindowProc(WM_Q5_CONTROLNOTIFY, ZCTargetStatusWnd::CLOSE_ID, 0);
    EXPECT_EQ(DescribeRequests(Net), "NetTargetCancel(1)");
}

// The target's HP and MP are the server's: at the ends of an int the gauge is full or empty,
// and both backs are drawn.
TEST_F(FTargetStatusTest, GaugesOfExtremeValuesAreFullOrEmpty) {
    UseBuiltTextures();
    StartGame();
    ZCTargetStatusWnd* Panel = MakePanel();
    ASSERT_TRUE(Panel);
    Net->bHasPet = 1;
    Net->Pet.ID = 700;
    Net->Pet.Kind = 2;
    const struct {
        INT HP, MaxHP, MP, MaxMP;
        std::vector<std::string> HPFill, MPFill;
    } Cases[] = {
        {2147483647, 1, -2147483647 - 1, -1, {"442,26,150,6"}, {}},
        {-2147483647 - 1, 1, 2147483647, 2147483647, {}, {"442,33,150,6"}},
        {2147483646, 2147483647, 1, 2147483647, {"442,26,149,6"}, {}},
    };
    for (const auto& C : Cases) {
        AddTarget(700, UF_NonPlayer | UF_Owned, C.HP, C.MaxHP, C.MP, C.MaxMP);
        Console->m_SelectedActorID = 700;
        Panel->ShowWindow();
        EXPECT_EQ(Gauges(), "HP+MP") << C.HP << "/" << C.MaxHP;
        EXPECT_EQ(TextureDraws(Tex(TEXT("Q5UI_VD3.SmallWnd.HpBar"))), C.HPFill) << C.HP << "/" << C.MaxHP;
        EXPECT_EQ(TextureDraws(Tex(TEXT("Q5UI_VD3.SmallWnd.MpBar"))), C.MPFill) << C.MP << "/" << C.MaxMP;
    }
}
