/*
 * Builds the log-on screen's column of five side buttons and routes their clicks. OnCreate makes
 * one button per row of the table below, each at a fixed x and the row's y, and keeps it in
 * m_pButtons. WindowProc lets the base class handle every message first. It then turns a control
 * notification whose id matches a row into a call of that row's handler through its member
 * pointer. The handlers pass the work to the global console window and do nothing when it is
 * absent.
 */
#include "ZLoginFunctionWnd.h"

#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"

VELPANE_CONSOLE_WINDOW(ZCLoginFunctionWnd)

namespace {

// One row per button: id, y, title (system string), handler.
struct FLoginFunctionRow {
    DWORD ID;
    INT Y;
    INT Title;
    INT (ZCLoginFunctionWnd::*Handler)();
};
// The order of these rows is the order of m_pButtons, so GetButton(0) is the new-account button
// and GetButton(4) the replay button.
const FLoginFunctionRow GLoginFunctionRows[ZCLoginFunctionWnd::BUTTON_COUNT] = {
    {ZCLoginFunctionWnd::NEW_ACCOUNT_ID, 8, 154, &ZCLoginFunctionWnd::OnNewAccountBtnClick},
    {ZCLoginFunctionWnd::HOME_PAGE_ID, 33, 155, &ZCLoginFunctionWnd::OnHomePageBtnClick},
    {ZCLoginFunctionWnd::OPTION_ID, 58, 156, &ZCLoginFunctionWnd::OnOptionBtnClick},
    {ZCLoginFunctionWnd::CREDIT_ID, 83, 805, &ZCLoginFunctionWnd::OnCreditBtnClick},
    {ZCLoginFunctionWnd::REPLAY_ID, 107, 1251, &ZCLoginFunctionWnd::OnReplayBtnClick},
};
constexpr INT LoginFunctionButtonX = 13, LoginFunctionButtonW = 96, LoginFunctionButtonH = 23;

}  // namespace

INT ZCLoginFunctionWnd::OnCreate() {
    guard(ZCLoginFunctionWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.LobbyWnd.lobby_menuback"), 0);
    for (INT i = 0; i < BUTTON_COUNT; i++) {
        const FLoginFunctionRow& Row = GLoginFunctionRows[i];
        ZCButton* Btn = new ZCButton(TEXT("Q5UI_VD3.Button.BigButton"), TEXT("Q5UI_VD3.Button.BigButton_down"), 0);
        Btn->SetControlID((INT)Row.ID);
        Btn->SetPosition(LoginFunctionButtonX, Row.Y, LoginFunctionButtonW, LoginFunctionButtonH, 0, 0, 3);
        // A button that AdoptChild refuses leaves its slot null and gets no title.
        if ((m_pButtons[i] = AdoptChild(Btn, ZWS_SHOW))) m_pButtons[i]->SetButtonName(Row.Title);
    }
    return 1;
    unguard;
}

INT ZCLoginFunctionWnd::OnDestroy() {
    // Only the pointers are dropped, before the base class's teardown, so GetButton returns null
    // once the window is destroyed.
    for (ZCButton*& Btn : m_pButtons) Btn = nullptr;
    return ZCWnd::OnDestroy();
}

INT ZCLoginFunctionWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Msg != WM_Q5_CONTROLNOTIFY) return Result;
    for (const FLoginFunctionRow& Row : GLoginFunctionRows)
        if ((DWORD)WParam == Row.ID) return (this->*Row.Handler)();
    return Result;
}

INT ZCLoginFunctionWnd::OnPaint(ZCGDevice* Device) {
    if (!Device || !m_pBackTexture) return 0;
    const ZCRect Rect = GetClientRect();
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // The 120 x 138 source picture is stretched over the whole client rectangle.
    Device->DrawTexture(0, 0, (INT)Rect.Width, (INT)Rect.Height, 0, 0, BACK_W, BACK_H, m_pBackTexture, 255);
    return 1;
}

INT ZCLoginFunctionWnd::OnNewAccountBtnClick() {
    if (GConsoleWnd) GConsoleWnd->ShowLoginSystemMessage(MSG_NewAccount);
    return 1;
}

INT ZCLoginFunctionWnd::OnHomePageBtnClick() {
    if (GConsoleWnd) GConsoleWnd->ShowLoginSystemMessage(MSG_HomePage);
    return 1;
}

INT ZCLoginFunctionWnd::OnOptionBtnClick() {
    if (GConsoleWnd) GConsoleWnd->ShowOptionWnd();
    return 1;
}

// Only where the in-game root has a credits window: the credits state, the intro music
// stops, the credits start on their first page and take the focus.
INT ZCLoginFunctionWnd::OnCreditBtnClick() {
    guard(ZCLoginFunctionWnd::OnCreditBtnClick);
    ZConsoleWnd* Console = GConsoleWnd;
    ZCConsole* Root = Console ? Console->GetInGameConsole() : nullptr;
    ZCWnd* Credits = Root ? Root->GetWnd(CWND_Credit) : nullptr;
    // Without a credits window the click still reports 1, and the UI state and the music are left
    // untouched.
    if (!Credits) return 1;
    Console->SetUIState(TEXT("CreditState"));
    Console->StopIntroMusic();
    // A credits window of another type is not started but still takes the focus.
    if (ZConsoleCreditWindow* Window = dynamic_cast<ZConsoleCreditWindow*>(Credits)) Window->Start();
    Credits->SetFocus();
    return 1;
    unguard;
}

INT ZCLoginFunctionWnd::OnReplayBtnClick() {
    if (GConsoleWnd) GConsoleWnd->SetReplaySelectState();
    return 1;
}
