// ZCChatWnd: resizing by whole rows and placing the tab lists (see ZChatWnd.h).
//
// The resize grip reports how far it was dragged; the window takes the drag in whole rows of
// CHATWND_ROW pixels and keeps its bottom edge where it is, so the edit line never moves:
//
//   | remainder (after subtracting the report) | what happens                               |
//   |------------------------------------------|--------------------------------------------|
//   | -14 .. 14, or a report of 0              | nothing; the remainder waits for the next  |
//   | q = remainder / 15 rows, new height h    | 187 <= h <= 502: top moves 15q, height h;  |
//   |                                          | otherwise refused. The remainder goes.     |
#include "ZChatWnd.h"

#include "ZButton.h"
#include "ZChatListBox.h"
#include "ZConsoleWindow.h"
#include "ZEditBox.h"
#include "ZFrameCtrl.h"
#include "ZSliderBar.h"
#include "ZTabControl.h"

namespace {
constexpr INT ChatLayoutGripW = 24, ChatLayoutGripH = 10;
constexpr INT ChatLayoutSliderShorter = 40;  // the slider's height is the list's less this
constexpr INT ChatLayoutDownButtonUp = 61;   // the down button's top above the window's bottom
}  // namespace

void ZCChatWnd::MoveBottomControls(INT DY) {
    ZCWnd* const Bottom[] = {m_pEditBox, m_pOptionBtn, m_pMessengerBtn, m_pTabCtrl};
    for (ZCWnd* Wnd : Bottom)
        if (Wnd) Wnd->MoveWindow(0, DY, 0.f);
}

INT ZCChatWnd::OnResizeWnd(INT Amount) {
    guard(ZCChatWnd::OnResizeWnd);
    m_nResizeRemainder -= Amount;
    if (Amount == 0 || (m_nResizeRemainder >= -CHATWND_DEAD_BAND && m_nResizeRemainder <= CHATWND_DEAD_BAND)) return 1;
    const INT Rows = m_nResizeRemainder / CHATWND_ROW;
    const INT DY = -CHATWND_ROW * Rows;
    const INT NewHeight = (INT)m_Rect.Height + DY;
    m_nResizeRemainder = 0;
    if (NewHeight < CHATWND_MIN_HEIGHT || NewHeight > CHATWND_MAX_HEIGHT) return 1;
    MoveWindow(0, CHATWND_ROW * Rows, 0.f);
    MoveBottomControls(DY);
    SetWindowSize((FLOAT)CHATWND_WIDTH, (FLOAT)NewHeight);
    if (m_pResizeFrame) m_pResizeFrame->SetPosition(0, 0, ChatLayoutGripW, ChatLayoutGripH);
    ZConsoleWnd* Console = dynamic_cast<ZConsoleWnd*>(GConsoleServices);
    if (ZCConsole* Root = Console ? Console->GetInGameConsole() : nullptr) Root->RearrangeConsoleButtons();
    m_nPendingResize = DY;
    for (INT Tab = 0; Tab < CHATTAB_Count; Tab++) ResizeChatListBox(Tab);
    m_nPendingResize = 0;
    return 1;
    unguard;
}

void ZCChatWnd::ResizeChatListBox(INT Tab) {
    guard(ZCChatWnd::ResizeChatListBox);
    ZCChatListBox* List = GetTabList(Tab);
    if (!List) return;
    // A dragged-off list keeps its own place: it only follows the rows the window moved by.
    if (m_pTabCtrl && m_pTabCtrl->IsSplit(List)) {
        List->MoveWindow(0, m_nPendingResize, 0.f);
        return;
    }
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    const INT ListH = H - CHATWND_BOTTOM_PANEL_H;
    List->SetPosition(0, 0, W, ListH);
    if (ZCSliderBar* Slider = List->GetSlider())
        Slider->SetWindowSize((FLOAT)ZLISTBOX_SCROLLBAR_WIDTH, (FLOAT)(ListH - ChatLayoutSliderShorter));
    const INT OldShown = List->GetShowRow();
    const INT NewShown = ListH / CHATLIST_ROW_PITCH;
    List->SetShowRow(NewShown);
    INT Top = List->GetTopRow() + (OldShown - NewShown);
    const INT MaxTop = List->GetRowNum() - NewShown;
    if (Top > MaxTop) Top = MaxTop;
    if (Top < 0) Top = 0;
    List->m_nTopRow = Top;
    List->UpdateScrollBar();
    if (ZCPushButton* Down = List->GetDownButton())
        Down->SetPosition(CHATLIST_BAR_X, H - ChatLayoutDownButtonUp, ZLISTBOX_SCROLLBAR_WIDTH, ZLISTBOX_SCROLLBAR_WIDTH);
    unguard;
}

void ZCChatWnd::InitWndSize(INT Height) {
    guard(ZCChatWnd::InitWndSize);
    OnResizeWnd(Height - (INT)m_Rect.Height);
    unguard;
}
