// Buttons driven by mouse and key messages through the root dispatch and by console frames.
#include "ButtonTestSupport.h"

#include "UnCanvas.h"
#include "UnFont.h"
#include "ZGDevice.h"
#include "ZTooltip.h"

namespace {

const TCHAR* const BtnNormal = TEXT("Q5UI_VD3.Button.btn1_normal");
const TCHAR* const BtnPushed = TEXT("Q5UI_VD3.Button.btn1_normalon");

// An owner window "Wnd" (0,0 400x300) with a recording script "W" and a button "OkBtn"
// (id 7) at (100,100) 76 x 23.
class FButtonClickTest : public FButtonTest {
protected:
    void SetUp() override {
        FButtonTest::SetUp();
        W = Owner(ZWS_SHOW, 0, 0, 400, 300, "Wnd");
        W->Script = Script("W");
        B = Add(W, NewWnd<ZCBTLogButton>(BtnNormal, BtnPushed, 0), 7, 100, 100, 76, 23);
        B->SetWindowName(FString(TEXT("OkBtn")));
    }
    void Clear() {
        ResetInput();
        W->Notes.clear();
        B->Drags.clear();
        ClearEvents();
    }

    ZCBTOwnerWnd* W = nullptr;
    ZCBTLogButton* B = nullptr;
};

TEST_F(FButtonClickTest, ReleaseOverAnEnabledButtonClicksWhereverThePressWas) {
    struct FCase {
        const char* What;
        INT PX, PY, RX, RY;
        INT bEnabled;
        const char* Notes;
        const char* Events;
        size_t Drags;
    } Cases[] = {
        {"press and release on the button", 120, 110, 130, 115, 1, "0x501(7,7)", "W:OnClickButton(OkBtn)", 0},
        {"press elsewhere, release on the button", 300, 250, 120, 110, 1, "0x501(7,7)", "W:OnClickButton(OkBtn)", 0},
        {"press on the button, release off it", 120, 110, 300, 250, 1, "", "", 1},
        {"release on a disabled button", 120, 110, 120, 110, 0, "", "", 1},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.What);
        Clear();
        B->SetEnable(C.bEnabled);
        Down(C.PX, C.PY);
        // The release reaches the button where it happens (over it) or through its capture.
        B->WindowProc(WM_LBUTTONUP, 0, PackPoint(C.RX, C.RY));
        EXPECT_EQ(W->NotesText(), C.Notes);
        // Presses on the owner reach its script too; only the click events matter here.
        std::string Clicks;
        for (const std::string& E : EventLog())
            if (E.find("OnClickButton") != std::string::npos) Clicks += E;
        EXPECT_EQ(Clicks, C.Events);
        EXPECT_EQ(B->Drags.size(), C.Drags);
        // After the release the state follows the cursor: over the button 2, elsewhere 0.
        EXPECT_EQ(B->GetState(), B->HitTest(C.RX, C.RY) ? 2 : 0);
    }
}

TEST_F(FButtonClickTest, AClickThroughTheRootDispatchReachesParentAndScript) {
    Clear();
    Move(120, 110, 0);
    EXPECT_EQ(B->GetState(), 2);
    EXPECT_EQ(B->m_bMouseOver, 1);
    Down(120, 110);
    EXPECT_EQ(B->GetState(), 1);
    Up(120, 110);
    EXPECT_EQ(W->NotesText(), "0x501(7,7)");
    EXPECT_NE(Events().find("W:OnClickButton(OkBtn)"), std::string::npos) << Events();
    Move(350, 280, 0);
    EXPECT_EQ(B->GetState(), 0);
    EXPECT_EQ(B->m_bMouseOver, 0);
}

TEST_F(FButtonClickTest, TheAlternativeIdIsSentUnlessItIsMinusOne) {
    for (INT Alt : {-1, 42, 0}) {
        Clear();
        B->SetAlternativeID(Alt);
        B->OnClickButton();
        const INT Sent = Alt == -1 ? 7 : Alt;
        EXPECT_EQ(W->NotesText(), "0x501(7," + std::to_string(Sent) + ")");
    }
}

TEST_F(FButtonClickTest, DisableTimerDisablesTheButtonForItsPeriod) {
    Clear();
    B->SetDisableTimer(300);
    Down(120, 110);
    Up(120, 110);
    EXPECT_EQ(W->NotesText(), "0x501(7,7) 0x502(7,0)");
    EXPECT_NE(Events().find("W:OnClickButton(OkBtn) W:OnButtonTimer(0)"), std::string::npos) << Events();
    EXPECT_EQ(B->IsEnableWindow(), 0);
    EXPECT_EQ(B->m_bTimerDisabled, 1);

    // A click made in code while the timer runs only disables again.
    W->Notes.clear();
    B->SetEnable(1);
    B->OnClickButton();
    EXPECT_EQ(W->NotesText(), "0x501(7,7)");
    EXPECT_EQ(B->IsEnableWindow(), 0);

    // A release on the disabled button is no click.
    W->Notes.clear();
    Down(120, 110);
    Up(120, 110);
    EXPECT_EQ(W->NotesText(), "");

    ClearEvents();
    Frame(0.2f);
    EXPECT_EQ(B->IsEnableWindow(), 0);
    Frame(0.15f);
    EXPECT_EQ(B->IsEnableWindow(), 1);
    EXPECT_EQ(B->m_bTimerDisabled, 0);
    EXPECT_EQ(W->NotesText(), "0x502(7,1)");
    EXPECT_NE(Events().find("W:OnButtonTimer(1)"), std::string::npos) << Events();

    // The timer is gone: later frames change nothing, and the next click arms it again.
    W->Notes.clear();
    Frame(1.f);
    EXPECT_EQ(W->NotesText(), "");
    B->OnClickButton();
    EXPECT_EQ(W->NotesText(), "0x501(7,7) 0x502(7,0)");
}

TEST_F(FButtonClickTest, EnterAndSpaceActivateOnlyStyleOne) {
    struct FCase {
        INT Style;
        WPARAM Key;
        const char* Notes;
    } Cases[] = {
        {1, VK_RETURN, "0x501(7,0)"}, {1, VK_SPACE, "0x501(7,0)"}, {3, VK_RETURN, ""},
        {0, VK_SPACE, ""},           {1, 'A', ""},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Style);
        Clear();
        B->m_ButtonStyle = C.Style;
        B->SetFocus();
        Send(WM_KEYDOWN, C.Key, 0);
        EXPECT_EQ(W->NotesText(), C.Notes);
        // Keys never raise the script's click nor arm the disable timer.
        EXPECT_EQ(Events().find("OnClickButton"), std::string::npos);
    }
}

TEST_F(FButtonTest, OverImageComesFromTheNameOrTheOverVariantUnlessStyleBitTwo) {
    UTexture* Derived = ZCObject::LoadTexture(TEXT("Q5UI_VD3.QUESTWND.QuestWndDownBtn_over"), 0);
    UTexture* Given = ZCObject::LoadTexture(TEXT("Q5UI_VD3.Button.smallbutton1"), 0);
    ASSERT_NE(Derived, nullptr);
    ASSERT_NE(Given, nullptr);
    struct FCase {
        const TCHAR* Normal;
        const TCHAR* Over;
        INT Style;
        UTexture* Expected;
    } Cases[] = {
        {TEXT("Q5UI_VD3.QUESTWND.QuestWndDownBtn"), nullptr, 0, Derived},
        {TEXT("Q5UI_VD3.QUESTWND.QuestWndDownBtn"), nullptr, 2, nullptr},
        {TEXT("Q5UI_VD3.QUESTWND.QuestWndDownBtn"), TEXT("Q5UI_VD3.Button.smallbutton1"), 0, Given},
        {TEXT("Q5UI_VD3.QUESTWND.QuestWndDownBtn"), TEXT("Q5UI_VD3.Button.smallbutton1"), 3, nullptr},
        {TEXT("Q5UI.Control.CheckBox"), nullptr, 0, nullptr},  // no "_over" variant: none, no fallback
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(&C - Cases);
        ZCButton* Btn = NewWnd<ZCButton>(C.Normal, BtnPushed, C.Over, C.Style);
        EXPECT_EQ(Btn->m_pOverTexture, C.Expected);
    }
}

TEST_F(FButtonTest, PresetsSetImagesAndSizes) {
    ZCButton* P0 = NewWnd<ZCButton>(0, 0);
    ZCButton* P1 = NewWnd<ZCButton>(1, 0);
    ZCButton* P2 = NewWnd<ZCButton>(2, 0);
    ZCButton* P9 = NewWnd<ZCButton>(9, 0);
    EXPECT_EQ(P0->GetWindowRect().Width, 76.f);
    EXPECT_EQ(P0->GetWindowRect().Height, 23.f);
    EXPECT_EQ(P1->GetWindowRect().Width, 66.f);
    EXPECT_EQ(P1->GetWindowRect().Height, 21.f);
    EXPECT_EQ(P2->GetWindowRect().Width, 0.f);
    EXPECT_EQ(P0->m_pNormalTexture, ZCObject::LoadTexture(BtnNormal, 0));
    EXPECT_EQ(P2->m_pPushedTexture, ZCObject::LoadTexture(BtnPushed, 0));
    EXPECT_EQ(P9->m_pNormalTexture, nullptr);
    EXPECT_EQ(P9->m_pMiniTooltipTexture, nullptr);
}

TEST_F(FButtonTest, TitleAndTooltipSettersIgnoreWhatHasNoText) {
    ZCBTOwnerWnd* W = Owner(ZWS_SHOW, 0, 0, 200, 100);
    ZCButton* Btn = Add(W, NewWnd<ZCButton>(0, 0), 3, 10, 10, 76, 23);
    Btn->SetButtonName(TEXT("Go"));
    EXPECT_TEXT_EQ(Btn->GetTitleText(), TEXT("Go"));
    Btn->SetButtonName(140);
    EXPECT_TEXT_EQ(Btn->GetTitleText(), TEXT("OK"));
    Btn->SetButtonName(999999);  // no such system string: unchanged
    EXPECT_EQ(Btn->m_TitleIndex, 140);
    Btn->SetButtonName(TEXT(""));
    EXPECT_TEXT_EQ(Btn->GetTitleText(), TEXT("OK"));
    Btn->SetButtonName(TEXT("Again"));
    EXPECT_EQ(Btn->m_TitleIndex, -1);

    Btn->SetToolTip(-1, 5);
    EXPECT_EQ(Btn->m_TooltipIndex, -1);
    EXPECT_EQ(Btn->m_TooltipType, 1);
    Btn->SetToolTip(141, 5);
    EXPECT_EQ(Btn->m_TooltipIndex, 141);
    EXPECT_EQ(Btn->m_TooltipType, 5);
    EXPECT_TEXT_EQ(Btn->GetTooltip()->Info.Title, TEXT("Cancel"));
    Btn->SetToolTip(TEXT("Opens the map"), 1, 1);
    EXPECT_EQ(Btn->m_bFullTooltip, 1);
    EXPECT_TEXT_EQ(Btn->GetTooltip()->Info.Description, TEXT("Opens the map"));
    EXPECT_EQ(Btn->GetTooltip()->Info.Title.Len(), 0);
    Btn->SetToolTip(TEXT(""), 1, 0);  // ignored
    EXPECT_EQ(Btn->m_bFullTooltip, 1);
    // The index form sets the record and the kind only: the full flag stays as it was.
    Btn->SetToolTip(141, 5);
    EXPECT_EQ(Btn->m_bFullTooltip, 1);
    EXPECT_TEXT_EQ(Btn->GetTooltip()->Info.Title, TEXT("Cancel"));

    // A tooltip given before the button has its handle shows once it has one.
    ZCButton* Early = NewWnd<ZCButton>(0, 0);
    Early->SetToolTip(TEXT("Later"), 1, 0);
    Add(W, Early, 4, 100, 10, 76, 23);
    ASSERT_NE(Early->GetTooltip(), nullptr);
    EXPECT_TEXT_EQ(Early->GetTooltip()->Info.Title, TEXT("Later"));
}

TEST_F(FButtonTest, TheTitleIsCentredOnItsSizeInTheFontOfTheMoment) {
    // The button keeps its title's size between paints: a new title, a title changed in place
    // and another font in the canvas's default slot must each centre it anew.
    ZCBTOwnerWnd* W = Owner(ZWS_SHOW, 0, 0, 640, 480);
    ZCButton* Btn = Add(W, NewWnd<ZCButton>(0, 0), 3, 200, 200, 76, 23);
    auto TitleAt = [&]() {
        Viewport->Calls.Empty();
        Viewport->SetRecordCalls(1);
        PaintTree();
        Viewport->SetRecordCalls(0);
        std::vector<std::pair<INT, INT>> Out;
        for (INT i = 0; i < Viewport->Calls.Num(); i++) {
            const FCanvasCall& C = Viewport->Calls(i);
            if (C.Name == TEXT("DrawText") && C.Args(3).AsString() == FString(Btn->GetTitleText()))
                Out.push_back({C.Args(0).AsInt(), C.Args(1).AsInt()});
        }
        return Out;
    };
    auto Centred = [&]() {
        FTextSize Size;
        ZCGDevice::GetTextSize(&Size, Btn->GetTitleText());
        return std::vector<std::pair<INT, INT>>{
            {200 + (INT)(76 * 0.5f - Size.Width / 2), 200 + (INT)(23 * 0.5f - Size.Height / 2)}};
    };
    Btn->SetButtonName(TEXT("OK"));
    EXPECT_EQ(TitleAt(), Centred());
    EXPECT_EQ(TitleAt(), Centred());
    Btn->SetButtonName(TEXT("Cancel"));
    const auto Cancel = TitleAt();
    EXPECT_EQ(Cancel, Centred());
    Btn->m_Title = TEXT("Cancel all");  // the same buffer, longer
    EXPECT_EQ(TitleAt(), Centred());
    EXPECT_NE(TitleAt(), Cancel);
    Btn->m_Title = TEXT("Cancel");

    // Text is measured on the engine viewport's canvas, whose default slot holds the UI font
    // without owning it: a wider font goes there, then the UI font again.
    UCanvas* Measurer = ZCGDevice::GetViewportCanvas();
    ASSERT_TRUE(View && Measurer == View->Canvas);
    ASSERT_EQ(Measurer->GetFontExact(0), UIFont);
    UQ5FixedFont* Wide = ConstructObject<UQ5FixedFont>();
    Wide->Setup(11, 14);
    Measurer->SetFont(0, Wide, 0);
    EXPECT_EQ(TitleAt(), Centred());
    EXPECT_NE(TitleAt(), Cancel);
    Measurer->SetFont(0, UIFont, 0);
    Wide->ConditionalDestroy();
    EXPECT_EQ(TitleAt(), Cancel);
}

TEST_F(FButtonTest, HoveringShowsTheTooltipInThePostPaintPass) {
    ZCBTOwnerWnd* W = Owner(ZWS_SHOW, 0, 0, 640, 480);
    ZCButton* Btn = Add(W, NewWnd<ZCButton>(0, 0), 3, 200, 200, 76, 23);
    Btn->SetButtonName(140);
    Btn->SetToolTip(TEXT("Confirms the choice"), 1, 0);
    auto PixelsOutside = [&](UCanvas* C) {
        std::vector<FColor> Out;
        for (INT Y = 0; Y < C->SizeY; Y++)
            for (INT X = 0; X < C->SizeX; X++)
                if (!(X >= 200 && X < 276 && Y >= 200 && Y < 223)) Out.push_back(C->GetPixel(X, Y));
        return Out;
    };
    Move(5, 5, 0);
    const std::vector<FColor> Plain = PixelsOutside(PaintTree());
    Move(220, 210, 0);
    ASSERT_EQ(Btn->m_bMouseOver, 1);
    const std::vector<FColor> Hover = PixelsOutside(PaintTree());
    size_t Changed = 0;
    for (size_t i = 0; i < Plain.size(); i++)
        if (!(Plain[i] == Hover[i])) Changed++;
    EXPECT_GT(Changed, 50u) << "the tooltip draws beside the button";
    WriteSnapshot("button_tooltip");
}

TEST_F(FButtonTest, PushButtonRepeatsWhileHeldOverIt) {
    ZCBTOwnerWnd* W = Owner(ZWS_SHOW, 0, 0, 400, 300);
    ZCPushButton* P = Add(W, NewWnd<ZCPushButton>(TEXT("Q5UI_VD3.Button.UpButton"), TEXT("Q5UI_VD3.Button.UpButton")),
                          9, 50, 50, 20, 20);
    Down(60, 60);
    EXPECT_EQ(W->NotesText(), "0x501(9,-1)");
    EXPECT_EQ(P->m_bPushed, 1);
    ASSERT_EQ(P->HasFocus(), 1);
    W->Notes.clear();
    Frame(0.11f);
    Frame(0.11f);
    EXPECT_EQ(W->NotesText(), "0x501(9,0) 0x501(9,0)");

    // Moved off while held: no repeats, and no release either.
    W->Notes.clear();
    // (The root delivers moves to the window under the cursor and to captured windows; a
    // held push button sees the moves as its owner relays them.)
    P->WindowProc(WM_MOUSEMOVE, MK_LBUTTON, PackPoint(200, 200));
    EXPECT_EQ(P->m_bPushed, 0);
    Frame(0.11f);
    EXPECT_EQ(W->NotesText(), "");
    // Back on: the next tick repeats again.
    P->WindowProc(WM_MOUSEMOVE, MK_LBUTTON, PackPoint(60, 60));
    EXPECT_EQ(P->m_bPushed, 1);
    Frame(0.11f);
    EXPECT_EQ(W->NotesText(), "0x501(9,0)");

    // Release: the timer stops and the focus goes back to the parent.
    W->Notes.clear();
    P->WindowProc(WM_LBUTTONUP, 0, PackPoint(60, 60));
    EXPECT_EQ(P->m_bPushed, 0);
    EXPECT_EQ(P->HasFocus(), 0);
    Frame(0.11f);
    Frame(0.11f);
    EXPECT_EQ(W->NotesText(), "");
}

TEST_F(FButtonTest, ExAndThumbButtonsReportPressMoveAndRelease) {
    ZCBTOwnerWnd* W = Owner(ZWS_SHOW, 0, 0, 400, 300);
    ZCExButton* Ex = Add(W, NewWnd<ZCExButton>(BtnNormal, BtnPushed, 0), 11, 10, 10, 40, 20);
    ZCThumbButton* Th = Add(W, NewWnd<ZCThumbButton>(BtnNormal, BtnPushed, 0), 12, 100, 10, 10, 20);
    Ex->WindowProc(WM_LBUTTONDOWN, MK_LBUTTON, PackPoint(20, 15));
    EXPECT_EQ(Ex->GetState(), 1);
    Ex->WindowProc(WM_LBUTTONUP, 0, PackPoint(20, 15));
    EXPECT_EQ(Ex->GetState(), 0);
    // A press beside it still reports, without the pressed image.
    Ex->WindowProc(WM_LBUTTONDOWN, MK_LBUTTON, PackPoint(200, 200));
    EXPECT_EQ(Ex->GetState(), 0);
    EXPECT_EQ(W->NotesText(), "0x501(11,1) 0x501(11,0) 0x501(11,1)");

    W->Notes.clear();
    Th->WindowProc(WM_LBUTTONDOWN, MK_LBUTTON, PackPoint(105, 15));
    EXPECT_EQ(Th->GetState(), 1);
    Th->WindowProc(WM_MOUSEMOVE, MK_LBUTTON, PackPoint(130, 40));
    Th->WindowProc(WM_MOUSEMOVE, 0, PackPoint(150, 40));  // not held: nothing
    Th->WindowProc(WM_MOUSEMOVE, MK_LBUTTON, PackPoint(90, 40));
    Th->WindowProc(WM_LBUTTONUP, 0, PackPoint(90, 40));
    EXPECT_EQ(Th->GetState(), 0);
    EXPECT_EQ(W->NotesText(), "0x501(12,130) 0x501(12,90)");
}

TEST_F(FButtonTest, TabButtonTalksToItsRowAndGoesBackToItsPlace) {
    ZCBTTabRow* Row = NewWnd<ZCBTTabRow>();
    AddTopWindow(Row, ZWS_SHOW, 100, 100, 300, 30);
    ZCTabButton* Tab = NewWnd<ZCTabButton>(BtnNormal, BtnPushed, 0);
    AddChildWindow(Row, Tab, ZWS_SHOW, 60, 0, 50, 20);
    Tab->SetArrayNum(2);
    Tab->SetDefaultAnchorOffset(60, 0);
    Tab->SetForeGround(0);
    EXPECT_EQ(Tab->m_bFrontTab, 1);
    EXPECT_EQ(Tab->GetState(), 1);

    Tab->WindowProc(WM_LBUTTONDOWN, MK_LBUTTON, PackPoint(170, 110));
    Tab->WindowProc(WM_MOVE, 0, PackPoint(-30, 50));
    Tab->WindowProc(WM_LBUTTONUP, 0, PackPoint(140, 160));
    ASSERT_EQ(Row->Calls.size(), 3u);
    EXPECT_EQ(Row->Calls[0], "click(2,1)");
    EXPECT_EQ(Row->Calls[1], "move(2,-30,50)");
    EXPECT_EQ(Row->Calls[2], "release(2)");
    EXPECT_EQ(Tab->GetWindowRect().X, 130);
    EXPECT_EQ(Tab->GetWindowRect().Y, 150);

    ZCRect Org;
    ASSERT_EQ(Tab->GetOriginalRect(&Org), 1);
    EXPECT_EQ(Org, ZCRect(160, 100, 50.f, 20.f));
    EXPECT_EQ(Tab->GetOriginalRect(nullptr), 0);
    INT DX = 0, DY = 0;
    Tab->MoveToOrgPosition(&DX, &DY);
    EXPECT_EQ(DX, 30);
    EXPECT_EQ(DY, -50);
    EXPECT_EQ(Tab->GetWindowRect().X, 160);
    EXPECT_EQ(Tab->IsAnchored(), 0);
    // Both out-values are required.
    EXPECT_ANY_THROW(Tab->MoveToOrgPosition(nullptr, &DY));
}

TEST_F(FButtonTest, EffectButtonPulsesOncePerNotice) {
    ZCBTOwnerWnd* W = Owner(ZWS_SHOW, 0, 0, 400, 300);
    ZCEffectButton* E = Add(W,
                            NewWnd<ZCEffectButton>(1, TEXT("Q5UI_VD3.BoardWnd.board_icon"),
                                                   TEXT("Q5UI_VD3.BoardWnd.board_icon"), nullptr, 500, 0),
                            20, 300, 200, 32, 32);
    EXPECT_EQ(E->m_GlowSize, 50);
    E->SetData(77);
    EXPECT_EQ(E->m_bEffectOn, 1);
    std::vector<INT> Alphas;
    INT Frames = 0;
    while (E->m_bEffectOn && Frames < 200) {
        Frame(0.011f);
        Alphas.push_back(E->m_GlowAlpha);
        Frames++;
    }
    ASSERT_EQ(E->m_bEffectOn, 0);
    // Up in steps of 15 to 255, then down to 0: 18 steps up (the last one clamped) and 18 down.
    ASSERT_EQ(Alphas.size(), 36u);
    EXPECT_EQ(Alphas[0], 15);
    EXPECT_EQ(Alphas[16], 255);
    EXPECT_EQ(Alphas[17], 255);
    EXPECT_EQ(Alphas[18], 240);
    EXPECT_EQ(Alphas.back(), 0);
    // The ring grew 5 % every 50 ms of the pulse (36 frames of 11 ms: 7 growth steps).
    EXPECT_EQ(E->m_GlowSize, 50 + 5 * 7);
    // The glow timers are gone; the blink goes on.
    const INT Size = E->m_GlowSize;
    const BYTE Blink = E->m_bBlinkOn;
    Frame(0.51f);
    EXPECT_EQ(E->m_GlowSize, Size);
    EXPECT_NE(E->m_bBlinkOn, Blink);
    // A second notice pulses again, from the start.
    E->SetData(78);
    Frame(0.011f);
    EXPECT_EQ(E->m_GlowAlpha, 15);
    EXPECT_EQ(E->m_GlowSize, 50);
    PaintTree();
}

TEST_F(FButtonTest, EffectButtonClickRunsItsActionAndHides) {
    static std::vector<std::pair<INT, INT>> Actions;
    Actions.clear();
    ZCEffectButton::ActionHandler() = [](INT Type, INT Data) { Actions.push_back({Type, Data}); };
    ZCBTOwnerWnd* W = Owner(ZWS_SHOW, 0, 0, 400, 300);
    ZCEffectButton* E = Add(W, NewWnd<ZCEffectButton>(2, BtnNormal, BtnPushed, nullptr, 500, 0), 20, 300, 200, 32, 32);
    E->SetData(5);
    Down(310, 210);
    Up(310, 210);
    ASSERT_EQ(Actions.size(), 1u);
    EXPECT_EQ(Actions[0], std::make_pair(2, 5));
    EXPECT_EQ(E->IsShowWindow(), 0);
    EXPECT_EQ(W->NotesText(), "0x501(20,20)");
}


// A screen of several top-level windows with a button each, every window a little right of
// and below the one before, in front of it and over the right end of its button: a move over
// a button's uncovered part hovers that button and no other; over its covered part, none.
TEST_F(FButtonTest, HoverReachesTheButtonsOfEveryTopLevelWindow) {
    const INT Count = 4;
    std::vector<ZCButton*> Buttons;
    for (INT i = 0; i < Count; i++) {
        ZCBTOwnerWnd* W = Owner(ZWS_SHOW, i * 60, i * 20, 200, 150, "W");
        Buttons.push_back(Add(W, new ZCButton(0, 0), i + 1, 10, 10, 76, 23));  // (60i+10, 20i+10)
    }
    for (INT i = 0; i < Count; i++) {
        SCOPED_TRACE(i);
        Move(i * 60 + 15, i * 20 + 15, 0);
        for (INT j = 0; j < Count; j++) EXPECT_EQ(Buttons[j]->m_bMouseOver, j == i ? 1 : 0) << j;
        if (i + 1 == Count) continue;
        Move(i * 60 + 70, i * 20 + 25, 0);  // under the next window, beside its button
        for (INT j = 0; j < Count; j++) EXPECT_EQ(Buttons[j]->m_bMouseOver, 0) << j;
    }
}

}  // namespace
