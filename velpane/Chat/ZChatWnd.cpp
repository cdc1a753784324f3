// ZCChatWnd: creation, line routing, tabs and the edit box's notifications (see ZChatWnd.h).
#include "ZChatWnd.h"

#include "EngineGlobals.h"
#include "GameData.h"
#include "UnTex.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZChatListBox.h"
#include "ZConsole.h"
#include "ZConsoleServices.h"
#include "ZConsoleWindow.h"
#include "ZEditBox.h"
#include "ZFrameCtrl.h"
#include "ZOptionManager.h"
#include "ZTabControl.h"

VELPANE_CONSOLE_WINDOW(ZCChatWnd)

namespace {

// Tab table: title, list, x in the tab row, old-chat prefix.
const FChatTabRow GChatTabRows[CHATTAB_Count] = {
    {144, CHATLIST_Entire, 23, 0},
    {355, CHATLIST_Market, 87, TEXT('+')},
    {188, CHATLIST_Party, 151, TEXT('#')},
    {128, CHATLIST_Pledge, 215, TEXT('@')},
    {559, CHATLIST_Ally, 279, TEXT('$')},
};

// The characters a line may start with in old-chat mode to name its channel, in both widths.
const TCHAR GChatOldChatPrefixes[] = {TEXT('#'), 0xFF03, TEXT('@'), 0xFF20, TEXT('+'), 0xFF0B, TEXT('$'), 0xFF04};

// Linear search over the eight prefix characters. A 0 (an empty box) never matches, so an empty
// box counts as having no prefix.
UBOOL ChatWndIsPrefix(TCHAR C) {
    for (TCHAR P : GChatOldChatPrefixes)
        if (P == C) return 1;
    return 0;
}

// The full-width twin of an ASCII prefix.
TCHAR ChatWndWidePrefix(TCHAR C) { return C ? (TCHAR)(C - 0x20 + 0xFF00) : 0; }

// Where a line goes, by chat type and kind:
//
//   | chat type / kind         | lists                       | system-message window         |
//   |--------------------------|-----------------------------|-------------------------------|
//   | 0 1 2 3 4 8 9 17         | type flag and chat flag     | -                             |
//   | 6 7 10 18                | every list                  | yes                           |
//   | 5 / 2                    | every list                  | yes                           |
//   | 5 / 3 damage             | damage and system flags     | option SystemMsgWndDamage     |
//   | 5 / 6 petition           | none (the petition windows) | -                             |
//   | 5 / 7 item use           | useitems and system flags   | option SystemMsgWndExpendableItem |
//   | 5 / other                | system flag                 | yes                           |
//   | anything else            | none                        | -                             |
enum EChatWndSysMsg { CHATSYSMSG_No, CHATSYSMSG_Yes, CHATSYSMSG_Damage, CHATSYSMSG_ItemUse };

// Four chat types reach every list whatever its flags. For system lines, the everyone kind also
// reaches every list and the petition kind reaches none. Every other case is left to the list's
// own filter, so one line may land in several lists.
UBOOL ChatWndListTakes(ZCChatListBox* List, INT ChatType, INT Kind) {
    switch (ChatType) {
    case CHATTYPE_Petition:
    case CHATTYPE_PetitionGM:
    case CHATTYPE_Announce:
    case CHATTYPE_NoSpeaker: return 1;
    case CHATTYPE_System:
        if (Kind == CHATSYS_Everyone) return 1;
        if (Kind == CHATSYS_Petition) return 0;
        return List->FilterString(ChatType, Kind);
    default: return List->FilterString(ChatType, Kind);
    }
}

// Damage and item-use lines are not decided here. The caller looks up their game option, so this
// only says which option applies.
INT ChatWndSysMsgRoute(INT ChatType, INT Kind) {
    switch (ChatType) {
    case CHATTYPE_Petition:
    case CHATTYPE_PetitionGM:
    case CHATTYPE_Announce:
    case CHATTYPE_NoSpeaker: return CHATSYSMSG_Yes;
    case CHATTYPE_System:
        switch (Kind) {
        case CHATSYS_Damage: return CHATSYSMSG_Damage;
        case CHATSYS_Petition: return CHATSYSMSG_No;
        case CHATSYS_ItemUse: return CHATSYSMSG_ItemUse;
        default: return CHATSYSMSG_Yes;
        }
    default: return CHATSYSMSG_No;
    }
}

constexpr INT ChatWndRowIndent = 12;  // continuation rows of a wrapped line
constexpr DWORD ChatWndPetitionColor = 0xFF80FFFF;  // petition system lines
// The edit box sits ChatWndEditUp pixels above the window's bottom. With the 187-pixel minimum
// height it starts at y 165.
constexpr INT ChatWndEditX = 39, ChatWndEditUp = 22, ChatWndEditW = 303, ChatWndEditH = 16;
constexpr INT ChatWndEditExtraWidth = 264;
constexpr INT ChatWndButtonX = 5, ChatWndButtonSide = 15;
constexpr INT ChatWndOptionUp = 20, ChatWndMessengerUp = 39;
constexpr INT ChatWndOptionTooltip = 897, ChatWndMessengerTooltip = 896;
constexpr INT ChatWndTabRowX = 23, ChatWndTabRowW = 320;
constexpr INT ChatWndGripW = 24, ChatWndGripH = 10;
constexpr INT ChatWndLineGap = 4;  // rows 15 pixels apart
constexpr INT ChatWndListMaxRows = 200, ChatWndListShownRows = 9;
// UI sounds of the filter window (entries of the console's sound table).
constexpr INT ChatWndSoundOpen = 5, ChatWndSoundClose = 6;

}  // namespace

// Returns null for any tab outside 0 to CHATTAB_Count - 1, so callers can use it as the tab
// validity check.
const FChatTabRow* GetChatTabRow(INT Tab) { return (Tab >= 0 && Tab < CHATTAB_Count) ? &GChatTabRows[Tab] : nullptr; }

// Copies the tab's row of ChatFilterDefaults flag by flag into a fresh flag set. A null list or an
// out-of-range tab leaves everything unchanged.
void SetChatListDefaultFlags(ZCChatListBox* List, INT Tab) {
    if (!List || Tab < 0 || Tab >= CHATTAB_Count) return;
    ZCChatFilterFlags Flags;
    for (INT i = 0; i < CHATFLAG_Count; i++) Flags.Set(i, ChatFilterDefaults[Tab][i]);
    List->SetFilterFlags(Flags);
}

// ---- Creation --------------------------------------------------------------------------------

ZCChatWnd::ZCChatWnd()
    : m_Capture([this](const FString& Text) {
          // Capture notices go to the tab the player is looking at.
          if (ZCChatListBox* List = GetTabList(m_nChatType))
              List->AddWrappedString(*Text, TEXTCAPTURE_NoticeColor, TEXTCAPTURE_NoticeUserData,
                                     TEXTCAPTURE_NoticeIndent);
      }) {
    // The flood mark starts empty; OnDestroy empties it again.
    m_ChatMark.ClearData();
}

ZCChatWnd::~ZCChatWnd() { ConditionalDestroy(); }

INT ZCChatWnd::OnCreate() {
    guard(ZCChatWnd::OnCreate);
    ZCWnd::OnCreate();
    // Children are placed against the height at creation time. Later height changes go through
    // OnResizeWnd.
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;

    m_pBackTop = LoadTexture(TEXT("Q5UI_VD3.ChatWnd.Chatting_Back2"), 1);
    m_pBackMiddle = LoadTexture(TEXT("Q5UI_VD3.ChatWnd.Chatting_Back3"), 1);
    m_pBackLower = LoadTexture(TEXT("Q5UI_VD3.ChatWnd.Chatting_Back4"), 1);
    m_pBackBottom = LoadTexture(TEXT("Q5UI_VD3.ChatWnd.Chatting_Back1"), 1);
    m_pSplitTabTexture = LoadTexture(TEXT("Q5UI_VD3.ChatWnd.chatting_tab3"), 1);
    LoadIMETextures();

    ZCResizeFrame* Grip = new ZCResizeFrame(3, 1);
    Grip->SetControlID(CHATWND_RESIZE_ID);
    Grip->SetPosition(0, 0, ChatWndGripW, ChatWndGripH);
    // AdoptChild's result is stored as the member, so a child that is not adopted leaves its
    // member null. Every later use checks for null.
    m_pResizeFrame = AdoptChild(Grip, ZWS_ALWAYSFRONT | ZWS_POSTPAINT | ZWS_SHOW);

    ZCEditBox* Edit = new ZCEditBox(EBT_Chat, nullptr, 1, ChatWndEditExtraWidth, 0, 0);
    Edit->SetControlID(CHATWND_EDIT_ID);
    Edit->SetPosition(ChatWndEditX, H - ChatWndEditUp, ChatWndEditW, ChatWndEditH);
    m_pEditBox = AdoptChild(Edit, ZWS_SHOW);

    for (INT i = 0; i < CHATLIST_Count; i++) {
        ZCChatListBox* List = new ZCChatListBox(ChatWndListMaxRows, ChatWndListShownRows, 1);
        List->SetControlID(CHATWND_LIST_ID);
        // Every list takes the full width and the height above the bottom panel. At height 187
        // that is 141 pixels.
        List->SetPosition(0, 0, W, H - CHATWND_BOTTOM_PANEL_H);
        // A list that is not adopted keeps a null slot and skips its spacing and hiding. Every
        // later loop over m_pLists skips null slots.
        if (!(m_pLists[i] = AdoptChild(List, ZWS_NOHIT))) continue;
        List->SetRowSpacing(ChatWndLineGap);
        // Only the entire list starts visible; the others appear through their tabs.
        if (i != CHATLIST_Entire) List->HideWindow();
    }
    // Until a filter reader loads them, each list takes its tab's default channels.
    for (INT Tab = 0; Tab < CHATTAB_Count; Tab++) SetChatListDefaultFlags(GetTabList(Tab), Tab);

    ZCChatSystemMsgWnd* SysMsg = new ZCChatSystemMsgWnd(ChatWndListMaxRows, ChatWndListShownRows, 1);
    SysMsg->SetControlID(CHATWND_LIST_ID);
    SysMsg->SetPosition(0, CHATWND_SYSMSG_Y, W, CHATWND_SYSMSG_H);
    if ((m_pSystemMsgWnd = AdoptChild(SysMsg, ZWS_NOHIT))) {
        SysMsg->SetRowSpacing(ChatWndLineGap);
        SysMsg->HideWindow();
    }

    ZCTabControl* Tabs = new ZCTabControl(ZTCS_SPLIT);
    Tabs->SetControlID(CHATWND_TAB_ID);
    Tabs->SetPosition(ChatWndTabRowX, H - CHATWND_BOTTOM_PANEL_H, ChatWndTabRowW, CHATWND_TAB_H);
    // The filter window: hidden above the window until the option button opens it.
    ZCChatFilterWnd* Filter = new ZCChatFilterWnd(this);
    Filter->SetPosition(0, CHATWND_FILTER_Y, CHATWND_FILTER_W, CHATWND_FILTER_H);
    // The filter window is adopted without ZWS_SHOW and marked closed, so the first option click
    // opens it.
    if ((m_pFilterWnd = AdoptChild(Filter, 0))) {
        m_pFilterWnd->HideWindow();
        m_bFilterClosed = 1;
    }

    // Tabs are added in table order, each bound to its list through GetTabList. Only the entire
    // tab passes 0 as the last argument.
    if ((m_pTabCtrl = AdoptChild(Tabs, ZWS_CLICKALL | ZWS_SHOW)))
        for (INT Tab = 0; Tab < CHATTAB_Count; Tab++)
            m_pTabCtrl->AddTabControl(GChatTabRows[Tab].Title, GetTabList(Tab), CHATWND_TAB_W, CHATWND_TAB_H,
                                      TEXT("Q5UI_VD3.ChatWnd.Chatting_Tab2"), TEXT("Q5UI_VD3.ChatWnd.Chatting_Tab1"), 0,
                                      -1, Tab == CHATTAB_Entire ? 0 : 1);

    struct FChatWndButtonRow {
        const TCHAR* Normal;
        const TCHAR* Pushed;
        INT ID;
        INT Up;
        INT Tooltip;
        ZCButton** Slot;
    } const Buttons[] = {
        {TEXT("Q5UI_VD3.ChatWnd.Chatting_Option1"), TEXT("Q5UI_VD3.ChatWnd.Chatting_Option2"), CHATWND_OPTION_ID,
         ChatWndOptionUp, ChatWndOptionTooltip, &m_pOptionBtn},
        {TEXT("Q5UI_VD3.ChatWnd.Chatting_Msn1"), TEXT("Q5UI_VD3.ChatWnd.Chatting_Msn2"), CHATWND_MESSENGER_ID,
         ChatWndMessengerUp, ChatWndMessengerTooltip, &m_pMessengerBtn},
    };
    // Both buttons sit at x 5 and are placed ChatWndOptionUp (20) or ChatWndMessengerUp (39)
    // pixels above the bottom. A tooltip is set only on a button that was adopted.
    for (const FChatWndButtonRow& B : Buttons) {
        ZCButton* Button = new ZCButton(B.Normal, B.Pushed, 0);
        Button->SetControlID(B.ID);
        Button->SetPosition(ChatWndButtonX, H - B.Up, ChatWndButtonSide, ChatWndButtonSide);
        if ((*B.Slot = AdoptChild(Button, ZWS_POSTPAINT | ZWS_SHOW))) Button->SetTooltipText(B.Tooltip);
    }
    // chatfilter.ini, over the defaults above.
    if (m_pFilterWnd) {
        m_pFilterWnd->Init();
        // Flags lent out through GetTabFilterFlags while Init ran reach their lists here. A tab
        // that was not lent keeps the defaults set above.
        ApplyFilterFlags();
    }
    // The once-a-second timer drives the flood mark's decay in OnTimer. Its id is kept so
    // OnDestroy kills it only if it was set.
    m_nFloodTimer = ZSetTimer(CHATWND_FLOOD_TIMER_ID, CHATWND_FLOOD_TIMER_MS);
    return 1;
    unguard;
}

INT ZCChatWnd::OnDestroy() {
    guard(ZCChatWnd::OnDestroy);
    // The children go with the window tree.
    m_pEditBox = nullptr;
    for (ZCChatListBox*& List : m_pLists) List = nullptr;
    m_pSystemMsgWnd = nullptr;
    m_pTabCtrl = nullptr;
    m_pOptionBtn = m_pMessengerBtn = nullptr;
    m_pFilterWnd = nullptr;
    m_pResizeFrame = nullptr;
    m_ChatMark.ClearData();
    if (m_nFloodTimer) ZKillTimer(CHATWND_FLOOD_TIMER_ID);
    m_nFloodTimer = 0;
    // Forgetting the partners also resets the whisper cursor and attach flag, so no later Up or
    // Down reads a name that is gone.
    m_WhisperInfo.Clear();
    return ZCWnd::OnDestroy();
    unguard;
}

// ---- Messages --------------------------------------------------------------------------------

INT ZCChatWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCChatWnd::WindowProc);
    // The base class sees every message first; anything it handles never reaches the control
    // dispatch below.
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    // For a control notification, WParam is the child's id and LParam the control's notification
    // code.
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    switch ((INT)WParam) {
    case CHATWND_EDIT_ID: return OnChatEditBox((INT)LParam);
    case CHATWND_RESIZE_ID: return OnResizeWnd((INT)LParam);
    case CHATWND_TAB_ID: return OnTabMsg((INT)LParam);
    case CHATWND_OPTION_ID: return OnExpandBtnClick();
    case CHATWND_MESSENGER_ID: {
        // The messenger toggle works only when the console services object is a ZConsoleWnd with
        // an in-game console. The click is reported handled either way.
        ZConsoleWnd* Console = dynamic_cast<ZConsoleWnd*>(GConsoleServices);
        if (ZCConsole* Root = Console ? Console->GetInGameConsole() : nullptr) Root->ToggleMessengerWnd();
        return 1;
    }
    default: return 0;
    }
    unguard;
}

INT ZCChatWnd::OnTimer(INT ID) {
    // Timers other than the flood timer belong to the base class.
    if (ID != CHATWND_FLOOD_TIMER_ID) return ZCWnd::OnTimer(ID);
    m_ChatMark.ReduceMark();
    return 1;
}

INT ZCChatWnd::OnTick() {
    guard(ZCChatWnd::OnTick);
    // Once per tick the capture handles its pending start and stop requests before the base tick
    // runs.
    m_Capture.ProcessEvent();
    return ZCWnd::OnTick();
    unguard;
}

void ZCChatWnd::SetFocus() {
    guard(ZCChatWnd::SetFocus);
    if (m_pEditBox) m_pEditBox->SetFocus();
    // The edit box takes the focus first, then the window drops its own, so keys go to the box.
    ZCWnd::KillFocus();
    unguard;
}

void ZCChatWnd::ShowWindow() {
    guard(ZCChatWnd::ShowWindow);
    ZCWnd::ShowWindow();
    // The clan and party lists are hidden before the tab control re-shows the front tab's list and
    // any split-off lists.
    if (ZCChatListBox* Pledge = m_pLists[CHATLIST_Pledge]) Pledge->HideWindow();
    if (ZCChatListBox* Party = m_pLists[CHATLIST_Party]) Party->HideWindow();
    // The tab control shows its front tab's list and the lists dragged off the row.
    if (m_pTabCtrl) m_pTabCtrl->UpdateTabWindows();
    if (m_pFilterWnd) m_pFilterWnd->HideWindow();
    m_bFilterClosed = 1;
    // The system-message window is hidden when the game option is off. When it is on, the window
    // is left as it was.
    if (m_pSystemMsgWnd && !GetGameOption(TEXT("SystemMsgWnd"))) ShowSystemMsgWnd(0);
    unguard;
}

void ZCChatWnd::HideWindow() { ZCWnd::HideWindow(); }

void ZCChatWnd::MoveWindow(INT DX, INT DY, FLOAT Time) {
    guard(ZCChatWnd::MoveWindow);
    (void)Time;
    // The requested duration is dropped; the children move at once (time 0).
    MoveChildWindow(DX, DY, 0.f);
    unguard;
}

void ZCChatWnd::Clear() {
    guard(ZCChatWnd::Clear);
    // The lists are cleared individually, each only if present. The whisper history goes too.
    if (m_pEditBox) m_pEditBox->Clear();
    for (ZCChatListBox* List : m_pLists)
        if (List) List->Clear();
    if (m_pSystemMsgWnd) m_pSystemMsgWnd->Clear();
    m_WhisperInfo.Clear();
    unguard;
}

UBOOL ZCChatWnd::GetGameOption(const TCHAR* Key) const {
    ZCOptionManager* Options = GConsoleServices ? GConsoleServices->GetOptionManager() : nullptr;
    UBOOL bOn = 0;
    // Gives 0 when services or the option manager are missing, when the read fails, or when the
    // option is off.
    return Options && Options->GetOptionBool(TEXT("Game"), Key, bOn) && bOn;
}

// ---- Lines -----------------------------------------------------------------------------------

void ZCChatWnd::AddChatMessage(const TCHAR* Text, DWORD Color, INT ChatType, INT Kind) {
    guard(ZCChatWnd::AddChatMessage);
    // A null line is dropped before any list, the system-message window or the capture sees it.
    if (!Text) return;
    for (ZCChatListBox* List : m_pLists)
        if (List && ChatWndListTakes(List, ChatType, Kind)) List->AddWrappedString(Text, Color, -1, ChatWndRowIndent);
    UBOOL bSysMsg = 0;
    // For example, a system damage line reaches the lists whose damage flag is set, and the
    // system-message window only while SystemMsgWndDamage is on.
    switch (ChatWndSysMsgRoute(ChatType, Kind)) {
    case CHATSYSMSG_Yes: bSysMsg = 1; break;
    case CHATSYSMSG_Damage: bSysMsg = GetGameOption(TEXT("SystemMsgWndDamage")); break;
    case CHATSYSMSG_ItemUse: bSysMsg = GetGameOption(TEXT("SystemMsgWndExpendableItem")); break;
    default: break;
    }
    if (bSysMsg && m_pSystemMsgWnd) m_pSystemMsgWnd->AddWrappedString(Text, Color, -1, ChatWndRowIndent);
    // A petition system line belongs to the petition windows, in their own colour.
    if (ChatType == CHATTYPE_System && Kind == CHATSYS_Petition)
        if (ZCConsole* Root = GConsoleWnd ? GConsoleWnd->GetInGameConsole() : nullptr)
            Root->RoutePetitionLine(Text, ChatWndPetitionColor, CHATTYPE_System);
    // The capture keeps what the current tab shows.
    m_Capture.CaptureString(Text, ChatType, Kind, [this](INT Type, INT LineKind) {
        ZCChatListBox* List = GetTabList(m_nChatType);
        return List ? List->FilterString(Type, LineKind) : 0;
    });
    unguard;
}

// ---- Tabs ------------------------------------------------------------------------------------

ZCChatListBox* ZCChatWnd::GetTabList(INT Tab) const {
    // The tab order differs from the list order. Tab 1 (market), for instance, shows list 3 per
    // GChatTabRows.
    const FChatTabRow* Row = GetChatTabRow(Tab);
    return Row ? m_pLists[Row->List] : nullptr;
}

// Codes 0 to 4 are tab clicks; higher codes re-dock tab Code - 5. Code 7, for example, places tab
// 2's list again.
INT ZCChatWnd::OnTabMsg(INT Code) { return Code >= CHATTAB_Count ? OnTabMerge(Code) : OnTabClick(Code); }

INT ZCChatWnd::OnTabMerge(INT Code) {
    guard(ZCChatWnd::OnTabMerge);
    ResizeChatListBox(Code - CHATTAB_Count);
    return 1;
    unguard;
}

INT ZCChatWnd::OnTabClick(INT Tab) {
    guard(ZCChatWnd::OnTabClick);
    // An invalid tab returns 0 and leaves the current tab, the box and the filter window as they
    // were.
    if (!GetChatTabRow(Tab)) return 0;
    // The new tab is stored first because LoadFilterWnd reads m_nChatType.
    m_nChatType = Tab;
    if (GIsOldChat) ApplyOldChatPrefix(Tab);
    LoadFilterWnd();
    return 1;
    unguard;
}

// Old-chat mode names a line's channel by its first character. A tab click turns a prefix
// of another channel into the new tab's (or removes it for the entire tab):
//
//   | box starts with            | new tab has prefix p   | entire tab |
//   |----------------------------|------------------------|------------|
//   | p or its full-width twin   | kept                   | -          |
//   | another prefix             | replaced by p          | removed    |
//   | anything else              | p put in front         | kept       |
void ZCChatWnd::ApplyOldChatPrefix(INT Tab) {
    if (!m_pEditBox) return;
    // The full-width twin lies 0xFEE0 above the ASCII prefix; '#' (0x23) gives 0xFF03, matching
    // GChatOldChatPrefixes. The entire tab's 0 stays 0.
    const TCHAR Own = GChatTabRows[Tab].Prefix, OwnWide = ChatWndWidePrefix(Own);
    const TCHAR* Text = m_pEditBox->GetString();
    const TCHAR First = Text ? Text[0] : 0;
    const UBOOL bOwn = Own && (First == Own || First == OwnWide);
    // For example, a box "@hi" clicked onto the market tab loses its '@' here and gets '+' below.
    // On the entire tab (Own 0) it only loses the '@'.
    if (ChatWndIsPrefix(First) && !bOwn) m_pEditBox->DeleteString(0);
    // An empty box on a tab with a prefix falls through and gets the prefix alone.
    if (!Own || bOwn) return;
    const TCHAR Prefix[2] = {Own, 0};
    m_pEditBox->SetString(Prefix, 0);
}

void ZCChatWnd::LoadFilterWnd() {
    if (!m_pFilterWnd) return;
    // The filter window shows a copy of the current tab list's flags. Nothing happens when that
    // tab has no list.
    if (ZCChatListBox* List = GetTabList(m_nChatType)) m_pFilterWnd->SetValue(List->GetFilterFlags());
}

ZCChatFilterFlags* ZCChatWnd::GetTabFilterFlags(INT Tab) {
    ZCChatListBox* List = GetTabList(Tab);
    if (!List) return nullptr;
    // Lent to the filter window, which reads or writes them; the list takes them back when
    // the filter is done (ApplyFilterFlags).
    m_FilterFlags[Tab] = List->GetFilterFlags();
    // The tab is marked so the next ApplyFilterFlags hands the copy back. An invalid tab returns
    // null without lending.
    m_FilterLent[Tab] = 1;
    return &m_FilterFlags[Tab];
}

void ZCChatWnd::ApplyFilterFlags() {
    for (INT Tab = 0; Tab < CHATTAB_Count; Tab++) {
        // Each lent tab is applied once and its mark cleared first, so a second call does nothing
        // until the tab is lent again.
        if (!m_FilterLent[Tab]) continue;
        m_FilterLent[Tab] = 0;
        if (ZCChatListBox* List = GetTabList(Tab)) List->SetFilterFlags(m_FilterFlags[Tab]);
    }
}

void ZCChatWnd::SetShowFilterWnd(INT bClosed) {
    // The closed state is stored before the lent flags are applied, whether the filter closed with
    // OK or Cancel.
    m_bFilterClosed = bClosed;
    ApplyFilterFlags();
}

void ZCChatWnd::SetNextChatType(INT Forward) {
    guard(ZCChatWnd::SetNextChatType);
    // The tab index wraps around: from tab 0 backward gives (0 + 5 - 1) % 5 = 4, and from tab 4
    // forward gives 0. Only the tab control is asked here; m_nChatType is not changed in this
    // method.
    const INT Next = Forward ? (m_nChatType + 1) % CHATTAB_Count : (m_nChatType + CHATTAB_Count - 1) % CHATTAB_Count;
    if (m_pTabCtrl) m_pTabCtrl->SetTopOrder(Next, 1);
    unguard;
}

void ZCChatWnd::EnablePartyChat(INT bOn) {
    // The party tab follows the clan and alliance tabs: usable only while the switch is on.
    if (m_pTabCtrl) m_pTabCtrl->SetDisable(CHATTAB_Party, bOn ? 0 : 1);
}

void ZCChatWnd::EnablePledgeChat(INT bOn) {
    // Same switch as the party tab: off disables the clan tab in the tab row.
    if (m_pTabCtrl) m_pTabCtrl->SetDisable(CHATTAB_Pledge, bOn ? 0 : 1);
}

void ZCChatWnd::EnableAllyChat(INT bOn) {
    if (m_pTabCtrl) m_pTabCtrl->SetDisable(CHATTAB_Ally, bOn ? 0 : 1);
}

void ZCChatWnd::ShowSystemMsgWnd(UBOOL bShow) {
    guard(ZCChatWnd::ShowSystemMsgWnd);
    if (!m_pSystemMsgWnd) return;
    if (bShow) {
        m_pSystemMsgWnd->ShowWindow();  // places the rest itself
    } else {
        m_pSystemMsgWnd->HideWindow();
        // After hiding, RearrangePos places the dependent windows; showing leaves that to
        // ShowWindow.
        m_pSystemMsgWnd->RearrangePos();
    }
    unguard;
}

UBOOL ZCChatWnd::IsSystemMsgWndShown() {
    // Gives 1 only when the window exists and carries ZWS_SHOW.
    return m_pSystemMsgWnd && (m_pSystemMsgWnd->GetWindowStyle() & ZWS_SHOW) ? 1 : 0;
}

ZCWnd* ZCChatWnd::GetChatEditWnd() { return m_pEditBox; }

// ---- The edit box and the option button -----------------------------------------------------

void ZCChatWnd::SetStringInEditBox(const TCHAR* Text) {
    guard(ZCChatWnd::SetStringInEditBox);
    if (!m_pEditBox) return;
    // The box is emptied even for a null Text, so a null call just clears it.
    m_pEditBox->Clear();
    if (Text) m_pEditBox->SetString(Text, 1);
    unguard;
}

INT ZCChatWnd::OnChatEditBox(INT Code) {
    guard(ZCChatWnd::OnChatEditBox);
    enum { EDIT_Enter = 1, EDIT_QuoteTyped = 3, EDIT_Up = 4, EDIT_Down = 5 };
    switch (Code) {
    // Code 3 fills in the newest whisper partner after the typed quote and enables Up and Down.
    case EDIT_QuoteTyped: m_WhisperInfo.AttachWhisperName(nullptr, m_pEditBox); break;
    case EDIT_Up: m_WhisperInfo.ChangeWhisperName(1, m_pEditBox); break;
    case EDIT_Down: m_WhisperInfo.ChangeWhisperName(0, m_pEditBox); break;
    case EDIT_Enter: {
        // Enter stops Up and Down even when the box is empty or missing.
        m_WhisperInfo.OnEnter();
        if (!m_pEditBox) break;
        const TCHAR* Typed = m_pEditBox->GetString();
        // An empty line runs nothing and leaves the box and the focus as they are.
        if (!Typed || !*Typed) break;
        // A copy: running the line may change the box.
        const FString Line(Typed);
        // The line's result is not checked; the box is cleared whether the line was sent, refused
        // or run.
        ExecuteCommand(*Line, CHATSRC_EditBox);
        m_pEditBox->Clear();
        // In old-chat mode the current tab's prefix is put back into the emptied box, so the next
        // line goes to the same channel. The entire tab has none.
        if (GIsOldChat) {
            const FChatTabRow* Row = GetChatTabRow(m_nChatType);
            if (Row && Row->Prefix) {
                const TCHAR Prefix[2] = {Row->Prefix, 0};
                m_pEditBox->SetString(Prefix, 0);
            }
        }
        // In enter-to-chat mode the box gives up the focus after each line it runs.
        if (GIsEnterChatting) m_pEditBox->KillFocus();
        break;
    }
    default: break;
    }
    return 1;
    unguard;
}

INT ZCChatWnd::OnExpandBtnClick() {
    guard(ZCChatWnd::OnExpandBtnClick);
    // The click toggles the window. Opening re-reads the file and applies lent flags before
    // showing; closing only hides, without applying.
    if (m_bFilterClosed) {
        // The file may have changed since: read it again.
        if (m_pFilterWnd) {
            m_pFilterWnd->Init();
            ApplyFilterFlags();
            m_pFilterWnd->ShowWindow();
        }
        m_bFilterClosed = 0;
        // Sound table entry 5 plays on opening and entry 6 on closing, and only while console
        // services exist.
        if (GConsoleServices) GConsoleServices->PlayConsoleSoundByIndex(ChatWndSoundOpen);
    } else {
        if (m_pFilterWnd) m_pFilterWnd->HideWindow();
        m_bFilterClosed = 1;
        if (GConsoleServices) GConsoleServices->PlayConsoleSoundByIndex(ChatWndSoundClose);
    }
    // Runs on both opening and closing, so the filter window always holds the current tab's flags.
    LoadFilterWnd();
    return 1;
    unguard;
}
