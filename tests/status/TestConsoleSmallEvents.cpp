// The console's short answers (one system message by the sign of one value) and the server's
// HTML page event.
#include "HudTestSupport.h"
#include "ZFrameCtrl.h"
#include "ZHtmlViewer.h"

namespace {

using FAnswerEvent = void (ZConsoleWnd::*)(Q5ParamStack*);

// Runs one answer event on a fresh stack and reports which system message it showed.
class FSmallEventsTest : public FHudTest {
protected:
    // The system message an answer shows for a value ("-" none); a null value sends no stack
    // value at all.
    std::string Shown(FAnswerEvent Event, const INT* Value) {
        // Emptied first so the last line can only come from this event.
        Console->m_SystemMessageLines.Empty();
        Q5ParamStack S(4);
        // A null Value leaves the stack empty, which is how an answer is tested with no value.
        if (Value) S.PushBack(*Value);
        (Console->*Event)(&S);
        if (Console->m_SystemMessageLines.Num() == 0) return "-";
        const std::string Line = ToUtf8(Console->m_SystemMessageLines.Last());
        // The message's number is read as the text from the line's second character up to its
        // first space, so a line "x307 y" gives "307"; a line with no space yields everything
        // after its first character.
        return Line.substr(1, Line.find(' ') - 1);
    }
};

}  // namespace

// Each row gives the message shown for 5, 0 and -1, "-" meaning none; OnPledgeAnswer8, for
// example, shows 311 for 5, 312 for 0 and nothing for -1.
TEST_F(FSmallEventsTest, EachAnswerShowsItsMessageBySign) {
    const struct {
        const char* Name;
        FAnswerEvent Event;
        const char *Positive, *Zero, *Negative;
    } Rows[] = {
        {"OnItemAnswer", &ZConsoleWnd::OnItemAnswer, "-", "307", "-"},
        {"OnPledgeAnswer1", &ZConsoleWnd::OnPledgeAnswer1, "189", "190", "189"},
        {"OnPledgeAnswer2", &ZConsoleWnd::OnPledgeAnswer2, "309", "310", "309"},
        {"OnPledgeAnswer3", &ZConsoleWnd::OnPledgeAnswer3, "193", "194", "193"},
        {"OnPledgeAnswer4", &ZConsoleWnd::OnPledgeAnswer4, "-", "308", "-"},
        {"OnPledgeAnswer5", &ZConsoleWnd::OnPledgeAnswer5, "197", "1120", "197"},
        {"OnPledgeAnswer6", &ZConsoleWnd::OnPledgeAnswer6, "199", "199", "199"},
        {"OnPledgeAnswer7", &ZConsoleWnd::OnPledgeAnswer7, "193", "194", "193"},
        {"OnPledgeAnswer8", &ZConsoleWnd::OnPledgeAnswer8, "311", "312", "-"},
        {"OnPledgeAnswer9", &ZConsoleWnd::OnPledgeAnswer9, "313", "228", "-"},
        {"OnPledgeAnswer10", &ZConsoleWnd::OnPledgeAnswer10, "-", "314", "-"},
        {"OnPledgeAnswer11", &ZConsoleWnd::OnPledgeAnswer11, "-", "315", "-"},
        {"OnPledgeAnswer12", &ZConsoleWnd::OnPledgeAnswer12, "-", "305", "-"},
        {"OnPledgeAnswer13", &ZConsoleWnd::OnPledgeAnswer13, "-", "317", "-"},
        {"OnPledgeAnswer14", &ZConsoleWnd::OnPledgeAnswer14, "202", "202", "202"},
        {"OnPledgeAnswer15", &ZConsoleWnd::OnPledgeAnswer15, "203", "203", "203"},
        {"OnPledgeAnswer16", &ZConsoleWnd::OnPledgeAnswer16, "517", "518", "517"},
        {"OnPledgeAnswer17", &ZConsoleWnd::OnPledgeAnswer17, "525", "526", "525"},
    };
    // One value of each sign: positive, zero and negative.
    const INT Five = 5, Zero = 0, MinusOne = -1;
    for (const auto& R : Rows) {
        EXPECT_EQ(Shown(R.Event, &Five), R.Positive) << R.Name;
        EXPECT_EQ(Shown(R.Event, &Zero), R.Zero) << R.Name;
        EXPECT_EQ(Shown(R.Event, &MinusOne), R.Negative) << R.Name;
        // The answers that take a value show nothing without it; the others need none.
        const bool bTakesValue = std::string(R.Name) != "OnPledgeAnswer6" && std::string(R.Name) != "OnPledgeAnswer14" &&
                                 std::string(R.Name) != "OnPledgeAnswer15";
        // Answers 6, 14 and 15 show one message whatever the value, so with no value they still
        // show their positive message, while every other answer shows nothing.
        EXPECT_EQ(Shown(R.Event, nullptr), bTakesValue ? "-" : R.Positive) << R.Name;
    }
    // A null stack is an empty one.
    Console->m_SystemMessageLines.Empty();
    // Both get a null stack: Answer1 shows nothing and Answer6 shows its one message, so exactly
    // one line is left.
    Console->OnPledgeAnswer1(nullptr);
    Console->OnPledgeAnswer6(nullptr);
    EXPECT_EQ(Console->m_SystemMessageLines.Num(), 1);
}

// The item id picks the viewer: HI_Seal opens the item viewer titled "Seal", 0 opens the NPC
// viewer titled "Talk" and -1 opens neither.
TEST_F(FSmallEventsTest, AnHtmlPageOpensInTheViewerOfItsSource) {
    ZCNPCHtmlViewer* Npc = RowWnd<ZCNPCHtmlViewer>(CWND_NPCHtmlViewer, 0, 100);
    ZCNPCHtmlViewer* ItemPage = RowWnd<ZCNPCHtmlViewer>(CWND_ItemHtmlViewer, 0, 100);
    ASSERT_TRUE(Npc && ItemPage);
    auto Title = [](ZCWnd* W) { return ToUtf8(W->GetFrameCtrl()->GetTitleText()); };
    const struct {
        const char* Case;
        INT ItemID;
        bool bNpc, bItem;
        const char* Title;
    } Cases[] = {
        {"an item's page", HI_Seal, false, true, "Seal"},
        {"an NPC's page", 0, true, false, "Talk"},
        {"a negative id", -1, false, false, ""},
    };
    for (const auto& C : Cases) {
        // Both viewers are hidden before each page so a shown viewer can only come from this case.
        Npc->HideWindow();
        ItemPage->HideWindow();
        Console->ReceiveHtmlPage(TEXT("<html><body>Hello</body></html>"), C.ItemID);
        EXPECT_EQ(Npc->IsShowWindow() != 0, C.bNpc) << C.Case;
        EXPECT_EQ(ItemPage->IsShowWindow() != 0, C.bItem) << C.Case;
        if (C.bNpc) { EXPECT_EQ(Title(Npc), C.Title) << C.Case; }
        if (C.bItem) { EXPECT_EQ(Title(ItemPage), C.Title) << C.Case; }
        ZCNPCHtmlViewer* Shown = C.bNpc ? Npc : C.bItem ? ItemPage : nullptr;
        // The viewer that opened must also hold a parsed page, not just be visible.
        if (Shown) { EXPECT_NE(Shown->GetViewer()->GetPage(), nullptr) << C.Case; }
    }
}
