// The conversation window's lists and title bar (MsnChatBox.h).
#include "MsnChatBox.h"

#include "MsnUI.h"
#include "MsnUtil.h"
#include "UnCanvas.h"
#include "WinMessages.h"
#include "ZGDevice.h"
#include "ZTextBuffer.h"

namespace {

constexpr INT ChatTitleX = 20;
constexpr INT ChatTitleSpare = 56;   // the title fits the bar's width less this
constexpr INT ChatTitleReserve = 12;
constexpr INT FriendNameReserve = 12;

}  // namespace

// ---- ChatBox --------------------------------------------------------------------------------------

ChatBox::~ChatBox() { ConditionalDestroy(); }

// The margins and spacing set here give the conversation rows their layout.
INT ChatBox::OnCreate() {
    guard(ChatBox::OnCreate);
    ZCListBox::OnCreate();
    SetMargins(CHATBOX_X, CHATBOX_Y);
    SetRowSpacing(CHATBOX_GAP);
    return 1;
    unguard;
}

INT ChatBox::Add(const TCHAR* Text, DWORD Color, INT bIndented) {
    guard(ChatBox::Add);
    if (!Text) return 0;
    // What a peer sends can be longer than a line may hold: it is cut where a character ends.
    FString Rest = MsnUI::CutAtCharacter(FString(Text), MSN_LINE_UNITS);
    // An indented row wraps 15 pixels sooner than a flush one (37 against 22 spare), matching the
    // 15-pixel indent OnPaint draws.
    const INT Width = (INT)m_Rect.Width - (bIndented ? CHATBOX_INDENT_SPARE : CHATBOX_FLUSH_SPARE);
    while (Rest.Len() > 0) {
        const TCHAR* Line = ZCGDevice::GetFirstLineString(*Rest, Width, 0);
        // If the device cannot produce a first line, the rest of the text is dropped.
        if (!Line) break;
        const FString Row(Line);
        AppendRow(NewRow(*Row, Color, 0, bIndented ? 1 : 0), 1);
        // The remainder starts after the row just taken. If a row comes back empty, one character
        // is skipped, so the loop always moves on.
        Rest = Rest.Mid(Row.Len() > 0 ? Row.Len() : 1);
    }
    // The result is always 0, whatever was added.
    return 0;
    unguard;
}

void ChatBox::AddIconLine(UTexture* Icon, const TCHAR* Text, DWORD Color) {
    guard(ChatBox::AddIconLine);
    if (!Text) return;
    const FString Whole = MsnUI::CutAtCharacter(FString(Text), MSN_LINE_UNITS);
    // The first row wraps 35 pixels short of the box's width to leave room for the icon beside it.
    const TCHAR* Line = ZCGDevice::GetFirstLineString(*Whole, (INT)m_Rect.Width - CHATBOX_ICON_SPARE, 0);
    if (!Line) return;
    // Rows made here carry Data -1, which is nonzero. Continuation rows therefore have no icon and
    // are drawn at the 15-pixel indent, close to the first row's text, which starts 17 pixels in.
    ZCLBData* First = NewRow(Line, Color, 0, -1);
    First->Extra = Icon;
    AppendRow(First, 1);
    // The following rows come from GetNextLineString until it returns null, each wrapped at the
    // wider flush width.
    while (const TCHAR* Next = ZCGDevice::GetNextLineString((INT)m_Rect.Width - CHATBOX_FLUSH_SPARE, 0))
        AppendRow(NewRow(Next, Color, 0, -1), 1);
    unguard;
}

FString ChatBox::MakeHeader(const FString& SenderName) {
    return MsnUI::WithName(MsnUI::SystemMessage(MSNMSG_Says), SenderName, 1);
}

void ChatBox::AddMessage(const TCHAR* Text, MsnFriend* Sender, DWORD Color) {
    guard(ChatBox::AddMessage);
    // Without a sender, the text is one flush row in the caller's colour.
    if (!Sender) {
        Add(Text, Color, 0);
        return;
    }
    Add(*MakeHeader(Sender->GetDisplayName()), MSNCOLOR_Header, 0);
    // With a sender, the Color argument goes unused: the header takes MSNCOLOR_Header and the text
    // the ordinary colour, indented.
    Add(Text, MSNCOLOR_Text, 1);
    unguard;
}

UTexture* ChatBox::GetRowIcon(INT Index) const {
    const ZCLBData* Row = GetRow(Index);
    return Row ? (UTexture*)Row->Extra : nullptr;
}

UBOOL ChatBox::IsRowIndented(INT Index) const {
    const ZCLBData* Row = GetRow(Index);
    // Any nonzero Data counts as indented, including the -1 that icon and participant rows carry.
    return Row && Row->Data != 0;
}

INT ChatBox::OnPaint(ZCGDevice* Device) {
    guard(ChatBox::OnPaint);
    if (!Device) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    const INT Pitch = GetRowPitch();
    // VisibleRow maps the K-th on-screen slot to a row index and returns a negative value once no
    // row is left to show. The row's Y is therefore its slot times the pitch, plus the top margin.
    for (INT K = 0;; K++) {
        const INT Index = VisibleRow(K);
        if (Index < 0) break;
        ZCLBData* Row = m_Rows[Index];
        const TCHAR* Text = Row->Text ? Row->Text->GetText() : TEXT("");
        const DWORD Color = Row->Text ? Row->Text->GetColor() : MSNCOLOR_Text;
        const INT Y = K * Pitch + m_nTopMargin;
        if (UTexture* Icon = (UTexture*)Row->Extra) {
            Device->DrawTexture(m_nXMargin, Y, CHATBOX_ICON, CHATBOX_ICON, 0, 0, CHATBOX_ICON, CHATBOX_ICON, Icon, 255);
            // An icon row's text sits 17 pixels right of the margin and 2 pixels lower, beside the
            // 15-pixel icon.
            Device->DrawTextW(m_nXMargin + CHATBOX_ICON_TEXT_X, Y + 2, Color, Text);
        } else {
            Device->DrawTextW(Row->Data ? m_nXMargin + CHATBOX_INDENT : m_nXMargin, Y, Color, Text);
        }
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- FriendBox ------------------------------------------------------------------------------------

FriendBox::~FriendBox() { ConditionalDestroy(); }

INT FriendBox::OnCreate() {
    guard(FriendBox::OnCreate);
    ZCListBox::OnCreate();
    // This top margin of 2 holds only until the first paint, which sets FRIENDBOX_Y instead.
    SetMargins(FRIENDBOX_X, 2);
    return 1;
    unguard;
}

void FriendBox::AddFriend(MsnFriend& Friend, DWORD Color) {
    guard(FriendBox::AddFriend);
    ZCLBData* Row = NewRow(*Friend.GetDisplayName(), Color, 0, -1);
    // The icon follows the participant's Status at the moment it is added; a later change shows
    // only once the list is rebuilt.
    Row->Extra = MsnUI::LoadNamedTexture(MsnUI::StatusIconName(Friend.Status, MSNICONS_List));
    AppendRow(Row, 1);
    unguard;
}

UTexture* FriendBox::GetRowIcon(INT Index) const {
    const ZCLBData* Row = GetRow(Index);
    return Row ? (UTexture*)Row->Extra : nullptr;
}

INT FriendBox::OnPaint(ZCGDevice* Device) {
    guard(FriendBox::OnPaint);
    if (!Device) return 0;
    // The margins and spacing are set again on every paint, so they always match the values this
    // drawing assumes.
    SetMargins(FRIENDBOX_X, FRIENDBOX_Y);
    SetRowSpacing(FRIENDBOX_GAP);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    const INT Pitch = GetRowPitch();
    for (INT K = 0;; K++) {
        const INT Index = VisibleRow(K);
        if (Index < 0) break;
        ZCLBData* Row = m_Rows[Index];
        const INT Y = K * Pitch + m_nTopMargin;
        if (UTexture* Icon = (UTexture*)Row->Extra)
            Device->DrawTexture(m_nXMargin, Y, CHATBOX_ICON, CHATBOX_ICON, 0, 0, CHATBOX_ICON, CHATBOX_ICON, Icon, 255);
        FString Shown;
        // Names are drawn at a fixed x of 21, whatever the margin, and cut to 201 pixels with a
        // 12-pixel reserve.
        Util::FitTextToWidth(FString(Row->Text ? Row->Text->GetText() : TEXT("")), Shown, FRIENDBOX_NAME_W, FriendNameReserve);
        Device->DrawTextW(FRIENDBOX_NAME_X, Y + 2, Row->Text ? Row->Text->GetColor() : MSNCOLOR_Text, *Shown);
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- ChatFrameCtrl --------------------------------------------------------------------------------

ChatFrameCtrl::~ChatFrameCtrl() { ConditionalDestroy(); }

FString ChatFrameCtrl::MakeTitleText() const {
    return FString::Printf(TEXT("%s - %s"), GetTitleText(), *MsnUI::SystemString(MSNSTR_ChatTitleSuffix));
}

INT ChatFrameCtrl::OnPaint(ZCGDevice* Device) {
    guard(ChatFrameCtrl::OnPaint);
    if (!Device) return 0;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    // The bar is a 16-pixel left cap, a 16-pixel right cap, and the middle tiled from a 32-pixel
    // source. Bars 32 pixels wide or narrower get no middle.
    if (m_pBackLeft) Device->DrawTexture(0, 0, 16, MSN_TITLEBAR_H, 0, 0, 16, MSN_TITLEBAR_H, m_pBackLeft, 255);
    if (m_pBackRight) Device->DrawTexture(W - 16, 0, 16, MSN_TITLEBAR_H, 0, 0, 16, MSN_TITLEBAR_H, m_pBackRight, 255);
    if (m_pBackMid && W > 32) Device->DrawTextureTiled(16, 0, W - 32, MSN_TITLEBAR_H, 0, 0, 32, MSN_TITLEBAR_H, m_pBackMid, 255);
    const FString Title = MakeTitleText();
    // The place is taken once: a later title keeps it.
    if (m_TitleX == 0 && m_TitleY == 0) {
        FTextSize Size;
        ZCGDevice::GetTextSize(&Size, *Title);
        m_TitleX = ChatTitleX;
        m_TitleY = H / 2 - Size.Height / 2 + 2;
    }
    FString Shown;
    // The title is cut to the bar's width less 56, leaving room for the buttons at the right.
    Util::FitTextToWidth(Title, Shown, W - ChatTitleSpare, ChatTitleReserve);
    Device->DrawTextW(m_TitleX, m_TitleY, MSNCOLOR_Text, *Shown);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

void ChatFrameCtrl::OnCloseBtnClick() {
    guard(ChatFrameCtrl::OnCloseBtnClick);
    // ChatWnd::WindowProc acts on the close id by hiding itself and asking the panel to close it.
    MsnUI::TellChatWnd(this, ZFRAME_CLOSE_ID);
    unguard;
}

INT ChatFrameCtrl::OnMinimizeBtnClick() {
    guard(ChatFrameCtrl::OnMinimizeBtnClick);
    // The result is whatever the conversation window returns for the minimise id.
    return MsnUI::TellChatWnd(this, ZFRAME_MINIMIZE_ID);
    unguard;
}
