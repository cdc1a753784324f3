// ZCChatListBox and ZCChatSystemMsgWnd: the chat's text lists (see ZChatListBox.h).
#include "ZChatListBox.h"

#include "UnTex.h"
#include "XMLChatWindowData.h"
#include "XMLNewControl.h"
#include "ZButton.h"
#include "ZChatWnd.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"
#include "ZSliderBar.h"
#include "ZTabControl.h"
#include "ZTextBuffer.h"

namespace {

// The scroll bar of a chat list hangs at the left edge: the up button ChatListUpY below the
// top, the down button at the bottom raised by DownRaise, the slider filling the room between.
struct FChatListBarLayout {
    INT UpY;
    INT DownRaise;
    INT SliderShorter;  // the slider's height is the list's less this
};
// For a chat list, the up button sits at (5, 10). The slider starts at y 10 plus the bar width and
// is 40 pixels shorter than the list. The down button sits flush with the bottom.
constexpr FChatListBarLayout ChatListBar = {10, 0, 40};
// The system-message window's bar sits higher: the up button is at y 5, the down button 4 pixels
// above the bottom, and the slider is 39 pixels shorter than the list.
constexpr FChatListBarLayout ChatSysMsgBar = {5, 4, 39};

// A part the list lacks (no scroll bar) is skipped. Both buttons are squares with the scroll-bar
// width as their side.
void ChatListPlaceBar(ZCListBox* List, const FChatListBarLayout& Layout) {
    const INT Side = ZLISTBOX_SCROLLBAR_WIDTH;
    if (ZCPushButton* Up = List->GetUpButton()) {
        Up->SetWindowSize((FLOAT)Side, (FLOAT)Side);
        Up->SetAnchor(AT_TopLeft, CHATLIST_BAR_X, Layout.UpY);
    }
    if (ZCPushButton* Down = List->GetDownButton()) {
        Down->SetWindowSize((FLOAT)Side, (FLOAT)Side);
        Down->SetAnchor(AT_BottomLeft, CHATLIST_BAR_X, -Layout.DownRaise);
    }
    if (ZCSliderBar* Slider = List->GetSlider()) {
        Slider->SetWindowSizeRel(0.f, 1.f, Side, -Layout.SliderShorter);
        // The slider starts right below the up button, so its top is UpY plus the button's side.
        Slider->SetAnchor(AT_TopLeft, CHATLIST_BAR_X, Layout.UpY + Side);
    }
}

}  // namespace

// The window definitions' ChatWindow element makes its list here; its flags stay 0 until a
// filter reader sets them.
[[maybe_unused]] static FXMLChatListMakerRow GChatListXMLMaker(
    [](INT MaxRows, INT ShownRows, INT bScrollBar) -> ZCWnd* {
        // bScrollBar may be any nonzero value; the constructor turns it into 0 or 1 before passing
        // it to the text list.
        return XMLNewControl<ZCChatListBox>(MaxRows, ShownRows, bScrollBar);
    });

// ---- ZCChatListBox ---------------------------------------------------------------------------

ZCChatListBox::ZCChatListBox() = default;

ZCChatListBox::ZCChatListBox(INT MaxRow, INT ShowRow, INT bScrollBar)
    : ZCTextListBox(MaxRow, ShowRow, bScrollBar ? 1 : 0, CHATLIST_DEFAULT_GAP) {}

ZCChatListBox::~ZCChatListBox() { ConditionalDestroy(); }

INT ZCChatListBox::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCChatListBox::WindowProc);
    return ZCTextListBox::WindowProc(Msg, WParam, LParam);
    unguard;
}

// ZWS_NOHIT is added to whatever style is set, so no caller can clear it on a chat list.
void ZCChatListBox::SetWindowStyle(DWORD Style) { ZCTextListBox::SetWindowStyle(Style | ZWS_NOHIT); }

INT ZCChatListBox::OnCreate() {
    guard(ZCChatListBox::OnCreate);
    // The base runs first; ChatListPlaceBar afterwards places whichever scroll-bar parts the list
    // then has.
    ZCTextListBox::OnCreate();
    m_pTopBand = LoadTexture(TEXT("Q5UI_VD3.ChatWnd.Chatting_Back2"), 1);
    m_pMiddleBand = LoadTexture(TEXT("Q5UI_VD3.ChatWnd.Chatting_Back3"), 1);
    m_pBottomBand = LoadTexture(TEXT("Q5UI_VD3.ChatWnd.Chatting_Back4"), 1);
    ChatListPlaceBar(this, ChatListBar);
    // Text starts 23 pixels in, to the right of the bar at x 5, and 14 pixels down.
    SetMargins(CHATLIST_TEXT_X, CHATLIST_TEXT_Y);
    return 1;
    unguard;
}

INT ZCChatListBox::OnDestroy() {
    guard(ZCChatListBox::OnDestroy);
    return ZCTextListBox::OnDestroy();
    unguard;
}

namespace {
// The list's member of each filter flag, in EChatFilterFlag order.
INT ZCChatListBox::* const ChatListFlagMembers[CHATFLAG_Count] = {
    &ZCChatListBox::m_bSystem, &ZCChatListBox::m_bDamage, &ZCChatListBox::m_bChat,   &ZCChatListBox::m_bNormal,
    &ZCChatListBox::m_bShout,  &ZCChatListBox::m_bPledge, &ZCChatListBox::m_bParty,  &ZCChatListBox::m_bMarket,
    &ZCChatListBox::m_bTell,   &ZCChatListBox::m_bAlly,   &ZCChatListBox::m_bUseItems, &ZCChatListBox::m_bHero,
};
}  // namespace

ZCChatFilterFlags ZCChatListBox::GetFilterFlags() const {
    ZCChatFilterFlags Flags;
    // The member table bridges the members' declaration order (system, chat, damage, ...) and the
    // flag order (system, damage, chat, ...); Set stores any nonzero member as 1.
    for (INT i = 0; i < CHATFLAG_Count; i++) Flags.Set(i, this->*ChatListFlagMembers[i]);
    return Flags;
}

void ZCChatListBox::SetFilterFlags(const ZCChatFilterFlags& Flags) {
    // Every index is in range, so all twelve members are overwritten, each with its flag's stored
    // 0 or 1.
    for (INT i = 0; i < CHATFLAG_Count; i++) this->*ChatListFlagMembers[i] = Flags.Get(i);
}

// A channel line needs both its own flag and the chat flag: a shout line (1) with m_bShout 1 and
// m_bChat 0 gives 0. System lines (5) need m_bSystem, except kind 6. Types not listed below are
// never shown.
INT ZCChatListBox::FilterString(INT ChatType, INT Kind) {
    switch (ChatType) {
    case CHATTYPE_Normal: return m_bNormal && m_bChat;
    case CHATTYPE_Shout: return m_bShout && m_bChat;
    case CHATTYPE_Tell: return m_bTell && m_bChat;
    case CHATTYPE_Party: return m_bParty && m_bChat;
    case CHATTYPE_Pledge: return m_bPledge && m_bChat;
    case CHATTYPE_Market: return m_bMarket && m_bChat;
    case CHATTYPE_Ally: return m_bAlly && m_bChat;
    case CHATTYPE_Hero: return m_bHero && m_bChat;
    case CHATTYPE_System:
        switch (Kind) {
        case CHATSYS_Damage: return m_bDamage && m_bSystem;
        case CHATSYS_Petition: return 1;
        case CHATSYS_ItemUse: return m_bUseItems && m_bSystem;
        // Any kind other than 3, 6 and 7 follows m_bSystem alone.
        default: return m_bSystem ? 1 : 0;
        }
    case CHATTYPE_Petition:
    case CHATTYPE_PetitionGM:
    case CHATTYPE_Announce:
    case CHATTYPE_NoSpeaker: return 1;
    default: return 0;
    }
}

UBOOL ZCChatListBox::IsSplitOff() {
    // Only a list whose parent is a chat window with a tab control can be split off; any other
    // parent gives false.
    ZCChatWnd* Chat = dynamic_cast<ZCChatWnd*>(GetParentWnd());
    ZCTabControl* Tabs = Chat ? Chat->GetTabCtrl() : nullptr;
    return Tabs && Tabs->IsSplit(this);
}

void ZCChatListBox::PaintChatRows(ZCGDevice* Device) {
    // The shown count follows the current height: a 160-pixel list shows (160 - 10) / 15 = 10
    // rows.
    const INT Shown = ((INT)m_Rect.Height - CHATLIST_SHOWN_INSET) / CHATLIST_ROW_PITCH;
    if (Shown != m_nShowRow) {
        m_nShowRow = Shown;
        // When the shown count changes, a list holding at least that many rows scrolls to its
        // newest ones: 25 rows with 10 shown makes row 15 the top.
        if (m_Rows.Num() >= Shown) m_nTopRow = m_Rows.Num() - Shown;
        UpdateScrollBar();
        if (m_pSlider) m_pSlider->SetPos(m_nTopRow);
    }
    // With fewer rows than fit, drawing always starts from the first row.
    if (m_Rows.Num() < Shown) m_nTopRow = 0;
    const INT Pitch = GetRowPitch();
    // The loop stops at the shown count or at the last row, whichever comes first. A row without
    // text leaves its slot empty, and the following rows keep their places.
    for (INT K = 0; K < Shown && m_nTopRow + K < m_Rows.Num(); K++) {
        const ZCLBData* Row = m_Rows[m_nTopRow + K];
        if (!Row || !Row->Text) continue;
        const INT Indent = Row->Text->GetIndent();
        // Coordinates are relative to the list because OnPaint set the origin. Row K is drawn at
        // its indent plus the left margin, K row pitches below the top margin.
        Device->DrawTextW(Indent + m_nXMargin, Pitch * K + m_nTopMargin, Row->Text->GetColor(), Row->Text->GetText(),
                          0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, -1);
    }
}

INT ZCChatListBox::OnPaint(ZCGDevice* Device) {
    guard(ZCChatListBox::OnPaint);
    // With no device, nothing is drawn and 0 is returned.
    if (!Device) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (IsSplitOff()) {
        // A dragged-off tab has no chat window behind it: it draws the window's bands itself.
        const INT H = (INT)m_Rect.Height;
        if (m_pTopBand)
            Device->DrawTexture(0, 0, CHATLIST_BAND_W, CHATLIST_BAND_EDGE_H, 0, 0, CHATLIST_BAND_W,
                                CHATLIST_BAND_EDGE_H, m_pTopBand);
        // The middle band is tiled between the two edge bands: a 160-pixel list gets (160 - 36) /
        // 15 = 8 tiles, starting at y 18.
        if (m_pMiddleBand)
            for (INT i = 0; i < (H - 2 * CHATLIST_BAND_EDGE_H) / CHATLIST_BAND_MID_H; i++)
                Device->DrawTexture(0, CHATLIST_BAND_EDGE_H + CHATLIST_BAND_MID_H * i, CHATLIST_BAND_W,
                                    CHATLIST_BAND_MID_H, 0, 0, CHATLIST_BAND_W, CHATLIST_BAND_MID_H, m_pMiddleBand);
        if (m_pBottomBand)
            Device->DrawTexture(0, H - CHATLIST_BAND_EDGE_H, CHATLIST_BAND_W, CHATLIST_BAND_EDGE_H, 0, 0,
                                CHATLIST_BAND_W, CHATLIST_BAND_EDGE_H, m_pBottomBand);
    }
    PaintChatRows(Device);
    // The clip and origin are reset so that later drawing starts from the screen's corner.
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- ZCChatSystemMsgWnd ----------------------------------------------------------------------

ZCChatSystemMsgWnd::ZCChatSystemMsgWnd() = default;

ZCChatSystemMsgWnd::ZCChatSystemMsgWnd(INT MaxRow, INT ShowRow, INT bScrollBar)
    : ZCChatListBox(MaxRow, ShowRow, bScrollBar) {}

ZCChatSystemMsgWnd::~ZCChatSystemMsgWnd() { ConditionalDestroy(); }

INT ZCChatSystemMsgWnd::OnCreate() {
    guard(ZCChatSystemMsgWnd::OnCreate);
    // This calls the text list's OnCreate directly, skipping ZCChatListBox::OnCreate. So this
    // window loads none of the band textures and places its bar with the system-message layout.
    ZCTextListBox::OnCreate();
    m_pBackTexture2 = LoadTexture(TEXT("Q5UI_VD3.ChatWnd.chatting_system"), 1);
    ChatListPlaceBar(this, ChatSysMsgBar);
    SetMargins(CHATLIST_TEXT_X, CHATLIST_TEXT_Y);
    return 1;
    unguard;
}

INT ZCChatSystemMsgWnd::OnDestroy() {
    guard(ZCChatSystemMsgWnd::OnDestroy);
    return ZCChatListBox::OnDestroy();
    unguard;
}

void ZCChatSystemMsgWnd::ShowWindow() {
    guard(ZCChatSystemMsgWnd::ShowWindow);
    ZCWnd::ShowWindow();
    // RearrangePos runs after the base show, so IsShowWindow already reports this window as shown
    // and the filter moves to the higher place.
    RearrangePos();
    unguard;
}

void ZCChatSystemMsgWnd::RearrangePos() {
    guard(ZCChatSystemMsgWnd::RearrangePos);
    // Without the in-game console nothing moves, the filter window included.
    ZConsoleWnd* Console = dynamic_cast<ZConsoleWnd*>(GConsoleServices);
    ZCConsole* Root = Console ? Console->GetInGameConsole() : nullptr;
    if (!Root) return;
    Root->RearrangeConsoleButtons();
    ZCChatWnd* Chat = dynamic_cast<ZCChatWnd*>(GetParentWnd());
    ZCWnd* Filter = Chat ? Chat->GetFilterWnd() : nullptr;
    if (!Filter) return;
    // Worked example: with the chat window's top at 600, the filter's wanted top is 600 - 321 =
    // 279 while this window shows, and 600 - 191 = 409 otherwise.
    const INT Above = IsShowWindow() ? CHATFILTER_ABOVE_WITH_SYSMSG : CHATFILTER_ABOVE_ALONE;
    const INT WantedY = (INT)Chat->GetWindowRect().Y - Above;
    // The filter's current top is subtracted, so MoveWindow gets the distance to move: from 409 to
    // 279 that is -130.
    Filter->MoveWindow(0, WantedY - (INT)Filter->GetWindowRect().Y, 0.f);
    unguard;
}

INT ZCChatSystemMsgWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCChatSystemMsgWnd::OnPaint);
    if (!Device) return 0;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // A source rectangle of the window's width by 128 rows is stretched over the whole window.
    if (m_pBackTexture2)
        Device->DrawTexture(0, 0, (INT)m_Rect.Width, (INT)m_Rect.Height, 0, 0, (INT)m_Rect.Width,
                            CHATSYSWND_BACK_SOURCE_H, m_pBackTexture2);
    // Origin and clip are undone before the list's OnPaint, which sets its own and draws the rows
    // over this background.
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return ZCChatListBox::OnPaint(Device);
    unguard;
}
