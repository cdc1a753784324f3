// The party window through the console's party events: members added, updated, deleted (the
// later ones shift up with their values and buffs), UI event 37, the layout, the buff
// icons, and the member panel's clicks.
#include "StatusTestSupport.h"
#include "UnParamStack.h"
#include "ZButton.h"
#include "ZPartyWnd.h"

namespace {

class FPartyWndTest : public FStatusTest {
protected:
    // The party window of the layout: at (0, 152), 172 x 46, hidden until a member comes.
    void MakeParty() { Party = AddWnd(new ZCPartyWnd(), CWND_Party, 0, 152, 172, 46, 0); }
    // The add packet of a member: leader id, object id, loot kind, name, CP, HP and MP pairs,
    // an unused value, the class id and two unused values.
    void Add(INT ID, const TCHAR* Name, INT Leader = 101, INT CurHP = 50, INT MaxHP = 100) {
        Q5ParamStack S(20);
        for (INT V : {Leader, ID, 2}) S.PushBack(V);
        S.PushBack(Name);
        for (INT V : {10, 20, CurHP, MaxHP, 30, 40, 0, 5, 0, 0}) S.PushBack(V);
        Console->PartyAddMemberPacket(&S);
    }
    void Delete(INT ID, const TCHAR* Name) {
        Q5ParamStack S(10);
        S.PushBack(ID);
        S.PushBack(Name);
        Console->PartyDeleteMemberPacket(&S);
    }
    void Buffs(INT Owner, std::vector<std::pair<INT, INT>> SkillLevels) {
        Q5ParamStack S(100);
        S.PushBack(0);
        S.PushBack(Owner);
        S.PushBack((INT)SkillLevels.size());
        for (auto& [Skill, Level] : SkillLevels) {
            S.PushBack(Skill);
            S.PushBack(Level);
            S.PushBack(7);
        }
        Console->ReceivePartySpelled(&S);
    }
    // The filled panels, top to bottom: "name@y(leader)[buffs]".
    std::string Panels() {
        std::string Out;
        for (INT i = 0; i < ZCPartyWnd::MAX_MEMBERS; i++) {
            ZCPartyStatusWnd* P = Party->GetPanel(i);
            if (P->IsEmpty()) continue;
            if (!Out.empty()) Out += " ";
            Out += ToUtf8(P->GetName()) + "@" + std::to_string(P->GetWindowRect().Y - 152);
            if (P->GetObjectID() == P->GetLeaderID()) Out += "(L)";
            for (INT b = 0; b < P->GetBuffCount(); b++)
                Out += (b ? "," : "[") + std::to_string(P->GetBuffSkillID(b)) + ":" + std::to_string(P->GetBuffLevel(b)) +
                       (b + 1 == P->GetBuffCount() ? "]" : "");
        }
        return Out;
    }
    INT Events37() {
        INT N = 0;
        for (const std::string& E : EventLog()) N += E.rfind("S:OnEvent(37,", 0) == 0 ? 1 : 0;
        return N;
    }
    ZCPartyWnd* Party = nullptr;
};

}  // namespace

TEST_F(FPartyWndTest, AddUpdateDeleteShiftAndEvent37) {
    MakeParty();
    ASSERT_TRUE(Party);
    Listen(37);
    EXPECT_FALSE(Party->IsShowWindow());
    Add(101, TEXT("Ann"));
    Add(102, TEXT("Bob"));
    Add(103, TEXT("Cid"));
    EXPECT_TRUE(Party->IsShowWindow());
    EXPECT_EQ(Events37(), 3);
    EXPECT_EQ((INT)Party->GetWindowRect().Height, 138);
    Buffs(103, {{1001, 3}, {1002, 7}});
    EXPECT_EQ(Panels(), "Ann@0(L) Bob@46 Cid@92[1001:3,1002:7]");
    // An update changes the member's values but not its leader or loot rule.
    {
        Q5ParamStack S(10);
        S.PushBack(103);
        S.PushBack(TEXT("Cid"));
        for (INT V : {1, 2, 300, 200, 5, 6, 0, 9}) S.PushBack(V);
        Console->PartyUpdateMemberPacket(&S);
    }
    ZCPartyStatusWnd* Third = Party->GetPanel(2);
    EXPECT_EQ(Third->GetMemberValue(ZCStatusWnd::MV_CurHP), 300);
    EXPECT_EQ(Third->GetClassID(), 9);
    EXPECT_EQ(Third->GetLootKind(), 2);
    // The paint lowers a current value above its maximum to the maximum, and keeps it.
    Paint();
    EXPECT_EQ(Third->GetMemberValue(ZCStatusWnd::MV_CurHP), 200);

    EventLog().clear();
    Delete(102, TEXT("Bob"));
    // The third moved into the second panel with its values and its buffs at their levels.
    EXPECT_EQ(Panels(), "Ann@0(L) Cid@46[1001:3,1002:7]");
    EXPECT_EQ(Party->GetPanel(1)->GetObjectID(), 103);
    EXPECT_EQ(Party->GetPanel(1)->GetMemberValue(ZCStatusWnd::MV_MaxHP), 200);
    EXPECT_EQ(Party->GetPanel(1)->GetLeaderID(), 101);
    EXPECT_TRUE(Party->GetPanel(2)->IsEmpty());
    EXPECT_EQ((INT)Party->GetWindowRect().Height, 92);
    EXPECT_EQ(Events37(), 1);
    // A name no panel holds changes nothing.
    Delete(999, TEXT("Nobody"));
    EXPECT_EQ(Events37(), 1);
    Delete(101, TEXT("Ann"));
    Delete(103, TEXT("Cid"));
    EXPECT_EQ(Events37(), 3);
    EXPECT_FALSE(Party->IsShowWindow());
    EXPECT_FALSE(Party->IsInParty());
    // Breaking up an empty party raises nothing, and the window stays hidden.
    EventLog().clear();
    Console->PartyDeleteAllPacket(0);
    EXPECT_EQ(Events37(), 0);
    Add(104, TEXT("Dee"));
    Console->PartyDeleteAllPacket(0);
    EXPECT_EQ(Events37(), 2);
    EXPECT_EQ(Party->GetMemberCount(), 0);
    EXPECT_FALSE(Party->IsShowWindow());
}

TEST_F(FPartyWndTest, EightPanelsAtMostAndPacketsWithoutAName) {
    MakeParty();
    ASSERT_TRUE(Party);
    for (INT i = 0; i < 9; i++) Add(200 + i, *FString::Printf(TEXT("M%d"), i));
    EXPECT_EQ(Party->GetMemberCount(), 8);
    EXPECT_EQ((INT)Party->GetWindowRect().Height, 8 * 46);
    Console->PartyDeleteAllPacket(0);
    // A name that is no text leaves the panel free and tells the scripts of no change.
    const INT Raised = Events37();
    Q5ParamStack S(20);
    for (INT V : {1, 2, 3, 4}) S.PushBack(V);
    Console->PartyAddMemberPacket(&S);
    EXPECT_EQ(Party->GetMemberCount(), 0);
    EXPECT_EQ(Events37(), Raised);
    // A name longer than the panel's field is cut to it.
    const FString Long = FString::Printf(TEXT("%0300d"), 7);
    Add(300, *Long);
    EXPECT_EQ(appStrlen(Party->GetPanel(0)->GetName()), ZCStatusWnd::NAME_UNITS - 1);
}

TEST_F(FPartyWndTest, BuffIconsTwoRowsOfTwelveBesideThePanel) {
    UseBuiltTextures();
    MakeParty();
    ASSERT_TRUE(Party);
    LoadSkills("500\t1\tGuard\t\tx\t\t0\t0\t-1\t0\t0\t0\tIcon.Skill.StoneSkin_icon\t0\t0\n"
               "501\t1\tVeil\t\tx\t\t0\t0\t-1\t0\t0\t1\tIcon.Skill.Venom_icon\t0\t0\n");
    Add(101, TEXT("Ann"));
    std::vector<std::pair<INT, INT>> Many;
    for (INT i = 0; i < 25; i++) Many.push_back({i == 24 ? 501 : 500, 1});
    Buffs(101, Many);
    EXPECT_EQ(Party->GetPanel(0)->GetBuffCount(), 25);
    auto IconPlaces = [&]() {
        Paint();
        std::vector<std::string> Out;
        for (const FCanvasCall& C : Canvas()->Calls)
            if (C.Name.ExactEquals(FString(TEXT("DrawTexture"))) && C.Args(2).AsInt() == 16 && C.Args(3).AsInt() == 16)
                Out.push_back(std::to_string(C.Args(0).AsInt()) + "," + std::to_string(C.Args(1).AsInt()));
        return Out;
    };
    EXPECT_TRUE(IconPlaces().empty());  // the display starts off
    Party->WindowProc(WM_Q5_CONTROLNOTIFY, ZCPartyWnd::BUFFBUTTON_ID, 0);
    const std::vector<std::string> Places = IconPlaces();
    ASSERT_EQ(Places.size(), 24u);  // the 25th is kept but not drawn
    EXPECT_EQ(Places[0], "173,157");   // panel at x 12, 160 wide: x = 12 + 160 + 1
    EXPECT_EQ(Places[11], "349,157");
    EXPECT_EQ(Places[12], "173,173");
    // The console's shortcut command flips it back.
    Console->ToggleShowPartyBuff();
    EXPECT_TRUE(IconPlaces().empty());
}

TEST_F(FPartyWndTest, MemberClicksTargetAttackAndAssist) {
    MakeParty();
    ASSERT_TRUE(Party);
    StartGame();
    Add(101, TEXT("Ann"));
    ZCPartyStatusWnd* P = Party->GetPanel(0);
    const ZCRect R = P->GetWindowRect();
    // The rightmost 10 pixels belong to the resize grip.
    EXPECT_EQ(P->OnLButtonDown(0, PackPoint(R.X + (INT)R.Width - 5, R.Y + 10)), 0);
    EXPECT_EQ(DescribeRequests(Net), "");
    EXPECT_EQ(P->OnLButtonDown(0, PackPoint(R.X + 40, R.Y + 10)), 1);
    EXPECT_EQ(DescribeRequests(Net), "NetTarget(101, 1, 2, 3, 0)");
    Net->ClearRequests();
    Console->EnablePKMode();
    P->OnLButtonDown(0, PackPoint(R.X + 40, R.Y + 10));
    EXPECT_EQ(DescribeRequests(Net), "NetAttack(101, 1, 2, 3, 0)");
    Console->DisablePKMode();
    // A right click outside the panel does nothing; inside it assists the member (whose pawn
    // the client does not know here, so nothing is sent either way).
    Net->ClearRequests();
    P->OnRButtonUp(0, PackPoint(R.X - 5, R.Y + 10));
    P->OnRButtonUp(0, PackPoint(R.X + 40, R.Y + 10));
    EXPECT_EQ(DescribeRequests(Net), "");
}

TEST(FPartyLootRule, KindsZeroToFour) {
    const INT Expected[] = {487, 488, 798, 799, 800};
    for (INT Kind = 0; Kind < 5; Kind++) EXPECT_EQ(ZCPartyStatusWnd::GetLootRuleString(Kind), Expected[Kind]);
    EXPECT_EQ(ZCPartyStatusWnd::GetLootRuleString(5), -1);
    EXPECT_EQ(ZCPartyStatusWnd::GetLootRuleString(-1), -1);
}
