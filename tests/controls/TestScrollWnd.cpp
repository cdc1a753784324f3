// The scroll window: its scroll bar's layout and ids, the range from the content height,
// every kind of scroll step (buttons through the root dispatch, slider drags, keys, the
// wheel) with the recorded change, and a picture of a scrolled window with its bar.
#include "SimpleControlTestSupport.h"
#include "VirtualKeys.h"
#include "ZButton.h"
#include "ZScrollWnd.h"
#include "ZSliderBar.h"
#include "ZTextureCtrl.h"

// A scroll window with rows of text moved by the offset; it counts the slider moves it gets
// (the tree controls scroll their content there).
class ZCScrollSampleWnd : public ZCScrollWnd {
    DECLARE_CLASS(ZCScrollSampleWnd, ZCScrollWnd, 0, VelpaneTests)
public:
    ZCScrollSampleWnd() = default;
    // Records each position before handing it to the base, so tests can compare the whole sequence
    // of slider moves, such as {37, 300} for a drag or {0} when AdjustScrollRange sends the window
    // back to the top.
    INT OnSliderBarMove(INT Position) override {
        SliderMoves.push_back(Position);
        return ZCScrollWnd::OnSliderBarMove(Position);
    }
    // Draws the base window first. Then it fills the bar's track in the rightmost
    // GetScrollBarWidth pixels and clips to the content area left of it, so rows never paint over
    // the bar. The origin is the window's corner so row positions are local. The origin and clip
    // are reset at the end so later draws are not shifted or cut.
    INT OnPaint(ZCGDevice* Device) override {
        ZCScrollWnd::OnPaint(Device);
        const INT W = (INT)m_Rect.Width - GetScrollBarWidth(), H = (INT)m_Rect.Height;
        Device->SetOrigin(m_Rect.X, m_Rect.Y);
        Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
        Device->FillRect(W, 0, GetScrollBarWidth(), H, 0xFF0C1018);  // the bar's track
        Device->SetClip(m_Rect.X, m_Rect.Y, W, H);
        Device->FillRect(0, 0, W, H, 0xFF1C2430);
        for (INT i = 0; i < (INT)Rows.size(); i++) {
            // Rows start 4 pixels down and sit RowHeight apart, shifted by the offset, which is
            // zero or negative. Scrolled to -60, row 3 sits at 4 + 54 - 60 = -2, partly above the
            // top edge.
            const INT Y = 4 + i * RowHeight + GetScrollY();
            // Rows wholly above or below the window are skipped. With a 200-high window at -60,
            // row 2 ends at -2 and row 15 starts at 214, so only rows 3 to 14 are drawn, as the
            // snapshot test expects.
            if (Y + RowHeight < 0 || Y > H) continue;
            // Odd rows get a band that starts 2 pixels above their text.
            if (i % 2) Device->FillRect(0, Y - 2, W, RowHeight, 0xFF243040);
            // Row 7 alone takes the highlight colour; the snapshot test looks it up by that index.
            Device->DrawTextW(6, Y, i == 7 ? 0xFFFFD969 : 0xFFDCDCDC, Rows[i].c_str());
        }
        Device->SetOrigin(0, 0);
        Device->ReleaseClip();
        return 1;
    }
    // Row pitch in pixels; the snapshot test builds its range and expected text positions from it.
    enum { RowHeight = 18 };
    std::vector<std::u16string> Rows;
    // Filled only by OnSliderBarMove; tests clear it before the moves they check.
    std::vector<INT> SliderMoves;
};
IMPLEMENT_CLASS_FULL(ZCScrollSampleWnd, ZCScrollWnd, 0, TEXT("VelpaneTests"), &ZCScrollSampleWnd::InternalConstructor)

namespace {

class ScrollWndTest : public FSimpleControlTest {
protected:
    // The window sits 60,40 inside the panel; WX and WY are its root coordinates, which the
    // expected rectangles and mouse points use.
    enum { RelX = 60, RelY = 40, W = 200, H = 150, WX = PanelX + RelX, WY = PanelY + RelY };
    // Each call adds a new sample window at the same spot, 200 wide and 150 high unless told
    // otherwise. Case loops hide each one after use.
    ZCScrollSampleWnd* Scroll(INT Height = H) {
        ZCScrollSampleWnd* S = NewWnd<ZCScrollSampleWnd>();
        S->SetWindowName(Wide("Scroll"));
        AddChildWindow(Panel, S, ZWS_SHOW, RelX, RelY, W, Height);
        return S;
    }
    // Puts the signed delta in the high 16 bits, where the wheel message carries it. Going through
    // SWORD and WORD keeps only 16 bits, so -120 becomes 0xFF88 and the parameter 0xFF880000.
    static INT Wheel(INT Delta) { return (INT)(((DWORD)(WORD)(SWORD)Delta) << 16); }
};

// The bar is 15 pixels wide on the right edge: up button at the top, down button at the bottom,
// and the slider filling the 150 - 30 = 120 pixels between them. Each window takes three
// consecutive ids; the second window's block starts three after the first's.
TEST_F(ScrollWndTest, BarIsBuiltAlongTheRightEdgeWithConsecutiveIds) {
    ZCScrollSampleWnd* S = Scroll();
    ASSERT_NE(S->GetUpButton(), nullptr);
    ASSERT_NE(S->GetDownButton(), nullptr);
    ASSERT_NE(S->GetSliderBar(), nullptr);
    EXPECT_TRUE(S->GetUpButton()->GetWindowRect() == ZCRect(WX + W - 15, WY, 15.f, 15.f));
    EXPECT_TRUE(S->GetDownButton()->GetWindowRect() == ZCRect(WX + W - 15, WY + H - 15, 15.f, 15.f));
    EXPECT_TRUE(S->GetSliderBar()->GetWindowRect() == ZCRect(WX + W - 15, WY + 15, 15.f, (FLOAT)(H - 30)));
    EXPECT_EQ(S->GetDownButtonID(), S->GetUpButtonID() + 1);
    EXPECT_EQ(S->GetSliderID(), S->GetUpButtonID() + 2);
    EXPECT_GE(S->GetUpButtonID(), ZSCROLLWND_FIRST_ID);
    EXPECT_EQ(S->GetUpButton()->GetControlID(), S->GetUpButtonID());
    EXPECT_EQ(S->GetSliderBar()->GetControlID(), S->GetSliderID());
    EXPECT_EQ(S->GetScrollBarWidth(), 15);
    EXPECT_EQ(S->GetPageStep(), 100);
    EXPECT_EQ(S->GetLineStep(), 15);

    ZCScrollSampleWnd* Second = Scroll();
    EXPECT_EQ(Second->GetUpButtonID(), S->GetUpButtonID() + 3);
}

// At 260 by 120 the bar moves to x 260 - 15 = 245, the down button to y 120 - 15 = 105, and the
// slider shrinks to 120 - 30 = 90.
TEST_F(ScrollWndTest, ResizingMovesTheBarToTheNewEdge) {
    ZCScrollSampleWnd* S = Scroll();
    S->SetWindowSize(260.f, 120.f);
    EXPECT_TRUE(S->GetUpButton()->GetWindowRect() == ZCRect(WX + 245, WY, 15.f, 15.f));
    EXPECT_TRUE(S->GetDownButton()->GetWindowRect() == ZCRect(WX + 245, WY + 105, 15.f, 15.f));
    EXPECT_TRUE(S->GetSliderBar()->GetWindowRect() == ZCRect(WX + 245, WY + 15, 15.f, 90.f));
    // At 20 pixels high the two buttons need 30, so the slider's height is expected to be 0, not
    // negative.
    S->SetWindowSize(100.f, 20.f);  // shorter than the two buttons: the track is empty
    EXPECT_EQ(S->GetSliderBar()->GetWindowRect().Height, 0.f);
}

// Content no taller than the 150-pixel window gives minimum offset 0, slider total 0 and a hidden
// slider. Taller content gives minimum offset 150 - content (151 gives -1, 450 gives -300) and
// total equal to the content. The page is always the window height.
TEST_F(ScrollWndTest, RangeFollowsTheContentHeight) {
    struct Case {
        INT Content, MinOffset, Total;
        bool SliderShown;
    } Cases[] = {
        {100, 0, 0, false},
        {150, 0, 0, false},
        {151, -1, 151, true},
        {450, -300, 450, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Content);
        ZCScrollSampleWnd* S = Scroll();
        S->SetScrollRange(C.Content);
        EXPECT_EQ(S->GetMinScrollY(), C.MinOffset);
        EXPECT_EQ(S->GetSliderBar()->GetTotal(), C.Total);
        EXPECT_EQ(S->GetSliderBar()->GetPage(), H);
        EXPECT_EQ(S->GetSliderBar()->IsShowWindow() != 0, C.SliderShown);
        S->HideWindow();
    }
}

// One scroll step from a starting offset, on a 150-pixel window with 450 pixels of content
// (minimum offset -300) unless the content is given.
enum EStep { UpButton, DownButton, SliderTo, Key, WheelBy };

// LastDY is the start offset minus the end offset, positive when scrolling down. Line steps are 15
// and page steps 100, clamped to the range -300 to 0. A wheel notch of 120 moves three lines, 240
// moves six (90). Less than a notch moves nothing but is still handled. Slider positions round up
// to whole lines: 31 / 15 rounds up to 3, giving -45. Home, End, Left and Right return 0.
TEST_F(ScrollWndTest, ScrollStepsMoveClampAndRecordTheChange) {
    struct Case {
        const char* What;
        INT Content, Start;
        EStep Step;
        INT Arg;
        INT Offset, LastDY, Result;
    } Cases[] = {
        {"down button", 450, 0, DownButton, 0, -15, 15, 1},
        {"down button stops at the bottom", 450, -290, DownButton, 0, -300, 10, 1},
        {"down button at the bottom", 450, -300, DownButton, 0, -300, 0, 1},
        {"up button", 450, -100, UpButton, 0, -85, -15, 1},
        {"up button stops at the top", 450, -10, UpButton, 0, 0, -10, 1},
        {"up button at the top", 450, 0, UpButton, 0, 0, 0, 1},
        {"content that fits: down does nothing", 100, 0, DownButton, 0, 0, 0, 1},
        {"slider at 1 rounds up to a line", 450, 0, SliderTo, 1, -15, 15, 1},
        {"slider at 0", 450, -45, SliderTo, 0, 0, -45, 1},
        {"slider at 31", 450, 0, SliderTo, 31, -45, 45, 1},
        {"page down", 450, 0, Key, VK_NEXT, -100, 100, 1},
        {"page down stops at the bottom", 450, -250, Key, VK_NEXT, -300, 50, 1},
        {"page up stops at the top", 450, -60, Key, VK_PRIOR, 0, -60, 1},
        {"page up at the top is handled", 450, 0, Key, VK_PRIOR, 0, 0, 1},
        {"down arrow", 450, -290, Key, VK_DOWN, -300, 10, 1},
        {"up arrow", 450, -20, Key, VK_UP, -5, -15, 1},
        {"home is not handled", 450, -60, Key, VK_HOME, -60, 0, 0},
        {"end is not handled", 450, -60, Key, VK_END, -60, 0, 0},
        {"left is not handled", 450, -60, Key, VK_LEFT, -60, 0, 0},
        {"right is not handled", 450, -60, Key, VK_RIGHT, -60, 0, 0},
        {"one notch toward the user: three lines", 450, 0, WheelBy, -120, -45, 45, 1},
        {"notch stops at the bottom", 450, -280, WheelBy, -120, -300, 20, 1},
        {"two notches away from the user", 450, -200, WheelBy, 240, -110, -90, 1},
        {"notch away stops at the top", 450, -30, WheelBy, 120, 0, -30, 1},
        {"less than a notch moves nothing", 450, -60, WheelBy, 60, -60, 0, 1},
        {"less than a notch down moves nothing", 450, -60, WheelBy, -100, -60, 0, 1},
        {"wheel with content that fits", 100, 0, WheelBy, -120, 0, 0, 1},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        ZCScrollSampleWnd* S = Scroll();
        S->SetScrollRange(C.Content);
        // The start offset is written straight into the field, so the recorded change reflects
        // only the one step under test.
        S->m_nScrollY = C.Start;
        INT Result = 0;
        switch (C.Step) {
        case UpButton: Result = S->WindowProc(WM_Q5_CONTROLNOTIFY, S->GetUpButtonID(), 0); break;
        case DownButton: Result = S->WindowProc(WM_Q5_CONTROLNOTIFY, S->GetDownButtonID(), 0); break;
        case SliderTo: Result = S->WindowProc(WM_Q5_CONTROLNOTIFY, S->GetSliderID(), C.Arg); break;
        case Key: Result = S->WindowProc(WM_KEYDOWN, C.Arg, 0); break;
        case WheelBy: Result = S->WindowProc(WM_MOUSEWHEEL, Wheel(C.Arg), 0); break;
        }
        EXPECT_EQ(S->GetScrollY(), C.Offset);
        EXPECT_EQ(S->GetLastScrollDY(), C.LastDY);
        EXPECT_EQ(S->GetLastScrollDX(), 0);
        EXPECT_EQ(Result, C.Result);
        // Every step but a slider drag puts the slider where the offset is.
        if (C.Step != SliderTo && C.Offset != C.Start) {
            // The slider position is the negated offset: offset -100 puts the slider at 100.
            EXPECT_EQ(S->GetSliderBar()->GetPos(), -C.Offset);
        }
        S->HideWindow();
    }
}

// Only the bar's three ids are scroll steps; any other id, 0 included, returns 0 and leaves the
// offset alone.
TEST_F(ScrollWndTest, NotificationsFromOtherIdsAreNotScrollSteps) {
    ZCScrollSampleWnd* S = Scroll();
    S->SetScrollRange(450);
    EXPECT_EQ(S->WindowProc(WM_Q5_CONTROLNOTIFY, 7, 0), 0);
    EXPECT_EQ(S->WindowProc(WM_Q5_CONTROLNOTIFY, 0, 0), 0);
    EXPECT_EQ(S->GetScrollY(), 0);
}

TEST_F(ScrollWndTest, ButtonsScrollThroughTheRootAndRepeatWhileHeld) {
    ZCScrollSampleWnd* S = Scroll();
    S->SetScrollRange(450);
    // Points 8 pixels inside the 15-wide bar: the down button 8 above the bottom edge, the up
    // button 8 below the top.
    const INT BX = WX + W - 8, DownY = WY + H - 8, UpY = WY + 8;
    Press(BX, DownY);
    Press(BX, DownY);
    EXPECT_EQ(S->GetScrollY(), -30);
    EXPECT_EQ(S->GetSliderBar()->GetPos(), 30);
    Press(BX, UpY);
    EXPECT_EQ(S->GetScrollY(), -15);

    // The repeat time reaches both buttons' fields.
    S->SetButtonRepeatTime(50);
    EXPECT_EQ(S->GetUpButton()->m_RepeatTime, 50);
    EXPECT_EQ(S->GetDownButton()->m_RepeatTime, 50);
    // Held over two 60 ms ticks with a 50 ms repeat, then released and ticked again. From -15 this
    // is expected to end at -60, three line steps in all.
    Down(BX, DownY);
    Console->Tick(0.06f);
    Console->Tick(0.06f);
    Up(BX, DownY);
    Console->Tick(0.06f);
    EXPECT_EQ(S->GetScrollY(), -60);
}

// With content 450 and page 150, the 120-high slider gets a thumb of 120 * 150 / 450 = 40, a free
// track of 80, and positions 0 to 300. Moving 10 pixels gives 10 * 300 / 80 = 37.5, truncated to
// 37. That rounds up to three lines, so the offset becomes -45.
TEST_F(ScrollWndTest, DraggingTheSliderScrollsInWholeLines) {
    ZCScrollSampleWnd* S = Scroll();
    S->SetScrollRange(450);  // slider 120 high: thumb 40, free track 80, positions 0..300
    ZCSliderBar* Bar = S->GetSliderBar();
    ASSERT_EQ(Bar->GetThumbSize(), 40);
    const INT BX = WX + W - 8, Top = WY + 15;
    Down(BX, Top + 5);
    SetMouse(BX, Top + 5 + 10);
    Click(WM_MOUSEMOVE, BX, Top + 5 + 10, MK_LBUTTON);  // offset 10: position 37
    EXPECT_EQ(Bar->GetPos(), 37);
    EXPECT_EQ(S->GetScrollY(), -45);
    SetMouse(BX, Top + 5 + 80);
    Click(WM_MOUSEMOVE, BX, Top + 5 + 80, MK_LBUTTON);
    Up(BX, Top + 5 + 80);
    EXPECT_EQ(S->GetScrollY(), -300);
    EXPECT_EQ(S->SliderMoves, (std::vector<INT>{37, 300}));
}

// After SetFocus, the wheel and keys sent through the root reach the window: one notch gives -45,
// then a page gives -145.
TEST_F(ScrollWndTest, WheelAndKeysReachTheFocusedWindow) {
    ZCScrollSampleWnd* S = Scroll();
    S->SetScrollRange(450);
    S->SetFocus();
    Send(WM_MOUSEWHEEL, Wheel(-120), PackPoint(WX + 20, WY + 20));
    EXPECT_EQ(S->GetScrollY(), -45);
    Send(WM_KEYDOWN, VK_NEXT, 0);
    EXPECT_EQ(S->GetScrollY(), -145);
}

// Zero and negative line steps are refused, returning 0 and keeping 15; 20 is accepted. A slider
// move of 21 then rounds up to two 20-pixel lines, giving -40.
TEST_F(ScrollWndTest, LineStepStaysPositive) {
    ZCScrollSampleWnd* S = Scroll();
    S->SetScrollRange(450);
    EXPECT_EQ(S->SetLineStep(0), 0);
    EXPECT_EQ(S->SetLineStep(-5), 0);
    EXPECT_EQ(S->GetLineStep(), 15);
    EXPECT_EQ(S->SetLineStep(20), 1);
    S->OnSliderBarMove(21);
    EXPECT_EQ(S->GetScrollY(), -40);
    S->m_nLineStep = 0;  // even set behind its back, a slider move does not divide by it
    // The expected -30 is 16 rounded up to a multiple of 15.
    S->OnSliderBarMove(16);
    EXPECT_EQ(S->GetScrollY(), -30);

    EXPECT_EQ(S->SetPageStep(0), 0);
    EXPECT_EQ(S->GetPageStep(), 100);
    // Huge steps stop at the ends instead of wrapping the offset around.
    EXPECT_EQ(S->SetLineStep(0x7FFFFFFF), 1);
    S->WindowProc(WM_MOUSEWHEEL, Wheel(-240), 0);
    EXPECT_EQ(S->GetScrollY(), -300);
    S->WindowProc(WM_MOUSEWHEEL, Wheel(240), 0);
    EXPECT_EQ(S->GetScrollY(), 0);
}

// Unlike SetScrollRange, content that fits keeps its own height as the slider total.
TEST_F(ScrollWndTest, AdjustScrollRangeReturnsToTheTopWhenTheThumbNoLongerFits) {
    ZCScrollSampleWnd* S = Scroll();
    S->AdjustScrollRange(100);  // fits: the slider's total is still the content
    EXPECT_EQ(S->GetSliderBar()->GetTotal(), 100);
    EXPECT_EQ(S->GetMinScrollY(), 0);
    EXPECT_FALSE(S->GetSliderBar()->IsShowWindow());

    S->AdjustScrollRange(450);
    EXPECT_EQ(S->GetMinScrollY(), -300);
    S->WindowProc(WM_KEYDOWN, VK_NEXT, 0);
    S->WindowProc(WM_KEYDOWN, VK_NEXT, 0);
    // Two pages give offset -200 and slider position 200. The thumb starts at 200 * 80 / 300 = 53
    // (truncated) and ends at 53 + 40 = 93.
    ASSERT_EQ(S->GetSliderBar()->GetThumbOffset() + S->GetSliderBar()->GetThumbSize(), 93);
    S->SliderMoves.clear();
    // At 100 pixels high the slider is 70 long, shorter than the 93 where the thumb ends.
    // AdjustScrollRange then sends a slider move of 0 and zeroes the offset and minimum instead of
    // taking the new range.
    S->SetWindowSize((FLOAT)W, 100.f);  // track 70: the thumb ends below it
    S->AdjustScrollRange(450);
    EXPECT_EQ(S->SliderMoves, std::vector<INT>{0});
    EXPECT_EQ(S->GetScrollY(), 0);
    EXPECT_EQ(S->GetMinScrollY(), 0);
    EXPECT_EQ(S->GetSliderBar()->GetPos(), 0);
    S->AdjustScrollRange(450);  // the next paint takes the new range
    // The second call takes the range: 100 - 450 = -350.
    EXPECT_EQ(S->GetMinScrollY(), -350);
}

// ShowScrollBar shows or hides the two buttons and the slider together.
TEST_F(ScrollWndTest, ScrollBarShowsAndHidesAsOne) {
    ZCScrollSampleWnd* S = Scroll();
    S->ShowScrollBar(0);
    EXPECT_FALSE(S->GetUpButton()->IsShowWindow());
    EXPECT_FALSE(S->GetDownButton()->IsShowWindow());
    EXPECT_FALSE(S->GetSliderBar()->IsShowWindow());
    S->ShowScrollBar(1);
    EXPECT_TRUE(S->GetUpButton()->IsShowWindow());
    EXPECT_TRUE(S->GetDownButton()->IsShowWindow());
    EXPECT_TRUE(S->GetSliderBar()->IsShowWindow());
}

TEST_F(ScrollWndTest, Snapshot) {
    // The panel's back is added first and kept behind the other windows.
    Add(NewWnd<ZCTextureCtrl>(Wide("Q5UI_VD3.Frame.WindowBack"), TCT_Stretch, ZCRect(0, 0, 256.f, 256.f)), "Back", 1, 0,
        0, PanelW, PanelH, ZWS_SHOW | ZWS_ALWAYSBACK);
    // 200 pixels high, so twelve rows from the fourth are visible once scrolled.
    ZCScrollSampleWnd* S = Scroll(200);
    const char16_t* Names[] = {u"Harbour Road",   u"Old Mill",      u"Lantern Market", u"Copper Bridge",
                               u"Salt Flats",     u"Weavers' Hall", u"North Gate",     u"Ferry Landing",
                               u"Bell Tower",     u"Quarry Steps",  u"Orchard Lane",   u"Glass Works",
                               u"Fishers' Wharf", u"Hill Shrine",   u"Stone Circle",   u"River Camp",
                               u"Tannery Yard",   u"Moon Well",     u"Cliff Path",     u"Watch Post"};
    INT Level = 3;
    for (const char16_t* N : Names) {
        // Each name gets a one-digit level, the last digit of 3, 10, 17 and so on as Level grows
        // by 7.
        S->Rows.push_back(std::u16string(N) + u" - level " + std::u16string(1, (char16_t)(u'0' + Level % 10)));
        Level += 7;
    }
    // 20 rows of 18 plus 8 gives 368, so the minimum offset is 200 - 368 = -168.
    S->SetScrollRange((INT)S->Rows.size() * ZCScrollSampleWnd::RowHeight + 8);
    // One notch down (45) and one line down (15) make -60.
    S->WindowProc(WM_MOUSEWHEEL, Wheel(-120), 0);
    S->WindowProc(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(S->GetScrollY(), -60);
    // Draw calls are recorded only from here, so the list holds just the snapshot's drawing.
    Viewport->SetRecordCalls(1);
    Viewport->ClearCalls();
    const std::string Path = WriteSnapshot("scroll_window");
    EXPECT_FALSE(Path.empty());
    // Scrolled 60 pixels: the rows from the fourth on are drawn (the first of them partly
    // under the top edge), each 18 pixels below the last, down to the bottom edge.
    std::vector<std::string> Expected;
    for (INT i = 3; i <= 14; i++)
        Expected.push_back(ToUtf8(FString(S->Rows[i].c_str())) + "@" + std::to_string(WX + 6) + "," +
                           std::to_string(WY + 4 + i * ZCScrollSampleWnd::RowHeight - 60));
    EXPECT_EQ(TextDraws(), Expected);
    // The highlighted row (the eighth) is drawn in its colour.
    std::vector<FCanvasCall> Texts = CallsNamed(TEXT("DrawText"));
    ASSERT_EQ(Texts.size(), Expected.size());
    // Row 7 is the fifth drawn, since drawing starts at row 3.
    EXPECT_EQ(Texts[7 - 3].Args(2).AsColor(), 0xFFFFD969u);
    EXPECT_EQ(Texts[0].Args(2).AsColor(), 0xFFDCDCDCu);
}

}  // namespace
