// Title bars, resize grips and minimised-window icons, driven through the root dispatch and
// console frames.
#include "ButtonTestSupport.h"

#include <cstring>

#include "EngineGlobals.h"
#include "ZFrameCtrl.h"
#include "ZIcon.h"

namespace {

class FFrameCtrlTest : public FButtonTest {
protected:
    void SetUp() override {
        FButtonTest::SetUp();
        // Game windows live under the in-game root window, as in the game: a minimised
        // window's icon takes clicks only there.
        Layer = GameLayer();
        GIsStickyWindow = 0;
        GTOVScreenX = ViewportWidth;
        GTOVScreenY = ViewportHeight;
    }
    void TearDown() override {
        GIsStickyWindow = 0;
        FButtonTest::TearDown();
    }
    // A frame window (title bar) with extra style bits at a screen rectangle.
    ZCBTOwnerWnd* FrameWnd(DWORD Extra, INT X, INT Y, INT W, INT H, const char* Name = "Frame") {
        return GameWnd(ZWS_SHOW | ZWS_FRAME | Extra, X, Y, W, H, Name);
    }
    ZCBTOwnerWnd* GameWnd(DWORD Style, INT X, INT Y, INT W, INT H, const char* Name = "Wnd") {
        ZCBTOwnerWnd* Wnd = NewWnd<ZCBTOwnerWnd>();
        Wnd->SetWindowName(FString(std::u16string(Name, Name + strlen(Name))));
        AddChildWindow(Layer, Wnd, Style, X, Y, W, H);
        // As window definitions do after creation: the title bar takes its size from it.
        Wnd->SetWindowSize((FLOAT)W, (FLOAT)H);
        return Wnd;
    }
    ZCRouteLogWnd* Layer = nullptr;
    static ZCPoint Pos(ZCWnd* W) { return ZCPoint(W->GetWindowRect().X, W->GetWindowRect().Y); }
};

TEST_F(FFrameCtrlTest, OwnerStylesDecideWhichButtonsTheTitleBarCarries) {
    struct FCase {
        DWORD Style;
        UBOOL bMinimize, bClose;
    } Cases[] = {
        {0, 0, 1},
        {ZWS_MINIMIZABLE, 1, 1},
        {ZWS_NOCLOSEBUTTON, 0, 0},
        {ZWS_MINIMIZABLE | ZWS_NOCLOSEBUTTON, 1, 0},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Style);
        ZCBTOwnerWnd* W = FrameWnd(C.Style, 100, 100, 200, 150);
        ZCFrameCtrl* Bar = W->GetFrameCtrl();
        ASSERT_NE(Bar, nullptr);
        EXPECT_EQ(Bar->m_pMinimizeBtn != nullptr, (bool)C.bMinimize);
        EXPECT_EQ(Bar->m_pCloseBtn != nullptr, (bool)C.bClose);
        // At the bar's top-right corner: close 8 pixels in, minimise 25, both 3 down.
        EXPECT_EQ(Bar->GetWindowRect(), ZCRect(100, 100, 200.f, 20.f));
        if (Bar->m_pCloseBtn) {
            EXPECT_EQ(Bar->m_pCloseBtn->GetWindowRect(), ZCRect(277, 103, 15.f, 15.f));
        }
        if (Bar->m_pMinimizeBtn) {
            EXPECT_EQ(Bar->m_pMinimizeBtn->GetWindowRect(), ZCRect(260, 103, 15.f, 15.f));
        }
    }
}

TEST_F(FFrameCtrlTest, DraggingTheTitleBarMovesTheWindowAndTheTickKeepsTheGrabPoint) {
    ZCBTOwnerWnd* W = FrameWnd(0, 100, 100, 200, 150);
    ZCFrameCtrl* Bar = W->GetFrameCtrl();
    Down(150, 108);
    EXPECT_EQ(Bar->m_GrabOffsetX, 50);
    EXPECT_EQ(Bar->m_GrabOffsetY, 8);
    EXPECT_TRUE(ZConsoleWnd::IsCursorLocked());

    Move(170, 128, 1);
    EXPECT_EQ(Pos(W), ZCPoint(120, 120));
    EXPECT_EQ(Pos(Bar), ZCPoint(120, 120));
    EXPECT_EQ(Bar->m_bDragging, 1);
    EXPECT_EQ(Console->m_pDraggingTitleCtrl, Bar);

    // The cursor ran on before the window followed: the tick puts the grab point under it.
    SetMouse(190, 140);
    Frame(0.016f);
    EXPECT_EQ(Pos(W), ZCPoint(140, 132));
    EXPECT_EQ(Bar->m_bDragging, 0);

    // The next move is measured from the last move's cursor (170,128); a second move to
    // the same point does not move, and leaves nothing for the tick to correct.
    Move(190, 140, 1);
    EXPECT_EQ(Pos(W), ZCPoint(160, 144));
    Move(190, 140, 1);
    EXPECT_EQ(Bar->m_bDragging, 0);
    SetMouse(250, 250);
    Frame(0.016f);
    EXPECT_EQ(Pos(W), ZCPoint(160, 144));

    // A move without the left button is no drag.
    Move(260, 260, 0);
    EXPECT_EQ(Pos(W), ZCPoint(160, 144));

    Up(190, 140);
    EXPECT_FALSE(ZConsoleWnd::IsCursorLocked());
    EXPECT_EQ(Bar->m_bDragging, 0);
}

TEST_F(FFrameCtrlTest, DraggingAnAnchoredOwnerMovesItsAnchorTarget) {
    ZCBTOwnerWnd* Target = GameWnd(ZWS_SHOW, 300, 300, 100, 50, "Target");
    ZCBTOwnerWnd* W = FrameWnd(0, 100, 100, 200, 150);
    W->SetAnchor(AT_TopLeft, AT_BottomLeft, Target, 0, 10);
    ASSERT_EQ(Pos(W), ZCPoint(300, 360));
    Down(350, 365);
    Move(340, 385, 1);
    EXPECT_EQ(Pos(Target), ZCPoint(290, 320));
    EXPECT_EQ(Pos(W), ZCPoint(290, 380));
    Up(340, 385);
}

// A window anchored to the window it lies in is placed by that anchor, not joined to it: a
// drag of its title bar moves it (and what follows it), never the window around it and so
// every other window in there. The anchor then holds it where it was dropped.
TEST_F(FFrameCtrlTest, DraggingAWindowAnchoredInsideItsParentMovesOnlyThatWindow) {
    enum EAnchor { ToParentByPoint, ToParentByWindow, ToSiblingAnchoredToParent };
    struct FCase {
        const char* Name;
        EAnchor Anchor;
    } Cases[] = {
        {"anchored to the parent by a point", ToParentByPoint},
        {"anchored to the parent window by name", ToParentByWindow},
        {"anchored to a sibling that is anchored to the parent", ToSiblingAnchoredToParent},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        ZCBTOwnerWnd* Other = GameWnd(ZWS_SHOW, 600, 100, 100, 50, "Other");
        ZCBTOwnerWnd* Target = GameWnd(ZWS_SHOW, 300, 300, 100, 50, "Target");
        ZCBTOwnerWnd* W = FrameWnd(0, 100, 100, 200, 150);
        ZCBTOwnerWnd* Moved = W;  // the window the drag carries along with W
        switch (C.Anchor) {
        case ToParentByPoint: W->SetAnchor(AT_TopLeft, 100, 100); break;
        case ToParentByWindow: W->SetAnchor(AT_TopLeft, AT_TopLeft, Layer, 100, 100); break;
        case ToSiblingAnchoredToParent:
            Target->SetAnchor(AT_TopLeft, AT_TopLeft, Layer, 100, 40);
            W->SetAnchor(AT_TopLeft, AT_BottomLeft, Target, 0, 10);
            Moved = Target;
            break;
        }
        ASSERT_EQ(Pos(W), ZCPoint(100, 100));
        const ZCPoint LayerAt = Pos(Layer), OtherAt = Pos(Other), MovedAt = Pos(Moved);

        Down(150, 105);
        Move(170, 135, 1);
        Move(180, 145, 1);
        Up(180, 145);

        EXPECT_EQ(Pos(Layer), LayerAt);
        EXPECT_EQ(Pos(Other), OtherAt);
        EXPECT_EQ(Pos(W), ZCPoint(130, 140));
        EXPECT_EQ(Pos(W->GetFrameCtrl()), ZCPoint(130, 140));
        EXPECT_EQ(Pos(Moved), ZCPoint(MovedAt.X + 30, MovedAt.Y + 40));
        // The anchor holds the window where the drag left it.
        Moved->ApplyAnchor();
        W->ApplyAnchor();
        EXPECT_EQ(Pos(W), ZCPoint(130, 140));
        EXPECT_TRUE(W->IsAnchored());

        ResetInput();
        for (ZCWnd* Gone : {(ZCWnd*)W, (ZCWnd*)Target, (ZCWnd*)Other}) Layer->UnRegisterChildWindow(Gone->GetHandle());
    }
}

TEST_F(FFrameCtrlTest, ExpandButtonTogglesTheOwnerHeightAndTellsTheOwner) {
    ZCBTOwnerWnd* W = FrameWnd(0, 100, 100, 200, 60);
    ZCFrameCtrl* Bar = W->GetFrameCtrl();
    W->CreateExpandBtn(60, 150);
    ZCButton* Expand = Bar->m_pExpandBtn;
    ASSERT_NE(Expand, nullptr);
    EXPECT_EQ(Expand->GetWindowRect(), ZCRect(101, 106, 11.f, 13.f));
    W->CreateExpandBtn(60, 160);  // later calls only change the heights
    EXPECT_EQ(Bar->m_pExpandBtn, Expand);
    const std::string Id = std::to_string(Bar->GetControlID());

    Down(105, 110);
    Up(105, 110);
    EXPECT_EQ(W->GetWindowRect().Height, 160.f);
    EXPECT_EQ(Bar->IsExpanded(), 1);
    EXPECT_EQ(W->NotesText(), "0x501(" + Id + ",65535)");
    W->Notes.clear();
    Down(105, 110);
    Up(105, 110);
    EXPECT_EQ(W->GetWindowRect().Height, 60.f);
    EXPECT_EQ(Bar->IsExpanded(), 0);
    EXPECT_EQ(W->NotesText(), "0x501(" + Id + ",65534)");
}

TEST_F(FFrameCtrlTest, TitlesByTextOrIndexKeepTheMeasuredPlace) {
    ZCBTOwnerWnd* W = FrameWnd(0, 100, 100, 200, 150);
    ZCFrameCtrl* Bar = W->GetFrameCtrl();
    Bar->InsertTitle(TEXT("Status"));
    PaintTree();
    EXPECT_EQ(Bar->m_TitleX, 20);
    const INT Y = Bar->m_TitleY;
    EXPECT_GT(Y, 0);
    Bar->InsertTitle(1001);
    EXPECT_TEXT_EQ(Bar->GetTitleText(), TEXT("Inventory"));
    EXPECT_EQ(Bar->m_TitleY, Y);  // drawn where the literal title was measured
    Bar->InsertTitle((const TCHAR*)nullptr);  // no text: only the index goes
    EXPECT_EQ(Bar->m_TitleIndex, -1);
    EXPECT_TEXT_EQ(Bar->GetTitleText(), TEXT(""));
    Bar->InsertTitle(TEXT("Again"));
    EXPECT_EQ(Bar->m_TitleY, 0);  // a new text is measured again
}

TEST_F(FFrameCtrlTest, CloseButtonHidesTheOwner) {
    ZCBTOwnerWnd* W = FrameWnd(0, 100, 100, 200, 150);
    ASSERT_EQ(W->IsShowWindow(), 1);
    Down(283, 108);
    Up(283, 108);
    EXPECT_EQ(W->IsShowWindow(), 0);
}

TEST_F(FFrameCtrlTest, MinimisingShowsTheIconAndAClickOnItRestores) {
    ZCBTOwnerWnd* W = FrameWnd(ZWS_MINIMIZABLE, 100, 100, 200, 150);
    ZCIcon* Icon = W->GetIconWnd();
    ASSERT_NE(Icon, nullptr);
    EXPECT_EQ(Icon->IsShowWindow(), 0);
    Down(265, 108);
    Up(265, 108);
    ASSERT_EQ(W->IsMinimizedWindow(), 1);
    ASSERT_EQ(Icon->IsShowWindow(), 1);
    const ZCRect R = Icon->GetWindowRect();

    // Blinking only while shown; a click without movement restores and stops it.
    Icon->NotifyAlarm();
    EXPECT_EQ(Icon->m_bAlarm, 1);
    Frame(0.51f);
    EXPECT_EQ(Icon->m_bAlarmOn, 1);
    // A double click is nothing more than its press and release.
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON, PackPoint(R.X + 5, R.Y + 5));
    EXPECT_EQ(W->IsMinimizedWindow(), 1);

    Down(R.X + 5, R.Y + 5);
    Up(R.X + 5, R.Y + 5);
    EXPECT_EQ(W->IsMinimizedWindow(), 0);
    EXPECT_EQ(Icon->IsShowWindow(), 0);
    EXPECT_EQ(Icon->m_bAlarm, 0);
    EXPECT_EQ(Icon->m_bAlarmOn, 1) << "the blink phase is left where it was";
    EXPECT_FALSE(ZConsoleWnd::IsCursorLocked());
    const BYTE Phase = Icon->m_bAlarmOn;
    Frame(0.51f);
    EXPECT_EQ(Icon->m_bAlarmOn, Phase);
    Icon->NotifyAlarm();  // hidden: nothing
    EXPECT_EQ(Icon->m_bAlarm, 0);
}

TEST_F(FFrameCtrlTest, DraggingTheIconMovesOnlyTheIcon) {
    ZCBTOwnerWnd* W = FrameWnd(ZWS_MINIMIZABLE, 100, 100, 200, 150);
    ZCIcon* Icon = W->GetIconWnd();
    W->MinimizeWindow();
    const ZCRect R = Icon->GetWindowRect();
    Down(R.X + 10, R.Y + 10);
    Move(R.X + 40, R.Y + 30, 1);
    EXPECT_EQ(Icon->GetWindowRect().X, R.X + 30);
    EXPECT_EQ(Icon->GetWindowRect().Y, R.Y + 20);
    // Painting while moved puts the grab point back under the cursor.
    SetMouse(R.X + 50, R.Y + 35);
    PaintTree();
    EXPECT_EQ(Icon->GetWindowRect().X, R.X + 40);
    EXPECT_EQ(Icon->GetWindowRect().Y, R.Y + 25);
    Up(R.X + 50, R.Y + 35);
    EXPECT_EQ(W->IsMinimizedWindow(), 1);
    EXPECT_EQ(Icon->m_bMoved, 0);
    EXPECT_FALSE(ZConsoleWnd::IsCursorLocked());
}

TEST_F(FFrameCtrlTest, IconLabelSitsBelowOrAboveAndEndsAtTheScreenEdge) {
    ZCBTOwnerWnd* W = FrameWnd(ZWS_MINIMIZABLE, 100, 100, 200, 150);
    ZCIcon* Icon = W->GetIconWnd();
    Icon->SetIcon(TEXT("Q5UI_VD3.BoardWnd.board_icon"), 1001, 0);
    EXPECT_TEXT_EQ(*Icon->m_Name, TEXT("Inventory"));
    Icon->SetIcon(nullptr, -1, 1);  // a negative index keeps the name
    EXPECT_TEXT_EQ(*Icon->m_Name, TEXT("Inventory"));
    EXPECT_EQ(Icon->m_bNameAbove, 1);
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, TEXT("Inventory"));
    ASSERT_GT(Size.Width, 0);

    ZCRect L;
    Icon->MoveWindowAbs(100, 200);
    ASSERT_TRUE(Icon->GetLabelRect(640, &L));
    EXPECT_EQ(L, ZCRect(0, -Size.Height, (FLOAT)Size.Width, (FLOAT)Size.Height));
    Icon->MoveWindowAbs(630, 200);
    ASSERT_TRUE(Icon->GetLabelRect(640, &L));
    EXPECT_EQ(630 + L.X + (INT)L.Width, 640);

    Icon->HideWindow();
    EXPECT_EQ(Icon->m_bNameAbove, 0);
    ASSERT_TRUE(Icon->GetLabelRect(640, &L));
    EXPECT_EQ(L.Y, 32);
    Icon->SetIcon(nullptr, (const TCHAR*)nullptr, 0);
    EXPECT_TEXT_EQ(*Icon->m_Name, TEXT("Inventory"));
}

TEST_F(FFrameCtrlTest, ResizeGripReportsTheSignedPullByItsType) {
    struct FCase {
        INT Type;
        INT DX, DY;
        INT Expected;
    } Cases[] = {
        {DT_Top, 0, -10, 10}, {DT_Bottom, 0, -10, -10}, {DT_Left, -7, 0, 7}, {DT_Right, -7, 0, -7}, {DT_Right, 12, 40, 12},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Type);
        ZCBTOwnerWnd* W = NewWnd<ZCBTOwnerWnd>();
        W->SetResizeFrameDirection(C.Type);
        W->SetResizeFrameRect(ZCRect(180, 130, 16.f, 16.f));
        AddChildWindow(Layer, W, ZWS_SHOW | ZWS_RESIZEFRAME, 100, 100, 200, 150);
        W->SetWindowSize(200.f, 150.f);
        ZCResizeFrame* Grip = W->GetResizeFrame();
        ASSERT_NE(Grip, nullptr);
        ASSERT_EQ(Grip->GetWindowRect(), ZCRect(280, 230, 16.f, 16.f));
        ResetInput();
        Move(285, 235, 0);
        EXPECT_EQ(Grip->m_bCursorSet, 1);
        Down(285, 235);
        EXPECT_EQ(Grip->m_bPressed, 1);
        W->Notes.clear();
        Move(285 + C.DX, 235 + C.DY, 1);
        const std::string N = std::to_string(C.Expected);
        EXPECT_EQ(W->NotesText(), "0x501(31," + N + ") resize(" + N + ")");
        Up(285 + C.DX, 235 + C.DY);
        EXPECT_EQ(Grip->m_bPressed, 0);
        // Hovered again, then left with the button up: the cursor is given back.
        Move(290, 240, 0);
        EXPECT_EQ(Grip->m_bCursorSet, 1);
        Move(10, 10, 0);
        EXPECT_EQ(Grip->m_bCursorSet, 0);
        W->HideWindow();
    }
}

TEST_F(FFrameCtrlTest, StuckableWindowsSnapTogetherAndComeLooseWhenPulled) {
    GIsStickyWindow = 1;
    ZCBTOwnerWnd* A = FrameWnd(ZWS_STUCKABLE, 100, 100, 100, 100, "A");
    ZCBTOwnerWnd* B = FrameWnd(ZWS_STUCKABLE, 300, 100, 100, 100, "B");
    // Drag A by its title bar until its right edge is 8 pixels short of B; the next step
    // snaps it to B.
    Down(150, 105);
    Move(242, 105, 1);
    EXPECT_EQ(Pos(A), ZCPoint(192, 100));
    Move(244, 105, 1);
    EXPECT_EQ(Pos(A), ZCPoint(200, 100));
    EXPECT_EQ(A->IsStuck(SD_RIGHT, B->GetHandle()), 1);
    EXPECT_EQ(B->IsStuck(SD_LEFT, A->GetHandle()), 1);
    TArray<ZCWnd*> Group;
    B->GetStuckWndList(&Group);
    EXPECT_EQ(Group.Num(), 2);
    // Small pulls keep it there; a long one pulls it loose.
    Move(247, 110, 1);
    EXPECT_EQ(Pos(A), ZCPoint(200, 105));
    Move(230, 110, 1);
    EXPECT_EQ(A->IsStuck(SD_RIGHT, B->GetHandle()), 0);
    EXPECT_EQ(B->IsStuck(SD_LEFT, A->GetHandle()), 0);
    Up(230, 110);
}

}  // namespace
