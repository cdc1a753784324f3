// The messenger's contact panel: its children, buttons, dialogs, sign-in states and the
// client's notifications (MsnWnd.h). The conversation windows: MsnWndRouting.cpp.
#include "MsnWnd.h"

#include "EngineGlobals.h"
#include "MessengerWnd.h"
#include "MsnAlarmWnd.h"
#include "MsnChatWnd.h"
#include "MsnDialogs.h"
#include "MsnSignInPanels.h"
#include "MsnStatusWnd.h"
#include "MsnTaskWnd.h"
#include "MsnTree.h"
#include "MsnUI.h"
#include "MsnUtil.h"
#include "UnConsole.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"

namespace {

// The contact tree's place and size in the panel's own pixels. The status menu shares its top
// (45), so that menu opens over the tree's top-left corner.
constexpr INT TreeX = 8, TreeY = 45, TreeW = 240, TreeH = 270;
constexpr INT StatusMenuX = 9, StatusMenuY = 45, StatusMenuW = 150, StatusMenuH = 144;
// The option window is centred horizontally, and its top sits 150 pixels above the screen's
// middle. Example: on an 800x600 screen it goes at x = 400 - 128 = 272, y = 300 - 150 = 150.
constexpr INT OptionW = 256, OptionH = 318, OptionAboveMiddle = 150;
constexpr INT OwnIconX = 9, OwnIconY = 10, OwnIcon = 29;
// The own name and status label share the column at x 52: the name at y 11, the label at y 27. The
// name is fitted to 128 pixels, keeping 12 of them for the "..." of a cut name.
constexpr INT OwnTextX = 52, OwnLabelY = 27, OwnNameY = 11, OwnNameW = 128, OwnNameReserve = 12;

// The panel's own presence: icon and label by status word.
struct FOwnStatusRow {
    // Compared with ExactEquals against the client's current status word, so case and length must
    // match.
    const TCHAR* Status;
    const TCHAR* Icon;
    // A system string id; OnPaint shows it in parentheses, e.g. "(Busy)".
    INT Label;
};
// OnPaint scans these rows in order and stops at the first match. A status word with no row draws
// neither icon nor label, though the name is still drawn. IDL and AWY share the Away label, and
// FLN and HDN both read as appearing offline.
const FOwnStatusRow GOwnStatusRows[] = {
    {TEXT("NLN"), TEXT("Q5UI_VD3.Msn.msnbigicon1"), MSNSTR_Online},
    {TEXT("BRB"), TEXT("Q5UI_VD3.Msn.msnbigicon2"), MSNSTR_BeRightBack},
    {TEXT("IDL"), TEXT("Q5UI_VD3.Msn.msnbigicon2"), MSNSTR_Away},
    {TEXT("AWY"), TEXT("Q5UI_VD3.Msn.msnbigicon2"), MSNSTR_Away},
    {TEXT("LUN"), TEXT("Q5UI_VD3.Msn.msnbigicon2"), MSNSTR_OutToLunch},
    {TEXT("BSY"), TEXT("Q5UI_VD3.Msn.msnbigicon3"), MSNSTR_Busy},
    {TEXT("PHN"), TEXT("Q5UI_VD3.Msn.msnbigicon3"), MSNSTR_OnThePhone},
    {TEXT("FLN"), TEXT("Q5UI_VD3.Msn.msnbigicon4"), MSNSTR_AppearOffline},
    {TEXT("HDN"), TEXT("Q5UI_VD3.Msn.msnbigicon4"), MSNSTR_AppearOffline},
};

// The six buttons: textures, place, id, title.
struct FPanelButtonRow {
    const TCHAR* Normal;
    const TCHAR* Pushed;
    // Title -1 leaves the button without a caption, since OnCreate sets a name only for titles of
    // 0 or more.
    INT X, Y, W, H, ID, Title;
};
// Row i fills slot i of the Slots array in OnCreate, so reordering these rows hands a button to
// the wrong member. The status menu button uses one texture for both normal and pushed.
const FPanelButtonRow GPanelButtons[] = {
    {TEXT("Q5UI_VD3.Msn.msnbutton2"), TEXT("Q5UI_VD3.Msn.msnbutton2"), 36, 27, 11, 11, MSNWND_STATUSMENU_ID, -1},
    {TEXT("Q5UI_VD3.Button.smallbutton1"), TEXT("Q5UI_VD3.Button.smallbutton1_down"), 11, 324, 49, 23, MSNWND_ADD_ID, MSNSTR_Add},
    {TEXT("Q5UI_VD3.Button.smallbutton1"), TEXT("Q5UI_VD3.Button.smallbutton1_down"), 64, 324, 49, 23, MSNWND_REMOVE_ID, MSNSTR_Remove},
    {TEXT("Q5UI_VD3.Button.smallbutton1"), TEXT("Q5UI_VD3.Button.smallbutton1_down"), 117, 324, 49, 23, MSNWND_BLOCK_ID, MSNSTR_Block},
    {TEXT("Q5UI_VD3.BUTTON.Btn1_normal"), TEXT("Q5UI_VD3.BUTTON.Btn1_normalOn"), 171, 324, 76, 23, MSNWND_MOVE_ID, MSNSTR_MoveGroup},
    {MSN_SMALLBUTTON_NORMAL, MSN_SMALLBUTTON_PUSHED, 184, 20, 66, 21, MSNWND_SIGNOUT_ID, MSNSTR_SignOut},
};

// Unregisters and frees a window of another parent, if it is still there.
void DestroyElsewhere(ZCWndRef& Ref) {
    // Frees the window only when it still exists and has a parent, after taking it off that
    // parent's child list. A window with no parent is left alone. The reference is reset in every
    // case, so later lookups through it give nothing.
    if (ZCWnd* Wnd = Ref.Get()) {
        if (ZCWnd* Parent = Wnd->GetParentWnd()) {
            Parent->UnRegisterChildWindow(Wnd->GetHandle());
            delete Wnd;
        }
    }
    Ref.Reset();
}

// Both helpers accept null, so children and pop-ups that were never made, or are gone, can be
// passed without checks.
void HideIf(ZCWnd* Wnd) {
    if (Wnd) Wnd->HideWindow();
}
void ShowIf(ZCWnd* Wnd) {
    if (Wnd) Wnd->ShowWindow();
}

}  // namespace

MsnWnd::MsnWnd() = default;

MsnWnd::~MsnWnd() { ConditionalDestroy(); }

// Each getter goes through a ZCWndRef and dynamic_cast, so it gives null when the pop-up was never
// made or its reference was reset.
OptionWnd* MsnWnd::GetOptionWnd() const { return dynamic_cast<OptionWnd*>(m_OptionWnd.Get()); }
AlarmWnd* MsnWnd::GetAlarmWnd() const { return dynamic_cast<AlarmWnd*>(m_AlarmWnd.Get()); }
TaskWnd* MsnWnd::GetTaskWnd() const { return dynamic_cast<TaskWnd*>(m_TaskWnd.Get()); }
// An index outside 0..DLG_Count-1 gives null instead of reading past m_Dialogs.
ZCDialogBox* MsnWnd::GetDialog(INT Which) const {
    return Which >= 0 && Which < DLG_Count ? dynamic_cast<ZCDialogBox*>(m_Dialogs[Which].Get()) : nullptr;
}
AddedConfirmDialog* MsnWnd::GetAddedConfirmDialog() const {
    return dynamic_cast<AddedConfirmDialog*>(m_AddedConfirmDialog.Get());
}

// Maps the six control ids of GPanelButtons to their members. An unknown id, or any id before
// OnCreate has adopted the buttons, gives null.
ZCButton* MsnWnd::GetButton(INT ID) const {
    switch (ID) {
    case MSNWND_STATUSMENU_ID: return m_pStatusMenuBtn;
    case MSNWND_ADD_ID: return m_pAddBtn;
    case MSNWND_REMOVE_ID: return m_pRemoveBtn;
    case MSNWND_BLOCK_ID: return m_pBlockBtn;
    case MSNWND_MOVE_ID: return m_pMoveBtn;
    case MSNWND_SIGNOUT_ID: return m_pSignOutBtn;
    default: return nullptr;
    }
}

// ---- Creation and teardown ---------------------------------------------------------------------

// The pop-ups live under the root window and are made when first needed (hidden until then:
// nothing of the messenger shows on the game screen before the player uses it).
OptionWnd* MsnWnd::MakeOptionWnd() {
    // Reuses the existing window, so at most one option window is kept in m_OptionWnd.
    if (OptionWnd* Made = GetOptionWnd()) return Made;
    const INT SW = MsnUI::ScreenWidth(), SH = MsnUI::ScreenHeight();
    OptionWnd* Options = AddPopup(new OptionWnd(this, m_pClient.get()), SW / 2 - OptionW / 2, SH / 2 - OptionAboveMiddle,
                                  OptionW, OptionH, ZWS_NOCLOSEBUTTON);
    // Kept as a reference rather than a raw pointer; GetOptionWnd reads it back through a cast.
    m_OptionWnd = ZCWndRef::To(Options);
    return Options;
}

AlarmWnd* MsnWnd::MakeAlarmWnd() {
    // Reuses the existing alarm; MakeAlarmWnd is called again for every alert.
    if (AlarmWnd* Made = GetAlarmWnd()) return Made;
    // Just below the screen's bottom-right corner, to slide up from there.
    AlarmWnd* Alarm = AddPopup(new AlarmWnd(this), MsnUI::ScreenWidth() - ALARMWND_W, MsnUI::ScreenHeight(),
                               ALARMWND_W, ALARMWND_H, 0);
    // The single alarm window is shared by friend-online, new-mail and logout alerts.
    m_AlarmWnd = ZCWndRef::To(Alarm);
    return Alarm;
}

namespace {
// Builds the dialog for a DLG_ index. The remove-friend, offline-confirm and remove-group dialogs
// receive this panel, and the message dialog gets neither panel nor client. An unknown index gives
// null, which MakeDialogAt passes through.
MsnDialogBox* NewMsnDialog(INT Which, MsnWnd* Panel, Msn* Client) {
    switch (Which) {
    case MsnWnd::DLG_AddFriend: return new AddFriendDialog(Client);
    case MsnWnd::DLG_RemoveFriend: return new RemoveFriendDialog(Panel, Client);
    case MsnWnd::DLG_MoveGroup: return new MoveGroupDialog(Client);
    case MsnWnd::DLG_OfflineConfirm: return new OfflineConfirmDialog(Panel);
    case MsnWnd::DLG_AddGroup: return new AddGroupDialog(Client);
    case MsnWnd::DLG_RenameGroup: return new RenameGroupDialog(Client);
    case MsnWnd::DLG_RemoveGroup: return new RemoveGroupDialog(Panel, Client);
    case MsnWnd::DLG_Message: return new MessageDialog();
    default: return nullptr;
    }
}
}  // namespace

// Centres the dialog by its layout's size, using integer halves. Example: a 300x150 layout on a
// 1024x768 screen lands at (512 - 150, 384 - 75) = (362, 309).
ZCDialogBox* MsnWnd::MakeDialogAt(MsnDialogBox* Dialog) {
    if (!Dialog) return nullptr;
    const FMsnDialogLayout& L = GetMsnDialogLayout(Dialog->GetLayout());
    return AddPopup(Dialog, MsnUI::ScreenWidth() / 2 - L.Width / 2, MsnUI::ScreenHeight() / 2 - L.Height / 2, L.Width,
                    L.Height, 0);
}

// The cached dialog is looked up first. The range check comes second because GetDialog already
// answers null for an out-of-range index. A null result from the factory is stored as well.
ZCDialogBox* MsnWnd::MakeDialog(INT Which) {
    if (ZCDialogBox* Made = GetDialog(Which)) return Made;
    if (Which < 0 || Which >= DLG_Count) return nullptr;
    ZCDialogBox* Dialog = MakeDialogAt(NewMsnDialog(Which, this, m_pClient.get()));
    m_Dialogs[Which] = ZCWndRef::To(Dialog);
    return Dialog;
}

// This dialog is kept outside m_Dialogs. HideDialogsBut and ShowMessage's loop therefore never
// hide it; only HideAllDialogs does.
AddedConfirmDialog* MsnWnd::MakeAddedConfirmDialog() {
    if (AddedConfirmDialog* Made = GetAddedConfirmDialog()) return Made;
    AddedConfirmDialog* Dialog =
        static_cast<AddedConfirmDialog*>(MakeDialogAt(new AddedConfirmDialog(m_pClient.get())));
    m_AddedConfirmDialog = ZCWndRef::To(Dialog);
    return Dialog;
}

// Order matters here: the client is made before the children because StatusWnd is given it. The
// login, version and loading windows each cover the whole panel and are stacked over one another,
// while the tree takes its own place below the header.
INT MsnWnd::OnCreate() {
    guard(MsnWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.Msn.msn_back0"), 1);
    // The popup parent is taken from MsnUI and held only as a reference.
    m_Root = ZCWndRef::To(MsnUI::PopupParent(this));
    m_pClient = std::make_unique<Msn>(this);
    const INT PW = (INT)m_Rect.Width, PH = (INT)m_Rect.Height;
    Msn* Client = m_pClient.get();

    LoginWnd* Login = new LoginWnd(this);
    Login->SetPosition(0, 0, PW, PH, 0, 0, 3);
    m_pLoginWnd = AdoptChild(Login, ZWS_SHOW);
    VersionWnd* Version = new VersionWnd(this);
    Version->SetPosition(0, 0, PW, PH, 0, 0, 3);
    m_pVersionWnd = AdoptChild(Version, ZWS_SHOW);
    LoadingWnd* Loading = new LoadingWnd(this);
    Loading->SetPosition(0, 0, PW, PH, 0, 0, 3);
    m_pLoadingWnd = AdoptChild(Loading, ZWS_SHOW);
    MsnTreeCtrl* Tree = new MsnTreeCtrl();
    Tree->SetPosition(TreeX, TreeY, TreeW, TreeH, 0, 0, 3);
    m_pTreeCtrl = AdoptChild(Tree, ZWS_SHOW);

    StatusWnd* Menu = new StatusWnd(this, Client);
    Menu->SetPosition(StatusMenuX, StatusMenuY, StatusMenuW, StatusMenuH, 0, 0, 3);
    // The menu is adopted shown and then hidden at once, so it is registered as a child but stays
    // out of sight until ToggleStatusWnd. It is hidden only when adoption returned a window.
    if ((m_pStatusWnd = AdoptChild(Menu, ZWS_SHOW))) m_pStatusWnd->HideWindow();

    // Same order as GPanelButtons; see the rows above.
    ZCButton** Slots[] = {&m_pStatusMenuBtn, &m_pAddBtn, &m_pRemoveBtn, &m_pBlockBtn, &m_pMoveBtn, &m_pSignOutBtn};
    for (INT i = 0; i < (INT)ARRAY_COUNT(GPanelButtons); i++) {
        const FPanelButtonRow& B = GPanelButtons[i];
        ZCButton* Button = new ZCButton(B.Normal, B.Pushed, 0);
        Button->SetControlID(B.ID);
        Button->SetPosition(B.X, B.Y, B.W, B.H, 0, 0, 3);
        // A failed adoption leaves the slot null, which every later use checks.
        if ((*Slots[i] = AdoptChild(Button, ZWS_SHOW)) && B.Title >= 0) (*Slots[i])->SetButtonName(B.Title);
    }
    return 1;
    unguard;
}

INT MsnWnd::OnDestroy() {
    guard(MsnWnd::OnDestroy);
    // The conversation windows and the other pop-ups go first: they hold the client's
    // conversations and the client itself.
    for (ZCWndRef& Ref : m_IdleChatWnds) DestroyElsewhere(Ref);
    // The account and conversation lookups are emptied only after the idle windows are freed.
    m_IdleChatWnds.clear();
    m_ByAccount.clear();
    m_ByConversation.clear();
    // The task strip, options, dialogs and alarm are each freed through their references; a pop-up
    // never made is skipped.
    DestroyElsewhere(m_TaskWnd);
    DestroyElsewhere(m_OptionWnd);
    for (ZCWndRef& Ref : m_Dialogs) DestroyElsewhere(Ref);
    DestroyElsewhere(m_AddedConfirmDialog);
    DestroyElsewhere(m_AlarmWnd);
    // The timer is killed only when SignOut set it, and the flag is cleared either way.
    if (m_bSignOutTimer) ZKillTimer(MSNWND_SIGNOUT_TIMER);
    m_bSignOutTimer = 0;
    // The client goes last among the owned objects. The raw child pointers are then nulled, so the
    // null checks throughout the class skip them from here on.
    m_pClient.reset();
    m_pLoginWnd = nullptr;
    m_pVersionWnd = nullptr;
    m_pLoadingWnd = nullptr;
    m_pTreeCtrl = nullptr;
    m_pStatusWnd = nullptr;
    m_pStatusMenuBtn = m_pAddBtn = m_pRemoveBtn = m_pBlockBtn = m_pMoveBtn = m_pSignOutBtn = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

// ---- Messages ----------------------------------------------------------------------------------

INT MsnWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(MsnWnd::WindowProc);
    // The base class gets the message first. Only control notifications reach the switch, and
    // their WParam carries the button id from GPanelButtons.
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    switch ((INT)WParam) {
    case MSNWND_STATUSMENU_ID: ToggleStatusWnd(); return 1;
    case MSNWND_ADD_ID: OnAddFriendBtn(); return 1;
    case MSNWND_REMOVE_ID: OnRemoveFriendBtn(); return 1;
    case MSNWND_BLOCK_ID: OnBlockFriendBtn(); return 1;
    case MSNWND_MOVE_ID: OnMoveGroupBtn(); return 1;
    case MSNWND_SIGNOUT_ID: SignOut(); return 1;
    default: return 0;
    }
    unguard;
}

// Only the sign-out timer is handled; it is killed on its first firing, so it acts once.
INT MsnWnd::OnTimer(INT ID) {
    guard(MsnWnd::OnTimer);
    if (ID != MSNWND_SIGNOUT_TIMER) return 0;
    // The service did not answer the sign-out in time: the panel resets by itself.
    ZKillTimer(MSNWND_SIGNOUT_TIMER);
    // The flag is cleared so that Clear and OnDestroy do not kill the timer a second time.
    m_bSignOutTimer = 0;
    if (m_pTreeCtrl) m_pTreeCtrl->Clear();
    ResetConversations();
    HideIf(m_pLoadingWnd);
    ZConsoleWnd* Console = MsnUI::Console();
    // The login panel returns only when the console is in the game state and this panel is
    // visible; otherwise the panel stays blank until ShowWindow is next called.
    if (Console && Console->GetState() == Q5CONSOLE_InGame && IsShowWindow()) ShowIf(m_pLoginWnd);
    return 1;
    unguard;
}

// ---- Showing and hiding ------------------------------------------------------------------------

void MsnWnd::ShowSixButtons(UBOOL bShow) {
    // Any of the six may be null before OnCreate or after OnDestroy; those are skipped.
    for (ZCButton* B : {m_pStatusMenuBtn, m_pAddBtn, m_pRemoveBtn, m_pBlockBtn, m_pMoveBtn, m_pSignOutBtn})
        if (B) bShow ? B->ShowWindow() : B->HideWindow();
}

// Covers the added-confirm dialog too, unlike HideDialogsBut.
void MsnWnd::HideAllDialogs() {
    for (INT i = 0; i < DLG_Count; i++) HideIf(GetDialog(i));
    HideIf(GetAddedConfirmDialog());
}

// A null Keep hides every dialog in m_Dialogs.
void MsnWnd::HideDialogsBut(ZCDialogBox* Keep) {
    for (INT i = 0; i < DLG_Count; i++)
        if (ZCDialogBox* D = GetDialog(i))
            if (D != Keep) D->HideWindow();
}

// Every show starts from a clean screen: idle chat windows, options, alarm, status menu, all
// dialogs and the version window are hidden. The signed-in state then decides between tree and
// buttons on one side and the login window on the other.
void MsnWnd::ShowWindow() {
    guard(MsnWnd::ShowWindow);
    ZCWnd::ShowWindow();
    for (const ZCWndRef& Ref : m_IdleChatWnds) HideIf(Ref.Get());
    HideIf(GetOptionWnd());
    HideIf(GetAlarmWnd());
    HideIf(m_pStatusWnd);
    HideAllDialogs();
    HideIf(m_pVersionWnd);
    if (IsSignedIn()) {
        HideIf(m_pLoginWnd);
        HideIf(m_pLoadingWnd);
        ShowIf(m_pTreeCtrl);
        ShowSixButtons(1);
        // Only conversation windows the player has not hidden come back. The task strip returns
        // only when it holds at least one task.
        for (const auto& Entry : m_ByAccount)
            if (ChatWnd* Chat = dynamic_cast<ChatWnd*>(Entry.second.Get()))
                if (!Chat->IsHidden()) Chat->ShowWindow();
        if (TaskWnd* Strip = GetTaskWnd())
            if (Strip->GetTaskCount() > 0) Strip->ShowWindow();
    } else {
        HideIf(m_pTreeCtrl);
        HideIf(GetTaskWnd());
        ShowSixButtons(0);
        // Whatever is under way: a sign-in still running ends on its own (its answer hides
        // this panel again), and a sign-out has nothing left to show.
        HideIf(m_pLoadingWnd);
        // A sign-out in progress loses its loading screen here.
        ShowIf(m_pLoginWnd);
    }
    unguard;
}

void MsnWnd::HideWindow() {
    guard(MsnWnd::HideWindow);
    // Options, alarm and dialogs always go. Conversation windows and the task strip go only when
    // GMsnHideAll is set; otherwise they stay on screen with the panel hidden.
    ZCWnd::HideWindow();
    if (GMsnHideAll) {
        for (const auto& Entry : m_ByAccount) HideIf(Entry.second.Get());
        HideIf(GetTaskWnd());
    }
    HideIf(GetOptionWnd());
    HideIf(GetAlarmWnd());
    HideAllDialogs();
    unguard;
}

// Used after a failed sign-in. It clears m_bSigningIn, so further errors no longer end a sign-in.
void MsnWnd::ShowSignedOut() {
    m_bSigningIn = 0;
    HideIf(m_pVersionWnd);
    HideIf(m_pLoadingWnd);
    HideIf(m_pTreeCtrl);
    HideIf(GetTaskWnd());
    ShowSixButtons(0);
    ShowIf(m_pLoginWnd);
}

void MsnWnd::Clear() {
    guard(MsnWnd::Clear);
    // Clears any pending sign-out timer first, then the conversations, the client's lists and the
    // tree, in that order.
    if (m_bSignOutTimer) ZKillTimer(MSNWND_SIGNOUT_TIMER);
    m_bSignOutTimer = 0;
    ResetConversations();
    if (m_pClient) m_pClient->GetFriendLists()->ClearAll();
    if (m_pTreeCtrl) m_pTreeCtrl->Clear();
    unguard;
}

INT MsnWnd::OnPaint(ZCGDevice* Device) {
    guard(MsnWnd::OnPaint);
    // Nothing is drawn while signed out; the login, version and loading children show instead.
    if (!Device || !IsSignedIn()) return 1;
    // Drawing coordinates become panel-relative and are clipped to the panel. The clip and origin
    // are restored before returning.
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (m_pBackTexture) Device->DrawTexture(0, 0, MSN_PANEL_W, MSN_PANEL_H, 0, 0, MSN_PANEL_W, MSN_PANEL_H, m_pBackTexture, 255);
    // Copied once, then matched against GOwnStatusRows.
    const FString Status = m_pClient->GetCurrentStatus();
    for (const FOwnStatusRow& Row : GOwnStatusRows)
        if (Status.ExactEquals(Row.Status)) {
            if (UTexture* Icon = LoadTexture(Row.Icon, 1)) Device->DrawTexture(OwnIconX, OwnIconY, OwnIcon, OwnIcon, 0, 0, OwnIcon, OwnIcon, Icon, 255);
            const FString Label = FString::Printf(TEXT("(%s)"), *MsnUI::SystemString(Row.Label));
            Device->DrawTextW(OwnTextX, OwnLabelY, MSNCOLOR_OwnStatus, *Label);
            break;
        }
    FString Name;
    // Example: a name wider than 128 pixels keeps its leading characters while they fit in 116
    // pixels, then gets "...".
    Util::FitTextToWidth(m_MyInfo.GetDisplayName(), Name, OwnNameW, OwnNameReserve);
    Device->DrawTextW(OwnTextX, OwnNameY, MSNCOLOR_Text, *Name);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- Buttons -----------------------------------------------------------------------------------

ZCTVItem* MsnWnd::GetSelectedItem() const {
    // Null when the tree control or its tree is missing, or nothing is selected.
    MsnTree* Tree = m_pTreeCtrl ? m_pTreeCtrl->GetMsnTree() : nullptr;
    return Tree ? Tree->GetSelectedItem() : nullptr;
}

ZCTVItem* MsnWnd::GetSelectedContactItem() const {
    ZCTVItem* Item = GetSelectedItem();
    // An item counts as a contact only when Text3 is non-empty; Text3 is then used as the account
    // by the block and move buttons.
    return Item && Item->Text3[0] ? Item : nullptr;
}

void MsnWnd::ToggleStatusWnd() {
    guard(MsnWnd::ToggleStatusWnd);
    if (!m_pStatusWnd) return;
    // Opening the menu also gives it focus.
    if (m_pStatusWnd->IsShowWindow()) {
        m_pStatusWnd->HideWindow();
    } else {
        m_pStatusWnd->ShowWindow();
        m_pStatusWnd->SetFocus();
    }
    unguard;
}

void MsnWnd::OnAddFriendBtn() {
    if (!IsSignedIn()) return;
    // Each button first checks the outdated-messenger flag and shows its message instead of
    // acting.
    if (GetMessengerOutdatedFlag()) ShowMessage(MsnUI::SystemMessage(MSNMSG_Outdated));
    else ShowAddFriendDialog();
}

void MsnWnd::OnRemoveFriendBtn() {
    if (!IsSignedIn()) return;
    // Removing needs a selected contact; without one, a "remove whom" message is shown.
    if (GetMessengerOutdatedFlag()) ShowMessage(MsnUI::SystemMessage(MSNMSG_Outdated));
    else if (GetSelectedContactItem()) ShowRemoveFriendDialog();
    else ShowMessage(MsnUI::SystemMessage(MSNMSG_RemoveWhom));
}

void MsnWnd::OnBlockFriendBtn() {
    guard(MsnWnd::OnBlockFriendBtn);
    if (!IsSignedIn()) return;
    if (GetMessengerOutdatedFlag()) {
        ShowMessage(MsnUI::SystemMessage(MSNMSG_Outdated));
        return;
    }
    ZCTVItem* Item = GetSelectedContactItem();
    if (!Item) {
        ShowMessage(MsnUI::SystemMessage(MSNMSG_BlockWhom));
        return;
    }
    const FString Account(Item->Text3);
    // Toggles the block. Example: an account found in the block list is sent with 0 (unblock); one
    // not in it is sent with 1.
    const UBOOL bBlocked = m_pClient->GetFriendLists()->GetBL()->FindFriend(Account) != nullptr;
    m_pClient->BlockFriend(Account, bBlocked ? 0 : 1);
    unguard;
}

void MsnWnd::OnMoveGroupBtn() {
    guard(MsnWnd::OnMoveGroupBtn);
    if (!IsSignedIn()) return;
    if (GetMessengerOutdatedFlag()) {
        ShowMessage(MsnUI::SystemMessage(MSNMSG_Outdated));
        return;
    }
    ZCTVItem* Item = GetSelectedContactItem();
    if (!Item) {
        ShowMessage(MsnUI::SystemMessage(MSNMSG_MoveWhom));
        return;
    }
    // The contact is looked up in the forward list by the item's account. When it is not found, no
    // dialog and no message appear.
    if (MsnFriend* Contact = m_pClient->GetFriendLists()->GetFL()->FindFriend(FString(Item->Text3)))
        ShowMoveGroupDialog(*Contact);
    unguard;
}

void MsnWnd::SignOut() {
    guard(MsnWnd::SignOut);
    // The timer starts first, so that if the service never confirms, OnTimer resets the panel
    // after MSNWND_SIGNOUT_MS.
    ZSetTimer(MSNWND_SIGNOUT_TIMER, MSNWND_SIGNOUT_MS);
    m_bSignOutTimer = 1;
    HideIf(m_pLoginWnd);
    HideIf(m_pVersionWnd);
    HideIf(m_pTreeCtrl);
    HideIf(GetTaskWnd());
    HideIf(GetOptionWnd());
    HideIf(GetAlarmWnd());
    HideIf(m_pStatusWnd);
    HideAllDialogs();
    ShowSixButtons(0);
    // The loading window is reused to show the signing-out state while every other child is
    // hidden.
    if (m_pLoadingWnd) m_pLoadingWnd->ShowState(LoadingWnd::STATE_SigningOut);
    // Each conversation ends; its window goes idle, hidden first.
    const std::vector<std::pair<FString, ZCWndRef>> Open = m_ByAccount;
    // The loop walks a copy of m_ByAccount, so it stays valid even if CloseChatWnd changes the
    // original.
    for (const auto& Entry : Open)
        if (ChatWnd* Chat = dynamic_cast<ChatWnd*>(Entry.second.Get())) {
            Chat->HideWindow();
            CloseChatWnd(Chat);
        }
    // A sign-in still under way ends too: it would otherwise finish behind the player's back.
    if (m_pClient && !m_pClient->IsSignedIn()) m_pClient->CancelSignIn();
    // Cleared before Logout, so errors arriving during the sign-out are not treated as a failed
    // sign-in.
    m_bSigningIn = 0;
    Logout();
    unguard;
}

void MsnWnd::Logout() {
    if (m_pClient) m_pClient->Logout();
}

// ---- Dialogs -----------------------------------------------------------------------------------

namespace {
// Shows and focuses the dialog. It gives null when the dialog is null or of another type, and
// callers test that result.
template <class T> T* ShowDialogOf(ZCDialogBox* Dialog) {
    if (Dialog) {
        Dialog->ShowWindow();
        Dialog->SetFocus();
    }
    return dynamic_cast<T*>(Dialog);
}
}  // namespace

void MsnWnd::ShowAddFriendDialog() {
    if (!IsSignedIn()) return;
    // Each Show…Dialog method returns early while signed out, makes its dialog on first use, and
    // hides the other dialogs in m_Dialogs.
    ZCDialogBox* D = MakeDialog(DLG_AddFriend);
    HideDialogsBut(D);
    // The edit box takes focus after the dialog does, so typing goes straight into it.
    if (AddFriendDialog* Add = ShowDialogOf<AddFriendDialog>(D))
        if (Add->GetEditBox()) Add->GetEditBox()->SetFocus();
}

void MsnWnd::ShowRemoveFriendDialog() {
    if (!IsSignedIn()) return;
    ZCDialogBox* D = MakeDialog(DLG_RemoveFriend);
    HideDialogsBut(D);
    ShowDialogOf<RemoveFriendDialog>(D);
}

void MsnWnd::ShowMoveGroupDialog(const MsnFriend& Contact) {
    if (!IsSignedIn()) return;
    ZCDialogBox* D = MakeDialog(DLG_MoveGroup);
    HideDialogsBut(D);
    // The contact is set before the dialog appears, so it opens already showing that contact.
    if (MoveGroupDialog* Move = dynamic_cast<MoveGroupDialog*>(D)) Move->SetFriend(Contact);
    ShowDialogOf<MoveGroupDialog>(D);
}

void MsnWnd::ShowOfflineConfirmDialog() {
    if (!IsSignedIn()) return;
    ZCDialogBox* D = MakeDialog(DLG_OfflineConfirm);
    HideDialogsBut(D);
    ShowDialogOf<OfflineConfirmDialog>(D);
}

void MsnWnd::ShowAddGroupDialog() {
    if (!IsSignedIn()) return;
    ZCDialogBox* D = MakeDialog(DLG_AddGroup);
    HideDialogsBut(D);
    if (AddGroupDialog* Add = ShowDialogOf<AddGroupDialog>(D))
        if (Add->GetEditBox()) Add->GetEditBox()->SetFocus();
}

void MsnWnd::ShowRenameGroupDialog() {
    if (!IsSignedIn()) return;
    ZCDialogBox* D = MakeDialog(DLG_RenameGroup);
    HideDialogsBut(D);
    ShowDialogOf<RenameGroupDialog>(D);
}

void MsnWnd::ShowRemoveGroupDialog() {
    if (!IsSignedIn()) return;
    ZCDialogBox* D = MakeDialog(DLG_RemoveGroup);
    HideDialogsBut(D);
    ShowDialogOf<RemoveGroupDialog>(D);
}

// Not limited to the signed-in state, so sign-in failures can be reported. KeepOpen stays visible
// beside the message, and the added-confirm dialog is never hidden here.
void MsnWnd::ShowMessage(const FString& Text, ZCDialogBox* KeepOpen) {
    guard(MsnWnd::ShowMessage);
    MessageDialog* Message = dynamic_cast<MessageDialog*>(MakeDialog(DLG_Message));
    if (!Message) return;
    Message->SetText(Text);
    for (INT i = 0; i < DLG_Count; i++)
        if (ZCDialogBox* D = GetDialog(i))
            if (D != Message && D != KeepOpen) D->HideWindow();
    ShowDialogOf<MessageDialog>(Message);
    unguard;
}

void MsnWnd::ShowAddedConfirmDialog(const MsnFriend& Contact) {
    if (!IsSignedIn()) return;
    // AddFriend is called on the existing dialog when one is already made.
    if (AddedConfirmDialog* Added = MakeAddedConfirmDialog()) {
        Added->AddFriend(Contact);
        ShowDialogOf<AddedConfirmDialog>(Added);
    }
}

// ---- What the children ask ---------------------------------------------------------------------

void MsnWnd::Login(const FString& Account, const FString& Password) {
    guard(MsnWnd::Login);
    // The loading state shows first and any earlier message is hidden.
    if (m_pLoadingWnd) m_pLoadingWnd->ShowState(LoadingWnd::STATE_SigningIn);
    HideIf(m_pLoginWnd);
    HideIf(GetDialog(DLG_Message));
    // Set before the client starts, so NotifyError treats errors during the attempt as a failed
    // sign-in.
    m_bSigningIn = 1;
    if (m_pClient) m_pClient->Login(Account, Password);
    unguard;
}

void MsnWnd::ShowLoginWnd() { ShowIf(m_pLoginWnd); }

void MsnWnd::ShowVersionWnd() { ShowIf(m_pVersionWnd); }

// Unlike the dialogs, the option window opens regardless of the signed-in state.
void MsnWnd::ShowOptionWnd() {
    if (OptionWnd* Options = MakeOptionWnd()) {
        Options->ShowWindow();
        Options->SetFocus();
    }
}

void MsnWnd::AppearOffline() {
    guard(MsnWnd::AppearOffline);
    // Appearing offline is the HDN status; open conversations are reset along with it.
    if (m_pClient) m_pClient->ChangeStatus(TEXT("HDN"));
    ResetConversations();
    unguard;
}

// ---- The client's notifications ----------------------------------------------------------------

void MsnWnd::NotifyError(const FString& Code) {
    guard(MsnWnd::NotifyError);
    // Codes 201 and 205 map to the server-busy message and 207 to the invalid-name message; none
    // of them touches the sign-in state.
    if (Code == TEXT("201") || Code == TEXT("205")) {
        ShowMessage(MsnUI::SystemMessage(MSNMSG_ServerBusy));
        return;
    }
    if (Code == TEXT("207")) {
        ShowMessage(MsnUI::SystemMessage(MSNMSG_InvalidName));
        return;
    }
    const UBOOL bSignInFailed = Code == TEXT("911"), bNoConnection = Code == TEXT("930");
    // Any other error while signing in ends the sign-in as a failed one: left waiting, it
    // would keep the progress panel up for good.
    if (!bSignInFailed && !bNoConnection && !m_bSigningIn) return;
    // Cancelling happens only while a sign-in is running.
    if (m_bSigningIn && m_pClient) m_pClient->CancelSignIn();
    ShowMessage(MsnUI::SystemMessage(bNoConnection ? MSNMSG_NoConnection : MSNMSG_SignInFailed));
    ShowSignedOut();
    unguard;
}

void MsnWnd::NotifyLogin(const MsnFriend& Me) {
    guard(MsnWnd::NotifyLogin);
    // Swaps the progress screens for the tree and buttons, and keeps a copy of the own record for
    // OnPaint's name.
    m_bSigningIn = 0;
    HideIf(m_pLoginWnd);
    HideIf(m_pVersionWnd);
    HideIf(m_pLoadingWnd);
    ShowIf(m_pTreeCtrl);
    ShowSixButtons(1);
    m_MyInfo = Me;
    unguard;
}

void MsnWnd::NotifyChangeMyName(const MsnFriend& Me) { m_MyInfo = Me; }

UBOOL MsnWnd::IsFriendTreeEmpty() {
    MsnTree* Tree = m_pTreeCtrl ? m_pTreeCtrl->GetMsnTree() : nullptr;
    // Also true when there is no tree control.
    return !Tree || !Tree->GetRootItem();
}

// A full rebuild: the lists are handed over, the tree is emptied, the root is added, and then the
// groups are added before the forward list's contacts.
void MsnWnd::RefreshFriendTree() {
    guard(MsnWnd::RefreshFriendTree);
    if (!m_pTreeCtrl || !m_pClient) return;
    MsnFriendLists* Lists = m_pClient->GetFriendLists();
    m_pTreeCtrl->SetLists(m_pClient->GetMyInfo(), Lists->GetGroupList(), Lists->GetFL(), Lists->GetBL());
    m_pTreeCtrl->Clear();
    m_pTreeCtrl->AddRootItem();
    MsnGroupList* Groups = Lists->GetGroupList();
    for (INT i = 0; i < Groups->Num(); i++)
        if (MsnGroup* G = Groups->GetGroup(i)) m_pTreeCtrl->AddGroupItem(*G);
    FriendList* Forward = Lists->GetFL();
    for (INT i = 0; i < Forward->Num(); i++)
        if (MsnFriend* F = Forward->GetFriend(i)) m_pTreeCtrl->AddFriendItem(*F);
    if (MsnTree* Tree = m_pTreeCtrl->GetMsnTree()) {
        if (ZCTVItem* Root = Tree->GetRootItem()) Root->ExpandItem();
        // The tree's own list pointers are set to the same lists as SetLists, after the items
        // exist.
        Tree->m_pGroupList = Lists->GetGroupList();
        Tree->m_pForwardList = Lists->GetFL();
        Tree->m_pBlockList = Lists->GetBL();
    }
    unguard;
}

void MsnWnd::NotifyAddFriend(const MsnFriend& Friend) {
    // These notices change single items instead of rebuilding through RefreshFriendTree.
    if (m_pTreeCtrl) m_pTreeCtrl->AddFriendItem(Friend);
}

void MsnWnd::NotifyRemoveFriend(const FString& Account) {
    if (m_pTreeCtrl) m_pTreeCtrl->RemoveFriend(Account);
}

void MsnWnd::NotifyAddGroup(const MsnGroup& Group) {
    if (m_pTreeCtrl) m_pTreeCtrl->AddGroupItem(Group);
}

void MsnWnd::MoveFriendItemOf(const MsnFriend& Friend) {
    // Only the contact's own item moves: a presence costs the same in a list of any length.
    if (m_pTreeCtrl) m_pTreeCtrl->UpdateFriendItem(Friend);
}

void MsnWnd::RefreshRostersOf(const FString& Account) {
    // Only conversation windows whose roster holds the account are refreshed.
    for (const auto& Entry : m_ByAccount)
        if (ChatWnd* Chat = dynamic_cast<ChatWnd*>(Entry.second.Get()))
            if (Chat->IsInRoster(Account)) Chat->RefreshRoster();
}

void MsnWnd::NotifyFriendStatus(const MsnFriend& Friend) {
    guard(MsnWnd::NotifyFriendStatus);
    MoveFriendItemOf(Friend);
    unguard;
}

void MsnWnd::NotifyFriendOnline(const MsnFriend& Friend) {
    guard(MsnWnd::NotifyFriendOnline);
    MsnTree* Tree = m_pTreeCtrl ? m_pTreeCtrl->GetMsnTree() : nullptr;
    // Taken before the item is updated, so it shows whether the contact was already on the tree.
    const UBOOL bListed = Tree && Tree->FindContactItem(Friend.Account);
    MoveFriendItemOf(Friend);
    // The alarm fires for a contact new to the tree or one coming from FLN, and only when
    // GMsnLoginAlarm is set. Rosters are refreshed either way.
    if ((!bListed || Friend.PreviousStatus.ExactEquals(TEXT("FLN"))) && GMsnLoginAlarm)
        if (AlarmWnd* Alarm = MakeAlarmWnd()) {
            Alarm->SetFriendOnline(Friend);
            Alarm->ShowWindow();
        }
    RefreshRostersOf(Friend.Account);
    unguard;
}

void MsnWnd::NotifyFriendOffline(const MsnFriend& Friend) {
    guard(MsnWnd::NotifyFriendOffline);
    MoveFriendItemOf(Friend);
    RefreshRostersOf(Friend.Account);
    unguard;
}

void MsnWnd::NotifyAddedByUser(const MsnFriend& Friend) {
    // Skipped when GMsnDontDisturb is set or while signed out.
    if (!GMsnDontDisturb && IsSignedIn()) ShowAddedConfirmDialog(Friend);
}

void MsnWnd::NotifyNewMail(const FString& FromAddress) {
    // With GMsnNewEMailAlarm off, nothing is made or shown.
    if (!GMsnNewEMailAlarm) return;
    if (AlarmWnd* Alarm = MakeAlarmWnd()) {
        Alarm->SetNewMail(FromAddress);
        Alarm->ShowWindow();
    }
}

void MsnWnd::NotifyLogout(const FString& Reason) {
    guard(MsnWnd::NotifyLogout);
    m_bSigningIn = 0;
    // Clear runs first, whatever the frame's state.
    Clear();
    MessengerWnd* Frame = dynamic_cast<MessengerWnd*>(GetParentWnd());
    // While the frame shows only its icon, just the icon changes. When the frame is visible, or
    // there is no frame, the panel returns to the login window. A hidden frame without an icon
    // gets only the Clear.
    if (Frame && Frame->IsIconShown()) {
        Frame->SetIconPicture(TEXT("Q5UI_VD3.Msn.msnminiicon5"));
    } else if (!Frame || Frame->IsShowWindow()) {
        HideIf(m_pVersionWnd);
        HideIf(m_pLoadingWnd);
        HideIf(m_pTreeCtrl);
        HideIf(GetTaskWnd());
        for (INT i = 0; i < DLG_Count; i++) HideIf(GetDialog(i));
        HideIf(GetAlarmWnd());
        ShowSixButtons(0);
        ShowIf(m_pLoginWnd);
    }
    INT Kind = -1;
    // Only OTH and SSD raise an alarm; any other reason leaves Kind at -1 and shows none.
    if (Reason == TEXT("OTH")) Kind = ALARM_SignedInElsewhere;
    else if (Reason == TEXT("SSD")) Kind = ALARM_ServiceShutdown;
    if (Kind >= 0)
        if (AlarmWnd* Alarm = MakeAlarmWnd()) {
            // The alarm is hidden before its kind changes, so the new kind is shown fresh.
            Alarm->HideWindow();
            Alarm->SetKind(Kind);
            Alarm->ShowWindow();
        }
    unguard;
}
