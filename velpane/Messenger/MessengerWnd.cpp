// The messenger frame window (MessengerWnd.h).
#include "MessengerWnd.h"

#include "MsnSignInPanels.h"
#include "MsnUI.h"
#include "MsnWnd.h"
#include "Q5FriendWnd.h"
#include "ZConsole.h"
#include "ZEditBox.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZIcon.h"
#include "ZTabControl.h"

VELPANE_CONSOLE_WINDOW(MessengerWnd)

namespace {

// The tab strip's place inside the frame, and the size of each tab button. Both tabs use the same
// button size and the same normal and pushed pictures.
constexpr INT TabX = 12, TabY = 25, TabW = 224, TabH = 41, TabButtonW = 114, TabButtonH = 23;
// OnPaint draws the tab background as a 276 by 28 strip at y 20. It takes a source rectangle of
// the same size from the texture's top-left corner, so the picture is not scaled.
constexpr INT TabBackY = 20, TabBackW = 276, TabBackH = 28;
#define MESSENGER_TAB_NORMAL TEXT("Q5UI_VD3.Msn.msn_tab2")
#define MESSENGER_TAB_PUSHED TEXT("Q5UI_VD3.Msn.msn_tab1")

// The icon's picture by the messenger's presence (the empty word: signed out).
struct FIconPictureRow {
    const TCHAR* Status;
    const TCHAR* Picture;
};
// IconPictureOf scans these rows in order and needs an exact match. Several presence words share
// one picture: BRB, IDL, AWY and LUN all give icon 3. The empty word is what GetMsnStatus returns
// when there is no page, no client or no notification connection, so a signed-out messenger still
// gets its own picture.
const FIconPictureRow GIconPictures[] = {
    {TEXT("NLN"), TEXT("Q5UI_VD3.Msn.msnminimumicon1")}, {TEXT("BRB"), TEXT("Q5UI_VD3.Msn.msnminimumicon3")},
    {TEXT("IDL"), TEXT("Q5UI_VD3.Msn.msnminimumicon3")}, {TEXT("AWY"), TEXT("Q5UI_VD3.Msn.msnminimumicon3")},
    {TEXT("LUN"), TEXT("Q5UI_VD3.Msn.msnminimumicon3")}, {TEXT("BSY"), TEXT("Q5UI_VD3.Msn.msnminimumicon2")},
    {TEXT("PHN"), TEXT("Q5UI_VD3.Msn.msnminimumicon2")}, {TEXT("FLN"), TEXT("Q5UI_VD3.Msn.msnminimumicon4")},
    {TEXT("HDN"), TEXT("Q5UI_VD3.Msn.msnminimumicon4")}, {TEXT(""), TEXT("Q5UI_VD3.Msn.msnminiicon5")},
};

}  // namespace

// Only the database id, name, status and server id are copied over. Every other field of the
// Q5Friend keeps its default, and each console call builds a new record.
Q5Friend MakeQ5Friend(const FGameFriendRecord& Record) {
    Q5Friend Friend;
    Friend.SetDBId(Record.DBId);
    Friend.SetName(Record.Name);
    Friend.SetStatus(Record.Status);
    Friend.SetServerId(Record.ServerId);
    return Friend;
}

MessengerWnd::~MessengerWnd() { ConditionalDestroy(); }

INT MessengerWnd::OnCreate() {
    guard(MessengerWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pTabBackTexture = LoadTexture(TEXT("Q5UI_VD3.Msn.msn_back"), 1);
    // The frame's title bar is as wide as the window, so the width is read once before any child
    // is made.
    const INT W = (INT)m_Rect.Width;

    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(MESSENGERWND_FRAME_ID);
    Frame->SetPosition(0, 0, W, MSN_TITLEBAR_H, 0, 0, 3);
    // AdoptChild may give back null. The title is set only when it does not, and the pages and
    // tabs below follow the same rule.
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    m_nFrameCtrlID = MESSENGERWND_FRAME_ID;
    if (m_pFrameCtrl) m_pFrameCtrl->InsertTitle(MSNSTR_Messenger);

    MsnWnd* Messenger = new MsnWnd();
    // Both pages take the same rectangle under the title bar and are created shown. The tab
    // control is what later leaves only the front tab's page visible.
    Messenger->SetPosition(0, MESSENGERWND_PAGE_Y, MSN_PANEL_W, MSN_PANEL_H, 0, 0, 3);
    m_pMsnWnd = AdoptChild(Messenger, ZWS_SHOW);
    Q5FriendWnd* Friends = new Q5FriendWnd();
    Friends->SetPosition(0, MESSENGERWND_PAGE_Y, MSN_PANEL_W, MSN_PANEL_H, 0, 0, 3);
    m_pFriendWnd = AdoptChild(Friends, ZWS_SHOW);

    // The tab strip is built after both pages because each tab is bound to the page pointer that
    // AdoptChild returned.
    ZCTabControl* Tabs = new ZCTabControl();
    Tabs->SetControlID(MESSENGERWND_TAB_ID);
    Tabs->SetPosition(TabX, TabY, TabW, TabH, 0, 0, 3);
    if ((m_pTabCtrl = AdoptChild(Tabs, ZWS_SHOW))) {
        m_pTabCtrl->AddTabControl(MSNSTR_MessengerTab, m_pMsnWnd, TabButtonW, TabButtonH, MESSENGER_TAB_NORMAL,
                                  MESSENGER_TAB_PUSHED, 0, -1, 0);
        m_pTabCtrl->AddTabControl(MSNSTR_GameFriendTab, m_pFriendWnd, TabButtonW, TabButtonH, MESSENGER_TAB_NORMAL,
                                  MESSENGER_TAB_PUSHED, 0, -1, 0);
    }
    // Gives 1 even when a child could not be adopted; the other methods then find null pointers
    // and skip that child.
    return 1;
    unguard;
}

// The page and tab pointers are cleared before the base class tears down the children. Console
// calls made after that find null and do nothing.
INT MessengerWnd::OnDestroy() {
    guard(MessengerWnd::OnDestroy);
    m_pMsnWnd = nullptr;
    m_pFriendWnd = nullptr;
    m_pTabCtrl = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

void MessengerWnd::ShowWindow() {
    guard(MessengerWnd::ShowWindow);
    IsMessengerOutdated();
    // Shown from its icon, the frame comes back where the icon was.
    const UBOOL bFromIcon = IsIconShown();
    // The icon's state and rectangle are read before the base ShowWindow runs, while the icon is
    // still on screen.
    const ZCRect Icon = m_pIconWnd ? m_pIconWnd->GetWindowRect() : ZCRect();
    ZCWnd::ShowWindow();
    // Runs on every show, so the selected tab's page is the visible one even though both pages
    // were created shown.
    if (m_pTabCtrl) m_pTabCtrl->UpdateTabWindows();
    if (bFromIcon) {
        SetPosition(Icon.X, Icon.Y, 0, 0, 0, 0, 3);
        // The icon goes back to the frame's corner.
        m_pIconWnd->SetPosition(0, 0, 0, 0, 0, 0, 3);
        m_pIconWnd->HideWindow();
    }
    unguard;
}

// For example, "BSY" gives icon 2, while a lowercase "nln" or any word not in the table gives
// null.
const TCHAR* MessengerWnd::IconPictureOf(const FString& Status) {
    for (const FIconPictureRow& Row : GIconPictures)
        if (Status.ExactEquals(Row.Status)) return Row.Picture;
    return nullptr;
}

void MessengerWnd::MinimizeWindow() {
    guard(MessengerWnd::MinimizeWindow);
    // The frame is hidden with the base HideWindow; after that the icon stands in for it.
    ZCWnd::HideWindow();
    if (!m_pIconWnd) return;
    // An unknown presence word keeps the icon's picture.
    if (const TCHAR* Picture = IconPictureOf(GetMsnStatus())) SetIconPicture(Picture);
    // When the frame sits partly past the left edge, MoveWindowEX is given the overhang: 30 for X
    // = -30.
    if (m_Rect.X < 0) m_pIconWnd->MoveWindowEX(-m_Rect.X, 0);
    m_pIconWnd->ShowWindow();
    m_pIconWnd->SetFocus();
    unguard;
}

UBOOL MessengerWnd::IsIconShown() const { return m_pIconWnd && m_pIconWnd->IsShowWindow(); }

void MessengerWnd::SetIconPicture(const TCHAR* TextureName) {
    if (m_pIconWnd) m_pIconWnd->SetIcon(TextureName, MSNSTR_Messenger, 0);
}

void MessengerWnd::SetFocus() {
    guard(MessengerWnd::SetFocus);
    // The base class takes the focus first. The account box gets it only when the sign-in panel is
    // showing and has a box.
    ZCWnd::SetFocus();
    if (LoginWnd* Login = m_pMsnWnd ? m_pMsnWnd->GetLoginWnd() : nullptr)
        if (Login->IsShowWindow() && Login->GetAccountBox()) Login->GetAccountBox()->SetFocus();
    unguard;
}

INT MessengerWnd::OnPaint(ZCGDevice* Device) {
    guard(MessengerWnd::OnPaint);
    if (!Device) return 0;
    // With the origin at the window's corner, the texture is drawn in window coordinates. The clip
    // and origin are reset afterwards so later painting is not limited by them.
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (m_pTabBackTexture)
        Device->DrawTexture(0, TabBackY, TabBackW, TabBackH, 0, 0, TabBackW, TabBackH, m_pTabBackTexture, 255);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- What the console asks ---------------------------------------------------------------------

void MessengerWnd::AddGameFriend(const FGameFriendRecord& Friend) {
    // Every console call here is dropped without notice when the friend page does not exist.
    if (m_pFriendWnd) m_pFriendWnd->AddFriend(MakeQ5Friend(Friend));
}

void MessengerWnd::UpdateGameFriend(const FGameFriendRecord& Friend) {
    if (m_pFriendWnd) m_pFriendWnd->UpdateFriend(MakeQ5Friend(Friend));
}

void MessengerWnd::RemoveGameFriend(const FGameFriendRecord& Friend) {
    if (m_pFriendWnd) m_pFriendWnd->RemoveFriend(MakeQ5Friend(Friend));
}

void MessengerWnd::RefreshGameFriendList() {
    if (m_pFriendWnd) m_pFriendWnd->RefreshList();
}

void MessengerWnd::ClearGameFriendList() {
    if (m_pFriendWnd) m_pFriendWnd->Clear();
}

void MessengerWnd::ReceiveGameFriendMessage(INT Kind, const FString& Sender, const FString& Text) {
    if (m_pFriendWnd) m_pFriendWnd->ReceiveMessage(Kind, Sender, Text);
}

// Gives an empty word when there is no page, no client or no notification connection.
FString MessengerWnd::GetMsnStatus() {
    Msn* Client = m_pMsnWnd ? m_pMsnWnd->GetClient() : nullptr;
    return Client ? Client->GetCurrentStatus() : FString();
}

void MessengerWnd::SignOutMsn() {
    if (m_pMsnWnd) m_pMsnWnd->SignOut();
}
