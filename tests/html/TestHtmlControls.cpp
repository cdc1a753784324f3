// The page form controls: a button cut at the viewer's edge and one released outside itself,
// Enter in an edit with and without action, the multi-line edit's rows, thumb and wheel, and
// the combo box's list syntax and selection.
#include "HtmlViewerTestSupport.h"

#include "VirtualKeys.h"

namespace {

// Adds to the viewer fixture a way to see, through the viewport's recorded canvas calls, which
// clip rectangles a paint of the whole window tree sets.
class HtmlControlsTest : public FHtmlViewerTest {
protected:
    // The clip rectangles set while the tree paints, as "x,y wxh".
    std::vector<std::string> ClipsWhilePainting() {
        Viewport->SetRecordCalls(1);
        // Recording is switched on before the calls are emptied and the tree is painted, so only
        // the calls of this paint are read.
        Viewport->Calls.Empty();
        PaintTree();
        std::vector<std::string> Out;
        for (const FCanvasCall& C : Viewport->Calls)
            if (C.Name.ExactEquals(FString(TEXT("SetClip"))))
                Out.push_back(std::to_string(C.Args[0].AsInt()) + "," + std::to_string(C.Args[1].AsInt()) + " " +
                              std::to_string(C.Args[2].AsInt()) + "x" + std::to_string(C.Args[3].AsInt()));
        // Recording is switched off again so that later painting in the same test is not logged.
        Viewport->SetRecordCalls(0);
        return Out;
    }
};

TEST_F(HtmlControlsTest, AButtonHalfScrolledOutIsCutAtTheViewersEdge) {
    ZCHtmlViewer* V = Viewer();
    ASSERT_NE(V, nullptr);
    // The 60-high table puts the button below the viewer's top, and the 600-high table makes the
    // page taller than the 200-high viewer, so it can scroll.
    V->LoadHtmlFormString(TEXT("<HTML><TABLE HEIGHT=60><TR><TD>top</TD></TR></TABLE>")
                              TEXT("<BUTTON VALUE=Go ACTION=go WIDTH=60 HEIGHT=40>")
                              TEXT("<TABLE HEIGHT=600><TR><TD>tall</TD></TR></TABLE></HTML>"));
    ZCHtmlButton* B = ControlOf<ZCHtmlButton>(V, 0);
    ASSERT_NE(B, nullptr);
    // The scroll range is the page's content bottom, about 60 + 40 + 600 here, so the offset
    // passed to the slider below lies inside it.
    V->SetScrollRange(V->GetPage()->GetContentBottom());
    // Scroll so that the button's top lies 20 pixels above the viewer's top.
    V->OnSliderBarMove((INT)B->GetClientRect().Y + 20);
    const ZCRect R = B->GetWindowRect();
    // Together with the next line this checks that the button straddles the viewer's top edge at y
    // 30: its top lies above it and its bottom lies below it.
    ASSERT_LT((INT)R.Y, ViewerY);
    ASSERT_GT((INT)(R.Y + R.Height), ViewerY);
    ASSERT_TRUE(B->IsShowWindow());
    // Every clip set while the button paints stays inside the viewer.
    for (const std::string& Clip : ClipsWhilePainting()) {
        INT X, Y, W, H;
        ASSERT_EQ(sscanf(Clip.c_str(), "%d,%d %dx%d", &X, &Y, &W, &H), 4);
        // Only clips whose left edge falls within the button's horizontal span are checked; clips
        // set for the tables or the viewer itself are skipped.
        if (X < (INT)R.X || X >= (INT)(R.X + R.Width)) continue;  // not the button's
        // Each checked clip must lie between y 30 and y 230, the viewer's top and bottom.
        EXPECT_GE(Y, ViewerY) << Clip;
        EXPECT_LE(Y + H, ViewerY + ViewerH) << Clip;
    }
}

TEST_F(HtmlControlsTest, AButtonSendsItsActionOnlyWhenReleasedOverIt) {
    ZCHtmlViewer* V = Viewer();
    ASSERT_NE(V, nullptr);
    V->LoadHtmlFormString(TEXT("<HTML><BUTTON VALUE=Go ACTION=\"bypass go\" WIDTH=60 HEIGHT=20></HTML>"));
    ZCHtmlButton* B = ControlOf<ZCHtmlButton>(V, 0);
    ASSERT_NE(B, nullptr);
    // The point lies 5 pixels inside the button's top-left corner, well within its 60 x 20 size.
    const INT X = (INT)B->GetWindowRect().X + 5, Y = (INT)B->GetWindowRect().Y + 5;

    Click(WM_LBUTTONDOWN, X, Y, MK_LBUTTON);
    // The release falls 200 pixels right of and 100 pixels below the press, outside the button, so
    // no action may be sent.
    Click(WM_LBUTTONUP, X + 200, Y + 100);
    EXPECT_TRUE(Sent().empty()) << "released outside: nothing";
    // The button returns to its normal state even though it sent nothing.
    EXPECT_EQ(B->GetState(), ZBSTATE_NORMAL);

    Click(WM_LBUTTONDOWN, X, Y, MK_LBUTTON);
    Click(WM_LBUTTONUP, X, Y);
    // The action string reaches the link sender whole, "bypass" word included.
    EXPECT_EQ(Sent(), std::vector<std::string>{"bypass go"});
    EXPECT_EQ(B->GetState(), ZBSTATE_NORMAL);
}

TEST_F(HtmlControlsTest, EnterInAnEdit) {
    struct FCase {
        const char16_t* Page;
        std::vector<std::string> Sent;
        const char* Why;
    } Cases[] = {
        {u"<HTML><EDIT VAR=q ACTION=\"bypass find\"></HTML>", {"bypass find"}, "with an action: the action goes to the viewer"},
        {u"<HTML><EDIT VAR=q></HTML>", {}, "without: the edit box's own Enter"},
    };
    for (const FCase& C : Cases) {
        Sent().clear();
        ZCHtmlViewer* V = Viewer();
        ASSERT_NE(V, nullptr);
        V->LoadHtmlFormString(C.Page);
        ZCHtmlEdit* E = ControlOf<ZCHtmlEdit>(V, 0);
        ASSERT_NE(E, nullptr);
        E->SetString(TEXT("abc"), 0);
        // Enter counts as handled in both cases; only the link sender's record tells them apart.
        EXPECT_EQ(E->OnKeyDown(VK_RETURN, 0), 1);
        EXPECT_EQ(Sent(), C.Sent) << C.Why;
        // Enter leaves the typed text in place whether or not an action went out.
        EXPECT_EQ(appToUTF8(FString(E->GetValueText() ? E->GetValueText() : TEXT(""))), "abc") << C.Why;
        // Other keys are the edit box's.
        E->OnKeyDown(VK_BACK, 0);
        EXPECT_EQ(appToUTF8(FString(E->GetValueText() ? E->GetValueText() : TEXT(""))), "ab") << C.Why;
    }
}

// A page edit follows the caret one character per paint where the plain edit box jumps at
// once, and draws no selection; both keep the caret inside the box in the end.
TEST_F(HtmlControlsTest, APageEditFollowsTheCaretAndDrawsNoSelection) {
    ZCHtmlViewer* V = Viewer();
    ASSERT_NE(V, nullptr);
    V->LoadHtmlFormString(TEXT("<HTML><EDIT VAR=q WIDTH=60></HTML>"));
    ZCHtmlEdit* Page = ControlOf<ZCHtmlEdit>(V, 0);
    ASSERT_NE(Page, nullptr);
    // The plain box is given the page edit's width and is placed 10 pixels below the viewer so the
    // two do not overlap.
    ZCEditBox* Plain = new ZCEditBox(EBT_Default, nullptr, 1, 0, 0, 0);
    ASSERT_NE(AddTopWindow(Plain, ZWS_SHOW, ViewerX, ViewerY + ViewerH + 10, (INT)Page->GetWindowRect().Width, 17), nullptr);
    const struct {
        ZCEditBox* Box;
        bool bStepwise;
        const char* Why;
    } Cases[] = {{Page, true, "page edit"}, {Plain, false, "plain edit box"}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        C.Box->SetFocus();
        C.Box->SetString(TEXT("abcdefghijklmnopqrstuvwxyz"), 0);
        C.Box->OnKeyDown(VK_END, 0);
        // End has moved the caret, but the scroll offset is read before any paint, because
        // painting is where the page edit moves it.
        const INT Start = C.Box->GetScrollOffset();
        ZCGDevice Device;
        Device.SetCanvas(Viewport);
        C.Box->OnPaint(&Device);
        const INT AfterOne = C.Box->GetScrollOffset();
        // Forty more paints exceed the 26 characters, so even the stepwise edit has settled by
        // now.
        for (INT i = 0; i < 40; i++) C.Box->OnPaint(&Device);
        const INT Settled = C.Box->GetScrollOffset();
        EXPECT_GT(Settled, Start) << "the text is wider than the box";
        if (C.bStepwise) {
            EXPECT_EQ(AfterOne, Start + 1);
        } else {
            EXPECT_EQ(AfterOne, Settled);
        }
        // The 7 allowed beyond the width is one character of the fixed 7 x 12 font.
        EXPECT_LT(C.Box->GetCaretX(), (INT)C.Box->GetWindowRect().Width + 7);
        // A selection of three characters: the plain box draws it, the page edit does not.
        Viewport->SetRecordCalls(1);
        Viewport->ClearCalls();
        C.Box->OnPaint(&Device);
        // This count of a paint without selection is the baseline for the painted selection.
        const INT Without = Viewport->Calls.Num();
        // Shift held while Left is pressed three times selects three characters of the box that
        // has the focus.
        Send(WM_KEYDOWN, VK_SHIFT, 0);
        for (INT i = 0; i < 3; i++) Send(WM_KEYDOWN, VK_LEFT, 0);
        Send(WM_KEYUP, VK_SHIFT, 0);
        Viewport->ClearCalls();
        C.Box->OnPaint(&Device);
        const INT With = Viewport->Calls.Num();
        Viewport->SetRecordCalls(0);
        Device.ReleaseCanvas();
        EXPECT_NE(C.Box->GetSelectionCount(), 0);
        // More canvas calls with a selection means the selection was drawn; only the plain box is
        // expected to draw it.
        EXPECT_EQ(With > Without, !C.bStepwise);
    }
}

TEST_F(HtmlControlsTest, AnEditsActionIsItsOwnCopy) {
    ZCHtmlViewer* V = Viewer();
    ASSERT_NE(V, nullptr);
    V->LoadHtmlFormString(TEXT("<HTML><EDIT VAR=q ACTION=\"bypass keep\"></HTML>"));
    ZCHtmlEdit* E = ControlOf<ZCHtmlEdit>(V, 0);
    ASSERT_NE(E, nullptr);
    // The layout objects the action came from are gone; the edit still has its text.
    V->GetPage()->Release();
    E->OnKeyDown(VK_RETURN, 0);
    EXPECT_EQ(Sent(), std::vector<std::string>{"bypass keep"});
}

TEST_F(HtmlControlsTest, TheMultiLineEditsRowsThumbAndWheel) {
    ZCHtmlViewer* V = Viewer();
    ASSERT_NE(V, nullptr);
    // Layout adds 6 pixels to the tag's height: the control is 100 high.
    V->LoadHtmlFormString(TEXT("<HTML><MULTIEDIT VAR=t WIDTH=120 HEIGHT=94></HTML>"));
    ZCHtmlMultiEdit* M = ControlOf<ZCHtmlMultiEdit>(V, 0);
    ASSERT_NE(M, nullptr);
    // 94 in the tag plus the 6 pixels that layout adds gives the 100 checked here.
    ASSERT_EQ((INT)M->GetWindowRect().Height, 100);
    EXPECT_EQ(M->GetVisibleRows(), 7) << "(100 - 2) / (12 + 2)";
    ASSERT_NE(M->GetUpButton(), nullptr);
    ASSERT_NE(M->GetDownButton(), nullptr);
    ASSERT_NE(M->GetSliderBar(), nullptr);
    EXPECT_EQ(M->GetUpButton()->m_RepeatTime, HTML_MULTIEDIT_REPEAT_MS);
    EXPECT_EQ(M->GetDownButton()->m_RepeatTime, HTML_MULTIEDIT_REPEAT_MS);
    // The up and down buttons are 15 pixels square at the right edge, so the up button starts at
    // 120 - 15 = 105.
    EXPECT_EQ((INT)M->GetUpButton()->GetClientRect().X, 120 - 15);
    EXPECT_EQ((INT)M->GetDownButton()->GetClientRect().Y, 100 - 15);
    // The slider fills the height between the two 15-high buttons: 100 - 30 = 70.
    EXPECT_EQ((INT)M->GetSliderBar()->GetWindowRect().Height, 100 - 30);

    FString Text;
    for (INT i = 0; i < 20; i++) Text += FString::Printf(TEXT("%d\n"), i);
    // Dropping the trailing newline leaves exactly 20 rows instead of a twenty-first empty one.
    Text = Text.Left(Text.Len() - 1);
    M->SetString(*Text);
    ASSERT_EQ(M->GetTotalRows(), 20);

    struct FStep {
        const char* Action;
        INT First;
    } Steps[] = {
        {"top", 0},   {"up", 0},      {"wheel -1", 1}, {"wheel -5", 6}, {"wheel -20", 13},
        {"down", 13}, {"wheel 2", 11}, {"up", 10},     {"wheel 30", 0},  {"down", 1},
    };
    // A wheel turn of +30 notches first scrolls to the top. The steps show that a positive turn
    // moves toward row 0 and a negative one moves down.
    M->OnMouseWheel(Wheel(120 * 30), 0);
    for (const FStep& S : Steps) {
        const std::string A = S.Action;
        if (A == "up") M->OnScrollUp();
        if (A == "down") M->OnScrollDown();
        // Each notch is a delta of 120 placed in the high word; for example, "wheel -20" from row
        // 6 would go to 26 but stops at 13 = 20 rows - 7 visible.
        if (A.rfind("wheel ", 0) == 0) M->OnMouseWheel(Wheel(120 * std::stoi(A.substr(6))), 0);
        EXPECT_EQ(M->GetFirstRow(), S.First) << S.Action;
        // The slider position follows the first visible row at every step.
        EXPECT_EQ(M->GetSliderBar()->GetPos(), S.First) << S.Action;
    }

    // A short text fits: the buttons change nothing.
    M->Clear();
    M->SetString(TEXT("one\ntwo"));
    M->OnScrollDown();
    EXPECT_EQ(M->GetFirstRow(), 0);
    // The rows were set with "\n" but the value text joins them with "\r\n".
    EXPECT_EQ(appToUTF8(FString(M->GetValueText())), "one\r\ntwo");
}

TEST_F(HtmlControlsTest, ComboBoxLists) {
    struct FCase {
        const char16_t* List;    // null: no list
        const char16_t* Select;  // null: none given
        std::vector<std::string> Elements;
        INT Selected;
        const char* Why;
    } Cases[] = {
        {u";;A;;B;", u"", {"A", "B"}, 0, "empty tokens never arise; an empty selection picks the first"},
        {u"Normal;Fast;Slow", u"Fast", {"Normal", "Fast", "Slow"}, 1, "the equal element"},
        {u"Normal;Fast;Slow", u"Medium", {"Normal", "Fast", "Slow"}, -1, "no match: none"},
        {u"Normal;Fast;Slow", u"fast", {"Normal", "Fast", "Slow"}, -1, "exact: case counts"},
        {u"A;B;A", u"A", {"A", "B", "A"}, 2, "a later equal element wins"},
        {u"One", u"One", {"One"}, 0, "a single element"},
        {u"", u"x", {}, -1, "an empty list changes nothing"},
        {nullptr, nullptr, {}, -1, "no list changes nothing"},
        {u";;;", nullptr, {}, 0, "separators only: no element, the first selected"},
    };
    for (const FCase& C : Cases) {
        // Each case gets a fresh box shown on its own, outside any viewer, so no earlier list
        // carries over.
        ZCHtmlComboBox* Box = NewWnd<ZCHtmlComboBox>();
        ASSERT_NE(AddTopWindow(Box, ZWS_SHOW, 10, 10, 100, 17), nullptr);
        Box->SetList(C.List, C.Select);
        std::vector<std::string> Got;
        for (INT i = 0; i < Box->GetElementCount(); i++) Got.push_back(appToUTF8(FString(Box->GetString(i))));
        EXPECT_EQ(Got, C.Elements) << C.Why;
        EXPECT_EQ(Box->GetSelectedNum(), C.Selected) << C.Why;
        const TCHAR* Value = Box->GetValueText();
        // The expected value is the selected element when the index is in range, else empty; ";;;"
        // selects 0 but has no element, so it expects "".
        const std::string Expected = (C.Selected >= 0 && C.Selected < (INT)C.Elements.size()) ? C.Elements[C.Selected] : "";
        // A null value text counts as empty.
        EXPECT_EQ(Value ? appToUTF8(FString(Value)) : std::string(), Expected) << C.Why;
    }
}

TEST_F(HtmlControlsTest, TheComboBoxsOwnDropButtonOpensTheList) {
    ZCHtmlViewer* V = Viewer();
    ASSERT_NE(V, nullptr);
    V->LoadHtmlFormString(TEXT("<HTML><COMBOBOX VAR=c LIST=\"a;b;c\" SEL=b WIDTH=90></HTML>"));
    ZCHtmlComboBox* Box = ControlOf<ZCHtmlComboBox>(V, 0);
    ASSERT_NE(Box, nullptr);
    ASSERT_NE(Box->GetPageDropButton(), nullptr);
    EXPECT_EQ(Box->GetPageDropButton()->GetControlID(), ZCOMBO_EXPANDBTN_ID);
    // The page's drop button is 16 pixels wide at the box's right edge: 90 - 16 = 74.
    EXPECT_EQ((INT)Box->GetPageDropButton()->GetClientRect().X, 90 - 16);
    EXPECT_EQ(appToUTF8(FString(Box->GetValueText())), "b");
    const ZCRect R = Box->GetPageDropButton()->GetWindowRect();
    // Press and release both fall 3 pixels inside the drop button, so the click is the button's
    // own.
    Click(WM_LBUTTONDOWN, (INT)R.X + 3, (INT)R.Y + 3, MK_LBUTTON);
    Click(WM_LBUTTONUP, (INT)R.X + 3, (INT)R.Y + 3);
    EXPECT_TRUE(Box->IsExpanded());
    // Opening the list sends nothing through the link sender.
    EXPECT_TRUE(Sent().empty()) << "the drop button has no action";
}

}  // namespace
