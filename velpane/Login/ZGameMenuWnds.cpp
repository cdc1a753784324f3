// The restart menu, the system menu and the main menu bar (see ZGameMenuWnds.h).
#include "ZGameMenuWnds.h"

#include "EngineGlobals.h"
#include "GameData.h"
#include "UnParamStack.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZGaraDialogBox.h"
#include "ZIcon.h"

VELPANE_CONSOLE_WINDOW(ZCRestartMenuWnd)
VELPANE_CONSOLE_WINDOW(ZCSystemMenuWnd)
VELPANE_CONSOLE_WINDOW(ZCMenuWnd)

namespace {

// Every request these menus send carries a parameter stack of this capacity.
constexpr INT GameMenuStackCells = 10;

// Both helpers return null when there is no console window, and every caller checks for that
// before use.
ZConsoleWnd* GameMenuConsole() { return GConsoleWnd; }
ZCConsole* GameMenuRoot() { return GConsoleWnd ? GConsoleWnd->GetInGameConsole() : nullptr; }

// A button of the given textures at its place, registered and titled; null when refused.
ZCButton* GameMenuAddButton(ZCWnd* Parent, DWORD ID, const TCHAR* Normal, const TCHAR* Pushed, INT X, INT Y, INT W,
                            INT H, DWORD Style) {
    // The id set here is the value WindowProc later matches against WParam of WM_Q5_CONTROLNOTIFY;
    // if adoption is refused, AdoptChild's null is returned unchanged.
    ZCButton* Btn = new ZCButton(Normal, Pushed, 0);
    Btn->SetControlID((INT)ID);
    Btn->SetPosition(X, Y, W, H);
    return Parent->AdoptChild(Btn, Style);
}

// ---- Restart menu ----

struct FRestartMenuRow {
    INT Y;
    INT Caption;  // system string
    INT (ZCRestartMenuWnd::*Handler)();
};
// Row i is button i: its y, its caption and the handler that calls ChoosePoint(i). Rows sit 24
// pixels apart, from y 6 to y 102.
const FRestartMenuRow GRestartMenuRows[ZCRestartMenuWnd::POINT_COUNT] = {
    {6, 372, &ZCRestartMenuWnd::OnRestartPoint0BtnClick},  {30, 374, &ZCRestartMenuWnd::OnRestartPoint1BtnClick},
    {54, 375, &ZCRestartMenuWnd::OnRestartPoint2BtnClick}, {78, 373, &ZCRestartMenuWnd::OnRestartPoint3BtnClick},
    {102, 465, &ZCRestartMenuWnd::OnRestartPoint4BtnClick},
};
constexpr INT RestartMenuButtonX = 16, RestartMenuButtonW = 96, RestartMenuButtonH = 23;
// The background is drawn at this size from the texture's top-left, without scaling.
constexpr INT RestartMenuBackW = 141, RestartMenuBackH = 131;

// ---- System menu ----

struct FSystemMenuRow {
    DWORD ID;
    INT Label;          // system string
    const TCHAR* Hint;  // key hint after the label; null: none
    INT (ZCSystemMenuWnd::*Handler)();
};
// Row order fixes each icon's texture number (systemicon1 to systemicon7), its vertical slot and
// its label; only the first two rows carry a key hint.
const FSystemMenuRow GSystemMenuRows[ZCSystemMenuWnd::ICON_COUNT] = {
    {ZCSystemMenuWnd::BOARD_ID, 387, TEXT("(Alt+B)"), &ZCSystemMenuWnd::OnBoardBtnClick},
    {ZCSystemMenuWnd::MACRO_ID, 711, TEXT("(Alt+R)"), &ZCSystemMenuWnd::OnMacroBtnClick},
    {ZCSystemMenuWnd::HELP_ID, 145, nullptr, &ZCSystemMenuWnd::OnHelpBtnClick},
    {ZCSystemMenuWnd::PETITION_ID, 470, nullptr, &ZCSystemMenuWnd::OnPetitionBtnClick},
    {ZCSystemMenuWnd::OPTION_ID, 146, nullptr, &ZCSystemMenuWnd::OnOptionBtnClick},
    {ZCSystemMenuWnd::RESTART_ID, 147, nullptr, &ZCSystemMenuWnd::OnRestartBtnClick},
    {ZCSystemMenuWnd::QUIT_ID, 148, nullptr, &ZCSystemMenuWnd::OnQuitBtnClick},
};
constexpr INT SystemMenuTitleH = 20;
// Icon i stands at y 29 + 37*i, so the seventh icon (i = 6) is at 251 and its label at 265.
constexpr INT SystemMenuIconX = 13, SystemMenuIconY = 29, SystemMenuIconStep = 37, SystemMenuIconSize = 36;
constexpr INT SystemMenuLabelX = 51, SystemMenuLabelDY = 14;  // the label's y is its icon's plus this
constexpr INT SystemMenuMinimizedNameIndex = 193;
constexpr const TCHAR* SystemMenuMinimizedIcon = TEXT("Q5UI_VD3.MenuIcon.Menuicon4");

// ---- Main menu ----

struct FMainMenuRow {
    DWORD ID;
    INT Tooltip;  // system string
    INT (ZCMenuWnd::*Handler)();
};
// Row order fixes each button's texture (MenuButton1-4), its x and its tooltip; row 0 is the
// button that OnCreate makes silent.
const FMainMenuRow GMainMenuRows[ZCMenuWnd::BUTTON_COUNT] = {
    {ZCMenuWnd::MAIN_WND_ID, 434, &ZCMenuWnd::OnMainWndBtnClick},
    {ZCMenuWnd::INVENTORY_ID, 195, &ZCMenuWnd::OnInventoryBtnClick},
    {ZCMenuWnd::MAP_ID, 925, &ZCMenuWnd::OnMapBtnClick},
    {ZCMenuWnd::SYSTEM_MENU_ID, 193, &ZCMenuWnd::OnSystemMenuBtnClick},
};
constexpr INT MainMenuBarW = 12;  // the vertical title bar on the left
constexpr INT MainMenuButtonX = 19, MainMenuButtonY = 6, MainMenuButtonStep = 37, MainMenuButtonSize = 34;
constexpr INT MainMenuPieceW = 16, MainMenuPieceH = 46;
constexpr INT MainMenuTooltipKind = 1;
constexpr DWORD MainMenuButtonStyle = ZWS_SHOW | ZWS_POSTPAINT;  // post-paint shows the tooltip

}  // namespace

// ==== ZCRestartMenuWnd ======================================================================

INT ZCRestartMenuWnd::OnCreate() {
    guard(ZCRestartMenuWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.SystemMenuWnd.system2_back"), 0);
    for (INT i = 0; i < POINT_COUNT; i++) {
        const FRestartMenuRow& Row = GRestartMenuRows[i];
        m_pButtons[i] = GameMenuAddButton(this, ButtonIDs[i], TEXT("Q5UI_VD3.button.bigbutton"),
                                          TEXT("Q5UI_VD3.button.bigbutton_down"), RestartMenuButtonX, Row.Y,
                                          RestartMenuButtonW, RestartMenuButtonH, ZWS_SHOW);
        // A refused button leaves a null slot, which ShowWindow's null check skips.
        if (m_pButtons[i]) m_pButtons[i]->SetButtonName(Row.Caption);
    }
    return 1;
    unguard;
}

INT ZCRestartMenuWnd::OnDestroy() {
    // The slots are nulled so that ShowWindow's null check skips them after destruction.
    for (ZCButton*& Btn : m_pButtons) Btn = nullptr;
    return ZCWnd::OnDestroy();
}

INT ZCRestartMenuWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCRestartMenuWnd::WindowProc);
    // The base handler gets every message first. Only unhandled control notifications reach the
    // table, and an id that matches no row returns 0.
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    for (INT i = 0; i < POINT_COUNT; i++)
        if ((DWORD)WParam == ButtonIDs[i]) return (this->*GRestartMenuRows[i].Handler)() ? 1 : 0;
    return 0;
    unguard;
}

void ZCRestartMenuWnd::ShowWindow() {
    guard(ZCRestartMenuWnd::ShowWindow);
    ZCWnd::ShowWindow();
    // A button whose entry in m_Points is 0 is hidden: points {1,0,1,0,0} hide buttons 1, 3 and 4.
    for (INT i = 0; i < POINT_COUNT; i++)
        if (m_pButtons[i] && m_Points[i] == 0) m_pButtons[i]->HideWindow();
    unguard;
}

INT ZCRestartMenuWnd::OnPaint(ZCGDevice* Device) {
    if (!Device || !m_pBackTexture) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->DrawTexture(0, 0, RestartMenuBackW, RestartMenuBackH, 0, 0, RestartMenuBackW, RestartMenuBackH,
                        m_pBackTexture, 255);
    return 1;
}

void ZCRestartMenuWnd::SetRestartPointInfo(const INT (&Points)[RESTART_POINT_COUNT]) {
    for (INT i = 0; i < POINT_COUNT; i++) m_Points[i] = Points[i];
    // Marks the menu as holding current points; ChoosePoint clears the mark again.
    m_bValid = 1;
}

INT ZCRestartMenuWnd::ChoosePoint(INT Point) {
    guard(ZCRestartMenuWnd::ChoosePoint);
    if (ZConsoleWnd* Console = GameMenuConsole()) {
        // The request carries one value, the chosen row index 0-4, on a stack of capacity 10.
        Q5ParamStack Stack(GameMenuStackCells);
        Stack.PushBack(Point);
        Console->RequestRestartPoint(&Stack);
    }
    // The menu hides and drops its points even when there is no console window to send the
    // request.
    HideWindow();
    m_bValid = 0;
    return 1;
    unguard;
}

INT ZCRestartMenuWnd::OnRestartPoint0BtnClick() { return ChoosePoint(0); }
INT ZCRestartMenuWnd::OnRestartPoint1BtnClick() { return ChoosePoint(1); }
INT ZCRestartMenuWnd::OnRestartPoint2BtnClick() { return ChoosePoint(2); }
INT ZCRestartMenuWnd::OnRestartPoint3BtnClick() { return ChoosePoint(3); }
INT ZCRestartMenuWnd::OnRestartPoint4BtnClick() { return ChoosePoint(4); }

// ==== ZCSystemMenuWnd =======================================================================

FString ZCSystemMenuWnd::FormatHintedLabel(const TCHAR* Text, const TCHAR* Hint, INT MaxUnits) {
    // Text and hint are joined with one space, and null counts as empty: "Board" and "(Alt+B)"
    // give "Board (Alt+B)", 13 units, and with MaxUnits 10 the result is "Board (Alt".
    FString Label = FString(Text ? Text : TEXT("")) + TEXT(" ") + (Hint ? Hint : TEXT(""));
    // A negative limit is treated as 0 and yields an empty label.
    if (MaxUnits < 0) MaxUnits = 0;
    if (Label.Len() <= MaxUnits) return Label;
    // A cut between the two halves of a surrogate pair would leave half a character.
    INT Cut = MaxUnits;
    const TCHAR Last = Cut > 0 ? (*Label)[Cut - 1] : 0;
    // Only a high surrogate (0xD800-0xDBFF) just before the cut moves it back one, so such a label
    // ends one unit short of MaxUnits.
    if (Last >= 0xD800 && Last <= 0xDBFF) Cut--;
    return Label.Left(Cut);
}

FString ZCSystemMenuWnd::GetIconLabel(INT Index) {
    // Out-of-range indexes give an empty label, which OnPaint does not draw.
    if (Index < 0 || Index >= ICON_COUNT) return FString();
    const FSystemMenuRow& Row = GSystemMenuRows[Index];
    const TCHAR* Text = GQ5GameData.GetSystemString(Row.Label);
    // Labels without a hint are returned whole and never cut.
    if (!Row.Hint) return FString(Text ? Text : TEXT(""));
    return FormatHintedLabel(Text, Row.Hint);
}

INT ZCSystemMenuWnd::OnCreate() {
    guard(ZCSystemMenuWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.SystemMenuWnd.systemmenu_back"), 0);
    // The frame control spans the full width and the 20-pixel title strip; if adoption is refused,
    // m_pFrameCtrl keeps its earlier value.
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID((INT)FRAME_ID);
    Frame->SetPosition(0, 0, (INT)m_Rect.Width, SystemMenuTitleH);
    if (ZCFrameCtrl* Made = AdoptChild(Frame, ZWS_SHOW)) m_pFrameCtrl = Made;
    for (INT i = 0; i < ICON_COUNT; i++) {
        const FString Normal = FString::Printf(TEXT("Q5UI_VD3.SystemMenuWnd.systemicon%d"), i + 1);
        // The pushed texture is the normal name plus "_down", such as systemicon3_down for the
        // third icon.
        const FString Pushed = Normal + TEXT("_down");
        m_pIcons[i] = GameMenuAddButton(this, GSystemMenuRows[i].ID, *Normal, *Pushed, SystemMenuIconX,
                                        SystemMenuIconY + i * SystemMenuIconStep, SystemMenuIconSize,
                                        SystemMenuIconSize, ZWS_SHOW);
    }
    return 1;
    unguard;
}

INT ZCSystemMenuWnd::OnDestroy() {
    for (ZCButton*& Icon : m_pIcons) Icon = nullptr;
    return ZCWnd::OnDestroy();
}

INT ZCSystemMenuWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCSystemMenuWnd::WindowProc);
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    // Dialog answers are checked before control notifications, and WParam is passed on as the
    // dialog id to OnDialogResult.
    if (Msg == ZCGaraDialogBox::ANSWER_GENERAL) return OnDialogResult((INT)WParam) ? 1 : 0;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    for (const FSystemMenuRow& Row : GSystemMenuRows)
        if ((DWORD)WParam == Row.ID) return (this->*Row.Handler)() ? 1 : 0;
    return 0;
    unguard;
}

void ZCSystemMenuWnd::ShowWindow() {
    guard(ZCSystemMenuWnd::ShowWindow);
    ZCWnd::ShowWindow();
    ReturnFromIcon();
    unguard;
}

void ZCSystemMenuWnd::MinimizeWindow() {
    guard(ZCSystemMenuWnd::MinimizeWindow);
    // Uses system string 193, the same number as the main menu's system-menu tooltip; without an
    // icon window the menu still goes to the icon form.
    if (m_pIconWnd) m_pIconWnd->SetIcon(SystemMenuMinimizedIcon, SystemMenuMinimizedNameIndex, 1);
    ShowIconForm();
    unguard;
}

INT ZCSystemMenuWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCSystemMenuWnd::OnPaint);
    if (!Device) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // The background fills the area below the title strip at texture scale: a window 300 high
    // draws 280 rows at y 20, taken from the texture's top.
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height - SystemMenuTitleH;
    if (m_pBackTexture) Device->DrawTexture(0, SystemMenuTitleH, W, H, 0, 0, W, H, m_pBackTexture, 255);
    // Labels are rebuilt from the system strings on every paint and placed 14 pixels below their
    // icon's top; empty labels are skipped.
    for (INT i = 0; i < ICON_COUNT; i++) {
        const FString Label = GetIconLabel(i);
        if (Label.Len())
            Device->DrawTextW(SystemMenuLabelX, SystemMenuIconY + i * SystemMenuIconStep + SystemMenuLabelDY,
                              LabelColor, *Label);
    }
    return 1;
    unguard;
}

INT ZCSystemMenuWnd::OnBoardBtnClick() {
    if (ZCConsole* Root = GameMenuRoot()) Root->ToggleBoardWnd();
    return 1;
}

INT ZCSystemMenuWnd::OnMacroBtnClick() {
    if (ZCConsole* Root = GameMenuRoot()) Root->ToggleMacroListWnd();
    return 1;
}

INT ZCSystemMenuWnd::OnHelpBtnClick() {
    if (ZCConsole* Root = GameMenuRoot()) Root->ToggleHelpWnd(0);
    return 1;
}

// The petition request form: hidden when shown, else emptied, shown and focused.
INT ZCSystemMenuWnd::OnPetitionBtnClick() {
    guard(ZCSystemMenuWnd::OnPetitionBtnClick);
    ZCConsole* Root = GameMenuRoot();
    // Without the root or the form, the click does nothing but is still reported as handled.
    ZCWnd* Form = Root ? Root->GetWnd(CWND_PetitionBegin) : nullptr;
    if (!Form) return 1;
    if (Form->IsShowWindow()) {
        Form->HideWindow();
    } else {
        Form->Clear();
        Form->ShowWindow();
        Form->SetFocus();
    }
    return 1;
    unguard;
}

INT ZCSystemMenuWnd::OnOptionBtnClick() {
    if (ZConsoleWnd* Console = GameMenuConsole()) Console->ShowOptionWnd();
    return 1;
}

namespace {
// The DialogID set here is the value OnDialogResult switches on, and the owner handle names this
// window. Nothing is shown without a console window.
void SystemMenuAsk(ZCWnd* Owner, INT DialogID, INT Message) {
    ZConsoleWnd* Console = GameMenuConsole();
    if (!Console) return;
    ZCDialogBoxInfo Info;
    Info.DialogID = DialogID;
    Info.UseFirstDialog = 1;
    Info.EditMode = 0;
    Info.OwnerHandle = Owner->GetHandle();
    Info.SetSystemMessage(Message);
    Console->ShowDialogBox(Info);
}
}  // namespace

INT ZCSystemMenuWnd::OnRestartBtnClick() {
    SystemMenuAsk(this, DIALOG_Restart, MSG_Restart);
    return 1;
}

INT ZCSystemMenuWnd::OnQuitBtnClick() {
    SystemMenuAsk(this, DIALOG_Quit, MSG_Quit);
    return 1;
}

// Only DIALOG_Restart and DIALOG_Quit act; other ids are ignored, and every id is reported as
// handled.
INT ZCSystemMenuWnd::OnDialogResult(INT DialogID) {
    guard(ZCSystemMenuWnd::OnDialogResult);
    ZConsoleWnd* Console = GameMenuConsole();
    switch (DialogID) {
    case DIALOG_Restart: {
        // The messenger signs out and its window hides.
        if (ZCConsole* Root = GameMenuRoot()) {
            Root->SignOutMsn();
            if (ZCWnd* Messenger = Root->GetWnd(CWND_Messenger)) Messenger->HideWindow();
        }
        if (Console) {
            // The restart request carries an empty stack of capacity 10.
            Q5ParamStack Stack(GameMenuStackCells);
            Console->RequestRestart(&Stack);
        }
        // The menu hides after the messenger steps, even when there is no console window.
        HideWindow();
        break;
    }
    case DIALOG_Quit:
        // Without a game server (console-only or replay runs) quitting leaves the program.
        if (GIsOnlyQ5Console || GQ5ReplayMode)
            appRequestExit(0);
        else if (Console)
            Console->RequestLogout();
        break;
    default: break;
    }
    return 1;
    unguard;
}

// ==== ZCMenuWnd =============================================================================

INT ZCMenuWnd::OnCreate() {
    guard(ZCMenuWnd::OnCreate);
    ZCWnd::OnCreate();
    // The background has three pieces: a fixed left cap, a middle that OnPaint stretches and a
    // fixed right cap, each drawn from a 16x46 source.
    m_pBackTextures[0] = LoadTexture(TEXT("Q5UI_vd3.SmallWnd.Smallwindow_back1"), 0);
    m_pBackTextures[1] = LoadTexture(TEXT("Q5UI_vd3.SmallWnd.Smallwindow_back2"), 0);
    m_pBackTextures[2] = LoadTexture(TEXT("Q5UI_vd3.SmallWnd.Smallwindow_back3"), 0);
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 1, 1);
    Frame->SetControlID((INT)FRAME_ID);
    // The frame is the 12-pixel title bar at the left edge, as high as one piece.
    Frame->SetPosition(0, 0, MainMenuBarW, MainMenuPieceH);
    if (ZCFrameCtrl* Made = AdoptChild(Frame, ZWS_SHOW)) m_pFrameCtrl = Made;
    for (INT i = 0; i < BUTTON_COUNT; i++) {
        const FString Normal = FString::Printf(TEXT("Q5UI_vd3.MenuIcon.MenuButton%d"), i + 1);
        const FString Pushed = Normal + TEXT("_down");
        // Button i stands at x 19 + 37*i, all of them at y 6, so the fourth button (i = 3) is at x
        // 130.
        m_pButtons[i] = GameMenuAddButton(this, GMainMenuRows[i].ID, *Normal, *Pushed,
                                          MainMenuButtonX + i * MainMenuButtonStep, MainMenuButtonY,
                                          MainMenuButtonSize, MainMenuButtonSize, MainMenuButtonStyle);
        // Tooltips are set only on buttons that were adopted.
        if (m_pButtons[i]) m_pButtons[i]->SetToolTip(GMainMenuRows[i].Tooltip, MainMenuTooltipKind);
    }
    // The main-window button opens silently: the main window plays its own sound.
    if (m_pButtons[0]) m_pButtons[0]->m_bClickSound = 0;
    return 1;
    unguard;
}

INT ZCMenuWnd::OnDestroy() {
    for (ZCButton*& Btn : m_pButtons) Btn = nullptr;
    return ZCWnd::OnDestroy();
}

INT ZCMenuWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCMenuWnd::WindowProc);
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    for (const FMainMenuRow& Row : GMainMenuRows)
        if ((DWORD)WParam == Row.ID) return (this->*Row.Handler)() ? 1 : 0;
    return 0;
    unguard;
}

INT ZCMenuWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCMenuWnd::OnPaint);
    if (!Device) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    const INT W = (INT)m_Rect.Width;
    const INT MiddleX = MainMenuBarW + MainMenuPieceW;
    // With W = 200, the left cap is at x 12, the middle starts at 28 and is stretched to 156 wide,
    // and the right cap is at 184; a window 44 pixels wide or less draws no middle.
    const INT MiddleW = W - MainMenuBarW - 2 * MainMenuPieceW;
    if (m_pBackTextures[0])
        Device->DrawTexture(MainMenuBarW, 0, MainMenuPieceW, MainMenuPieceH, 0, 0, MainMenuPieceW, MainMenuPieceH,
                            m_pBackTextures[0], 255);
    if (m_pBackTextures[1] && MiddleW > 0)
        Device->DrawTexture(MiddleX, 0, MiddleW, MainMenuPieceH, 0, 0, MainMenuPieceW, MainMenuPieceH,
                            m_pBackTextures[1], 255);
    if (m_pBackTextures[2])
        Device->DrawTexture(W - MainMenuPieceW, 0, MainMenuPieceW, MainMenuPieceH, 0, 0, MainMenuPieceW,
                            MainMenuPieceH, m_pBackTextures[2], 255);
    return 1;
    unguard;
}

INT ZCMenuWnd::OnMainWndBtnClick() {
    if (ZCConsole* Root = GameMenuRoot()) Root->ShowMainWnd(-1, 0);
    return 1;
}

INT ZCMenuWnd::OnInventoryBtnClick() {
    if (ZCConsole* Root = GameMenuRoot()) Root->ToggleInventoryWnd();
    return 1;
}

INT ZCMenuWnd::OnMapBtnClick() {
    if (ZConsoleWnd* Console = GameMenuConsole()) {
        // The minimap request carries an empty stack of capacity 10, like every request in this
        // file.
        Q5ParamStack Stack(GameMenuStackCells);
        Console->RequestOpenMinimap(&Stack);
    }
    return 1;
}

INT ZCMenuWnd::OnSystemMenuBtnClick() {
    if (ZCConsole* Root = GameMenuRoot()) Root->ToggleSystemMenuWnd();
    return 1;
}
