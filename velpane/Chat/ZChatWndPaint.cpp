// ZCChatWnd: painting (see ZChatWnd.h). The window draws its background bands behind the
// lists, the bottom panel under the tab row and the edit line, the input-mode indicator left
// of the edit line, and a mark in the tab row where a tab has been dragged off.
#include "ZChatWnd.h"

#include "UnTex.h"
#include "ZChatListBox.h"
#include "ZButton.h"
#include "ZConsole.h"
#include "ZConsoleMessengerViews.h"
#include "ZConsoleServices.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"
#include "ZTabControl.h"

namespace {

// The indicator textures, in the order of m_pIMETextures.
const TCHAR* const GChatWndIMETextures[12] = {
    TEXT("Q5UI_VD3.ChatWnd.Chatting_IMEjp"), TEXT("Q5UI_VD3.ChatWnd.Chatting_IMEen"),
    TEXT("Q5UI_VD3.ChatWnd.Chatting_IMEkr"), TEXT("Q5UI.ChatWnd.IME_tw1"),
    TEXT("Q5UI.ChatWnd.IME_tw2"),            TEXT("Q5UI.ChatWnd.IME_tw3"),
    TEXT("Q5UI.ChatWnd.IME_cn1"),            TEXT("Q5UI.ChatWnd.IME_cn2"),
    TEXT("Q5UI.ChatWnd.IME_cn3"),            TEXT("Q5UI.ChatWnd.IME_cn4"),
    TEXT("Q5UI.ChatWnd.IME_th"),             nullptr,
};
enum { CWIME_Jp, CWIME_En, CWIME_Kr, CWIME_Tw1, CWIME_Tw2, CWIME_Tw3, CWIME_Cn1, CWIME_Cn2, CWIME_Cn3, CWIME_Cn4, CWIME_Th };

// Indicator kind -> texture slot; kinds not listed draw nothing (IMEIND_None draws black).
struct FChatWndIMERow {
    INT Kind;
    INT Slot;
};
const FChatWndIMERow GChatWndIMERows[] = {
    {IMEIND_KoreanAlpha, CWIME_Kr},       {IMEIND_Alpha, CWIME_En},        {IMEIND_Japanese, CWIME_Jp},
    {IMEIND_ChineseE002, CWIME_Tw2},      {IMEIND_ChineseE006, CWIME_Tw3}, {IMEIND_ChineseE008, CWIME_Tw1},
    {IMEIND_ChineseE00E, CWIME_Cn1},      {IMEIND_ChineseE001, CWIME_Cn2}, {IMEIND_ChineseE004, CWIME_Cn3},
    {IMEIND_ChineseUnreported, CWIME_Cn4}, {IMEIND_ChineseE020, CWIME_Cn4}, {IMEIND_Thai, CWIME_Th},
};

constexpr INT ChatPaintEdgeH = 18;     // top and lower bands
constexpr INT ChatPaintMiddleH = 15;
constexpr INT ChatPaintLowerUp = 64;   // the lower band's top above the window's bottom
constexpr INT ChatPaintMiddleSpare = 82;  // middle bands fill (height - this) / 15 rows
constexpr INT ChatPaintClipAbove = 3;  // the window's clip reaches this far above it
constexpr INT ChatPaintIMEX = 24, ChatPaintIMEUp = 20, ChatPaintIMESide = 15;

void ChatPaintBand(ZCGDevice* Device, INT Y, INT H, UTexture* Texture) {
    if (Texture) Device->DrawTexture(0, Y, CHATWND_WIDTH, H, 0, 0, CHATWND_WIDTH, H, Texture);
}

// The messenger button's pictures by the messenger's presence word ("" signed out).
struct FChatWndMessengerRow {
    const TCHAR* Status;
    const TCHAR* Normal;
    const TCHAR* Pushed;
};
const FChatWndMessengerRow GChatWndMessengerRows[] = {
    {TEXT("NLN"), TEXT("Q5UI_VD3.Msn.chatting_msn1"), TEXT("Q5UI_VD3.Msn.chatting_msn1_down")},
    {TEXT("BRB"), TEXT("Q5UI_VD3.Msn.chatting_msn2"), TEXT("Q5UI_VD3.Msn.chatting_msn2_down")},
    {TEXT("IDL"), TEXT("Q5UI_VD3.Msn.chatting_msn2"), TEXT("Q5UI_VD3.Msn.chatting_msn2_down")},
    {TEXT("AWY"), TEXT("Q5UI_VD3.Msn.chatting_msn2"), TEXT("Q5UI_VD3.Msn.chatting_msn2_down")},
    {TEXT("LUN"), TEXT("Q5UI_VD3.Msn.chatting_msn2"), TEXT("Q5UI_VD3.Msn.chatting_msn2_down")},
    {TEXT("BSY"), TEXT("Q5UI_VD3.Msn.chatting_msn3"), TEXT("Q5UI_VD3.Msn.chatting_msn3_down")},
    {TEXT("PHN"), TEXT("Q5UI_VD3.Msn.chatting_msn3"), TEXT("Q5UI_VD3.Msn.chatting_msn3_down")},
    {TEXT("FLN"), TEXT("Q5UI_VD3.Msn.chatting_msn4"), TEXT("Q5UI_VD3.Msn.chatting_msn4_down")},
    {TEXT("HDN"), TEXT("Q5UI_VD3.Msn.chatting_msn4"), TEXT("Q5UI_VD3.Msn.chatting_msn4_down")},
    {TEXT(""), TEXT("Q5UI_VD3.Msn.chatting_msn5"), TEXT("Q5UI_VD3.Msn.chatting_msn5_down")},
};

}  // namespace

void ZCChatWnd::UpdateMessengerButton(const FString& Status) {
    if (!m_pMessengerBtn || (m_bMessengerButtonSet && m_MessengerButtonStatus.ExactEquals(Status))) return;
    for (const FChatWndMessengerRow& Row : GChatWndMessengerRows)
        if (Status.ExactEquals(Row.Status)) {
            m_pMessengerBtn->SetTexture(LoadTexture(Row.Normal, 1), LoadTexture(Row.Pushed, 1), nullptr);
            m_MessengerButtonStatus = Status;
            m_bMessengerButtonSet = 1;
            return;
        }
}

void ZCChatWnd::LoadIMETextures() {
    for (INT i = 0; i < 12; i++)
        m_pIMETextures[i] = GChatWndIMETextures[i] ? LoadTexture(GChatWndIMETextures[i], 1) : nullptr;
    m_pBlackTexture = LoadTexture(TEXT("Default.BlackTexture"), 1);
}

UTexture* ZCChatWnd::GetIMETexture(INT Kind) const {
    if (Kind == IMEIND_None) return m_pBlackTexture;
    for (const FChatWndIMERow& Row : GChatWndIMERows)
        if (Row.Kind == Kind) return m_pIMETextures[Row.Slot];
    return nullptr;
}

INT ZCChatWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCChatWnd::OnPaint);
    if (!Device) return 0;
    const INT H = (INT)m_Rect.Height;
    Device->SetClip(m_Rect.X, m_Rect.Y - ChatPaintClipAbove, m_Rect.Width, m_Rect.Height + ChatPaintClipAbove);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    ChatPaintBand(Device, 0, ChatPaintEdgeH, m_pBackTop);
    for (INT i = 0; i < (H - ChatPaintMiddleSpare) / ChatPaintMiddleH; i++)
        ChatPaintBand(Device, ChatPaintEdgeH + ChatPaintMiddleH * i, ChatPaintMiddleH, m_pBackMiddle);
    ChatPaintBand(Device, H - ChatPaintLowerUp, ChatPaintEdgeH, m_pBackLower);
    ChatPaintBand(Device, H - CHATWND_BOTTOM_PANEL_H, CHATWND_BOTTOM_PANEL_H, m_pBackBottom);

    // Without a messenger window the button keeps its own pictures.
    if (ZConsoleWnd* Console = dynamic_cast<ZConsoleWnd*>(GConsoleServices))
        if (ZCConsole* Root = Console->GetInGameConsole())
            if (ZConsoleMessengerView* Messenger = Root->GetMessengerView()) UpdateMessengerButton(Messenger->GetMsnStatus());

    const INT Kind = GConsoleServices ? GConsoleServices->GetIMEIndicatorType() : IMEIND_None;
    if (UTexture* Indicator = GetIMETexture(Kind))
        Device->DrawTexture(ChatPaintIMEX, H - ChatPaintIMEUp, ChatPaintIMESide, ChatPaintIMESide, 0, 0,
                            Indicator->USize, Indicator->VSize, Indicator);

    // A dragged-off tab leaves a mark in its place in the row (the entire tab never leaves).
    if (m_pTabCtrl && m_pSplitTabTexture)
        for (INT Tab = CHATTAB_Market; Tab < CHATTAB_Count; Tab++)
            if (m_pTabCtrl->IsSplit(Tab))
                Device->DrawTexture(GetChatTabRow(Tab)->X, H - CHATWND_BOTTOM_PANEL_H, CHATWND_TAB_W, CHATWND_TAB_H, 0, 0,
                                    CHATWND_TAB_W, CHATWND_TAB_H, m_pSplitTabTexture);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}
