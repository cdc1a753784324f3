// The replay menu, play, benchmark-result and grouping windows (see ZReplayWnds.h).
#include "ZReplayWnds.h"

#include "EngineGlobals.h"
#include "ReplayManager.h"
#include "UnConfig.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"

VELPANE_CONSOLE_WINDOW(ZCReplayMenuWnd)
VELPANE_CONSOLE_WINDOW(ZCReplayPlayWnd)
VELPANE_CONSOLE_WINDOW(ZCBenchMarkResultWnd)

namespace {

FQ5ReplayManager* ReplayWndsManager() { return GConsoleWnd ? GConsoleWnd->GetReplayManager() : nullptr; }

constexpr INT ReplayWndsAnchorKind = 3;
// The title and result pictures are read as 1024x768 texel sources and drawn over the whole
// window.
constexpr INT ReplayWndsPictureW = 1024, ReplayWndsPictureH = 768;  // the title and result pictures
constexpr INT ReplayWndsBigButtonW = 96, ReplayWndsBigButtonH = 23;

// Makes a big button with the given control ID and place, adopts it into Parent and titles it from
// the system string index; returns the adopted button, or null with no title when adoption fails.
ZCButton* ReplayWndsBigButton(ZCWnd* Parent, DWORD ID, INT X, INT Y, INT Title) {
    ZCButton* Btn = new ZCButton(TEXT("Q5UI_VD3.Button.BigButton"), TEXT("Q5UI_VD3.Button.BigButton_down"), 0);
    Btn->SetControlID((INT)ID);
    Btn->SetPosition(X, Y, ReplayWndsBigButtonW, ReplayWndsBigButtonH, 0, 0, ReplayWndsAnchorKind);
    ZCButton* Made = Parent->AdoptChild(Btn, ZWS_SHOW);
    if (Made) Made->SetButtonName(Title);
    return Made;
}

// ---- The button panel ----
struct FReplayFunctionRow {
    DWORD ID;
    INT Y, Title;
    INT (ZCReplayFunctionWnd::*Handler)();
};
// Rows are in m_pButtons order; Y steps by 25 from 20, so the last button ends at 95 + 23 = 118
// inside the panel's 138-pixel height.
const FReplayFunctionRow GReplayFunctionRows[ZCReplayFunctionWnd::BUTTON_COUNT] = {
    {ZCReplayFunctionWnd::PLAY_ID, 20, 1023, &ZCReplayFunctionWnd::OnPlayBtnClick},
    {ZCReplayFunctionWnd::BENCHMARK_ID, 45, 1022, &ZCReplayFunctionWnd::OnBenchMarkBtnClick},
    {ZCReplayFunctionWnd::OPTION_ID, 70, 156, &ZCReplayFunctionWnd::OnOptionBtnClick},
    {ZCReplayFunctionWnd::QUIT_ID, 95, 153, &ZCReplayFunctionWnd::OnQuitBtnClick},
};
constexpr INT ReplayFunctionButtonX = 13;
// The panel's place from the bottom right of the screen.
constexpr INT ReplayFunctionFromRight = 154, ReplayFunctionFromBottom = 236;

// Replay manager states the windows ask for.
enum { REPLAYSTATE_Play = 0, REPLAYSTATE_Menu = 1 };

// ---- The result ----
constexpr INT ResultMiniLogoW = 232, ResultMiniLogoH = 120;
// The OK button's top left, measured back from the screen size: (878, 645) at 1024x768.
constexpr INT ResultOKFromRight = 146, ResultOKFromBottom = 123, ResultOKTitle = 140;
struct FResultTextPlace {
    INT X, Y;
};
// Where the score's two parts are drawn; the rest goes further right and one line lower.
constexpr FResultTextPlace ResultScoreFirst = {100, 150}, ResultScoreRest = {170, 180};
constexpr FResultTextPlace ResultMachine[3] = {{100, 230}, {100, 260}, {100, 290}};  // OS, processor, video

}  // namespace

// ==== ZCReplayFunctionWnd ===================================================================

INT ZCReplayFunctionWnd::OnCreate() {
    guard(ZCReplayFunctionWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.LobbyWnd.lobby_menuback"), 0);
    for (INT i = 0; i < BUTTON_COUNT; i++)
        m_pButtons[i] = ReplayWndsBigButton(this, GReplayFunctionRows[i].ID, ReplayFunctionButtonX,
                                            GReplayFunctionRows[i].Y, GReplayFunctionRows[i].Title);
    return 1;
    unguard;
}

INT ZCReplayFunctionWnd::OnDestroy() {
    for (ZCButton*& Btn : m_pButtons) Btn = nullptr;
    return ZCWnd::OnDestroy();
}

INT ZCReplayFunctionWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCReplayFunctionWnd::WindowProc);
    // The base class always sees the message first; its result stands unless a control
    // notification names a panel button, when that row's handler runs and its result is returned.
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Msg != WM_Q5_CONTROLNOTIFY) return Result;
    for (const FReplayFunctionRow& Row : GReplayFunctionRows)
        if ((DWORD)WParam == Row.ID) return (this->*Row.Handler)();
    return Result;
    unguard;
}

INT ZCReplayFunctionWnd::OnPaint(ZCGDevice* Device) {
    // Without a background texture nothing is drawn and 0 is returned; the picture is drawn WIDTH
    // by HEIGHT from the window's origin whatever the window's rect.
    if (!Device || !m_pBackTexture) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->DrawTexture(0, 0, WIDTH, HEIGHT, 0, 0, WIDTH, HEIGHT, m_pBackTexture, 255);
    return 1;
}

INT ZCReplayFunctionWnd::OnPlayBtnClick() {
    // Without a replay manager the click does nothing.
    if (FQ5ReplayManager* Replay = ReplayWndsManager()) Replay->SetState(REPLAYSTATE_Play);
    return 1;
}

INT ZCReplayFunctionWnd::OnBenchMarkBtnClick() {
    guard(ZCReplayFunctionWnd::OnBenchMarkBtnClick);
    GIsBenchmarking = 1;
    if (FQ5ReplayManager* Replay = ReplayWndsManager()) {
        Replay->SetState(REPLAYSTATE_Play);
        Replay->ResetBMData();
    }
    appRandInit(0);
    return 1;
    unguard;
}

INT ZCReplayFunctionWnd::OnOptionBtnClick() {
    if (GConsoleWnd) GConsoleWnd->ShowOptionWnd();
    return 1;
}

INT ZCReplayFunctionWnd::OnQuitBtnClick() {
    appRequestExit(0);
    return 1;
}

// ==== ZCReplayMenuWnd =======================================================================

INT ZCReplayMenuWnd::OnCreate() {
    guard(ZCReplayMenuWnd::OnCreate);
    ZCWnd::OnCreate();
    // Drawn tiled over the whole window by OnPaint.
    m_pTitleTexture = LoadTexture(TEXT("Q5UI_VD3.BenchMarkWnd.BenchMark_Title"), 0);
    ZCReplayFunctionWnd* Panel = new ZCReplayFunctionWnd();
    // The panel's place is taken from the screen size once, when the menu is created.
    Panel->SetPosition(GTOVScreenX - ReplayFunctionFromRight, GTOVScreenY - ReplayFunctionFromBottom,
                       ZCReplayFunctionWnd::WIDTH, ZCReplayFunctionWnd::HEIGHT, 0, 0, ReplayWndsAnchorKind);
    m_pFunctionWnd = AdoptChild(Panel, ZWS_SHOW);
    return 1;
    unguard;
}

INT ZCReplayMenuWnd::OnDestroy() {
    m_pFunctionWnd = nullptr;
    return ZCWnd::OnDestroy();
}

INT ZCReplayMenuWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCReplayMenuWnd::OnPaint);
    if (!Device) return 0;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, W, H);
    if (m_pTitleTexture)
        Device->DrawTextureTiled(0, 0, W, H, 0, 0, ReplayWndsPictureW, ReplayWndsPictureH, m_pTitleTexture, 255);
    Device->ReleaseClip();
    return 1;
    unguard;
}

// ==== ZCReplayPlayWnd =======================================================================

INT ZCReplayPlayWnd::OnPaint(ZCGDevice* Device) {
    if (!Device) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, (INT)m_Rect.Width, (INT)m_Rect.Height);
    Device->ReleaseClip();
    return 1;
}

// ==== ZCBenchMarkResultWnd ==================================================================

void ZCBenchMarkResultWnd::SplitScore(const FString& Score, FString& First, FString& Rest) {
    // "A -- B" gives First "A" and Rest " -- B", the separator kept; with no separator First is
    // the whole score.
    const INT At = Score.InStr(ScoreSeparator);
    First = At == INDEX_NONE ? Score : Score.Left(At);
    Rest = At == INDEX_NONE ? FString() : Score.Mid(At);
}

INT ZCBenchMarkResultWnd::OnCreate() {
    guard(ZCBenchMarkResultWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.BenchMarkWnd.BenchMark_Result"), 0);
    // The same lookup as the replay list's logos: the country's key in localization.ini, or the
    // start mini logo when there is no config, key or value.
    FString Logo;
    const FString Key = FString::Printf(TEXT("%s_MiniLogoTexture"), *GCountryName);
    if (!GConfig || !GConfig->GetString(*GCountryName, *Key, Logo, TEXT("localization.ini")) || Logo.IsEmpty())
        Logo = TEXT("Q5Font.start_minilogo-k");
    m_pMiniLogoTexture = LoadTexture(*Logo, 0);
    m_pOKButton = ReplayWndsBigButton(this, OK_ID, GTOVScreenX - ResultOKFromRight, GTOVScreenY - ResultOKFromBottom,
                                      ResultOKTitle);
    return 1;
    unguard;
}

INT ZCBenchMarkResultWnd::OnDestroy() {
    m_pOKButton = nullptr;
    return ZCWnd::OnDestroy();
}

INT ZCBenchMarkResultWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCBenchMarkResultWnd::WindowProc);
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    // The OK notification replaces the base class's result with the handler's.
    if (Msg == WM_Q5_CONTROLNOTIFY && (DWORD)WParam == OK_ID) return OnOKBtnClick();
    return Result;
    unguard;
}

void ZCBenchMarkResultWnd::ShowWindow() {
    guard(ZCBenchMarkResultWnd::ShowWindow);
    if (FQ5ReplayManager* Replay = ReplayWndsManager()) {
        // A null score is stored as empty, so OnPaint then draws no score text.
        const TCHAR* Score = Replay->GetBMScore();
        m_Score = Score ? Score : TEXT("");
    }
    ZCWnd::ShowWindow();
    unguard;
}

INT ZCBenchMarkResultWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCBenchMarkResultWnd::OnPaint);
    if (!Device) return 0;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, W, H);
    // The 1024x768 picture is stretched to the window's size.
    if (m_pBackTexture)
        Device->DrawTexture(0, 0, W, H, 0, 0, ReplayWndsPictureW, ReplayWndsPictureH, m_pBackTexture, 255);
    // The mini logo is drawn unscaled at the window's top left, 232 by 120.
    if (m_pMiniLogoTexture)
        Device->DrawTexture(0, 0, ResultMiniLogoW, ResultMiniLogoH, 0, 0, ResultMiniLogoW, ResultMiniLogoH,
                            m_pMiniLogoTexture, 255);
    FString First, Rest;
    // The score is split again on each paint from m_Score as ShowWindow last took it.
    SplitScore(m_Score, First, Rest);
    if (First.Len()) Device->DrawTextW(ResultScoreFirst.X, ResultScoreFirst.Y, TextColor, *First);
    if (Rest.Len()) Device->DrawTextW(ResultScoreRest.X, ResultScoreRest.Y, TextColor, *Rest);
    // OS, processor and video lines go at Y 230, 260 and 290; an empty value draws nothing.
    const FString* Machine[3] = {&GMachineOS, &GMachineCPU, &GMachineVideo};
    for (INT i = 0; i < 3; i++)
        if (Machine[i]->Len()) Device->DrawTextW(ResultMachine[i].X, ResultMachine[i].Y, TextColor, **Machine[i]);
    Device->ReleaseClip();
    return 1;
    unguard;
}

INT ZCBenchMarkResultWnd::OnOKBtnClick() {
    guard(ZCBenchMarkResultWnd::OnOKBtnClick);
    GIsBenchmarking = 0;
    if (FQ5ReplayManager* Replay = ReplayWndsManager()) {
        Replay->ResetBMData();
        Replay->SetState(REPLAYSTATE_Menu);
    }
    // The console window's replay-state event runs even without a replay manager.
    if (GConsoleWnd) GConsoleWnd->UpdateReplayUIState();
    return 1;
    unguard;
}

// ==== ZCReplayWnd ===========================================================================

INT ZCReplayWnd::OnCreate() {
    guard(ZCReplayWnd::OnCreate);
    ZCWnd::OnCreate();
    // Made in menu, play, result order, which is the order of m_pChildren; each is as big as this
    // window.
    ZCWnd* Made[3] = {new ZCReplayMenuWnd(), new ZCReplayPlayWnd(), new ZCBenchMarkResultWnd()};
    const DWORD Styles[3] = {0x4002, 0x400A, 0x4002};
    for (INT i = 0; i < 3; i++) {
        Made[i]->SetPosition(0, 0, (INT)m_Rect.Width, (INT)m_Rect.Height, 0, 0, ReplayWndsAnchorKind);
        // Each child starts hidden; a child whose adoption fails leaves a null slot, which
        // SetWindowSize skips.
        if ((m_pChildren[i] = AdoptChildObject(Made[i], Styles[i]))) m_pChildren[i]->HideWindow();
    }
    return 1;
    unguard;
}

INT ZCReplayWnd::OnDestroy() {
    for (ZCWnd*& Child : m_pChildren) Child = nullptr;
    return ZCWnd::OnDestroy();
}

void ZCReplayWnd::SetWindowSize(FLOAT Width, FLOAT Height) {
    guard(ZCReplayWnd::SetWindowSize);
    // Each child gets the same size, so the three keep covering the whole window.
    ZCWnd::SetWindowSize(Width, Height);
    for (ZCWnd* Child : m_pChildren)
        if (Child) Child->SetWindowSize(Width, Height);
    unguard;
}
