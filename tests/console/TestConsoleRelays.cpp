// The console's relays: the restart point after death (UI event, target cancel, the second
// general dialog ended, the restart menu's points), the shop values, the six castle-siege
// events and the summon timer, each handed to its window by row; short stacks relay nothing.
#include "TestConsoleSupport.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "ZConsole.h"
#include "ZDialogBox.h"
#include "ZGaraDialogBox.h"

#include <string>
#include <vector>

namespace {

// A function-local static log shared by every relay window in every test. FConsoleRelayTest::SetUp
// clears it, and the entries appear in call order.
std::vector<std::string>& RelayLog() {
    static std::vector<std::string> Log;
    return Log;
}

// Joins the nine row fields in struct order, separated by commas. In SiegeInformation an attacker
// row with two values logs "9,Clan,Ally,10,11,0,20,Leader,Note": Values[2] stays 0 and 20 lands in
// Middle.
std::string RelayRow(const FSiegeParticipantRow& R) {
    return std::to_string(R.Head) + "," + ToUtf8(R.Text[0]) + "," + ToUtf8(R.Text[1]) + "," + std::to_string(R.Values[0]) +
           "," + std::to_string(R.Values[1]) + "," + std::to_string(R.Values[2]) + "," + std::to_string(R.Middle) + "," +
           ToUtf8(R.Tail[0]) + "," + ToUtf8(R.Tail[1]);
}

// Stands in for every relayed window; logs "tag:call(values)".
class ZCRelayTestWnd : public ZCHNTestWnd,
                       public ZConsoleRestartMenu,
                       public ZConsoleShopValueWindow,
                       public ZConsoleRecipeBook,
                       public ZConsoleSiegeInfo,
                       public ZConsoleSummonStatus {
public:
    // Each entry is prefixed with the tag that FileRelayWnd gave this window, so one log can hold
    // several windows' calls.
    void Log(const std::string& Call) { RelayLog().push_back(Tag + ":" + Call); }
    void SetRestartPointInfo(const INT (&P)[RESTART_POINT_COUNT]) override {
        Log("points(" + std::to_string(P[0]) + "," + std::to_string(P[1]) + "," + std::to_string(P[2]) + "," +
            std::to_string(P[3]) + "," + std::to_string(P[4]) + ")");
    }
    void SetShopWindowValue(INT V) override { Log("shop(" + std::to_string(V) + ")"); }
    void SetRecipeBookValues(INT A, INT B) override { Log("recipe(" + std::to_string(A) + "," + std::to_string(B) + ")"); }
    // Logs the window's visibility at the time of the call. SiegeInformation hides the window
    // first and expects "shown", so the relay shows the window before passing the record. The
    // fourth value pushed arrives as Name2 and the fifth as Name1.
    void SetCastleInfo(const FSiegeCastleRecord& R) override {
        Log("castle(" + std::to_string(R.Head[0]) + "," + std::to_string(R.Head[1]) + "," + std::to_string(R.Head[2]) +
            ",first=" + ToUtf8(R.Name1) + ",second=" + ToUtf8(R.Name2) + "," + std::to_string(R.Middle) +
            ",third=" + ToUtf8(R.Name3) + "," + std::to_string(R.Tail[0]) + "," + std::to_string(R.Tail[1]) +
            (IsShowWindow() ? ") shown" : ") hidden"));
    }
    void ResetAttackerList() override { Log("reset attackers"); }
    void ResetDefenderList() override { Log("reset defenders"); }
    void AddAttacker(const FSiegeParticipantRow& R) override { Log("attacker(" + RelayRow(R) + ")"); }
    void AddDefender(const FSiegeParticipantRow& R) override { Log("defender(" + RelayRow(R) + ")"); }
    void SetSiegeDate(INT D) override { Log("date(" + std::to_string(D) + ")"); }
    void EndAttackerList() override { Log("end attackers"); }
    void EndDefenderList() override { Log("end defenders"); }
    // The summon relay relies on this flag: the first SetSummonTime logs start(total), and the
    // later calls only log pos.
    UBOOL IsLifeTimeStarted() override { return bRunning; }
    void StartLifeTime(INT Total) override {
        bRunning = 1;
        Log("start(" + std::to_string(Total) + ")");
    }
    void SetLifeTimePos(INT Pos) override { Log("pos(" + std::to_string(Pos) + ")"); }
    void StopLifeTime() override {
        bRunning = 0;
        Log("stop");
    }
    // Set by StartLifeTime and cleared by StopLifeTime, so after a stop the next summon time
    // starts the timer again.
    UBOOL bRunning = 0;
};

class FConsoleRelayTest : public FConsoleTest {
protected:
    void SetUp() override {
        bKeepInGameRoot = 1;
        FConsoleTest::SetUp();
        Net = ConstructObject<UQ5NetworkHandler>();
        Net->bLogRequests = 0;
        Engine->NetworkHandler = Net;
        // The log is static and outlives every test, so it is emptied here before each test.
        RelayLog().clear();
    }
    // The engine lets go of the handler before it is destroyed, and the base TearDown runs last.
    void TearDown() override {
        if (Engine) Engine->NetworkHandler = nullptr;
        if (Net) Net->ConditionalDestroy();
        Net = nullptr;
        FConsoleTest::TearDown();
    }
    // A relay window filed under Row of the root (the root takes it down).
    ZCRelayTestWnd* FileRelayWnd(INT Row, const char* Tag) {
        // The root adopts the new window and takes it down later. If the adoption fails, nullptr
        // is returned and no row is filed.
        ZCConsole* Root = Console->GetInGameConsole();
        ZCRelayTestWnd* W = Root->AdoptChild(new ZCRelayTestWnd(), 0);
        if (!W) return nullptr;
        W->Tag = Tag;
        // A row whose window the module makes hands it over to the relay window.
        Root->ForgetWnd(Root->GetWnd(Row));
        EXPECT_EQ(Root->FileRowWnd(Row, W), 1) << Tag;
        return W;
    }
    std::string Requests() const {
        return DescribeRequests(Net);
    }
    UQ5NetworkHandler* Net = nullptr;
};

TEST_F(FConsoleRelayTest, RestartPoint) {
    // Event 3 is raised to the scripts on every ReceiveRestartPoint call, even when the points are
    // not relayed.
    FileRelayWnd(CWND_RestartMenu, "menu");
    UUIScript* Script = MakeTestScript(TEXT("RecordScript"), "S");
    Console->RegisterUIEvent(3, Script);
    const struct {
        const char* Why;
        std::vector<INT> Values;
        std::vector<std::string> Relayed;
    } Cases[] = {
        {"points", {1, 0, 1, 0, 0}, {"menu:points(1,0,1,0,0)"}},
        {"five zeros leave the menu alone", {0, 0, 0, 0, 0}, {}},
        {"a short stack relays nothing", {1, 1}, {}},
    };
    // Each case gets the same before and after checks, so only RelayLog differs: all zeros and a
    // two-value stack both leave the menu untouched.
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        // The second general dialog waits with its time bar.
        ZCDialogBoxInfo Info;
        Info.DialogID = 52;
        Info.UseFirstDialog = 0;
        Info.UseTimeBar = 1;
        Info.SetMessage(TEXT("Wait"));
        Console->ShowDialogBox(Info);
        ASSERT_TRUE(Console->m_pGaraDialogBox2->IsShowWindow());
        // The logs are cleared after the dialog opens, so only the effects of ReceiveRestartPoint
        // are counted.
        RelayLog().clear();
        EventLog().clear();
        Net->ClearRequests();
        Q5ParamStack Stack(10);
        for (INT V : C.Values) Stack.PushBack(V);
        Console->ReceiveRestartPoint(&Stack);
        EXPECT_EQ(RelayLog(), C.Relayed);
        INT Raised = 0;
        // Counts the lines that start with "S:OnEvent(3," using a prefix test.
        for (const std::string& L : EventLog()) Raised += L.rfind("S:OnEvent(3,", 0) == 0;
        EXPECT_EQ(Raised, 1);
        // Dialog 52 answers its time-out as it does when its own time runs out.
        EXPECT_EQ(Requests(), "NetTargetCancel(0) NetDialog52Answer(\"\", 0)");
        EXPECT_FALSE(Console->m_pGaraDialogBox2->IsShowWindow());
        // In every case the stack's read position is still 0 afterwards, including the five-value
        // case that relays points.
        EXPECT_EQ(Stack.GetReadIndex(), 0);
    }
}

TEST_F(FConsoleRelayTest, ShopValuesGoToTheirWindows) {
    FileRelayWnd(CWND_Store, "store");
    FileRelayWnd(CWND_PrivateShop, "sell");
    FileRelayWnd(CWND_PrivateBuy, "buy");
    FileRelayWnd(CWND_RecipeBook, "recipe");
    Q5ParamStack Stack(10);
    // Values 1 to 7 are pushed. Store gets 2, sell gets 4, buy gets 5, and the recipe book gets 6
    // and 7; 1 and 3 reach none of these windows.
    for (INT V : {1, 2, 3, 4, 5, 6, 7}) Stack.PushBack(V);
    Console->SetShopWindowValues(&Stack);
    EXPECT_EQ(RelayLog(), (std::vector<std::string>{"store:shop(2)", "sell:shop(4)", "buy:shop(5)", "recipe:recipe(6,7)"}));
    RelayLog().clear();
    Q5ParamStack Short(10);
    for (INT V : {1, 2, 3}) Short.PushBack(V);
    // A stack of three values, and then a null stack, both relay nothing to any window.
    Console->SetShopWindowValues(&Short);
    Console->SetShopWindowValues(nullptr);
    EXPECT_TRUE(RelayLog().empty());
}

TEST_F(FConsoleRelayTest, SiegeInformation) {
    ZCRelayTestWnd* Siege = FileRelayWnd(CWND_SiegeInfo, "siege");
    ASSERT_NE(Siege, nullptr);
    // Hidden first so the castle log can show that the relay made the window visible.
    Siege->HideWindow();
    Q5ParamStack Castle(10);
    Castle.PushBack(1);
    Castle.PushBack(2);
    Castle.PushBack(3);
    Castle.PushBack(TEXT("Second"));
    Castle.PushBack(TEXT("First"));
    Castle.PushBack(4);
    Castle.PushBack(TEXT("Third"));
    Castle.PushBack(5);
    Castle.PushBack(6);
    Console->ReceiveSiegeCastleInfo(&Castle);
    // Builds a participant row: head 9, two texts, Ints values starting at 10, then 20 and two
    // tail texts. The stack is returned by value.
    auto Row = [](INT Ints) {
        Q5ParamStack S(10);
        S.PushBack(9);
        S.PushBack(TEXT("Clan"));
        S.PushBack(TEXT("Ally"));
        for (INT i = 0; i < Ints; i++) S.PushBack(10 + i);
        S.PushBack(20);
        S.PushBack(TEXT("Leader"));
        S.PushBack(TEXT("Note"));
        return S;
    };
    // The attacker reads two values and the defender three, so Row(1) is one value short for an
    // attacker.
    Q5ParamStack Attacker = Row(2), Defender = Row(3), BadAttacker = Row(1);
    Console->AddSiegeAttacker(&Attacker);
    Console->AddSiegeDefender(&Defender);
    Console->AddSiegeAttacker(&BadAttacker);  // too short: nothing
    Console->SetSiegeDate(1234);
    Console->EndSiegeAttackerList();
    Console->EndSiegeDefenderList();
    EXPECT_EQ(RelayLog(), (std::vector<std::string>{
                              "siege:castle(1,2,3,first=First,second=Second,4,third=Third,5,6) shown",
                              "siege:attacker(9,Clan,Ally,10,11,0,20,Leader,Note)",
                              "siege:defender(9,Clan,Ally,10,11,12,20,Leader,Note)",
                              "siege:date(1234)",
                              "siege:end attackers",
                              "siege:end defenders",
                          }));
}

TEST_F(FConsoleRelayTest, SummonTimerStartsOnceThenMovesTheGauge) {
    FileRelayWnd(CWND_SummonedStatus, "summon");
    // The first call starts the timer with the total 60, and the first argument is not logged. The
    // second call only moves the gauge to 10.
    Console->SetSummonTime(5, 60);
    Console->SetSummonTime(10, 60);
    EXPECT_EQ(RelayLog(),
              (std::vector<std::string>{"summon:start(60)", "summon:pos(10)"}));
}

// Both ways of hiding the pet windows stop the summon timer and empty its gauge, so the next
// summon time starts the timer afresh with its full scale.
TEST_F(FConsoleRelayTest, HidingThePetWindowsEndsTheSummonTimer) {
    ZCRelayTestWnd* Summon = FileRelayWnd(CWND_SummonedStatus, "summon");
    ASSERT_TRUE(Summon);
    // Runs the same checks for both hide events through a pointer to member.
    for (void (ZConsoleWnd::*Hide)() : {&ZConsoleWnd::HidePetWndsEvent, &ZConsoleWnd::HidePetWndsEvent2}) {
        // The window is shown and the timer started in each round, so the hide has something to
        // stop.
        Summon->ShowWindow();
        Console->SetSummonTime(5, 60);
        RelayLog().clear();
        (Console->*Hide)();
        EXPECT_FALSE(Summon->IsShowWindow());
        EXPECT_EQ(RelayLog(), (std::vector<std::string>{"summon:stop"}));
        RelayLog().clear();
        // After the stop, a new summon time starts the timer with its new total of 90 instead of
        // moving the gauge.
        Console->SetSummonTime(7, 90);
        EXPECT_EQ(RelayLog(), (std::vector<std::string>{"summon:start(90)"}));
    }
}

// Without the windows (this build makes none of them) every relay does nothing, safely.
TEST_F(FConsoleRelayTest, MissingWindowsDropTheValues) {
    Q5ParamStack Stack(10);
    // Nine values, with no relay window filed in this test.
    for (INT V : {1, 2, 3, 4, 5, 6, 7, 8, 9}) Stack.PushBack(V);
    Console->ReceiveRestartPoint(&Stack);
    Console->SetShopWindowValues(&Stack);
    Console->ReceiveSiegeCastleInfo(&Stack);
    Console->AddSiegeAttacker(&Stack);
    Console->AddSiegeDefender(&Stack);
    Console->SetSiegeDate(1);
    Console->EndSiegeAttackerList();
    Console->EndSiegeDefenderList();
    Console->SetSummonTime(1, 2);
    Console->ReceiveRestartPoint(nullptr);
    EXPECT_TRUE(RelayLog().empty());
    // Each of the two ReceiveRestartPoint calls, including the one with a null stack, sends
    // NetTargetCancel(0). There is no dialog answer because no dialog is shown.
    EXPECT_EQ(Requests(), "NetTargetCancel(0) NetTargetCancel(0)");
}

}  // namespace
