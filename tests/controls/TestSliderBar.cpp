// The scroll-bar slider (range model, thumb dragging through the root dispatch, clearing,
// the thumb's three pieces) and the horizontal slider control.
#include "SimpleControlTestSupport.h"
#include "ZButton.h"
#include "ZSliderBar.h"

namespace {

class SliderBarTest : public FSimpleControlTest {
protected:
    // ID is the control id that appears as the first number in each recorded owner notification.
    enum { ID = 21, RelX = 100, RelY = 50, SX = PanelX + RelX, SY = PanelY + RelY };
    ZCSliderBar* Slider(INT Height) {
        // The slider gets top, centre and bottom textures, drawn as the thumb's two ends and its
        // middle.
        return Add(NewWnd<ZCSliderBar>(TEXT("Q5UI_VD3.ScrollBar.SliderBarTop"), TEXT("Q5UI_VD3.ScrollBar.SliderBarCenter"),
                                       TEXT("Q5UI_VD3.ScrollBar.SliderBarBottom")),
                   "Slider", ID, RelX, RelY, ZSLIDERBAR_WIDTH, Height);
    }
    // Mouse moves with the left button held.
    void Drag(INT Y) {
        SetMouse(SX + 7, Y);
        Click(WM_MOUSEMOVE, SX + 7, Y, MK_LBUTTON);
    }
};

// Thumb = height * page / total, at least 15. Track = height - thumb. Offset = position * track /
// (total - page), truncated. For example, 200, 400, 100, 150 gives thumb 50, track 150 and offset
// 150 * 150 / 300 = 75. A page at or above the total hides the slider, and the thumb fills the
// height. Positions below 0 or above the total are refused and read back as 0.
TEST_F(SliderBarTest, RangeAndPositionGiveThumbSizeTrackAndOffset) {
    struct Case {
        const char* What;
        INT Height, Total, Page, Pos;
        INT Thumb, Track, Offset, StoredPos;
        bool Shown;
    } Cases[] = {
        {"page equal to total hides", 100, 10, 10, 0, 100, 0, 0, 0, false},
        {"page above total hides", 100, 10, 50, 0, 100, 0, 0, 0, false},
        {"small page gives the least thumb", 100, 1000, 10, 0, 15, 85, 0, 0, true},
        {"free track 90 maps position 5 to 5", 105, 100, 10, 5, 15, 90, 5, 5, true},
        {"thumb in proportion", 200, 400, 100, 150, 50, 150, 75, 150, true},
        {"float product truncated", 100, 3, 1, 2, 33, 67, 67, 2, true},
        {"last position reaches the track's end", 100, 110, 10, 100, 15, 85, 85, 100, true},
        {"position past total - page goes past the track's end", 100, 110, 10, 110, 15, 85, 93, 110, true},
        {"negative position refused", 100, 110, 10, -1, 15, 85, 0, 0, true},
        {"position past the total refused", 100, 110, 10, 111, 15, 85, 0, 0, true},
        {"empty range with a negative page hides", 100, 0, -5, 0, 100, 0, 0, 0, false},
        {"content pixels times track does not overflow", 300, 40000000, 100, 39999900, 15, 285, 285, 39999900, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        ZCSliderBar* S = Slider(C.Height);
        S->SetRange(C.Total, C.Page);
        S->SetPos(C.Pos);
        EXPECT_EQ(S->GetThumbSize(), C.Thumb);
        EXPECT_EQ(S->GetFreeTrack(), C.Track);
        EXPECT_EQ(S->GetThumbOffset(), C.Offset);
        EXPECT_EQ(S->GetPos(), C.StoredPos);
        EXPECT_EQ(S->IsShowWindow() != 0, C.Shown);
    }
}

// Position 50 gives 50 * 85 / 100 = 42.5, truncated to 42. A refused position reads back 0 but
// leaves the thumb at 42. A later SetRange keeps both the position and the thumb as they were.
TEST_F(SliderBarTest, RefusedPositionKeepsTheThumbAndSetRangeKeepsBoth) {
    ZCSliderBar* S = Slider(100);
    S->SetScrollRange(110, 10);
    S->SetScrollPos(50);
    EXPECT_EQ(S->GetThumbOffset(), 42);
    S->SetPos(500);
    EXPECT_EQ(S->GetPos(), 0);
    EXPECT_EQ(S->GetThumbOffset(), 42);
    S->SetPos(50);
    S->SetRange(1000, 10);
    EXPECT_EQ(S->GetPos(), 50);
    EXPECT_EQ(S->GetThumbOffset(), 42);
}

TEST_F(SliderBarTest, ARangeThatScrollsShowsTheSliderOnlyUnderAShownParent) {
    ZCSliderBar* S = Slider(100);
    S->SetRange(10, 10);
    EXPECT_FALSE(S->IsShowWindow());
    S->SetRange(100, 10);
    EXPECT_TRUE(S->IsShowWindow());

    // With the panel hidden, a range that scrolls does not set the slider's show style.
    S->SetRange(10, 10);
    Panel->HideWindow();
    S->SetRange(100, 10);
    EXPECT_FALSE(S->GetVelpaneStyle() & ZWS_SHOW);
}

// Each notified position is the offset * 100 / 85, truncated: 42 gives 49, 85 gives 100, and 0
// gives 0. Moves past either end, and moves that leave the thumb where it is, send nothing.
TEST_F(SliderBarTest, DraggingMapsTheThumbToPositionsAndStopsAtTheEnds) {
    ZCSliderBar* S = Slider(100);
    S->SetRange(110, 10);  // thumb 15, free track 85
    S->SetPos(0);
    Down(SX + 7, SY + 3);  // 3 pixels into the thumb
    EXPECT_TRUE(S->IsDragging());
    EXPECT_EQ(S->GetGrabOffset(), 3);
    Drag(SY + 3 + 42);
    EXPECT_EQ(S->GetThumbOffset(), 42);
    Drag(SY + 3 + 85);
    EXPECT_EQ(S->GetThumbOffset(), 85);
    Drag(SY + 3 + 120);  // past the end of the track: nothing moves or is sent
    Drag(SY + 3 + 85);   // held point back where the thumb is: delta 0
    EXPECT_EQ(S->GetThumbOffset(), 85);
    Drag(SY + 3 - 30);   // above the top: stops at 0
    Drag(SY - 10);       // further up from the top: nothing
    EXPECT_EQ(S->GetThumbOffset(), 0);
    EXPECT_EQ(Events(), "owner:0x501(21,49) owner:0x501(21,100) owner:0x501(21,0)");
    EXPECT_EQ(S->GetPos(), 0);
}

// Position 40 gives offset 40 * 150 / 300 = 20. Pressing at 23 grabs 3 pixels into the thumb.
// Dragging to 33 gives offset 30 and sends 30 * 300 / 150 = 60.
TEST_F(SliderBarTest, GrabOffsetIsKeptWhileTheThumbMoves) {
    ZCSliderBar* S = Slider(200);
    S->SetRange(400, 100);  // thumb 50, free track 150
    S->SetPos(40);          // offset 20
    ASSERT_EQ(S->GetThumbOffset(), 20);
    Down(SX + 7, SY + 23);
    EXPECT_EQ(S->GetGrabOffset(), 3);
    Drag(SY + 33);
    EXPECT_EQ(S->GetThumbOffset(), 30);
    EXPECT_EQ(S->GetGrabOffset(), 3);
    EXPECT_EQ(Events(), "owner:0x501(21,60)");
}

// A press on the bare track, or on a thumb with no free track, starts no drag, so later moves send
// nothing.
TEST_F(SliderBarTest, PressesThatDoNotStartADrag) {
    struct Case {
        const char* What;
        INT Total, Page, PressY;
    } Cases[] = {
        {"on the track below the thumb", 110, 10, SY + 50},
        {"a thumb that fills the track", 10, 10, SY + 5},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        ClearEvents();
        ZCSliderBar* S = Slider(100);
        S->SetRange(C.Total, C.Page);
        S->SetPos(0);
        S->ShowWindow();  // a filled track hides the slider; shown here to be pressed
        Down(SX + 7, C.PressY);
        EXPECT_FALSE(S->IsDragging());
        Drag(C.PressY + 20);
        Up(SX + 7, C.PressY + 20);
        EXPECT_EQ(S->GetThumbOffset(), 0);
        EXPECT_EQ(Events(), "");
        S->HideWindow();
    }
}

// A move without MK_LBUTTON is ignored even mid-drag. The release clears the drag and its grab
// offset, and focus ends up on the panel.
TEST_F(SliderBarTest, MovesWithoutTheButtonAndTheReleaseEndTheDrag) {
    ZCSliderBar* S = Slider(100);
    S->SetRange(110, 10);
    S->SetPos(0);
    Down(SX + 7, SY + 5);
    Move(SX + 7, SY + 40);  // no button flag: ignored although dragging is set
    EXPECT_EQ(S->GetThumbOffset(), 0);
    Up(SX + 7, SY + 40);
    EXPECT_FALSE(S->IsDragging());
    EXPECT_EQ(S->GetGrabOffset(), 0);
    EXPECT_TRUE(Panel->HasFocus());
    Drag(SY + 60);
    EXPECT_EQ(S->GetThumbOffset(), 0);
    EXPECT_EQ(Events(), "");
}

// Clear zeroes the thumb, position, page and drag state but keeps the total and free track. Its
// paint then draws no thumb pieces.
TEST_F(SliderBarTest, ClearDropsThumbAndPositionButKeepsTotalAndTrack) {
    ZCSliderBar* S = Slider(100);
    S->SetRange(110, 10);
    S->SetPos(50);
    Down(SX + 7, SY + 45);
    S->Clear();
    EXPECT_EQ(S->GetThumbSize(), 0);
    EXPECT_EQ(S->GetThumbOffset(), 0);
    EXPECT_EQ(S->GetPos(), 0);
    EXPECT_EQ(S->GetPage(), 0);
    EXPECT_EQ(S->GetGrabOffset(), 0);
    EXPECT_FALSE(S->IsDragging());
    EXPECT_EQ(S->GetTotal(), 110);
    EXPECT_EQ(S->GetFreeTrack(), 85);
    PaintCalls();
    EXPECT_TRUE(TextureDraws(S->m_pTopTexture).empty());
    EXPECT_TRUE(CallsNamed(TEXT("DrawTile")).empty());
}

// Each end is 8 pixels tall. A 15-pixel thumb at 70 has its bottom end at 77, one pixel into the
// top end. A 16-pixel thumb has the ends touching. A 40-pixel thumb at offset 30 has its ends at
// 100 and 132, with a middle from 108 for 40 - 16 = 24.
TEST_F(SliderBarTest, ThumbIsDrawnFromItsEndsAndATiledMiddle) {
    struct Case {
        const char* What;
        INT Total, Page, Pos;  // on a 100-pixel slider
        const char* Top;
        const char* Bottom;
        INT MiddleY, MiddleH;  // MiddleH 0: no middle
    } Cases[] = {
        {"least thumb: ends overlap by one", 1000, 10, 0, "120,70,15,8", "120,77,15,8", 0, 0},
        {"16 pixels: ends touch", 100, 16, 0, "120,70,15,8", "120,78,15,8", 0, 0},
        {"40 pixels moved down", 100, 40, 30, "120,100,15,8", "120,132,15,8", 108, 24},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        ZCSliderBar* S = Slider(100);
        S->SetRange(C.Total, C.Page);
        S->SetPos(C.Pos);
        PaintCalls();
        EXPECT_EQ(TextureDraws(S->m_pTopTexture), std::vector<std::string>{C.Top});
        EXPECT_EQ(TextureDraws(S->m_pBottomTexture), std::vector<std::string>{C.Bottom});
        std::vector<std::string> Middle;
        // Only middle tiles drawn with the centre texture count. Their arguments 1 and 3 are taken
        // as the y and height.
        for (const FCanvasCall& T : CallsNamed(TEXT("DrawTile")))
            if (T.Args(8).AsObject() == S->m_pCenterTexture)
                Middle.push_back(std::to_string(T.Args(1).AsInt()) + "," + std::to_string(T.Args(3).AsInt()));
        if (C.MiddleH)
            EXPECT_EQ(Middle, std::vector<std::string>{std::to_string(C.MiddleY) + "," + std::to_string(C.MiddleH)});
        else
            EXPECT_TRUE(Middle.empty());
        S->HideWindow();
    }
}

// ---- The horizontal slider control ---------------------------------------------------------

class SliderCtrlTest : public FSimpleControlTest {
protected:
    // The control's left edge CX is its root x; the 200 width is the span that Value and Maximum
    // are placed over.
    enum { ID = 22, RelX = 40, RelY = 300, CX = PanelX + RelX, CY = PanelY + RelY, Width = 200 };
    ZCSliderCtrl* Ctrl(INT Maximum, INT Value) {
        ZCSliderCtrl* C = NewWnd<ZCSliderCtrl>();
        C->SetRange(Maximum);
        C->SetValue(Value);
        // The thumb is 10 wide, so its left edge sits 5 pixels before the value's point.
        C->SetThumbSize(10, 16);
        return Add(C, "SliderCtrl", ID, RelX, RelY, Width, 16);
    }
    // The move goes straight to the thumb with the left button flag, as a drag.
    void ThumbDrag(ZCSliderCtrl* C, INT X) {
        ZCThumbButton* T = C->GetThumb();
        SetMouse(X, CY + 8);
        T->WindowProc(WM_MOUSEMOVE, MK_LBUTTON, PackPoint(X, CY + 8));
    }
};

// The thumb x is CX + Value * 200 / Maximum - 5: value 50 of 100 gives CX + 95. A zero maximum
// leaves it at CX - 5.
TEST_F(SliderCtrlTest, ThumbIsPlacedFromValueMaximumAndWidth) {
    struct Case {
        INT Maximum, Value, ThumbX;
    } Cases[] = {
        {100, 0, CX - 5},
        {100, 50, CX + 95},
        {100, 100, CX + 195},
        {0, 0, CX - 5},  // no range: at the left edge, no division
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Maximum * 1000 + C.Value);
        ZCSliderCtrl* S = Ctrl(C.Maximum, C.Value);
        ASSERT_NE(S->GetThumb(), nullptr);
        EXPECT_EQ(S->GetThumb()->GetWindowRect().X, C.ThumbX);
        EXPECT_EQ(S->GetThumb()->GetControlID(), ZSLIDERCTRL_THUMB_ID);
        S->HideWindow();
    }
}

// Here the value follows the pointer's pixel offset from CX, clamped to 0 and 150. The thumb moves
// with it, and no notification is recorded.
TEST_F(SliderCtrlTest, DraggedThumbFollowsWithinTheRangeAndTellsNobody) {
    ZCSliderCtrl* S = Ctrl(150, 0);
    const INT Start = S->GetThumb()->GetWindowRect().X;
    ThumbDrag(S, CX + 60);
    EXPECT_EQ(S->GetValue(), 60);
    EXPECT_EQ(S->GetThumb()->GetWindowRect().X, Start + 60);
    ThumbDrag(S, CX + 150 + 30);  // 30 past the right end
    EXPECT_EQ(S->GetValue(), 150);
    EXPECT_EQ(S->GetThumb()->GetWindowRect().X, Start + 150);
    ThumbDrag(S, CX - 20);
    EXPECT_EQ(S->GetValue(), 0);
    EXPECT_EQ(S->GetThumb()->GetWindowRect().X, Start);
    EXPECT_EQ(Events(), "");
}

TEST_F(SliderCtrlTest, ZeroMaximumKeepsTheThumbAtTheLeft) {
    ZCSliderCtrl* S = Ctrl(0, 0);
    ThumbDrag(S, CX + 80);
    EXPECT_EQ(S->GetValue(), 0);
    EXPECT_EQ(S->GetThumb()->GetWindowRect().X, CX - 5);
}

// The track texture is drawn once over the control's full 200 by 16 at its root position.
TEST_F(SliderCtrlTest, TrackIsStretchedOverTheControl) {
    ZCSliderCtrl* S = Ctrl(100, 10);
    PaintCalls();
    EXPECT_EQ(TextureDraws(S->m_pTrackTexture).front(), std::to_string(CX) + "," + std::to_string(CY) + ",200,16");
}

}  // namespace
