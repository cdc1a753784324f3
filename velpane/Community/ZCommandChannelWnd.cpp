// The command channel window, its chat page and its information page (see ZCommandChannelWnd.h).
#include "ZCommandChannelWnd.h"

#include "GameData.h"
#include "UnParamStack.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZConsole.h"
#include "ZConsoleServices.h"
#include "ZConsoleWindow.h"
#include "ZEditBox.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZListBox.h"
#include "ZListCtrl.h"
#include "ZTabControl.h"
#include "ZTooltip.h"

VELPANE_CONSOLE_WINDOW(ZCCommandChannelWnd)

namespace {

// Label color, used for the information page's labels and for the too-long notice that
// OnChatEditBox writes into the chat page.
constexpr DWORD CmdChLabelColor = 0xFFDCDCDC;
// Value color; each value is drawn after its label in this color.
constexpr DWORD CmdChValueColor = 0xFFB09B79;
constexpr INT CmdChValueGap = 5;  // pixels between a label and its value
// Cell count for every Q5ParamStack built in this file.
constexpr INT CmdChStackCells = 10;
// Passed as the last argument of AddWrappedString for every chat line.
constexpr INT CmdChRowIndent = 12;

// System strings.
enum {
    // System string indices, read through CmdChString, so a missing string gives empty text.
    CmdChStrChatTab = 444,
    CmdChStrInfoTab = 491,
    CmdChStrPartyColumn = 408,
    CmdChStrNumberColumn = 1036,
    CmdChStrRefresh = 938,
    CmdChStrBan = 681,
    CmdChStrOut = 1268,
    CmdChStrName = 1265,
    CmdChStrRouting = 1382,
    CmdChStrCount1 = 1266,
    CmdChStrCount2 = 1267,
    CmdChStrRoutingLeaders = 1383,
    CmdChStrRoutingAll = 1384,
    // Tooltips of the check box; OnPaint picks one of these two on every paint from the box's
    // checked state.
    CmdChStrCheckedTip = 1227,
    CmdChStrUncheckedTip = 1228,
};

// The window's layout (W, H: the window's size).
constexpr INT CmdChStripW = 12;
// Height shared by the chat page and the information page. Both get the same rectangle, and the
// tab control shows one page at a time.
constexpr INT CmdChPageH = 140;
// The tab row holds two 64-pixel tabs, so it is 128 wide. It starts 24 pixels in and 46 pixels
// above the window's bottom edge, so for H = 200 its top is at 154.
constexpr INT CmdChTabW = 64, CmdChTabH = 23, CmdChTabRowX = 24, CmdChTabRowUp = 46;

// The information page's buttons.
struct FCmdChButtonRow {
    // Button row data: its control id, title string, top edge, and the member that keeps the
    // adopted button.
    INT ID;
    INT Title;
    INT Y;
    ZCButton* ZCCommandInfoWnd::*Member;
};
// OnCreate's button loop reads this table. The buttons sit 24 pixels apart, at 62, 86 and 110, and
// each one lands in the member named in its row.
const FCmdChButtonRow CmdChButtonRows[] = {
    {CMDCH_ID_REFRESH, CmdChStrRefresh, 62, &ZCCommandInfoWnd::m_pRefreshBtn},
    {CMDCH_ID_BAN, CmdChStrBan, 86, &ZCCommandInfoWnd::m_pBanBtn},
    {CMDCH_ID_OUT, CmdChStrOut, 110, &ZCCommandInfoWnd::m_pOutBtn},
};

// Null when GConsoleServices is null or is not a ZConsoleWnd. Every caller returns early in that
// case.
ZConsoleWnd* CmdChConsole() { return dynamic_cast<ZConsoleWnd*>(GConsoleServices); }

// A missing system string becomes "", so callers can draw it or assign it to an FString without a
// null check.
const TCHAR* CmdChString(INT Index) {
    const TCHAR* Text = GQ5GameData.GetSystemString(Index);
    return Text ? Text : TEXT("");
}

// Sends one command value as a user command. Nothing is sent when there is no console.
void CmdChUserCommand(INT Command) {
    ZConsoleWnd* Console = CmdChConsole();
    if (!Console) return;
    Q5ParamStack Stack(CmdChStackCells);
    Stack.PushBack(Command);
    Console->RequestUserCommand(&Stack);
}

}  // namespace

// ---- The chat page --------------------------------------------------------------------------

ZCChatCommandWnd::~ZCChatCommandWnd() { ConditionalDestroy(); }

// Builds the chat page's only child, a text list placed at (6, 5, 327, 134). Its bottom edge ends
// at 139, inside the 140-pixel page.
INT ZCChatCommandWnd::OnCreate() {
    guard(ZCChatCommandWnd::OnCreate);
    ZCWnd::OnCreate();
    ZCTextListBox* List = new ZCTextListBox(200, 8, 1, 17);
    List->SetControlID(CMDCH_ID_CHATLIST);
    List->SetPosition(6, 5, 327, 134, 0, 0, 3);
    // The newest line stays in view.
    List->SetAutoScroll(1);
    // m_pList keeps whatever AdoptChild returns. Clear and AddChatMessage test it, so a failed
    // adoption only makes them do nothing.
    m_pList = AdoptChild(List, ZWS_SHOW);
    return 1;
    unguard;
}

// The list pointer is dropped before the base OnDestroy runs. After that, Clear and AddChatMessage
// no longer reach the list.
INT ZCChatCommandWnd::OnDestroy() {
    guard(ZCChatCommandWnd::OnDestroy);
    m_pList = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

void ZCChatCommandWnd::Clear() {
    guard(ZCChatCommandWnd::Clear);
    if (m_pList) m_pList->Clear();
    unguard;
}

void ZCChatCommandWnd::AddChatMessage(const TCHAR* Text, DWORD Color) {
    guard(ZCChatCommandWnd::AddChatMessage);
    if (m_pList) m_pList->AddWrappedString(Text, Color, -1, CmdChRowIndent);
    unguard;
}

// ---- The information page -------------------------------------------------------------------

ZCCommandInfoWnd::~ZCCommandInfoWnd() { ConditionalDestroy(); }

// Builds the member list, whose columns are 160 + 47 = 207 pixels, matching the list's width. It
// then builds the three buttons from CmdChButtonRows and resets the page with Clear.
INT ZCCommandInfoWnd::OnCreate() {
    guard(ZCCommandInfoWnd::OnCreate);
    ZCWnd::OnCreate();
    ZCListCtrl* List = new ZCListCtrl(1000, 5, 2, 12, 0, 17);
    List->SetPosition(24, 25, 207, 101, 0, 0, 3);
    if ((m_pMemberList = AdoptChild(List, ZWS_SHOW))) {
        m_pMemberList->SetTextMargin(0, 3);
        ZCLVColumn Party;
        Party.m_nWidth = 160;
        Party.m_nHeight = 19;
        Party.SetSystemStringIndex(CmdChStrPartyColumn);
        m_pMemberList->InsertColumn(Party);
        ZCLVColumn Number;
        Number.m_nWidth = 47;
        Number.m_nHeight = 19;
        Number.SetSystemStringIndex(CmdChStrNumberColumn);
        Number.m_bNumeric = 1;
        m_pMemberList->InsertColumn(Number);
    }
    for (const FCmdChButtonRow& Row : CmdChButtonRows) {
        ZCButton* Button = new ZCButton(1, 0);
        Button->SetControlID(Row.ID);
        Button->SetButtonName(Row.Title);
        Button->SetPosition(244, Row.Y, 65, 20, 0, 0, 3);
        this->*Row.Member = AdoptChild(Button, ZWS_SHOW);
    }
    // Clear has to run after the buttons exist, or the refresh button would not be enabled by it.
    // It also sets the routing text to the leaders string and both counts to 0.
    Clear();
    // The timer's ticks re-allow a request that RequestInfo has blocked.
    m_nTimer = ZSetTimer(CMDCH_INFO_TIMER, CMDCH_INFO_PERIOD_MS);
    return 1;
    unguard;
}

INT ZCCommandInfoWnd::OnDestroy() {
    guard(ZCCommandInfoWnd::OnDestroy);
    m_pMemberList = nullptr;
    m_pRefreshBtn = m_pBanBtn = m_pOutBtn = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

// The base procedure runs first. A control notification then carries the control id in WParam, and
// the three button ids are handled here and return 1.
INT ZCCommandInfoWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCCommandInfoWnd::WindowProc);
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Msg != WM_Q5_CONTROLNOTIFY) return Result;
    switch ((INT)WParam) {
    case CMDCH_ID_REFRESH: OnRefreshBtnClick(); return 1;
    case CMDCH_ID_BAN: OnBanBtnClick(); return 1;
    case CMDCH_ID_OUT: OnOutBtnClick(); return 1;
    default: return Result;
    }
    unguard;
}

// A tick of the info timer ends the block set by RequestInfo and enables the refresh button again.
// Any timer id returns 1.
INT ZCCommandInfoWnd::OnTimer(INT ID) {
    guard(ZCCommandInfoWnd::OnTimer);
    if (ID == CMDCH_INFO_TIMER && !m_bRequestAllowed) {
        m_bRequestAllowed = 1;
        if (m_pRefreshBtn) m_pRefreshBtn->SetEnable(1);
    }
    return 1;
    unguard;
}

// Also lifts any request block, so a cleared page can ask again at once.
void ZCCommandInfoWnd::Clear() {
    guard(ZCCommandInfoWnd::Clear);
    m_NameText.Empty();
    m_RoutingText = CmdChString(CmdChStrRoutingLeaders);
    m_nCount1 = m_nCount2 = 0;
    if (m_pMemberList) m_pMemberList->DeleteAllItem();
    m_bRequestAllowed = 1;
    if (m_pRefreshBtn) m_pRefreshBtn->SetEnable(1);
    unguard;
}

// Only one request goes out until the timer or Clear allows another. The block is set even when
// CmdChUserCommand found no console and sent nothing.
void ZCCommandInfoWnd::RequestInfo() {
    guard(ZCCommandInfoWnd::RequestInfo);
    if (!m_bRequestAllowed) return;
    CmdChUserCommand(CMDCH_USERCMD_INFO);
    m_bRequestAllowed = 0;
    if (m_pRefreshBtn) m_pRefreshBtn->SetEnable(0);
    unguard;
}

void ZCCommandInfoWnd::OnRefreshBtnClick() { RequestInfo(); }

// Sends the party-column text of the selected row to RequestExOustFromMPCC. Nothing is sent
// without a selected row, its first cell, or a console.
void ZCCommandInfoWnd::OnBanBtnClick() {
    guard(ZCCommandInfoWnd::OnBanBtnClick);
    ZCLVRecord* Row = m_pMemberList ? m_pMemberList->GetSelectedItem() : nullptr;
    ZCLVData* Party = Row ? Row->GetData(0) : nullptr;
    ZConsoleWnd* Console = CmdChConsole();
    if (!Party || !Console) return;
    Q5ParamStack Stack(CmdChStackCells);
    Stack.PushBack(Party->GetText());
    Console->RequestExOustFromMPCC(&Stack);
    unguard;
}

void ZCCommandInfoWnd::OnOutBtnClick() {
    guard(ZCCommandInfoWnd::OnOutBtnClick);
    CmdChUserCommand(CMDCH_USERCMD_LEAVE);
    unguard;
}

// Takes the next integer from the stack. 0 selects the leaders text and 1 the all text; any other
// value leaves the routing text as it is.
void ZCCommandInfoWnd::SetRoutingType(Q5ParamStack* Stack) {
    guard(ZCCommandInfoWnd::SetRoutingType);
    if (!Stack) return;
    const INT Type = Stack->Top();
    if (Type == 0) m_RoutingText = CmdChString(CmdChStrRoutingLeaders);
    else if (Type == 1) m_RoutingText = CmdChString(CmdChStrRoutingAll);
    unguard;
}

// The reads must keep this order: name, routing type, first count, second count. Each Top or
// TopString takes the next value, so a stack with "X", 1, 4, 9 gives name X, the all routing text,
// and counts 4 and 9.
void ZCCommandInfoWnd::AddCommandInfo(Q5ParamStack* Stack) {
    guard(ZCCommandInfoWnd::AddCommandInfo);
    if (!Stack) return;
    m_NameText = Stack->TopString();
    SetRoutingType(Stack);
    m_nCount1 = Stack->Top();
    m_nCount2 = Stack->Top();
    unguard;
}

// Reads a name and then a number, and adds a two-cell row, for example "X" and "7". Nothing is
// read without a list.
void ZCCommandInfoWnd::AddCommandMember(Q5ParamStack* Stack) {
    guard(ZCCommandInfoWnd::AddCommandMember);
    if (!Stack || !m_pMemberList) return;
    const FString Name = Stack->TopString();
    const INT Number = Stack->Top();
    ZCLVRecord* Row = new ZCLVRecord(2);
    Row->GetData(0)->SetText(*Name);
    Row->GetData(1)->SetText(*FString::Printf(TEXT("%d"), Number));
    // A refused row stays ours.
    if (!m_pMemberList->AddRecord(Row)) delete Row;
    unguard;
}

// Draws four label/value pairs. Each value starts at the label's x plus the width DrawTextW
// returned for the label plus 5, so a 40-pixel label at 22 puts its value at 67.
INT ZCCommandInfoWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCCommandInfoWnd::OnPaint);
    if (!Device) return 1;
    // Coordinates below are relative to the window's corner. The origin goes back to (0, 0) and
    // the clip is released before returning.
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    const FString Count1 = appItoa(m_nCount1), Count2 = appItoa(m_nCount2);
    struct FLabel {
        INT Label;
        INT X, Y;
        const TCHAR* Value;
    } Labels[] = {
        {CmdChStrName, 22, 9, *m_NameText},
        {CmdChStrRouting, 213, 9, *m_RoutingText},
        {CmdChStrCount1, 243, 29, *Count1},
        {CmdChStrCount2, 243, 44, *Count2},
    };
    for (const FLabel& L : Labels) {
        const INT Width = Device->DrawTextW(L.X, L.Y, CmdChLabelColor, CmdChString(L.Label));
        Device->DrawTextW(L.X + Width + CmdChValueGap, L.Y, CmdChValueColor, L.Value);
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- The window -----------------------------------------------------------------------------

ZCCommandChannelWnd::~ZCCommandChannelWnd() { ConditionalDestroy(); }

// A 12-pixel strip runs down the left edge. The two pages share the area to its right, 140 pixels
// high. The edit box and check box sit below the pages, and the tab control switches between them.
INT ZCCommandChannelWnd::OnCreate() {
    guard(ZCCommandChannelWnd::OnCreate);
    ZCWnd::OnCreate();
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    m_pBackTexture = LoadTexture(TEXT("Q5UI_vd3.PartyCommandWnd.Herochat_back"), 1);

    // The title strip down the left edge: buttons, vertical, the small bar.
    ZCFrameCtrl* Strip = new ZCFrameCtrl(1, 1, 1);
    Strip->SetControlID(CMDCH_ID_FRAME);
    Strip->SetPosition(0, 0, CmdChStripW, H, 0, 0, 3);
    AdoptChild(Strip, ZWS_NOCLOSEBUTTON | ZWS_SHOW);

    ZCEditBox* Edit = new ZCEditBox(0, nullptr, 1, 2600, 0, 0);
    Edit->SetControlID(CMDCH_ID_EDIT);
    Edit->SetPosition(35, 165, 308, 17, 0, 0, 3);
    m_pEditBox = AdoptChild(Edit, ZWS_SHOW);

    ZCCheckBox* Check = new ZCCheckBox(TEXT("default"), 0, 0, 0);
    Check->SetControlID(CMDCH_ID_CHECK);
    Check->SetPosition(18, 166, 15, 15, 0, 0, 3);
    // The check box textures and box size are set only when adoption succeeded.
    if ((m_pCheckBox = AdoptChild(Check, ZWS_POSTPAINT | ZWS_SHOW))) {
        m_pCheckBox->SetTexture(TEXT("Q5UI_vd3.PartyCommandWnd.Herochat_btn1"),
                                TEXT("Q5UI_vd3.PartyCommandWnd.Herochat_btn2"), nullptr, nullptr);
        m_pCheckBox->m_BoxWidth = m_pCheckBox->m_BoxHeight = 15;
    }

    ZCChatCommandWnd* Chat = new ZCChatCommandWnd();
    // For W = 350, each page starts at x 12 and is 338 pixels wide.
    Chat->SetPosition(CmdChStripW, 0, W - CmdChStripW, CmdChPageH, 0, 0, 3);
    m_pChatWnd = AdoptChild(Chat, ZWS_SHOW);

    ZCCommandInfoWnd* Info = new ZCCommandInfoWnd();
    Info->SetPosition(CmdChStripW, 0, W - CmdChStripW, CmdChPageH, 0, 0, 3);
    m_pInfoWnd = AdoptChild(Info, ZWS_SHOW);

    ZCTabControl* Tabs = new ZCTabControl();
    Tabs->SetControlID(CMDCH_ID_TAB);
    Tabs->SetPosition(CmdChTabRowX, H - CmdChTabRowUp, 2 * CmdChTabW, CmdChTabH, 0, 0, 3);
    if ((m_pTabCtrl = AdoptChild(Tabs, ZWS_SHOW))) {
        // Tab 0 is the chat page and tab 1 the information page, the indices that OnTabClick
        // tests.
        m_pTabCtrl->AddTabControl(CmdChStrChatTab, m_pChatWnd, CmdChTabW, CmdChTabH,
                                  TEXT("Q5UI_VD3.PartyCommandWnd.herochat_tab2"),
                                  TEXT("Q5UI_VD3.PartyCommandWnd.herochat_tab1"), 0, -1, 0);
        m_pTabCtrl->AddTabControl(CmdChStrInfoTab, m_pInfoWnd, CmdChTabW, CmdChTabH,
                                  TEXT("Q5UI_VD3.PartyCommandWnd.herochat_tab2"),
                                  TEXT("Q5UI_VD3.PartyCommandWnd.herochat_tab1"), 0, -1, 0);
    }
    m_bOpened = 0;
    return 1;
    unguard;
}

// Drops every cached child pointer and the background texture before the base OnDestroy.
INT ZCCommandChannelWnd::OnDestroy() {
    guard(ZCCommandChannelWnd::OnDestroy);
    m_pChatWnd = nullptr;
    m_pInfoWnd = nullptr;
    m_pTabCtrl = nullptr;
    m_pEditBox = nullptr;
    m_pCheckBox = nullptr;
    m_pBackTexture = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

// For edit box notifications LParam is the notification code; for the tab control it is the tab
// index.
INT ZCCommandChannelWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCCommandChannelWnd::WindowProc);
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Msg != WM_Q5_CONTROLNOTIFY) return Result;
    switch ((INT)WParam) {
    case CMDCH_ID_EDIT: OnChatEditBox((INT)LParam); return 1;
    case CMDCH_ID_TAB: OnTabClick((INT)LParam); return 1;
    default: return Result;
    }
    unguard;
}

// Only a completed entry is handled. Non-empty text shorter than CMDCH_LINE_LIMIT goes to the
// server, to all when the box is checked and to leaders otherwise. Longer text is not sent, and
// the system message is shown in the chat page instead. Each completed entry empties the edit box.
void ZCCommandChannelWnd::OnChatEditBox(INT Code) {
    guard(ZCCommandChannelWnd::OnChatEditBox);
    if (Code != EBN_Complete || !m_pEditBox) return;
    const TCHAR* Text = m_pEditBox->GetString();
    if (Text && *Text) {
        if (appStrlen(Text) < CMDCH_LINE_LIMIT) {
            const INT ChatType = m_pCheckBox && m_pCheckBox->IsChecked() ? CMDCH_CHAT_ALL : CMDCH_CHAT_LEADERS;
            if (GConsoleServices) GConsoleServices->SendChatMsgToServer(ChatType, Text, nullptr);
        } else if (m_pChatWnd) {
            const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(CMDCH_MSG_TOO_LONG);
            if (Msg) m_pChatWnd->AddChatMessage(*Msg->Text, CmdChLabelColor);
        }
    }
    m_pEditBox->Clear();
    unguard;
}

// Choosing the information tab also asks for fresh data, subject to RequestInfo's block. Indices
// other than 0 and 1 are ignored.
void ZCCommandChannelWnd::OnTabClick(INT Index) {
    guard(ZCCommandChannelWnd::OnTabClick);
    if (!m_pChatWnd || !m_pInfoWnd) return;
    if (Index == 0) {
        m_pInfoWnd->HideWindow();
        m_pChatWnd->ShowWindow();
    } else if (Index == 1) {
        m_pInfoWnd->ShowWindow();
        m_pChatWnd->HideWindow();
        m_pInfoWnd->RequestInfo();
    }
    unguard;
}

void ZCCommandChannelWnd::ShowWindow() {
    guard(ZCCommandChannelWnd::ShowWindow);
    ZCWnd::ShowWindow();
    // After showing, the tab control's current top index is passed back to SetTopOrder.
    if (m_pTabCtrl) m_pTabCtrl->SetTopOrder(m_pTabCtrl->GetTopIndex(), 0);
    unguard;
}

// The information page is untouched; ClearCommandInfo empties that one.
void ZCCommandChannelWnd::Clear() {
    guard(ZCCommandChannelWnd::Clear);
    if (m_pEditBox) m_pEditBox->Clear();
    if (m_pChatWnd) m_pChatWnd->Clear();
    m_bOpened = 0;
    unguard;
}

INT ZCCommandChannelWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCCommandChannelWnd::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (m_pBackTexture)
        Device->DrawTexture(CmdChStripW, 0, W - CmdChStripW, H, 0, 0, W - CmdChStripW, H, m_pBackTexture, 255);
    if (m_pCheckBox)
        m_pCheckBox->m_TooltipInfo.SetIndexTooltipInfo(
            m_pCheckBox->IsChecked() ? CmdChStrCheckedTip : CmdChStrUncheckedTip, TOOLTIP_BUTTON);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// These forwarders reach the pages only while the pointers kept since OnCreate are non-null.
void ZCCommandChannelWnd::AddChatMessage(const TCHAR* Text, DWORD Color) {
    if (m_pChatWnd) m_pChatWnd->AddChatMessage(Text, Color);
}

void ZCCommandChannelWnd::ClearCommandInfo() {
    if (m_pInfoWnd) m_pInfoWnd->Clear();
}

void ZCCommandChannelWnd::AddCommandInfo(Q5ParamStack* Stack) {
    if (m_pInfoWnd) m_pInfoWnd->AddCommandInfo(Stack);
}

void ZCCommandChannelWnd::AddCommandMember(Q5ParamStack* Stack) {
    if (m_pInfoWnd) m_pInfoWnd->AddCommandMember(Stack);
}

void ZCCommandChannelWnd::SetRoutingType(Q5ParamStack* Stack) {
    if (m_pInfoWnd) m_pInfoWnd->SetRoutingType(Stack);
}
