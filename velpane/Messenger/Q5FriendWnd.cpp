// The game's own friend list: page, tree and the friend conversations' routing (Q5FriendWnd.h).
#include "Q5FriendWnd.h"

#include <algorithm>

#include "MsnTaskWnd.h"
#include "MsnTree.h"
#include "MsnUI.h"
#include "MsnUtil.h"
#include "Q5ChatWnd.h"
#include "UnCanvas.h"
#include "WinMessages.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"

namespace {

// The tree's place inside the page, and the sizes given to every item's button, icon and text.
constexpr INT FriendTreeX = 8, FriendTreeY = 45, FriendTreeW = 240, FriendTreeH = 270;
constexpr INT FriendGroupButton = 15, FriendIconH = 15, FriendTextW = 220, FriendTextH = 14;
// The strip's top sits this far above the screen bottom. On a 768-pixel screen it starts at Y 354.
constexpr INT FriendStripAboveBottom = 414;
constexpr DWORD FriendChatStyle = ZWS_MINIMIZABLE | ZWS_SHOW;
constexpr DWORD FriendStripStyle = ZWS_NOCLOSEBUTTON | ZWS_SHOW;
// The UI state that the strip and game-opened conversations are registered under with the console.
#define FRIEND_GAME_STATE TEXT("GamingState")

// Null when the window is gone or is not a chat window.
Q5ChatWnd* FriendChatOf(const ZCWndRef& Ref) { return dynamic_cast<Q5ChatWnd*>(Ref.Get()); }

}  // namespace

// ---- Q5FriendTree ------------------------------------------------------------------------------

Q5FriendTree::~Q5FriendTree() { ConditionalDestroy(); }

INT Q5FriendTree::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    guard(Q5FriendTree::OnLButtonDblClick);
    // The point is moved from page coordinates to tree coordinates before going to the parent. A
    // click at (58, 95) forwards (50, 50), because the tree sits at (8, 45).
    const INT X = UnpackPointX(LParam) - m_Rect.X, Y = UnpackPointY(LParam) - m_Rect.Y;
    return SendMessageToParent(WM_LBUTTONDBLCLK, WParam, PackPoint(X, Y));
    unguard;
}

FString Q5FriendTree::MakeGroupLabel(const ZCTVItem* Group) {
    // For example, a group labelled Online with three friends under it reads Online (3).
    return FString::Printf(TEXT("%s (%d)"), *Group->Label, Group->GetChildCount());
}

INT Q5FriendTree::DrawItem(ZCGDevice* Device, ZCTVItem* Item, INT X, INT Y) {
    guard(Q5FriendTree::DrawItem);
    if (!Item) return 0;
    // As the contact tree draws, without icons.
    DrawItemButton(Device, Item, X, Y);
    DrawItemSelection(Device, Item, X, Y);
    // The icon and text rectangles start right after the button plus the gap. Friend items have a
    // zero-width button, so their label starts at X plus TextGap.
    const INT IconX = X + (INT)Item->ButtonRect.Width + Item->TextGap;
    Item->IconRect.X = Item->TextRect.X = IconX;
    Item->IconRect.Y = Item->TextRect.Y = Y;
    const INT Kind = Item->Values[MSNTREE_WORD_Kind];
    // The root item (kind 0) draws no label, but its children are still drawn.
    if (Device && (Kind == MSNTREE_KIND_Group || Kind == MSNTREE_KIND_Friend))
        MsnTree::DrawFittedLabel(Device, Item, X, Y, Kind == MSNTREE_KIND_Group ? MakeGroupLabel(Item) : FString(Item->Label));
    return DrawItemChildren(Device, Item, X, Y);
    unguard;
}

// ---- Q5FriendTreeCtrl --------------------------------------------------------------------------

Q5FriendTreeCtrl::~Q5FriendTreeCtrl() { ConditionalDestroy(); }

INT Q5FriendTreeCtrl::OnCreate() {
    guard(Q5FriendTreeCtrl::OnCreate);
    ZCScrollWnd::OnCreate();
    // The tree is created with its id; the pointer is cleared in OnDestroy before the base
    // destroys it.
    m_pFriendTree = AdoptMsnTree(this, new Q5FriendTree(), Q5FRIENDTREE_ID);
    return 1;
    unguard;
}

INT Q5FriendTreeCtrl::OnDestroy() {
    guard(Q5FriendTreeCtrl::OnDestroy);
    m_pFriendTree = nullptr;
    return ZCTreeCtrl::OnDestroy();
    unguard;
}

INT Q5FriendTreeCtrl::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    guard(Q5FriendTreeCtrl::OnLButtonDblClick);
    return ForwardMsnTreeDblClick(this, WParam, LParam);
    unguard;
}

void Q5FriendTreeCtrl::AddRootItem() {
    // Only one root: a second call does nothing. Groups need it before they can be inserted.
    if (!m_pFriendTree || m_pFriendTree->GetRootItem()) return;
    ZCTVItemInfo Info;
    Info.Values[MSNTREE_WORD_Kind] = 0;
    m_pFriendTree->InsertItem(&Info, nullptr);
}

void Q5FriendTreeCtrl::AddStatusGroups() {
    guard(Q5FriendTreeCtrl::AddStatusGroups);
    ZCTVItem* Root = m_pFriendTree ? m_pFriendTree->GetRootItem() : nullptr;
    if (!Root) return;
    const INT Groups[2][2] = {{Q5FRIEND_GROUP_Online, MSNSTR_OnlineGroup}, {Q5FRIEND_GROUP_Offline, MSNSTR_OfflineGroup}};
    for (const auto& G : Groups) {
        ZCTVItemInfo Info;
        // The first word holds the status value that FindGroupItem matches; a group's kind tells
        // it apart from a friend's id.
        Info.Values[MSNTREE_WORD_First] = G[0];
        Info.Values[MSNTREE_WORD_Kind] = MSNTREE_KIND_Group;
        Info.SetLabel(*MsnUI::SystemString(G[1]));
        Info.Icon = ZCObject::LoadTexture(MSNTREE_GROUP_ICON, 1);
        Info.ExpandedButton = ZCObject::LoadTexture(MSNTREE_MINUS_BUTTON, 1);
        Info.CollapsedButton = ZCObject::LoadTexture(MSNTREE_PLUS_BUTTON, 1);
        Info.ButtonRect = ZCRect(0, 0, (FLOAT)FriendGroupButton, (FLOAT)FriendGroupButton);
        Info.IconRect = ZCRect(0, 0, 0.f, (FLOAT)FriendIconH);
        Info.TextRect = ZCRect(0, 0, (FLOAT)FriendTextW, (FLOAT)FriendTextH);
        Info.bCenterOnIcon = 0;
        m_pFriendTree->InsertItem(&Info, Root);
    }
    unguard;
}

ZCTVItem* Q5FriendTreeCtrl::FindGroupItem(INT Status) const {
    // Groups only: a friend's first word is its database id.
    ZCTVItem* Root = m_pFriendTree ? m_pFriendTree->GetRootItem() : nullptr;
    if (!Root) return nullptr;
    for (ZCTVItem* Child : Root->Children)
        if (Child && Child->Values[MSNTREE_WORD_Kind] == MSNTREE_KIND_Group && Child->Values[MSNTREE_WORD_First] == Status)
            return Child;
    return nullptr;
}

void Q5FriendTreeCtrl::AddFriendItem(const Q5Friend& Friend) {
    guard(Q5FriendTreeCtrl::AddFriendItem);
    // A friend whose status matches neither group is silently left out of the tree.
    ZCTVItem* Group = FindGroupItem(Friend.GetStatus());
    if (!Group) return;
    ZCTVItemInfo Info;
    Info.Values[MSNTREE_WORD_First] = Friend.GetDBId();
    // The second word keeps the status, so a double click opens a conversation only for a non-zero
    // status.
    Info.Values[MSNTREE_WORD_Second] = Friend.GetStatus();
    Info.Values[MSNTREE_WORD_Kind] = MSNTREE_KIND_Friend;
    Info.SetLabel(*Friend.GetName());
    Info.ButtonRect = ZCRect(0, 0, 0.f, 0.f);
    Info.IconRect = ZCRect(0, 0, 0.f, (FLOAT)FriendIconH);
    Info.TextRect = ZCRect(0, 0, (FLOAT)FriendTextW, (FLOAT)FriendTextH);
    Info.bCenterOnIcon = 1;
    m_pFriendTree->InsertItem(&Info, Group);
    unguard;
}

// Each group is emptied, then refilled from the list in its current order with the friends whose
// status maps to it. Callers sort the list first.
void Q5FriendTreeCtrl::RebuildGroups() {
    guard(Q5FriendTreeCtrl::RebuildGroups);
    ZCTVItem* Root = m_pFriendTree ? m_pFriendTree->GetRootItem() : nullptr;
    if (!Root) return;
    for (ZCTVItem* Group : Root->Children) {
        if (!Group) continue;
        // DeleteItem removes the first child; the loop repeats until the group is empty.
        while (Group->GetChildCount()) {
            ZCTVItem* Child = Group->GetChild(0);
            m_pFriendTree->DeleteItem(&Child);
        }
        for (INT i = 0; m_pFriendList && i < m_pFriendList->Num(); i++)
            if (Q5Friend* F = m_pFriendList->GetFriend(i))
                if (FindGroupItem(F->GetStatus()) == Group) AddFriendItem(*F);
    }
    unguard;
}

// ---- Q5FriendWnd -------------------------------------------------------------------------------

Q5FriendWnd::Q5FriendWnd() : m_pFriendList(std::make_unique<Q5FriendList>()) {}

Q5FriendWnd::~Q5FriendWnd() { ConditionalDestroy(); }

Q5TaskWnd* Q5FriendWnd::GetTaskWnd() const { return dynamic_cast<Q5TaskWnd*>(m_TaskWnd.Get()); }

INT Q5FriendWnd::OnCreate() {
    guard(Q5FriendWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.Msn.msn_back0"), 1);
    m_Root = ZCWndRef::To(MsnUI::PopupParent(this));
    Q5FriendTreeCtrl* Tree = new Q5FriendTreeCtrl();
    Tree->SetPosition(FriendTreeX, FriendTreeY, FriendTreeW, FriendTreeH, 0, 0, 3);
    // The tree sees the page's list only when adoption succeeded.
    if ((m_pTreeCtrl = AdoptChild(Tree, ZWS_SHOW))) m_pTreeCtrl->m_pFriendList = m_pFriendList.get();
    return 1;
    unguard;
}

INT Q5FriendWnd::OnDestroy() {
    guard(Q5FriendWnd::OnDestroy);
    // The conversations and the strip go with the page: they name it.
    for (ZCWndRef& Ref : m_IdleChatWnds)
        if (ZCWnd* Wnd = Ref.Get())
            if (ZCWnd* Parent = Wnd->GetParentWnd()) {
                Parent->UnRegisterChildWindow(Wnd->GetHandle());
                delete Wnd;
            }
    m_IdleChatWnds.clear();
    // The mapping only names windows already deleted above, so it is emptied without freeing
    // anything.
    m_ByName.clear();
    if (ZCWnd* Strip = m_TaskWnd.Get())
        if (ZCWnd* Parent = Strip->GetParentWnd()) {
            Parent->UnRegisterChildWindow(Strip->GetHandle());
            delete Strip;
        }
    m_TaskWnd.Reset();
    m_pTreeCtrl = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT Q5FriendWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(Q5FriendWnd::WindowProc);
    // The base maps a double click (515) to OnLButtonDblClick.
    return ZCWnd::WindowProc(Msg, WParam, LParam);
    unguard;
}

void Q5FriendWnd::ShowWindow() {
    guard(Q5FriendWnd::ShowWindow);
    ZCWnd::ShowWindow();
    // Only the windows that hold no conversation: showing the page closes none.
    for (const ZCWndRef& Ref : m_IdleChatWnds)
        if (Q5ChatWnd* Chat = FriendChatOf(Ref))
            if (!Chat->IsInUse()) Chat->HideWindow();
    unguard;
}

void Q5FriendWnd::Clear() {
    guard(Q5FriendWnd::Clear);
    // Conversations are emptied and hidden but kept, so later conversations reuse them; the tree
    // and list are then emptied too.
    for (const auto& Entry : m_ByName)
        if (Q5ChatWnd* Chat = FriendChatOf(Entry.second)) {
            Chat->Clear();
            Chat->HideWindow();
        }
    m_ByName.clear();
    if (Q5TaskWnd* Strip = GetTaskWnd()) {
        Strip->Clear();
        Strip->HideWindow();
    }
    if (m_pTreeCtrl) m_pTreeCtrl->Clear();
    m_pFriendList->Clear();
    unguard;
}

INT Q5FriendWnd::OnPaint(ZCGDevice* Device) {
    guard(Q5FriendWnd::OnPaint);
    if (!Device) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (m_pBackTexture) Device->DrawTexture(0, 0, MSN_PANEL_W, MSN_PANEL_H, 0, 0, MSN_PANEL_W, MSN_PANEL_H, m_pBackTexture, 255);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT Q5FriendWnd::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    guard(Q5FriendWnd::OnLButtonDblClick);
    (void)WParam;
    Q5FriendTree* Tree = m_pTreeCtrl ? m_pTreeCtrl->GetFriendTree() : nullptr;
    if (!Tree) return 1;
    ZCTVItem* Item = ZCTVItem::FindItemAt(UnpackPointX(LParam), UnpackPointY(LParam), Tree->GetRootItem());
    // The point arrives in tree coordinates from the tree's forwarding. Only a friend item with a
    // non-zero status opens a conversation. The click is always reported as handled.
    if (Item && Item->Values[MSNTREE_WORD_Kind] == MSNTREE_KIND_Friend && Item->Values[MSNTREE_WORD_Second] != 0)
        OpenChatWnd(FString(Item->Label));
    return 1;
    unguard;
}

// ---- The server's list -------------------------------------------------------------------------

void Q5FriendWnd::Resort() {
    // Every add, remove and update ends here, so the tree follows the list's sorted order.
    m_pFriendList->Sort();
    if (m_pTreeCtrl) m_pTreeCtrl->RebuildGroups();
}

void Q5FriendWnd::AddFriend(const Q5Friend& Friend) {
    m_pFriendList->AddFriend(Friend);
    Resort();
}

void Q5FriendWnd::RemoveFriend(const Q5Friend& Friend) {
    m_pFriendList->RemoveFriend(Friend.GetName());
    Resort();
}

void Q5FriendWnd::UpdateFriend(const Q5Friend& Friend) {
    m_pFriendList->UpdateFriend(Friend);
    Resort();
}

// A full rebuild that must go in this order: the list is attached and sorted, then the tree is
// cleared. The root comes before the groups, and the groups before the friends, since
// AddFriendItem needs FindGroupItem to succeed.
void Q5FriendWnd::RefreshList() {
    guard(Q5FriendWnd::RefreshList);
    if (!m_pTreeCtrl) return;
    m_pTreeCtrl->m_pFriendList = m_pFriendList.get();
    m_pFriendList->Sort();
    m_pTreeCtrl->Clear();
    m_pTreeCtrl->AddRootItem();
    m_pTreeCtrl->AddStatusGroups();
    for (INT i = 0; i < m_pFriendList->Num(); i++)
        if (Q5Friend* F = m_pFriendList->GetFriend(i)) m_pTreeCtrl->AddFriendItem(*F);
    if (Q5FriendTree* Tree = m_pTreeCtrl->GetFriendTree())
        if (ZCTVItem* Root = Tree->GetRootItem()) Root->ExpandItem();
    unguard;
}

Q5Friend* Q5FriendWnd::FindFriend(const FString& Name) const { return m_pFriendList->FindFriend(Name); }

void Q5FriendWnd::SendFriendMessage(const FString& Name, const FString& Text) {
    // Without a console the line is dropped, with no message back.
    if (ZConsoleWnd* Console = MsnUI::Console()) Console->SendFriendMessage(*Name, *Text);
}

// ---- Conversations -----------------------------------------------------------------------------

Q5ChatWnd* Q5FriendWnd::GetChatWndOf(const FString& Name) const {
    // A linear scan that returns the first entry with the name. The result is null when its window
    // has gone.
    for (const auto& Entry : m_ByName)
        if (Entry.first == Name) return FriendChatOf(Entry.second);
    return nullptr;
}

void Q5FriendWnd::ShowTaskWnd() {
    guard(Q5FriendWnd::ShowTaskWnd);
    // The strip is made once, against the screen's right edge, and registered with the console.
    // Later calls only show it again.
    if (!GetTaskWnd())
        if (ZCWnd* Root = RootWnd()) {
            Q5TaskWnd* Strip = new Q5TaskWnd();
            Strip->SetPosition(MsnUI::ScreenWidth() - MSN_STRIP_W, MsnUI::ScreenHeight() - FriendStripAboveBottom, MSN_STRIP_W,
                               MSN_STRIP_H, 0, 0, 3);
            if ((Strip = Root->AdoptChild(Strip, FriendStripStyle))) {
                m_TaskWnd = ZCWndRef::To(Strip);
                if (ZConsoleWnd* Console = MsnUI::Console()) Console->RegisterUIState(Strip, FRIEND_GAME_STATE);
            }
        }
    if (Q5TaskWnd* Strip = GetTaskWnd()) Strip->ShowWindow();
    unguard;
}

Q5ChatWnd* Q5FriendWnd::AssignChatWnd(const FString& Name, UBOOL bGameState) {
    Q5ChatWnd* Chat = nullptr;
    // A window not in use is reused before a new one is made. A reused window keeps whatever
    // game-state registration it had.
    for (const ZCWndRef& Ref : m_IdleChatWnds)
        if (Q5ChatWnd* Idle = FriendChatOf(Ref))
            if (!Idle->IsInUse()) {
                Chat = Idle;
                break;
            }
    if (!Chat) {
        ZCWnd* Root = RootWnd();
        if (!Root) return nullptr;
        INT X, Y;
        MsnUI::NewChatWndPlace(X, Y);
        Chat = new Q5ChatWnd(this, Name);
        Chat->SetPosition(X, Y, MSN_CHATWND_W, MSN_CHATWND_H, 0, 0, 3);
        // Returns null when there is no root or adoption fails; nothing is then mapped.
        if (!(Chat = Root->AdoptChild(Chat, FriendChatStyle))) return nullptr;
        m_IdleChatWnds.push_back(ZCWndRef::To(Chat));
        if (bGameState)
            if (ZConsoleWnd* Console = MsnUI::Console()) Console->RegisterUIState(Chat, FRIEND_GAME_STATE);
    }
    // Callers map a name only after GetChatWndOf found none, so one name has one entry.
    m_ByName.push_back({Name, ZCWndRef::To(Chat)});
    Chat->SetWindowTitle(MSNSTR_GameFriendTab);
    Chat->SetFriendName(Name);
    Chat->SetInUse(1);
    return Chat;
}

void Q5FriendWnd::OpenChatWnd(const FString& Name) {
    guard(Q5FriendWnd::OpenChatWnd);
    // The strip exists before any task is added or a blink cleared.
    ShowTaskWnd();
    if (Q5ChatWnd* Open = GetChatWndOf(Name)) {
        Open->SetWindowTitle(MSNSTR_GameFriendTab);
        Open->SetFriendName(Name);
        Open->SetInUse(1);
        Open->ShowWindow();
        Open->SetFocus();
        if (Q5TaskWnd* Strip = GetTaskWnd())
            if (Q5Task* T = Strip->FindTask(Name)) T->m_bBlink = 0;
        return;
    }
    Q5ChatWnd* Chat = AssignChatWnd(Name, 1);
    if (!Chat) return;
    Chat->ShowWindow();
    Chat->SetFocus();
    if (Q5TaskWnd* Strip = GetTaskWnd()) Strip->AddTask(Name, Chat, 0);
    unguard;
}

void Q5FriendWnd::ReceiveMessage(INT Kind, const FString& Name, const FString& Text) {
    guard(Q5FriendWnd::ReceiveMessage);
    if (Q5ChatWnd* Open = GetChatWndOf(Name)) {
        Open->ReceiveMessage(Kind, Name, Text);
        // A line for a conversation out of sight makes its task blink.
        if (!Open->IsShowWindow())
            if (Q5TaskWnd* Strip = GetTaskWnd())
                if (Q5Task* T = Strip->FindTask(Name)) T->m_bBlink = 1;
        return;
    }
    ShowTaskWnd();
    // A conversation the friend starts is not registered with the game state, unlike one the
    // player opens.
    Q5ChatWnd* Chat = AssignChatWnd(Name, 0);
    if (!Chat) return;
    // A conversation the friend starts stays hidden, with a blinking task, until the player opens
    // it.
    Chat->HideWindow();
    if (Q5TaskWnd* Strip = GetTaskWnd()) Strip->AddTask(Name, Chat, 1);
    Chat->ReceiveMessage(Kind, Name, Text);
    unguard;
}

void Q5FriendWnd::CloseChatWnd(Q5ChatWnd* Wnd) {
    guard(Q5FriendWnd::CloseChatWnd);
    if (!Wnd) return;
    // Every entry of the name goes. The strip hides once its last task is removed, and Clear marks
    // the window free for AssignChatWnd.
    const FString Name = Wnd->GetFriendName();
    m_ByName.erase(std::remove_if(m_ByName.begin(), m_ByName.end(), [&](const auto& E) { return E.first == Name; }),
                   m_ByName.end());
    if (Q5TaskWnd* Strip = GetTaskWnd()) {
        Strip->RemoveTask(Wnd);
        if (Strip->GetTaskCount() == 0) Strip->HideWindow();
    }
    Wnd->Clear();
    unguard;
}
