// Questions from game events: which dialog each event opens (id, text filled with the names,
// reserved name, time bar, first or second dialog), and the refusals that go out at once when
// the inviter is unknown or a name is missing.
#include <functional>
#include <string>

#include "GameData.h"
#include "TestConsoleSupport.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "User.h"
#include "ZDialogBox.h"
#include "ZGaraDialogBox.h"

namespace {

// Every template names its message, so a test sees which one was chosen and where each
// parameter went.
const TCHAR* const QuestionsTestMsgs =
    TEXT("id\ttext\tsound\tvoice\tkind\tcolor\n")
    TEXT("100\tm100 $s1\tNone\tNone\t0\tFFFFFFFF\n")
    TEXT("572\tparty-a $s1\tNone\tNone\t0\tFFFFFFFF\n")
    TEXT("573\tparty-b $s1\tNone\tNone\t0\tFFFFFFFF\n")
    TEXT("967\tparty-c $s1\tNone\tNone\t0\tFFFFFFFF\n")
    TEXT("968\tparty-d $s1\tNone\tNone\t0\tFFFFFFFF\n")
    TEXT("969\tparty-e $s1\tNone\tNone\t0\tFFFFFFFF\n")
    TEXT("67\tm67 $s1 $s2 $s3\tNone\tNone\t0\tFFFFFFFF\n")
    TEXT("1837\tm1837 $s1 $s2 $s3\tNone\tNone\t0\tFFFFFFFF\n")
    TEXT("1768\tm1768 $s1 $s2 $s3\tNone\tNone\t0\tFFFFFFFF\n")
    TEXT("1769\tm1769 $s1 $s2 $s3\tNone\tNone\t0\tFFFFFFFF\n")
    TEXT("207\tm207 $s1 $s2\tNone\tNone\t0\tFFFFFFFF\n")
    TEXT("255\tm255 $s1 $s2\tNone\tNone\t0\tFFFFFFFF\n")
    TEXT("527\tm527 $s1 $s2\tNone\tNone\t0\tFFFFFFFF\n")
    TEXT("665\tm665 $s1 $s2\tNone\tNone\t0\tFFFFFFFF\n")
    TEXT("666\tm666 $s1 $s2\tNone\tNone\t0\tFFFFFFFF\n")
    TEXT("516\tm516 $s1\tNone\tNone\t0\tFFFFFFFF\n")
    TEXT("1529\tm1529 $s1\tNone\tNone\t0\tFFFFFFFF\n")
    TEXT("1727\tm1727 $s1\tNone\tNone\t0\tFFFFFFFF\n")
    TEXT("1337\tm1337\tNone\tNone\t0\tFFFFFFFF\n");

// Fixture for the question events: each test starts with the system-message templates parsed, a
// fresh network handler installed on the engine, and only one user (ID 4001, "Rowan") known to
// that handler.
class FConsoleQuestionsTest : public FConsoleTest {
protected:
    // The base SetUp runs first because the handler is attached to Engine. The templates are
    // parsed before any event, so message ids such as 100 or 67 resolve to the texts in
    // QuestionsTestMsgs.
    void SetUp() override {
        FConsoleTest::SetUp();
        GQ5GameData.ParseSystemMsgs(QuestionsTestMsgs, TEXT("questions test"));
        Net = ConstructObject<UQ5NetworkHandler>();
        Net->bLogRequests = 0;
        Engine->NetworkHandler = Net;
        // Only ID 4001 is known. Cases that pass 4999 depend on that ID being absent, which takes
        // them down the refusal path.
        User Known;
        Known.ID = 4001;
        Known.Name = TEXT("Rowan");
        Net->AddUser(Known);
    }
    // Runs SetUp in reverse. The engine lets go of the handler before the handler is destroyed,
    // and the game data is cleared so these templates do not carry over into other tests.
    void TearDown() override {
        if (Engine) Engine->NetworkHandler = nullptr;
        if (Net) Net->ConditionalDestroy();
        Net = nullptr;
        GQ5GameData.Clear();
        FConsoleTest::TearDown();
    }
    // Text of what was sent since the last ClearRequests, with entries separated by spaces. An
    // empty string means nothing was sent.
    std::string Requests() const {
        return DescribeRequests(Net);
    }
    // The shown general dialog as "first|second dialog id|text|reserved name|time bar", or
    // "none" when neither is shown.
    std::string Shown() const {
        // First counts down from 1, so the first dialog is checked before the second. If both are
        // shown, only the first is reported.
        for (INT First = 1; First >= 0; First--) {
            ZCGaraDialogBox* Dlg = First ? Console->m_pGaraDialogBox1 : Console->m_pGaraDialogBox2;
            // A dialog that is missing or hidden is skipped. For example, "second|7|m100 Rowan||1"
            // means the first dialog was not shown, the second shows id 7 with an empty reserved
            // name, and the time bar is 1.
            if (!Dlg || !Dlg->IsShowWindow()) continue;
            return std::string(First ? "first|" : "second|") + std::to_string(Dlg->GetDialogID()) + "|" +
                   ToUtf8(Dlg->GetMessage()) + "|" + ToUtf8(Dlg->GetReservedName()) + "|" +
                   std::to_string(Dlg->GetUseTimeBar());
        }
        return "none";
    }
    // Called before each case so that Shown reports only the dialog opened by the current event,
    // not one left over from an earlier case.
    void HideDialogs() {
        for (ZCGaraDialogBox* Dlg : {Console->m_pGaraDialogBox1, Console->m_pGaraDialogBox2})
            if (Dlg && Dlg->IsShowWindow()) Dlg->HideWindow();
    }
    // Created in SetUp and destroyed in TearDown. Between those calls it is the engine's
    // NetworkHandler.
    UQ5NetworkHandler* Net = nullptr;
};

// A stack of the values given, ints and names in order.
struct FQuestionCell {
    enum EKind { Int, Text } Kind;
    INT I;
    const TCHAR* S;
};
FQuestionCell QInt(INT V) { return {FQuestionCell::Int, V, nullptr}; }
FQuestionCell QText(const TCHAR* V) { return {FQuestionCell::Text, 0, V}; }

// One row of the table: the event to call, the values pushed in order, and the expected Shown()
// and Requests() strings.
struct FQuestionCase {
    const char* Case;
    // Calls exactly one console handler with the stack built from Cells.
    std::function<void(ZConsoleWnd*, Q5ParamStack*)> Event;
    std::vector<FQuestionCell> Cells;
    const char* Dialog;    // Shown() afterwards
    const char* Requests;  // what went to the network handler
};


// In "clan itself" the unit type is 0, so $s3 is filled with nothing, leaving "m67 Rowan Oakshield
// " with a trailing space. In "war stop" $s2 stays empty while Elm becomes the reserved name.
// Every party kind opens dialog 10, and kinds 5 and -1 reuse the party-a text.
const FQuestionCase GQuestionCases[] = {
    {"inviter known asks 7", [](ZConsoleWnd* C, Q5ParamStack* S) { C->AskDialog7Event(S); }, {QInt(4001)},
     "second|7|m100 Rowan||1", ""},
    {"inviter unknown refuses 7", [](ZConsoleWnd* C, Q5ParamStack* S) { C->AskDialog7Event(S); }, {QInt(4999)},
     "none", "NetDialog7Answer(0)"},
    {"party kind 0", [](ZConsoleWnd* C, Q5ParamStack* S) { C->AskJoinPartyEvent(S); }, {QText(TEXT("Ash")), QInt(0)},
     "second|10|party-a Ash||1", ""},
    {"party kind 1", [](ZConsoleWnd* C, Q5ParamStack* S) { C->AskJoinPartyEvent(S); }, {QText(TEXT("Ash")), QInt(1)},
     "second|10|party-b Ash||1", ""},
    {"party kind 2", [](ZConsoleWnd* C, Q5ParamStack* S) { C->AskJoinPartyEvent(S); }, {QText(TEXT("Ash")), QInt(2)},
     "second|10|party-c Ash||1", ""},
    {"party kind 3", [](ZConsoleWnd* C, Q5ParamStack* S) { C->AskJoinPartyEvent(S); }, {QText(TEXT("Ash")), QInt(3)},
     "second|10|party-d Ash||1", ""},
    {"party kind 4", [](ZConsoleWnd* C, Q5ParamStack* S) { C->AskJoinPartyEvent(S); }, {QText(TEXT("Ash")), QInt(4)},
     "second|10|party-e Ash||1", ""},
    // A kind the client does not know still asks, with the first kind's text.
    {"party kind 5", [](ZConsoleWnd* C, Q5ParamStack* S) { C->AskJoinPartyEvent(S); }, {QText(TEXT("Ash")), QInt(5)},
     "second|10|party-a Ash||1", ""},
    {"party kind -1", [](ZConsoleWnd* C, Q5ParamStack* S) { C->AskJoinPartyEvent(S); }, {QText(TEXT("Ash")), QInt(-1)},
     "second|10|party-a Ash||1", ""},
    {"party without inviter", [](ZConsoleWnd* C, Q5ParamStack* S) { C->AskJoinPartyEvent(S); }, {QText(TEXT("")), QInt(0)},
     "none", "NetAnswerJoinParty(0)"},
    // Unit type 0 has no unit name: the fourth cell is left for whoever reads next.
    {"clan itself", [](ZConsoleWnd* C, Q5ParamStack* S) { C->ReceiveAskJoinPledge(S); },
     {QInt(4001), QText(TEXT("Oakshield")), QInt(0), QText(TEXT("extra"))}, "second|14|m67 Rowan Oakshield ||1", ""},
    {"clan unit 100", [](ZConsoleWnd* C, Q5ParamStack* S) { C->ReceiveAskJoinPledge(S); },
     {QInt(4001), QText(TEXT("Oakshield")), QInt(100), QText(TEXT("Guard"))}, "second|14|m1837 Rowan Oakshield Guard|"
                                                                              "|1", ""},
    {"clan unit 200", [](ZConsoleWnd* C, Q5ParamStack* S) { C->ReceiveAskJoinPledge(S); },
     {QInt(4001), QText(TEXT("Oakshield")), QInt(200), QText(TEXT("Guard"))}, "second|14|m1837 Rowan Oakshield Guard|"
                                                                              "|1", ""},
    {"clan unit -1 hides the unit", [](ZConsoleWnd* C, Q5ParamStack* S) { C->ReceiveAskJoinPledge(S); },
     {QInt(4001), QText(TEXT("Oakshield")), QInt(-1), QText(TEXT("School"))}, "second|14|m1768 Rowan Oakshield ||1", ""},
    {"clan other unit", [](ZConsoleWnd* C, Q5ParamStack* S) { C->ReceiveAskJoinPledge(S); },
     {QInt(4001), QText(TEXT("Oakshield")), QInt(1001), QText(TEXT("Knights"))},
     "second|14|m1769 Rowan Oakshield Knights||1", ""},
    {"clan inviter unknown", [](ZConsoleWnd* C, Q5ParamStack* S) { C->ReceiveAskJoinPledge(S); },
     {QInt(4999), QText(TEXT("Oakshield")), QInt(0)}, "none", "NetAnswerJoinPledge(0)"},
    {"war start", [](ZConsoleWnd* C, Q5ParamStack* S) { C->AskStartPledgeWarEvent(S); },
     {QText(TEXT("Oak")), QText(TEXT("Elm"))}, "second|19|m207 Oak Elm|Elm|1", ""},
    {"war start without second name", [](ZConsoleWnd* C, Q5ParamStack* S) { C->AskStartPledgeWarEvent(S); },
     {QText(TEXT("Oak")), QText(TEXT(""))}, "none", "NetReplyStartPledgeWar(\"\", 0)"},
    {"war start without first name", [](ZConsoleWnd* C, Q5ParamStack* S) { C->AskStartPledgeWarEvent(S); },
     {QText(TEXT("")), QText(TEXT("Elm"))}, "none", "NetReplyStartPledgeWar(\"Elm\", 0)"},
    {"war stop", [](ZConsoleWnd* C, Q5ParamStack* S) { C->AskStopPledgeWarEvent(S); },
     {QText(TEXT("Oak")), QText(TEXT("Elm"))}, "second|21|m255 Oak |Elm|1", ""},
    {"war stop without a name", [](ZConsoleWnd* C, Q5ParamStack* S) { C->AskStopPledgeWarEvent(S); },
     {QText(TEXT("")), QText(TEXT("Elm"))}, "none", "NetReplyStopPledgeWar(\"Elm\", 0)"},
    {"alliance", [](ZConsoleWnd* C, Q5ParamStack* S) { C->AskJoinAllyEvent(S); },
     {QInt(4001), QText(TEXT("Oak")), QInt(77), QText(TEXT("Elm"))}, "second|51|m527 Oak Elm||1", ""},
    {"alliance inviter unknown", [](ZConsoleWnd* C, Q5ParamStack* S) { C->AskJoinAllyEvent(S); },
     {QInt(4999), QText(TEXT("Oak")), QInt(77), QText(TEXT("Elm"))}, "none", "NetAnswerJoinAlly(0)"},
    {"59 always asks", [](ZConsoleWnd* C, Q5ParamStack* S) { C->AskDialog59Event(S); }, {QText(TEXT("Ash"))},
     "second|59|m516 Ash||1", ""},
    {"command channel", [](ZConsoleWnd* C, Q5ParamStack* S) { C->OnExAskJoinMPCC(S); }, {QText(TEXT("Ash"))},
     "second|82|m1529 Ash||1", ""},
    {"command channel without a name", [](ZConsoleWnd* C, Q5ParamStack* S) { C->OnExAskJoinMPCC(S); },
     {QText(TEXT(""))}, "none", ""},
    {"party room", [](ZConsoleWnd* C, Q5ParamStack* S) { C->OnExAskJoinPartyRoom(S); }, {QText(TEXT("Ash"))},
     "second|89|m1727 Ash||1", ""},
    {"party room without a name", [](ZConsoleWnd* C, Q5ParamStack* S) { C->OnExAskJoinPartyRoom(S); },
     {QText(TEXT(""))}, "none", ""},
};

}  // namespace

// The cases run in order inside one test. The dialogs are hidden and the request log is cleared at
// the start of each case, so each row is checked on its own.
TEST_F(FConsoleQuestionsTest, EachEventAsksItsQuestionOrRefusesAtOnce) {
    for (const FQuestionCase& C : GQuestionCases) {
        HideDialogs();
        Net->ClearRequests();
        // A new stack for each case, so every handler starts reading from the first pushed value.
        Q5ParamStack Stack(10);
        for (const FQuestionCell& Cell : C.Cells) {
            if (Cell.Kind == FQuestionCell::Int) {
                Stack.PushBack(Cell.I);
            } else {
                Stack.PushBack(Cell.S);
            }
        }
        // The event reads the stack itself; the test only checks what was shown and what was sent.
        C.Event(Console, &Stack);
        // The case name is attached to each failure so the failing row can be identified.
        EXPECT_EQ(Shown(), C.Dialog) << C.Case;
        EXPECT_EQ(Requests(), C.Requests) << C.Case;
    }
}

// The pushed values are ID, clan name, unit type 0, and a spare text.
TEST_F(FConsoleQuestionsTest, TheClanQuestionOfTheClanItselfReadsThreeValues) {
    Q5ParamStack Stack(10);
    Stack.PushBack(4001);
    Stack.PushBack(TEXT("Oakshield"));
    Stack.PushBack(0);
    Stack.PushBack(TEXT("left for the next reader"));
    Console->ReceiveAskJoinPledge(&Stack);
    // The read index is 3, so with unit type 0 the handler reads ID, name and type, and leaves the
    // fourth value unread.
    EXPECT_EQ(Stack.GetReadIndex(), 3);
    // No stack error was recorded, so none of the three reads failed.
    EXPECT_FALSE(Stack.IsError());
}

// Questions 52 and 53 come as two texts; 53 is asked without a time bar. Either refuses with
// the name and -1 when a text is missing.
TEST_F(FConsoleQuestionsTest, TheTwoTextQuestionsAndTheirRefusals) {
    // Dialogs 52 and 53 take the text and the name directly rather than through a stack, so each
    // row holds both pointers.
    const struct {
        const char* Case;
        INT Dialog;
        const TCHAR* Text;
        const TCHAR* Name;
        const char* Shown;
        const char* Requests;
    } Cases[] = {
        {"52", 52, TEXT("Duel"), TEXT("Ash"), "second|52|m665 Duel Ash|Ash|1", ""},
        {"53", 53, TEXT("Duel"), TEXT("Ash"), "second|53|m666 Duel Ash|Ash|0", ""},
        {"52 null text", 52, nullptr, TEXT("Ash"), "none", "NetDialog52Answer(\"Ash\", -1)"},
        {"53 null name", 53, TEXT("Duel"), nullptr, "none", "NetDialog53Answer(\"\", -1)"},
        {"53 empty text", 53, TEXT(""), TEXT("Ash"), "none", "NetDialog53Answer(\"Ash\", -1)"},
    };
    for (const auto& C : Cases) {
        HideDialogs();
        Net->ClearRequests();
        // The same row layout drives both events. Row "53" shows that 53 turns the time bar off
        // (the trailing 0), while 52 keeps it on.
        if (C.Dialog == 52) {
            Console->AskDialog52Event(C.Text, C.Name);
        } else {
            Console->AskDialog53Event(C.Text, C.Name);
        }
        EXPECT_EQ(Shown(), C.Shown) << C.Case;
        EXPECT_EQ(Requests(), C.Requests) << C.Case;
    }
}

// Refusing the shown party question (its Cancel) sends the answer the server waits for.
TEST_F(FConsoleQuestionsTest, CancellingThePartyQuestionSendsTheRefusal) {
    Q5ParamStack Stack(10);
    Stack.PushBack(TEXT("Ash"));
    Stack.PushBack(0);
    Console->AskJoinPartyEvent(&Stack);
    // ASSERT rather than EXPECT, so Cancel is never clicked on a dialog that did not open.
    ASSERT_EQ(Shown(), "second|10|party-a Ash||1");
    // Clicking Cancel on the second dialog sends NetAnswerJoinParty(0), the same request the
    // "party without inviter" row sends straight away.
    Console->m_pGaraDialogBox2->OnCancelBtnClick();
    EXPECT_EQ(Requests(), "NetAnswerJoinParty(0)");
}

// The quit question: UI event 16 for the scripts, then dialog 28 in the first dialog; the
// menu notice shows its text as it stands (no template filling).
TEST_F(FConsoleQuestionsTest, TheSystemMenusQuestions) {
    // Script tagged "S" records what the UI events deliver to it. It is registered for event 16
    // only.
    UUIScript* Script = MakeTestScript(TEXT("RecordScript"), "S");
    Console->RegisterUIEvent(16, Script);
    // Cleared after registration so that EventLog()[0] can only come from AskQuitEvent.
    EventLog().clear();
    Console->AskQuitEvent();
    ASSERT_FALSE(EventLog().empty());
    // rfind with a start position of 0 checks for a prefix: the first line must begin with
    // "S:OnEvent(16".
    EXPECT_EQ(EventLog()[0].rfind("S:OnEvent(16", 0), 0u) << EventLog()[0];
    // Quit uses the first dialog with id 28, template m1337 with no parameters, and no time bar.
    EXPECT_EQ(Shown(), "first|28|m1337||0");

    // Hidden so the quit dialog does not stay in the first dialog while the notice is checked.
    HideDialogs();
    // The $s1 and the % sign are passed in deliberately, to check that the notice leaves them
    // unfilled.
    Console->ShowMenuNoticeEvent(TEXT("Back at $s1 100%"));
    // Checked before GetDialogID dereferences the pointer.
    ASSERT_NE(Console->m_pGaraDialogBox1, nullptr);
    EXPECT_EQ(Console->m_pGaraDialogBox1->GetDialogID(), 80);
    // Showing the notice sends nothing to the network.
    EXPECT_EQ(Requests(), "");
}
