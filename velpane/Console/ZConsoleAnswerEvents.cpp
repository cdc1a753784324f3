// ZConsoleWnd: the short answers to item and clan requests (ConsoleAnswerEvents.inl). Each
// event reads one value from its stack, or none, and shows one system message chosen by the
// value's sign; some signs show nothing.
#include "UnParamStack.h"
#include "ZConsoleWindow.h"

namespace {

// The answers, in the rows' order of ConsoleAnswerEvents.inl.
enum EConsoleAnswer {
#define CONSOLE_ANSWER_EVENT(Name) ANSWER_##Name,
#include "ConsoleAnswerEvents.inl"
#undef CONSOLE_ANSWER_EVENT
    ANSWER_Count
};

constexpr INT AnswerNone = -1;  // no message for that sign
constexpr INT AnswerNoValue = -2;  // the event reads no value: Always is shown

// The system message per sign of the value: above 0, 0, below 0 (AnswerNone: nothing); an
// event that takes no value shows its first entry every time.
struct FConsoleAnswerRow {
    INT Answer;
    INT Positive, Zero, Negative;
};
const FConsoleAnswerRow GConsoleAnswers[] = {
    {ANSWER_OnItemAnswer, AnswerNone, 307, AnswerNone},
    {ANSWER_OnPledgeAnswer1, 189, 190, 189},
    {ANSWER_OnPledgeAnswer2, 309, 310, 309},
    {ANSWER_OnPledgeAnswer3, 193, 194, 193},
    {ANSWER_OnPledgeAnswer4, AnswerNone, 308, AnswerNone},
    {ANSWER_OnPledgeAnswer5, 197, 1120, 197},
    {ANSWER_OnPledgeAnswer6, 199, AnswerNoValue, AnswerNoValue},
    {ANSWER_OnPledgeAnswer7, 193, 194, 193},
    {ANSWER_OnPledgeAnswer8, 311, 312, AnswerNone},
    {ANSWER_OnPledgeAnswer9, 313, 228, AnswerNone},
    {ANSWER_OnPledgeAnswer10, AnswerNone, 314, AnswerNone},
    {ANSWER_OnPledgeAnswer11, AnswerNone, 315, AnswerNone},
    {ANSWER_OnPledgeAnswer12, AnswerNone, 305, AnswerNone},
    {ANSWER_OnPledgeAnswer13, AnswerNone, 317, AnswerNone},
    {ANSWER_OnPledgeAnswer14, 202, AnswerNoValue, AnswerNoValue},
    {ANSWER_OnPledgeAnswer15, 203, AnswerNoValue, AnswerNoValue},
    {ANSWER_OnPledgeAnswer16, 517, 518, 517},
    {ANSWER_OnPledgeAnswer17, 525, 526, 525},
};
static_assert(sizeof(GConsoleAnswers) / sizeof(GConsoleAnswers[0]) == ANSWER_Count, "one row per answer event");

}  // namespace

INT ZConsoleWnd::GetAnswerMessage(INT Answer, Q5ParamStack* Stack) {
    if (Answer < 0 || Answer >= ANSWER_Count) return AnswerNone;
    const FConsoleAnswerRow& Row = GConsoleAnswers[Answer];
    if (Row.Zero == AnswerNoValue) return Row.Positive;
    if (!Stack) return AnswerNone;
    Q5ParamStack S(*Stack);
    S.Restart();
    const INT Value = S.Top();
    // A stack without its value shows nothing.
    if (S.IsError()) return AnswerNone;
    return Value > 0 ? Row.Positive : Value == 0 ? Row.Zero : Row.Negative;
}

void ZConsoleWnd::ShowAnswerMessage(INT Answer, Q5ParamStack* Stack) {
    guard(ZConsoleWnd::ShowAnswerMessage);
    const INT Message = GetAnswerMessage(Answer, Stack);
    if (Message != AnswerNone) AddSystemMessage(Message, 0);
    unguard;
}

#define CONSOLE_ANSWER_EVENT(Name) \
    void ZConsoleWnd::Name(Q5ParamStack* Stack) { ShowAnswerMessage(ANSWER_##Name, Stack); }
#include "ConsoleAnswerEvents.inl"
#undef CONSOLE_ANSWER_EVENT
