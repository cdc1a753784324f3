// The game friends' conversation windows (Q5ChatWnd.h).
#include "Q5ChatWnd.h"

#include "MsnUI.h"
#include "Q5FriendWnd.h"
#include "User.h"
#include "WinMessages.h"
#include "ZConsoleWindow.h"
#include "ZEditBox.h"
#include "ZGDevice.h"
#include "ZTextBuffer.h"

namespace {

// Where OnPaint draws the friend's name, measured from the window's own corner, because OnPaint
// moves the origin to the window first.
constexpr INT Q5NameX = 11, Q5NameY = 54;
// Pixels taken off the box width before wrapping; indented rows lose 12 more. For example, a box
// 300 wide wraps flush rows at 278 and indented rows at 266.
constexpr INT Q5FlushSpare = 22, Q5IndentSpare = 12;
#define Q5_INDENT_FORMAT TEXT("   %s")

// What a server notice kind shows (the text kind has the sender's line instead).
struct FQ5NoticeRow {
    INT Kind;
    INT Message;
};
// ReceiveMessage looks a notice kind up here. A kind that is neither listed nor Q5LINE_Text adds
// no line at all.
const FQ5NoticeRow GQ5Notices[] = {
    {Q5LINE_NotOnline, MSNMSG_FriendOffline},
    {Q5LINE_NotFound, MSNMSG_FriendNotFound},
    {Q5LINE_Blocked, MSNMSG_FriendBlocked},
    {Q5LINE_Refused, MSNMSG_FriendRefused},
};

}  // namespace

// ---- Q5ChatBox ---------------------------------------------------------------------------------

Q5ChatBox::~Q5ChatBox() { ConditionalDestroy(); }

INT Q5ChatBox::OnCreate() {
    guard(Q5ChatBox::OnCreate);
    ZCListBox::OnCreate();
    SetMargins(4, 4);
    SetRowSpacing(6);
    return 1;
    unguard;
}

// The text is first cut to MSN_LINE_UNITS, then split by the device at the reduced width. Each
// piece becomes one row, so a long message takes several rows. A null Text adds nothing.
void Q5ChatBox::Add(const TCHAR* Text, DWORD Color, INT bIndented) {
    guard(Q5ChatBox::Add);
    if (!Text) return;
    const FString Whole = MsnUI::CutAtCharacter(FString(Text), MSN_LINE_UNITS);
    const INT Width = (INT)m_Rect.Width - Q5FlushSpare - (bIndented ? Q5IndentSpare : 0);
    for (const TCHAR* Line = ZCGDevice::GetFirstLineString(*Whole, Width, 0); Line;
         Line = ZCGDevice::GetNextLineString(Width, 0)) {
        const FString Row = bIndented ? FString::Printf(Q5_INDENT_FORMAT, Line) : FString(Line);
        AppendRow(NewRow(*Row, Color, 0, -1), 1);
    }
    unguard;
}

void Q5ChatBox::AddMessage(const TCHAR* Sender, const TCHAR* Text, DWORD Color) {
    guard(Q5ChatBox::AddMessage);
    // Without a sender the text goes in flush, in the caller's colour.
    if (!Sender || !*Sender) {
        Add(Text, Color, 0);
        return;
    }
    // A header without its name mark is the sender's name alone.
    const FString Template = MsnUI::SystemMessage(MSNMSG_Says);
    const FString Header = Template.InStr(TEXT("$s1")) == INDEX_NONE ? FString(Sender) : MsnUI::WithName(Template, Sender, 0);
    // With a sender, Color is not used: the header always takes MSNCOLOR_Header and the text
    // always takes MSNCOLOR_Text.
    Add(*Header, MSNCOLOR_Header, 0);
    Add(Text, MSNCOLOR_Text, 1);
    unguard;
}

INT Q5ChatBox::OnPaint(ZCGDevice* Device) {
    guard(Q5ChatBox::OnPaint);
    if (!Device) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    const INT Pitch = GetRowPitch();
    // VisibleRow gives a negative index past the last visible row, which ends the loop. Row K is
    // drawn K pitches below the top margin.
    for (INT K = 0;; K++) {
        const INT Index = VisibleRow(K);
        if (Index < 0) break;
        Device->DrawTextW(m_nXMargin, K * Pitch + m_nTopMargin, GetRowColor(Index), GetRowText(Index));
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- Q5ChatFrameCtrl ---------------------------------------------------------------------------

Q5ChatFrameCtrl::~Q5ChatFrameCtrl() { ConditionalDestroy(); }

// Both title-bar buttons become a control notification to the chat window, and its WindowProc acts
// on them.
void Q5ChatFrameCtrl::OnCloseBtnClick() { MsnUI::TellChatWnd(this, ZFRAME_CLOSE_ID); }

INT Q5ChatFrameCtrl::OnMinimizeBtnClick() { return MsnUI::TellChatWnd(this, ZFRAME_MINIMIZE_ID); }

// ---- Q5ChatWnd ---------------------------------------------------------------------------------

Q5ChatWnd::Q5ChatWnd(Q5FriendWnd* InPanel, const FString& InFriendName) : m_FriendName(InFriendName) {
    // The panel is held by reference, so Panel() returns null once the panel is gone instead of a
    // dangling pointer.
    m_Panel = ZCWndRef::To((ZCWnd*)InPanel);
}

Q5ChatWnd::~Q5ChatWnd() { ConditionalDestroy(); }

Q5FriendWnd* Q5ChatWnd::Panel() const { return dynamic_cast<Q5FriendWnd*>(m_Panel.Get()); }

INT Q5ChatWnd::OnCreate() {
    guard(Q5ChatWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.msn_back3"), 1);
    Q5ChatFrameCtrl* Title = new Q5ChatFrameCtrl(1, 0, 0);
    Title->SetControlID(Q5CHATWND_FRAME_ID);
    Title->SetPosition(0, 0, MSN_CHATWND_W, MSN_TITLEBAR_H, 0, 0, 3);
    m_pTitleBar = AdoptChild(Title, ZWS_SHOW);
    m_pFrameCtrl = m_pTitleBar;
    m_nFrameCtrlID = Q5CHATWND_FRAME_ID;
    m_pChatBox = static_cast<Q5ChatBox*>(MsnUI::AddChatLines(this, new Q5ChatBox(MSN_CHATLINES_MAX, MSN_CHATLINES_SHOWN)));
    m_pEditBox = MsnUI::AddChatEditBox(this, Q5CHATWND_EDIT_ID);
    return 1;
    unguard;
}

INT Q5ChatWnd::OnDestroy() {
    guard(Q5ChatWnd::OnDestroy);
    // The pointers are cleared before the base destroys the children, so Clear and SetWindowTitle
    // skip them afterwards.
    m_pTitleBar = nullptr;
    m_pChatBox = nullptr;
    m_pEditBox = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

void Q5ChatWnd::ShowWindow() {
    ZCWnd::ShowWindow();
    m_bHidden = 0;
}

void Q5ChatWnd::SetWindowTitle(INT SystemStringIndex) {
    if (m_pTitleBar) m_pTitleBar->InsertTitle(SystemStringIndex);
}

void Q5ChatWnd::Clear() {
    // A window that is not in use is the first one that Q5FriendWnd::AssignChatWnd reuses.
    m_bInUse = 0;
    if (m_pChatBox) m_pChatBox->Clear();
    if (m_pEditBox) m_pEditBox->Clear();
}

INT Q5ChatWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(Q5ChatWnd::WindowProc);
    // The base always sees the message first; its result is kept for messages and ids handled here
    // only partly.
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Msg != WM_Q5_CONTROLNOTIFY) return Result;
    switch ((INT)WParam) {
    case Q5CHATWND_EDIT_ID: OnSendMessage((INT)LParam); return 1;
    case ZFRAME_MINIMIZE_ID:
        HideWindow();
        m_bHidden = 1;
        return 1;
    case ZFRAME_CLOSE_ID:
        HideWindow();
        // Closing only hides the window. The panel drops the name's mapping and its task and
        // clears the window, which stays for reuse.
        if (Q5FriendWnd* P = Panel()) P->CloseChatWnd(this);
        m_bHidden = 1;
        return 1;
    default: return Result;
    }
    unguard;
}

INT Q5ChatWnd::OnPaint(ZCGDevice* Device) {
    guard(Q5ChatWnd::OnPaint);
    if (!Device) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    MsnUI::DrawChatBack(Device, m_pBackTexture);
    if (!m_FriendName.IsEmpty()) Device->DrawTextW(Q5NameX, Q5NameY, MSNCOLOR_Text, *m_FriendName);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

void Q5ChatWnd::ReceiveMessage(INT Kind, const FString& Sender, const FString& Text) {
    guard(Q5ChatWnd::ReceiveMessage);
    if (!m_pChatBox) return;
    if (Kind == Q5LINE_Text) {
        m_pChatBox->AddMessage(*Sender, *Text, MSNCOLOR_Text);
        return;
    }
    // The kinds in the table differ, so at most one row matches; the sender is not shown for
    // notices.
    for (const FQ5NoticeRow& Row : GQ5Notices)
        if (Row.Kind == Kind) m_pChatBox->AddMessage(nullptr, *MsnUI::SystemMessage(Row.Message), MSNCOLOR_Leave);
    unguard;
}

void Q5ChatWnd::OnSendMessage(INT Value) {
    guard(Q5ChatWnd::OnSendMessage);
    // Only Value 1 sends. An empty edit box is left as it is.
    if (Value != 1 || !m_pEditBox) return;
    const TCHAR* Typed = m_pEditBox->GetString();
    if (!Typed || !*Typed) return;
    const FString Text = Typed;
    Q5FriendWnd* P = Panel();
    Q5Friend* Friend = P ? P->FindFriend(m_FriendName) : nullptr;
    // A friend who is not listed, or whose status is 0, gets nothing sent. The line shows as
    // undelivered, followed by the typed text indented. The echo under the player's name needs
    // both the console and the player.
    if (Friend && Friend->GetStatus() != 0) {
        P->SendFriendMessage(m_FriendName, Text);
        ZConsoleWnd* Console = MsnUI::Console();
        if (User* Player = Console ? Console->GetPlayerInfo() : nullptr)
            if (m_pChatBox) m_pChatBox->AddMessage(Player->GetName(), *Text, MSNCOLOR_Text);
    } else if (m_pChatBox) {
        m_pChatBox->AddMessage(nullptr, *MsnUI::SystemMessage(MSNMSG_Undelivered), MSNCOLOR_Leave);
        m_pChatBox->AddMessage(nullptr, *FString::Printf(Q5_INDENT_FORMAT, *Text), MSNCOLOR_Leave);
    }
    // The edit box empties whether or not the line was sent.
    m_pEditBox->Clear();
    unguard;
}
