// ZCGMSnoopManager and ZCGMSnoopWnd: the game master's snoop windows (see ZGMSnoopManager.h).
#include "ZGMSnoopManager.h"

#include "GameData.h"
#include "UnTex.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZConsoleWindow.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZListBox.h"

// Lets a game master watch what chosen characters say, with one snoop window per character. The
// manager creates its windows at a single shared position and hides them. AssignSnoopWnd binds a
// character id to a window and titles it. AddSnoopMessage routes each reported line to the window
// bound to that id, and the first line also shows the manager. Each window filters lines by chat
// type through check boxes, and its close button asks the console to end the snoop and frees the
// window by resetting its id to NO_CHARACTER.
VELPANE_CONSOLE_WINDOW(ZCGMSnoopManager)

namespace {

// Every snoop window gets this same rectangle, so bound windows lie on top of each other. The
// height is the title bar plus the background: 21 + 280 = 301.
constexpr INT SnoopWndX = 15, SnoopWndY = 38, SnoopWndW = 300, SnoopWndH = 301;
constexpr INT SnoopTitleHeight = 21;
constexpr INT SnoopBackW = 300, SnoopBackH = 280;
constexpr INT SnoopListX = 15, SnoopListY = 38, SnoopListW = 282, SnoopListH = 195;
// The list keeps at most 200 rows and shows 16 at a time, spaced 17 pixels apart.
constexpr INT SnoopListMaxRows = 200, SnoopListShownRows = 16, SnoopListRowSpacing = 17;
constexpr INT SnoopCloseX = 110, SnoopCloseY = 270, SnoopCloseW = 64, SnoopCloseH = 19;
constexpr INT SnoopFilterW = 64, SnoopFilterH = 12;
constexpr INT SnoopRowIndent = 12;  // continuation rows of a line
// Registered without the close button of a title bar, and no click target itself (its close
// button and filters are); hidden until a line arrives.
constexpr DWORD SnoopWndStyle = ZWS_NOCLOSEBUTTON | ZWS_NOHIT;

}  // namespace

// ==== Snoop window ==========================================================================

const ZCGMSnoopWnd::FFilterRow ZCGMSnoopWnd::FilterRows[FILTER_COUNT] = {
    {362, 15, 240, 8},  {360, 84, 240, 4}, {361, 153, 240, 3}, {359, 222, 240, 1},
    {363, 15, 254, 2},  {383, 84, 254, 0}, {592, 153, 254, 9},
};

// Linear search that returns the first row whose ChatType matches. For chat type 4 this is the
// second row, so the result is index 1.
INT ZCGMSnoopWnd::FindFilter(INT ChatType) {
    for (INT i = 0; i < FILTER_COUNT; i++)
        if (FilterRows[i].ChatType == ChatType) return i;
    return -1;
}

INT ZCGMSnoopWnd::OnCreate() {
    guard(ZCGMSnoopWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI.etcwnd.Petitionback"), 1);

    ZCFrameCtrl* Title = new ZCFrameCtrl(1, 0, 0);
    Title->SetControlID(TITLE_ID);
    Title->SetPosition(0, 0, SnoopWndW, SnoopTitleHeight, 0, 0, 3);
    m_pFrameCtrl = AdoptChild(Title, ZWS_SHOW);

    ZCTextListBox* List = new ZCTextListBox(SnoopListMaxRows, SnoopListShownRows, 1, SnoopListRowSpacing);
    List->SetControlID(LIST_ID);
    List->SetPosition(SnoopListX, SnoopListY, SnoopListW, SnoopListH, 0, 0, 3);
    // AdoptChild may return null, so every later use of m_pList checks it first.
    m_pList = AdoptChild(List, ZWS_NOHIT);

    ZCButton* Close = new ZCButton(TEXT("Q5UI.control.DefaultButton"), TEXT("Q5UI.control.DefaultButton_click"), 0);
    Close->SetControlID(CLOSE_ID);
    Close->SetPosition(SnoopCloseX, SnoopCloseY, SnoopCloseW, SnoopCloseH, 0, 0, 3);
    if ((m_pCloseBtn = AdoptChild(Close, ZWS_SHOW))) m_pCloseBtn->SetButtonName(STR_Close);

    for (INT i = 0; i < FILTER_COUNT; i++) {
        const FFilterRow& Row = FilterRows[i];
        ZCCheckBox* Box = new ZCCheckBox(Row.Title, 0, 0, 0);
        Box->SetControlID(FILTER0_ID + i);
        Box->SetPosition(Row.X, Row.Y, SnoopFilterW, SnoopFilterH, 0, 0, 3);
        // Every filter starts checked. Clear never touches the boxes, so their state outlives a
        // closed snoop.
        if ((m_pFilters[i] = AdoptChild(Box, ZWS_SHOW))) m_pFilters[i]->SetCheck(1);
    }
    m_CharacterID = NO_CHARACTER;
    return 1;
    unguard;
}

INT ZCGMSnoopWnd::OnDestroy() {
    m_pList = nullptr;
    m_pCloseBtn = nullptr;
    for (ZCCheckBox*& Box : m_pFilters) Box = nullptr;
    return ZCWnd::OnDestroy();
}

INT ZCGMSnoopWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    // The base procedure runs for every message first. Only a notify from the close button
    // replaces its result.
    if (Msg == WM_Q5_CONTROLNOTIFY && (DWORD)WParam == CLOSE_ID) return OnCloseBtnClick();
    return Result;
}

INT ZCGMSnoopWnd::OnCloseBtnClick() {
    guard(ZCGMSnoopWnd::OnCloseBtnClick);
    HideWindow();
    // The quit request must go out before Clear, because Clear resets m_CharacterID and the
    // request would otherwise name NO_CHARACTER.
    if (GConsoleWnd) GConsoleWnd->RequestSnoopQuit(m_CharacterID);
    Clear();
    return 1;
    unguard;
}

void ZCGMSnoopWnd::Clear() {
    if (m_pList) m_pList->Clear();
    m_CharacterID = NO_CHARACTER;
}

void ZCGMSnoopWnd::AddChatMessage(const TCHAR* Text, DWORD Color, INT ChatType) {
    const INT Filter = FindFilter(ChatType);
    // The line is dropped when there is no text or list, when its chat type has no filter row, or
    // when that row's box is missing or unchecked.
    if (!Text || !m_pList || Filter < 0 || !m_pFilters[Filter] || !m_pFilters[Filter]->IsChecked()) return;
    m_pList->AddWrappedString(Text, Color, -1, SnoopRowIndent);
}

INT ZCGMSnoopWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCGMSnoopWnd::OnPaint);
    if (!Device) return 0;
    // Clip and origin are set to the window rectangle so the background is drawn in window
    // coordinates. Both are reset afterwards.
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    if (m_pBackTexture)
        Device->DrawTexture(0, SnoopTitleHeight, SnoopBackW, SnoopBackH, 0, 0, SnoopBackW, SnoopBackH, m_pBackTexture, 255);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

// ==== Manager ===============================================================================

INT ZCGMSnoopManager::OnCreate() {
    guard(ZCGMSnoopManager::OnCreate);
    ZCWnd::OnCreate();
    for (INT i = 0; i < SNOOP_WND_COUNT; i++) {
        ZCGMSnoopWnd* Wnd = new ZCGMSnoopWnd();
        Wnd->SetPosition(SnoopWndX, SnoopWndY, SnoopWndW, SnoopWndH, 0, 0, 3);
        // A null result leaves the slot empty, and every loop over m_pSnoopWnds skips null
        // entries.
        if ((m_pSnoopWnds[i] = AdoptChild(Wnd, SnoopWndStyle))) m_pSnoopWnds[i]->HideWindow();
    }
    return 1;
    unguard;
}

INT ZCGMSnoopManager::OnDestroy() {
    for (ZCGMSnoopWnd*& Wnd : m_pSnoopWnds) Wnd = nullptr;
    return ZCWnd::OnDestroy();
}

void ZCGMSnoopManager::ShowWindow() {
    guard(ZCGMSnoopManager::ShowWindow);
    ZCWnd::ShowWindow();
    // Bound windows are hidden here too. AddSnoopMessage shows each one again when its next line
    // arrives.
    for (ZCGMSnoopWnd* Wnd : m_pSnoopWnds)
        if (Wnd) Wnd->HideWindow();
    unguard;
}

INT ZCGMSnoopManager::AssignSnoopWnd(INT CharacterID, const TCHAR* CharacterName) {
    guard(ZCGMSnoopManager::AssignSnoopWnd);
    // A character that already has a window keeps it, and its index is returned without retitling.
    for (INT i = 0; i < SNOOP_WND_COUNT; i++)
        if (m_pSnoopWnds[i] && m_pSnoopWnds[i]->GetCharacterID() == CharacterID) return i;
    for (INT i = 0; i < SNOOP_WND_COUNT; i++) {
        ZCGMSnoopWnd* Wnd = m_pSnoopWnds[i];
        // Otherwise the first free window is bound and titled "Prefix - Name". A null prefix or
        // name becomes empty text.
        if (!Wnd || Wnd->GetCharacterID() != ZCGMSnoopWnd::NO_CHARACTER) continue;
        Wnd->SetCharacterID(CharacterID);
        const TCHAR* Prefix = GQ5GameData.GetSystemString(STR_TitlePrefix);
        const FString Title =
            FString::Printf(TEXT("%s - %s"), Prefix ? Prefix : TEXT(""), CharacterName ? CharacterName : TEXT(""));
        Wnd->SetWindowTitle(*Title);
        return i;
    }
    // With all windows bound, the character gets no window, so AddSnoopMessage finds nowhere to
    // put its lines.
    if (GConsoleWnd) GConsoleWnd->ShowSystemMsgDialog(MSG_AllWindowsBound);
    return 0;
    unguard;
}

void ZCGMSnoopManager::AddSnoopMessage(INT CharacterID, const TCHAR* Text, DWORD Color, INT ChatType) {
    guard(ZCGMSnoopManager::AddSnoopMessage);
    // The windows are the manager's children and can be seen only while it is shown; nothing
    // else shows it, so the first line does, with the free windows kept hidden.
    if (!(m_dwStyle & ZWS_SHOW)) {
        ZCWnd::ShowWindow();
        for (ZCGMSnoopWnd* Wnd : m_pSnoopWnds)
            if (Wnd && Wnd->GetCharacterID() == ZCGMSnoopWnd::NO_CHARACTER) Wnd->HideWindow();
    }
    // The window is shown even when its filter dropped the line. A line for an id with no window
    // goes nowhere.
    for (ZCGMSnoopWnd* Wnd : m_pSnoopWnds) {
        if (!Wnd || Wnd->GetCharacterID() != CharacterID) continue;
        Wnd->AddChatMessage(Text, Color, ChatType);
        Wnd->ShowWindow();
    }
    unguard;
}
