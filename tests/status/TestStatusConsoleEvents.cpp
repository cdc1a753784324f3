// The console's events around the status windows: the clan events the clan window's scripts
// follow (UI events 17-35), the answer messages, the three status-effect lists and their
// parameter strings, and the olympiad fighters' buffs and player number.
#include <functional>

#include "StatusTestSupport.h"
#include "UnParamStack.h"
#include "ZAbnormalStatusWnd.h"
#include "ZConsoleStatusViews.h"
#include "ZDataManager.h"
#include "ZParam.h"

namespace {

class FStatusEventsTest : public FStatusTest {
protected:
    // Listening comes before the log is cleared, so the returned log holds only what Act raised;
    // an empty result means none of the listed events fired.
    std::vector<std::string> Raised(const std::function<void()>& Act, std::initializer_list<INT> Events) {
        for (INT E : Events) Listen(E);
        EventLog().clear();
        Act();
        return EventLog();
    }
};

// Stands in for an olympiad player window and the olympiad target window.
class ZCOlympiadStandIn : public ZCHNTestWnd, public ZConsoleOlympiadPlayer, public ZConsoleOlympiadTarget {
public:
    INT GetID() override { return ID; }
    // Received keeps whatever Top yields when the console forwards the stack; the test below
    // expects the value pushed second (900 plus the low byte), not the number pushed first.
    void OnOlympiadUserInfo(Q5ParamStack* Stack) override { Received.push_back(Stack->Top()); }
    void Initialize() override { Initialized++; }
    void SetPlayerNum(INT N) override { Num = N; }
    INT GetPlayerNum() override { return Num; }
    INT ID = 0, Num = 0, Initialized = 0;
    std::vector<INT> Received;
};

}  // namespace

TEST_F(FStatusEventsTest, ClanEventTable) {
    // The stack is returned as an owning pointer, so the .get() handed to each console call stays
    // valid until the end of that call's full expression.
    auto Stack = [](std::initializer_list<INT> Values) {
        auto S = std::make_shared<Q5ParamStack>(10);
        for (INT V : Values) S->PushBack(V);
        return S;
    };
    // Each Expected entry is a line the listener writes. In the plain cases the two numbers after
    // "stack" are the first two values handed in, with 0 where there is none (event 30 gives 77
    // and 0). Events 31 and 32 share one entry: a stack of 5, 6, 7, 8, 9 raises 31 with 6 and 7;
    // one starting with -1 raises 32 with 9; a two-value stack raises nothing.
    const struct {
        const char* Event;
        std::function<void(ZConsoleWnd*)> Call;
        std::vector<std::string> Expected;
    } Cases[] = {
        {"17", [&](ZConsoleWnd* C) { C->ReceivePledgeInfo(Stack({4, 5}).get()); }, {"S:OnEvent(17,stack,4,5)"}},
        {"20", [&](ZConsoleWnd* C) { C->ReceivePledgePowerGradeList(Stack({4, 5}).get()); }, {"S:OnEvent(20,stack,4,5)"}},
        {"23", [&](ZConsoleWnd* C) { C->RaiseClanEvent23(Stack({4, 5}).get()); }, {"S:OnEvent(23,stack,4,5)"}},
        {"24", [&](ZConsoleWnd* C) { C->ReceiveSetAcademyMaster(Stack({4, 5}).get()); }, {"S:OnEvent(24,stack,4,5)"}},
        {"25 (read from the start)", [&](ZConsoleWnd* C) {
             auto S = Stack({4, 5});
             // Top moves the read position past 4; event 25 still reports 4 and 5, so
             // AddPledgeMember reads from the start regardless.
             S->Top();
             C->AddPledgeMember(S.get());
         }, {"S:OnEvent(25,stack,4,5)"}},
        {"26", [&](ZConsoleWnd* C) { C->AddPledgeMemberMultiple(Stack({4, 5}).get()); }, {"S:OnEvent(26,stack,4,5)"}},
        {"27 member list", [&](ZConsoleWnd* C) { C->ReceivePledgeMemberList(); }, {"S:OnEvent(27,stack,0,0)"}},
        {"27 delete all", [&](ZConsoleWnd* C) { C->DeleteAllPledgeMember(); }, {"S:OnEvent(27,stack,0,0)", "S:OnEventWithStr(27,)"}},
        {"28", [&](ZConsoleWnd* C) { C->RaiseClanEvent28(Stack({4, 5}).get()); }, {"S:OnEvent(28,stack,4,5)"}},
        {"29", [&](ZConsoleWnd* C) { C->UpdatePledgeMember(Stack({4, 5}).get()); }, {"S:OnEvent(29,stack,4,5)"}},
        {"30", [&](ZConsoleWnd* C) { C->DeletePledgeMember(77); }, {"S:OnEvent(30,stack,77,0)"}},
        {"31", [&](ZConsoleWnd* C) { C->RaiseClanEvent31Or32(Stack({5, 6, 7, 8, 9}).get()); }, {"S:OnEvent(31,stack,6,7)"}},
        {"32", [&](ZConsoleWnd* C) { C->RaiseClanEvent31Or32(Stack({-1, 9}).get()); }, {"S:OnEvent(32,stack,9,0)"}},
        {"31 short", [&](ZConsoleWnd* C) { C->RaiseClanEvent31Or32(Stack({5, 6}).get()); }, {}},
        {"33", [&](ZConsoleWnd* C) { C->RaiseClanEvent33(Stack({4, 5}).get()); }, {"S:OnEvent(33,stack,4,5)"}},
        {"34", [&](ZConsoleWnd* C) { C->ReceivePledgeSkillList(Stack({4, 5}).get()); }, {"S:OnEvent(34,stack,4,5)"}},
        {"35", [&](ZConsoleWnd* C) { C->ReceivePledgeSkillList2(Stack({4, 5}).get()); }, {"S:OnEvent(35,stack,4,5)"}},
        {"extended info raises nothing", [&](ZConsoleWnd* C) { C->ReceivePledgeExtendedInfo(3); }, {}},
    };
    // Every case listens to all the clan events at once, so a stray or doubled event shows up as
    // an extra log line.
    for (const auto& C : Cases)
        EXPECT_EQ(Raised([&] { C.Call(Console); }, {17, 18, 20, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35}), C.Expected)
            << C.Event;

    // The update event's 14 values, in the order the scripts read them.
    FQ5PledgeInfo Info;
    // The fields get the distinct values 1 to 14, with the eleventh as text, so any change in the
    // parameter order shows in the joined string.
    Info.PledgeID = 1, Info.CrestID = 2, Info.Level = 3, Info.HoldingIDA = 4, Info.HoldingIDB = 5, Info.Value4 = 6;
    Info.Value5 = 7, Info.State = 8, Info.Word = 9, Info.UpdateValue152 = 10, Info.UpdateText156 = TEXT("motto");
    Info.UpdateValue204 = 12, Info.Flag = 13, Info.UpdateValue220 = 14;
    Q5ParamStack Params(32);
    ZConsoleWnd::MakePledgeInfoUpdateParams(Info, Params);
    ASSERT_EQ(Params.Num(), 14);
    std::string Values;
    // Each read advances through the stack. Index 10 is the text slot, read with TopString; the
    // rest are read as integers.
    for (INT i = 0; i < 14; i++) Values += (i ? " " : "") + (i == 10 ? ToUtf8(Params.TopString()) : std::to_string(Params.Top()));
    EXPECT_EQ(Values, "1 2 3 4 5 6 7 8 9 10 motto 12 13 14");
    // The update raises event 18 carrying the first two values, PledgeID 1 and CrestID 2.
    EXPECT_EQ(Raised([&] { Console->ReceivePledgeInfoUpdate(&Info); }, {18}), std::vector<std::string>{"S:OnEvent(18,stack,1,2)"});
}

TEST_F(FStatusEventsTest, AnswerMessagesPickTheirPair) {
    // Only messages 200 and 316 exist. A value of 1 picks 200's text and 0 picks 316's.
    const std::string Rows = "id\ttext\tsound\tvoice\tkind\tcolour\n200\tJoined.\tNone\tNone\t0\tFFFFFFFF\n"
                             "316\tRefused.\tNone\tNone\t0\tFFFFFFFF\n";
    ASSERT_EQ(GQ5GameData.ParseSystemMsgs(appFromUTF8(Rows), TEXT("test")), 0);
    for (INT Value : {1, 0}) {
        // Emptying the chat before each call makes entry 0 this call's line.
        Console->m_ChatLines.Empty();
        Q5ParamStack S(10);
        S.PushBack(Value);
        Console->ShowResultMessage200(&S);
        ASSERT_EQ(Console->m_ChatLines.Num(), 1) << Value;
        EXPECT_TEXT_EQ(Console->m_ChatLines[0].Line, Value ? TEXT("Joined.") : TEXT("Refused."));
        // The line's colour is 0xFFB09B79, not the row's FFFFFFFF colour column.
        EXPECT_EQ(Console->m_ChatLines[0].Color, 0xFFB09B79u);
    }
    // A message the game data lacks adds nothing.
    Console->m_ChatLines.Empty();
    Q5ParamStack S(10);
    S.PushBack(1);
    // Message 523 is not in the loaded rows, so the call adds no chat line.
    Console->ShowResultMessage523(&S);
    EXPECT_EQ(Console->m_ChatLines.Num(), 0);
}

TEST_F(FStatusEventsTest, StatusListParameterStrings) {
    // Shield has a quoted description and an icon; Haste has neither. The expected strings
    // therefore show those keys only for entry 0.
    LoadSkills("10\t2\tShield\t\tA \"hard\" wall.\t\t0\t0\t-1\t0\t0\t0\tIcon.Skill.StoneSkin_icon\t0\t0\n"
               "11\t1\tHaste\t\t\t\t0\t0\t-1\t0\t0\t0\t\t0\t0\n");
    auto List = [](std::initializer_list<INT> Values) {
        auto S = std::make_shared<Q5ParamStack>(20);
        for (INT V : Values) S->PushBack(V);
        return S;
    };
    // Lists A and B take a count followed by (id, level, remaining time) triples. A description's
    // inner quotes are doubled inside its quoted value.
    const std::string A = "Max=2 SkillID_0=10 SkillLevel_0=2 RemainTime_0=30 Name_0=\"Shield\" "
                          "IconName_0=\"Icon.Skill.StoneSkin_icon\" Description_0=\"A \"\"hard\"\" wall.\" "
                          "SkillID_1=11 SkillLevel_1=1 RemainTime_1=5 Name_1=\"Haste\"";
    // List C takes (id, level) pairs only, and each RemainTime comes out as -1.
    const std::string C = "Max=2 SkillID_0=10 SkillLevel_0=2 RemainTime_0=-1 Name_0=\"Shield\" "
                          "IconName_0=\"Icon.Skill.StoneSkin_icon\" Description_0=\"A \"\"hard\"\" wall.\" "
                          "SkillID_1=11 SkillLevel_1=1 RemainTime_1=-1 Name_1=\"Haste\"";
    EXPECT_EQ(Raised([&] { Console->SetStatusListA(List({2, 10, 2, 30, 11, 1, 5}).get()); }, {40}),
              std::vector<std::string>{"S:OnEventWithStr(40," + A + ")"});
    EXPECT_EQ(Raised([&] { Console->SetStatusListB(List({2, 10, 2, 30, 11, 1, 5}).get()); }, {42}),
              std::vector<std::string>{"S:OnEventWithStr(42," + A + ")"});
    EXPECT_EQ(Raised([&] { Console->SetStatusListC(List({2, 10, 2, 11, 1}).get()); }, {41}),
              std::vector<std::string>{"S:OnEventWithStr(41," + C + ")"});
    // The scripts' parser reads the description back whole, its quotes included.
    ZCParam Param{appFromUTF8(A)};
    FString Description;
    ASSERT_TRUE(Param.GetValue(TEXT("Description_0"), Description));
    EXPECT_TEXT_EQ(Description, TEXT("A \"hard\" wall."));
    // List A is kept as the player's buffs.
    EXPECT_TRUE(Console->IsBuffActive(11));
    // Clearing, a count of 0 or less, and a list shorter than its count.
    EXPECT_EQ(Raised([&] { Console->ClearStatusListB(); }, {42}), std::vector<std::string>{"S:OnEventWithStr(42,Max=0)"});
    // A count of 0 or less writes only Max and reads no entries.
    EXPECT_EQ(Raised([&] { Console->SetStatusListC(List({-3}).get()); }, {41}), std::vector<std::string>{"S:OnEventWithStr(41,Max=-3)"});
    // Entries stop where the values run out after one pair, while Max still shows the count as
    // sent.
    EXPECT_EQ(Raised([&] { Console->SetStatusListC(List({900, 11, 1}).get()); }, {41}),
              std::vector<std::string>{"S:OnEventWithStr(41,Max=900 SkillID_0=11 SkillLevel_0=1 RemainTime_0=-1 Name_0=\"Haste\")"});
    // While olympiad observing list A changes nothing.
    Console->SetUIState(TEXT("OlympiadObserverState"));
    // In the observer state list A raises nothing and leaves the kept buffs unchanged: 11 stays,
    // 99 is not added.
    EXPECT_TRUE(Raised([&] { Console->SetStatusListA(List({1, 99, 1, 3}).get()); }, {40}).empty());
    EXPECT_TRUE(Console->IsBuffActive(11));
    EXPECT_FALSE(Console->IsBuffActive(99));
}

TEST_F(FStatusEventsTest, OlympiadBuffsPlayerNumberAndMatchEnd) {
    LoadSkills("3\t5\tCharge\t\tx\t\t0\t0\t-1\t0\t0\t0\tIcon.Skill.SwiftFeet_icon\t0\t0\n");
    ZCOlympiadStandIn* First = AddWnd(new ZCOlympiadStandIn(), CWND_OlympiadPlayer1, 0, 0, 348, 46);
    ZCOlympiadStandIn* Second = AddWnd(new ZCOlympiadStandIn(), CWND_OlympiadPlayer2, 600, 0, 348, 46);
    ZCOlympiadStandIn* Target = AddWnd(new ZCOlympiadStandIn(), CWND_OlympiadTarget, 0, 152, 172, 46);
    ZCAbnormalStatusWnd* Strip1 = AddWnd(new ZCAbnormalStatusWnd(24), CWND_OlympiadEffects1, 0, 47, 252, 50, 0);
    ZCAbnormalStatusWnd* Strip2 = AddWnd(new ZCAbnormalStatusWnd(24), CWND_OlympiadEffects2, 600, 47, 252, 50, 0);
    ASSERT_TRUE(First && Second && Target && Strip1 && Strip2);
    // These IDs tie fighters to windows: fighter 41 to the first strip and 42 to the second.
    First->ID = 41, Second->ID = 42;
    auto Spelled = [&](INT ID, INT Level) {
        Q5ParamStack S(20);
        // After the fighter's ID comes a count of 2 and two (skill, level, time) triples, both for
        // skill 3, so one call gives two entries.
        for (INT V : {ID, 2, 3, Level, 30, 3, Level, 10}) S.PushBack(V);
        Console->OnOlympiadSpelledInfo(&S);
    };
    // 0x10005 is 65541. Its low 16 bits give level 5, and the bits above are dropped.
    Spelled(42, 0x10005);
    EXPECT_EQ(Strip1->GetEntryCount(), 0);
    ASSERT_EQ(Strip2->GetEntryCount(), 2);
    EXPECT_EQ(Strip2->GetEntry(0)->Level, 5);  // the low 16 bits
    EXPECT_TEXT_EQ(Strip2->GetEntry(0)->Name, TEXT("Charge"));
    Spelled(42, 5);
    EXPECT_EQ(Strip2->GetEntryCount(), 2);  // replaced, not added to
    Spelled(43, 5);                         // a fighter neither window shows
    EXPECT_EQ(Strip1->GetEntryCount() + Strip2->GetEntryCount(), 2);

    // The player number: mode 1 follows player 2, mode 2 player 1; the user info goes to the
    // target window of that number outside observing, to the player windows while observing.
    Console->OnOlympiadMode(1);
    EXPECT_EQ(Target->Num, 2);
    Console->OnOlympiadMode(2);
    EXPECT_EQ(Target->Num, 1);
    auto UserInfo = [&](INT Number) {
        Q5ParamStack S(10);
        S.PushBack(Number);
        // The second value is 900 plus the number's low byte, so Received shows which number
        // reached which window.
        S.PushBack(900 + (Number & 0xFF));
        Console->OnOlympiadUserInfo(&S);
    };
    // 0x101 has low byte 1, matching the target's number 1, so it delivers 901. Number 2 matches
    // neither and is dropped.
    UserInfo(0x101);  // low byte 1
    UserInfo(2);
    EXPECT_EQ(Target->Received, std::vector<INT>{901});
    Console->SetUIState(TEXT("OlympiadObserverState"));
    // While observing, number 2 goes to the second player window, number 3 reaches no window, and
    // the first window gets nothing.
    UserInfo(2);
    UserInfo(3);
    EXPECT_EQ(Second->Received, std::vector<INT>{902});
    EXPECT_TRUE(First->Received.empty());

    Console->OnOlympiadMatchEnd();
    EXPECT_EQ(Strip2->GetEntryCount(), 0);
    EXPECT_EQ(First->Initialized + Second->Initialized + Target->Initialized, 3);
}
